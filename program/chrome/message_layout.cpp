/*
 * Turns a message-box style code into its buttons, icon and focused button, maps a typed letter to
 * a button, splits message text into lines and computes the box's geometry from pixel widths the
 * caller measured. buttonForLetter returns a position in the same MessageButton list that
 * messageChoice builds. layoutMessage places button rectangles in the order of the caption widths
 * it is given, so they line up with the choice's buttons when measured in that order.
 */
#include "chrome/message_layout.h"

#include "chrome/access_letter.h"
#include "chrome/messages.h"

#include <QCoreApplication>
#include <algorithm>

namespace zem::chrome {

MessageChoice messageChoice(int style)
{
    MessageChoice c;
    // The whole value is compared before any masking: 4160 & 15 is 0, which alone would give a
    // single OK. Its icon bits still apply below: (4160 >> 4) & 7 is 4, information.
    if (style == MsgStyle::HintChoice) {
        c.buttons = {{QCoreApplication::translate("MessageBox", "次の手がかり(&N)"), 0}, {QCoreApplication::translate("MessageBox", "ゲームへ戻る(&R)"), 1}};
    } else {
        // Button-set codes 0, 2 and 5 to 15 all fall to the default single OK.
        switch (style & 15) {
        case 1:
            c.buttons = {{QCoreApplication::translate("MessageBox", "OK"), MsgResult::Ok}, {QCoreApplication::translate("MessageBox", "キャンセル"), MsgResult::Cancel}};
            break;
        case 3:
            c.buttons = {{QCoreApplication::translate("MessageBox", "はい(&Y)"), MsgResult::Yes},
                         {QCoreApplication::translate("MessageBox", "いいえ(&N)"), MsgResult::No},
                         {QCoreApplication::translate("MessageBox", "キャンセル"), MsgResult::Cancel}};
            break;
        case 4:
            c.buttons = {{QCoreApplication::translate("MessageBox", "はい(&Y)"), MsgResult::Yes}, {QCoreApplication::translate("MessageBox", "いいえ(&N)"), MsgResult::No}};
            break;
        default:
            c.buttons = {{QCoreApplication::translate("MessageBox", "OK"), MsgResult::Ok}};
            break;
        }
    }
    // Icon bits 4 to 6. For example, style 48 gives 3; the values 5 to 7 have no icon and become
    // 0.
    c.icon = (style >> 4) & 7;
    if (c.icon > 4)
        c.icon = 0;
    // Focus bits 8 and 9. An index past the last button falls back to the first: focus 2 with
    // Yes/No's two buttons focuses button 0.
    c.focus = (style >> 8) & 3;
    if (c.focus >= static_cast<int>(c.buttons.size()))
        c.focus = 0;
    // Every branch above sets at least one button, so front() always has an element.
    c.firstResult = c.buttons.front().result;
    return c;
}

int buttonForLetter(const std::vector<MessageButton>& buttons, QChar letter)
{
    if (!letter.isLetterOrNumber())
        return -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The typed letter is upper-cased before the comparison, so 'y' and 'Y' pick the same
        // button. The earliest matching button wins.
        if (accessLetter(buttons[i].caption) == letter.toUpper())
            return static_cast<int>(i);
    }
    return -1;
}

QStringList messageLines(const QString& text)
{
    QString t = text;
    // CR LF is collapsed first so that the pair does not split into an extra empty line. For
    // example, "a\r\nb\nc" gives "a", "b", "c", and empty text gives one empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return t.split(QLatin1Char('\r'));
}

MessageGeometry layoutMessage(const MessageMetrics& m)
{
    MessageGeometry g;
    // At least one line, even with no widths, so the label keeps one line's height.
    const int lines = std::max<int>(1, static_cast<int>(m.lineWidths.size()));
    const bool multiLine = lines > 1;
    const int labelWidth = m.lineWidths.empty() ? 0 : *std::max_element(m.lineWidths.begin(), m.lineWidths.end());
    const int labelY = kMessageLabelY - (multiLine ? 6 : 0);
    g.label = QRect(kMessageLabelX, labelY, labelWidth, lines * m.lineHeight);

    int x = kMessageButtonsStartX;
    for (int w : m.captionWidths) {
        // For example, a 40 px caption gets the minimum 80 px, and a 70 px caption gets 96 px.
        const int bw = std::max(kMessageMinButtonWidth, w + kMessageButtonPadding);
        g.buttons.emplace_back(x, 0, bw, m.buttonHeight);
        x += bw + kMessageButtonGap;
    }
    const int lastRight = g.buttons.empty() ? 0 : g.buttons.back().left() + g.buttons.back().width();
    int width = kMessageInitialWidth;
    width = std::max(width, lastRight + 24);
    // The window widens to keep a 24 px margin right of the last button and 20 px right of the
    // label.
    width = std::max(width, g.label.left() + g.label.width() + 20);

    const int total = lastRight - kMessageButtonsStartX;
    const int buttonsTop = g.label.top() + g.label.height() + 24 - (multiLine ? 8 : 0);
    // Centring example: two 80 px buttons end at 24 + 80 + 6 + 80 = 190, so total is 166. The
    // width is max(152, 214) = 214, and the buttons start at (214 − 166) / 2 = 24.
    int bx = (width - total) / 2;
    for (QRect& r : g.buttons) {
        r.moveTo(bx, buttonsTop);
        bx += r.width() + kMessageButtonGap;
    }
    g.window = QSize(width, buttonsTop + m.buttonHeight + 14);
    return g;
}

} // namespace zem::chrome
