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
    // Start-up measures it (program().titleFontSize); measured here when start-up did not run.
    static const double size = TitleFontSizeForDisplay();
    return size;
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
