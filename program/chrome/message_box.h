// MsgBoxEx: the program's own modal message box, and the presenter that routes every
// ShowWarning / ShowError / ShowInfo / Ask / ShowTitled through it.
#pragma once

#include "chrome/messages.h"
#include "chrome/message_layout.h"
#include "chrome/skinned_window.h"

#include <vector>

class QLabel;

namespace zem::chrome {

class VelButton;

class MsgBoxEx : public SkinnedWindow {
    Q_OBJECT
public:
    // `title` empty = the application's title.
    MsgBoxEx(const QString& text, const QString& title, int style, QWidget* parent = nullptr);

    int result() const { return result_; }
    const MessageChoice& choice() const { return choice_; }
    const MessageGeometry& geometryPlan() const { return plan_; }
    VelButton* button(int index) const { return buttons_.at(static_cast<size_t>(index)); }
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    QLabel* label() const { return label_; }

    // Sets the result of button `index` and closes.
    void pressButton(int index);

    // Shows the box modally (counted as a modal dialog) and returns the result code.
    int exec();

signals:
    void finished(int result);

protected:
    void closeButtonPressed() override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void paintClient(QPainter& p, const QRect& area) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    MessageChoice choice_;
    MessageGeometry plan_;
    std::vector<VelButton*> buttons_;
    QLabel* label_ = nullptr;
    int result_ = 0;
    bool answered_ = false;
    int style_ = 0;
};

// The presenter that shows MsgBoxEx. Installed at start-up by installChrome().
class SkinnedMessagePresenter final : public MessagePresenter {
public:
    int present(const QString& text, const QString& title, int style) override;
};

// Start-up hook: Japanese fonts as the application default and the skinned message box for
// every message after the two start-up messages.
void installChrome();

} // namespace zem::chrome
