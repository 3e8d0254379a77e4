// A window's shape on the screen, from two parts kept apart: the outline the window draws itself
// (rounded frame, the mascot's figure) and a gap it leaves for the window below it. Either may
// change without undoing the other; the shape also decides where the window takes clicks.
#pragma once

#include <QRegion>

class QWidget;

namespace zem::chrome {

// The window's own outline in its coordinates; empty: the whole window.
void setOwnShape(QWidget* w, const QRegion& outline);
// The part the window leaves out, in its coordinates; empty: none.
void setShapeGap(QWidget* w, const QRegion& gap);
QRegion shapeGap(const QWidget* w);

} // namespace zem::chrome
