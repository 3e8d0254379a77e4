// The message procedures: each hands its message to the installed presenter.
#include "chrome/messages.h"

namespace zem {

namespace {

// Not owned here. Null means the default presenter is used.
MessagePresenter* g_presenter = nullptr;

} // namespace

void setMessagePresenter(MessagePresenter* presenter) { g_presenter = presenter; }

// The installed presenter is looked up on every call, so a presenter installed later takes over at
// once.
MessagePresenter& messagePresenter() { return g_presenter ? *g_presenter : defaultMessagePresenter(); }

void ShowWarning(const QString& text) { messagePresenter().present(text, {}, MsgStyle::IconExclamation); }
void ShowError(const QString& text) { messagePresenter().present(text, {}, MsgStyle::IconStop); }
void ShowInfo(const QString& text) { messagePresenter().present(text, {}, MsgStyle::IconInformation); }
// Only Ask returns the presenter's result code; the other procedures drop it.
int Ask(const QString& text, int style) { return messagePresenter().present(text, {}, style); }
void ShowTitled(const QString& text, const QString& title, int style) { messagePresenter().present(text, title, style); }

} // namespace zem
