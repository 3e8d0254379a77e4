// The program's one message interface. Every message, question and report goes through
// these procedures; the window that shows them is installed with setMessagePresenter.
// Styles and result codes follow the standard message-box numbering:
// button set = style & 15 (0 OK, 1 OK/キャンセル, 3 はい/いいえ/キャンセル, 4 はい/いいえ),
// icon = (style >> 4) & 7 (1 stop, 2 question, 3 exclamation, 4 information),
// focused button = (style >> 8) & 3; results OK 1, Cancel 2, Yes 6, No 7.
// Style 4160 shows "次の手がかり(&N)" / "ゲームへ戻る(&R)" and returns the button index (0 or 1).
#pragma once

#include <QString>

namespace zem {

namespace MsgStyle {
constexpr int Ok = 0;
constexpr int OkCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int IconStop = 16;
constexpr int IconQuestion = 32;
constexpr int IconExclamation = 48;
constexpr int IconInformation = 64;
constexpr int HintChoice = 4160;
} // namespace MsgStyle

namespace MsgResult {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MsgResult

// Shows one message modally and returns the result code. `title` empty = application title.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual int present(const QString& text, const QString& title, int style) = 0;
};

// Installs the presenter used by every procedure below (nullptr restores the plain default).
// The caller keeps ownership.
void setMessagePresenter(MessagePresenter* presenter);
MessagePresenter& messagePresenter();
// The presenter while none is installed: the program's is a plain message box
// (chrome/plain_presenter.cpp); a tool linked without widgets supplies its own.
MessagePresenter& defaultMessagePresenter();

void ShowWarning(const QString& text);                                 // style 48
void ShowError(const QString& text);                                   // style 16
void ShowInfo(const QString& text);                                    // style 64
int Ask(const QString& text, int style);                               // caller's style
void ShowTitled(const QString& text, const QString& title, int style); // caller's style

} // namespace zem
