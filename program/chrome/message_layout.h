// Rules of the message box: the buttons of a style, the letter keys, and the geometry of the
// window from the measured text and captions. Plain functions; the window only applies them.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace zem::chrome {

struct MessageButton {
    QString caption;
    int result;
};

struct MessageChoice {
    std::vector<MessageButton> buttons;
    int icon = 0;       // 0 none, 1 stop, 2 question, 3 exclamation, 4 information
    int focus = 0;      // index of the button that gets the focus
    int firstResult = 1; // result of the first button: what closing the window answers
};

// Buttons, icon and focus of a message-box style. Unknown button sets show OK.
MessageChoice messageChoice(int style);

// The button pressed by a typed letter: the one whose access letter it is, in either case; -1
// when none.
int buttonForLetter(const std::vector<MessageButton>& buttons, QChar letter);

// Lines of a message: the text split at CR (a CR LF pair counts once).
QStringList messageLines(const QString& text);

struct MessageMetrics {
    std::vector<int> lineWidths; // pixel width of every line
    int lineHeight = 0;          // text height of one line
    std::vector<int> captionWidths;
    int buttonHeight = 25;
};

struct MessageGeometry {
    QRect label;
    std::vector<QRect> buttons;
    QSize window;
};

constexpr int kMessageLabelX = 64;
constexpr int kMessageLabelY = 40;
constexpr int kMessageMinButtonWidth = 80;
constexpr int kMessageButtonPadding = 26;
constexpr int kMessageButtonGap = 6;
constexpr int kMessageInitialWidth = 152;
constexpr int kMessageButtonsStartX = 24; // before centring
constexpr QPoint kMessageIconPos{12, 30};

MessageGeometry layoutMessage(const MessageMetrics& m);

} // namespace zem::chrome
