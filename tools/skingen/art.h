// Drawing helpers and the pictures of one skin.
#pragma once

#include "artkit.h"
#include "chrome/skin_tables.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace skingen {

QColor rgb(zem::chrome::Rgb c);
using artkit::mix;

struct Palette {
    QColor bg, fg, dark;
};
Palette paletteOf(int skin);

QImage topBottom(const Palette& p);
QImage leftRight(const Palette& p);
QImage leftTop(const Palette& p);
QImage rightTop(const Palette& p);
QImage leftBottom(const Palette& p);
QImage rightBottom(const Palette& p);
QImage titleButtons(const Palette& p);
QImage pushButtons(const Palette& p);
// The menu-bar titles, in Japanese or in English.
QImage menuTitles(const Palette& p, bool english);
// All skins at once: five columns of four variants.
QImage wallpaper();

// Shared icon pictures.
QImage menuIcons();
QImage messageIcons(); // icons row + mask row

} // namespace skingen
