// Com "コメント、レベルの入力": the puzzle's hint comment, answer comment, author and level,
// edited for both puzzle editors. The rules it follows are in dialog_rules.h.
#pragma once

#include "chrome/skinned_window.h"
#include "editors/dialogs/dialog_rules.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zem {

namespace chrome {
class VelButton;
}

// Runs the comment dialog modally over the open main window on the program-wide puzzle.
// On OK the puzzle takes the four values and a non-empty author is kept as `Star`/`Maker`.
// Returns whether it was closed with OK; callers compare the texts before and after to know
// whether their puzzle changed.
bool RunCommentDialog(QWidget* parent = nullptr);

class CommentDialog : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // `start` fills the fields (its author: AuthorStartText); `authorChoices` the author list;
    // `hadHint`: the puzzle had a hint comment when opened; `authorCaption` the author label.
    CommentDialog(const CommentValues& start, const QStringList& authorChoices, bool hadHint,
                  const QString& authorCaption, QWidget* parent = nullptr);

    bool confirmed() const { return confirmed_; }
    // The values as they stand (the author as typed, not yet cut).
    CommentValues values() const;

    void accept();
    void reject();
    bool okAvailable() const;

    QLineEdit* hintBox() const { return txtCom1_; }
    QLineEdit* answerBox() const { return txtCom2_; }
    QComboBox* authorBox() const { return cmbUser_; }
    QComboBox* levelBox() const { return cmbLevel_; }
    QLabel* authorLabel() const { return lblUser_; }
    chrome::VelButton* okButton() const { return cmdOk_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void refreshOk();
    void enterIn(CommentField field);

    QLineEdit* txtCom1_ = nullptr;
    QLineEdit* txtCom2_ = nullptr;
    QComboBox* cmbUser_ = nullptr;
    QComboBox* cmbLevel_ = nullptr;
    QLabel* lblUser_ = nullptr;
    chrome::VelButton* cmdOk_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;
    bool hadHint_ = false;
    bool confirmed_ = false;
};

} // namespace zem
