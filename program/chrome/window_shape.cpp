/*
 * Keeps two regions per widget as dynamic properties, its own outline and a gap, and rebuilds the
 * mask from both whenever either changes. The mask is the outline, or the whole rectangle when
 * there is none, minus the gap.
 */
#include "chrome/window_shape.h"

#include <QVariant>
#include <QWidget>

namespace zem::chrome {

namespace {

const char kOwnShape[] = "zemOwnShape";
const char kShapeGap[] = "zemShapeGap";

QRegion regionProperty(const QWidget* w, const char* name) { return w->property(name).value<QRegion>(); }

void apply(QWidget* w)
{
    const QRegion own = regionProperty(w, kOwnShape);
    const QRegion gap = regionProperty(w, kShapeGap);
    // With no gap, the outline alone is the mask, and no outline clears the mask.
    if (gap.isEmpty()) {
        if (own.isEmpty())
            w->clearMask();
        else
            w->setMask(own);
        return;
    }
    QRegion shape = (own.isEmpty() ? QRegion(w->rect()) : own).subtracted(gap);
    // An empty mask would mean no shape at all (the whole window): keep one pixel instead.
    if (shape.isEmpty())
        shape = QRegion(0, 0, 1, 1);
    w->setMask(shape);
}

} // namespace

void setOwnShape(QWidget* w, const QRegion& outline)
{
    w->setProperty(kOwnShape, QVariant::fromValue(outline));
    apply(w);
}

void setShapeGap(QWidget* w, const QRegion& gap)
{
    // An unchanged gap returns early, without resetting the mask.
    if (regionProperty(w, kShapeGap) == gap)
        return;
    w->setProperty(kShapeGap, QVariant::fromValue(gap));
    apply(w);
}

QRegion shapeGap(const QWidget* w) { return regionProperty(w, kShapeGap); }

} // namespace zem::chrome
