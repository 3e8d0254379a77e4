// Japanese fonts of the program: IPAPGothic (proportional) for the user interface and
// titles, IPAGothic (fixed pitch) where columns must line up.
#pragma once

#include <QFont>

namespace zem::chrome {

constexpr double kDialogPointSize = 9.0;

QFont uiFont(double pointSize = kDialogPointSize);
QFont fixedFont(double pointSize = kDialogPointSize);

// Bold title font at the title size below.
QFont titleFont();

// The title font size: the largest size from 15 down in steps of 0.5 (not below 3) at which
// "#" is at most 15 pixels high in the title face (the start-up's rule). Measured once.
double titleFontSize();

// Makes the proportional face the application's default font.
void installJapaneseFonts();

} // namespace zem::chrome
