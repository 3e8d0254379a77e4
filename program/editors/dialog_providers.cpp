/*
 * Converts the engine's colours and fonts to Qt's and back, and shows Qt's colour and font dialogs
 * as the engine's providers. Colours travel as 0x00BBGGRR words and fonts as fixed-size
 * descriptions with a UTF-8 face name. Each dialog converts the engine's value in and runs
 * modally. On acceptance it writes the result back through the caller's pointers and returns 1; on
 * cancel it returns 0.
 */
#include "editors/dialog_providers.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zem {

QColor colourFromColorRef(uint32_t colorRef)
{
    // Red is the low byte, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(int(colorRef & 0xFFu), int((colorRef >> 8) & 0xFFu), int((colorRef >> 16) & 0xFFu));
}

uint32_t colorRefFromColour(const QColor& colour)
{
    // toRgb first, so a colour held in another spec such as HSV still reports RGB components.
    const QColor rgb = colour.toRgb();
    return uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16);
}

QFont fontFromDescription(const ZemFontDescription& description)
{
    QFont font; // the application font until the user has chosen one
    // strnlen stops at the array size, so a face name that fills the array without a NUL still
    // gets a bounded length.
    const size_t length = ::strnlen(description.faceName, ZEM_FACE_NAME_SIZE);
    if (length == 0)
        return font;
    font.setFamily(QString::fromUtf8(description.faceName, qsizetype(length)));
    if (description.pointSizeTenths > 0)
        font.setPointSizeF(description.pointSizeTenths / 10.0);
    if (description.weight > 0)
        font.setWeight(QFont::Weight(std::clamp(description.weight, 1, 1000)));
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    return font;
}

ZemFontDescription descriptionFromFont(const QFont& font)
{
    ZemFontDescription d{};
    // The face name must fit with its NUL: drop whole characters from the end until it does.
    QString family = font.family();
    QByteArray utf8 = family.toUtf8();
    // The test uses >= so one byte stays free for the NUL written below. When the last unit is a
    // low surrogate, two units are chopped so a surrogate pair is never split.
    while (utf8.size() >= ZEM_FACE_NAME_SIZE && !family.isEmpty()) {
        family.chop(family.size() >= 2 && family.at(family.size() - 1).isLowSurrogate() ? 2 : 1);
        utf8 = family.toUtf8();
    }
    std::memcpy(d.faceName, utf8.constData(), size_t(utf8.size()));
    d.faceName[utf8.size()] = '\0';
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 0.0;
    // Tenths of a point: 10.5 pt gives 105. A pixel-sized font reports -1 and is stored as 0.
    d.pointSizeTenths = int32_t(std::lround(points * 10.0));
    d.weight = int32_t(font.weight());
    // True is stored as -1 and false as 0; fontFromDescription treats any non-zero value as true.
    d.italic = font.italic() ? -1 : 0;
    d.underline = font.underline() ? -1 : 0;
    d.strikeOut = font.strikeOut() ? -1 : 0;
    return d;
}

uint16_t fontTypeBits(const QFont& font, bool forPrinter)
{
    uint16_t bits = forPrinter ? ZEM_FONTTYPE_PRINTER : ZEM_FONTTYPE_SCREEN;
    bits |= font.weight() >= QFont::DemiBold ? ZEM_FONTTYPE_BOLD : ZEM_FONTTYPE_REGULAR;
    if (font.italic())
        bits |= ZEM_FONTTYPE_ITALIC;
    return bits;
}

int32_t showColourDialog(void* owner, uint32_t* colour, uint32_t* customColours)
{
    // Qt's own dialog: it always shows the custom colours, which native dialogs may not.
    for (int i = 0; i < 16 && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, colourFromColorRef(customColours[i]));
    QColorDialog dialog(colourFromColorRef(*colour), static_cast<QWidget*>(owner));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The custom colours are copied back even when the dialog is cancelled.
    for (int i = 0; i < 16 && i < QColorDialog::customCount(); ++i)
        customColours[i] = colorRefFromColour(QColorDialog::customColor(i));
    if (!accepted)
        return 0;
    *colour = colorRefFromColour(dialog.selectedColor());
    return 1;
}

int32_t showFontDialog(void* owner, ZemDC* printer, ZemFontDescription* font, uint16_t* fontType)
{
    QFontDialog dialog(fontFromDescription(*font), static_cast<QWidget*>(owner));
    dialog.setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const QFont chosen = dialog.selectedFont();
    *font = descriptionFromFont(chosen);
    *fontType = fontTypeBits(chosen, printer != nullptr);
    return 1;
}

void registerDialogProviders()
{
    ZemSetDialogProviders(&showColourDialog, &showFontDialog);
}

} // namespace zem
