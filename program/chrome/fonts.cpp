/*
 * Builds the program's fonts from family fallback lists: each face asks for anti-aliasing, the
 * fixed font adds a monospace hint, and the title font is the bold interface font at the size
 * taken from the start-up measurement.
 */
#include "chrome/fonts.h"

#include "puzzle/startup.h"

#include <QApplication>
#include <QFontMetricsF>

namespace zem::chrome {

namespace {

QFont withFamilies(const QStringList& families, double pointSize)
{
    QFont f;
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QFont uiFont(double pointSize)
{
    // Families are tried in order, so the later names serve only when the earlier ones are not
    // installed.
    return withFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")},
                        pointSize);
}

QFont fixedFont(double pointSize)
{
    QFont f = withFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")}, pointSize);
    f.setStyleHint(QFont::Monospace);
    return f;
}

double titleFontSize()
{
    // One measurement for the whole program, shared with the start-up (program().titleFontSize).
    return TitleFontSizeForDisplay();
}

QFont titleFont()
{
    QFont f = uiFont(titleFontSize());
    f.setBold(true);
    return f;
}

void installJapaneseFonts()
{
    QApplication::setFont(uiFont());
}

} // namespace zem::chrome
