/*
 * Edits a puzzle's hint comment, answer comment, author and level in a modal dialog and applies
 * them to the program-wide puzzle. The constructor places fixed-position fields and connects text
 * changes to refreshOk, so OK follows CommentOkAvailable. An event filter on every field makes
 * Enter step through the fields by CommentEnterIn and makes F3 or Escape cancel. accept and reject
 * only set confirmed_ and close; RunCommentDialog applies the values with ApplyCommentOk only when
 * the dialog was confirmed.
 */
#include "editors/dialogs/comment_dialog.h"

#include "chrome/fonts.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "records/modal_run.h"
#include "records/player_list.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QCoreApplication>

namespace zem {

namespace {
constexpr int kDialogWidth = 276;
constexpr int kDialogHeight = 228;
constexpr int kLeft = 12;
// Each field spans the dialog less a 12-pixel margin on each side: 276 - 24 = 252.
constexpr int kFieldWidth = kDialogWidth - 2 * kLeft;
constexpr int kFieldHeight = 20;
// Levels 0 to 5 get one combo entry each, so the combo index is the level.
constexpr int kLevelCount = 6;

QLabel* captionAt(QWidget* parent, const QString& text, QWidget* buddy, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    label->setBuddy(buddy);
    return label;
}

void selectAllSoon(QLineEdit* box)
{
    // Deferred through the event loop, so the selection is made after the focus event has been
    // fully handled.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}
} // namespace

CommentDialog::CommentDialog(const CommentValues& start, const QStringList& authorChoices, bool hadHint,
                             const QString& authorCaption, QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
    , hadHint_(hadHint)
{
    setObjectName(QStringLiteral("Com"));
    setTitle(QCoreApplication::translate("CommentDialog", "コメント、レベルの入力"));
    setWindowTitle(QCoreApplication::translate("CommentDialog", "コメント、レベルの入力"));
    setWallpaperShown(true);
    resize(kDialogWidth, kDialogHeight);
    setFont(chrome::uiFont());

    txtCom1_ = new QLineEdit(start.hint, this);
    txtCom1_->setObjectName(QStringLiteral("txtCom1"));
    txtCom1_->setMaxLength(CommentLimits::kCommentChars);
    txtCom1_->setGeometry(kLeft, 48, kFieldWidth, kFieldHeight);
    captionAt(this, QCoreApplication::translate("CommentDialog", "タイトルバーに表示されるコメント[ヒント](&T)"), txtCom1_, kLeft, 31);

    txtCom2_ = new QLineEdit(start.answer, this);
    txtCom2_->setObjectName(QStringLiteral("txtCom2"));
    txtCom2_->setMaxLength(CommentLimits::kCommentChars);
    txtCom2_->setGeometry(kLeft, 88, kFieldWidth, kFieldHeight);
    captionAt(this, QCoreApplication::translate("CommentDialog", "正解時に表示されるコメント[解答](&C)"), txtCom2_, kLeft, 71);

    cmbUser_ = new QComboBox(this);
    cmbUser_->setObjectName(QStringLiteral("cmbUser"));
    cmbUser_->setEditable(true);
    // Typed author text is not added to the list; values() reads it through currentText.
    cmbUser_->setInsertPolicy(QComboBox::NoInsert);
    cmbUser_->addItems(authorChoices);
    cmbUser_->setEditText(start.author);
    cmbUser_->setGeometry(kLeft + 70, 124, kFieldWidth - 70, 22);
    lblUser_ = captionAt(this, authorCaption, cmbUser_, kLeft, 127);
    lblUser_->setObjectName(QStringLiteral("lblUser"));

    cmbLevel_ = new QComboBox(this);
    cmbLevel_->setObjectName(QStringLiteral("cmbLevel"));
    for (int level = 0; level < kLevelCount; ++level)
        cmbLevel_->addItem(LevelListEntry(level));
    // A level outside 0 to 5 opens on the first entry rather than leaving the combo without a
    // selection.
    cmbLevel_->setCurrentIndex(start.level >= 0 && start.level < kLevelCount ? start.level : 0);
    cmbLevel_->setGeometry(kDialogWidth / 2, 154, kDialogWidth / 2 - kLeft, 22);
    captionAt(this, QCoreApplication::translate("CommentDialog", "レベル(&L) [ 1 - 5 ]"), cmbLevel_, kLeft, 157);

    cmdOk_ = new chrome::VelButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setGeometry(56, 188, 73, 25);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("CommentDialog", "キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(148, 188, 73, 25);
    connect(cmdOk_, &chrome::VelButton::clicked, this, &CommentDialog::accept);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &CommentDialog::reject);

    // The tab order matches the Enter order of CommentEnterIn: hint, answer, author, level, then
    // the buttons.
    setTabOrder(txtCom1_, txtCom2_);
    setTabOrder(txtCom2_, cmbUser_);
    setTabOrder(cmbUser_, cmbLevel_);
    setTabOrder(cmbLevel_, cmdOk_);
    setTabOrder(cmdOk_, cmdCancel_);

    connect(txtCom1_, &QLineEdit::textChanged, this, &CommentDialog::refreshOk);
    connect(txtCom2_, &QLineEdit::textChanged, this, &CommentDialog::refreshOk);
    connect(cmbUser_, &QComboBox::editTextChanged, this, &CommentDialog::refreshOk);
    // The editable combo box takes the keys itself and hands them to its line edit: both watched.
    for (QObject* o : {static_cast<QObject*>(txtCom1_), static_cast<QObject*>(txtCom2_), static_cast<QObject*>(cmbUser_),
                       static_cast<QObject*>(cmbUser_->lineEdit()), static_cast<QObject*>(cmbLevel_)})
        o->installEventFilter(this);

    chrome::applySkin(this);
    // Sets OK's first state, because the textChanged connections fire only on later edits.
    refreshOk();
}

CommentValues CommentDialog::values() const
{
    return {txtCom1_->text(), txtCom2_->text(), cmbUser_->currentText(), cmbLevel_->currentIndex()};
}

bool CommentDialog::okAvailable() const { return CommentOkAvailable(txtCom1_->text(), txtCom2_->text(), hadHint_); }

void CommentDialog::refreshOk() { cmdOk_->setEnabled(okAvailable()); }

void CommentDialog::accept()
{
    // accept is public and is also reached through Enter, so it checks the rule again instead of
    // relying on the button's enabled state.
    if (!okAvailable())
        return;
    confirmed_ = true;
    close();
}

void CommentDialog::reject()
{
    confirmed_ = false;
    close();
}

void CommentDialog::enterIn(CommentField field)
{
    // Only the Level field depends on OK: Enter there accepts when OK is available and otherwise
    // moves focus back to the hint box.
    switch (CommentEnterIn(field, okAvailable())) {
    case CommentEnter::FocusAnswer: txtCom2_->setFocus(); break;
    case CommentEnter::FocusAuthor: cmbUser_->setFocus(); break;
    case CommentEnter::FocusLevel: cmbLevel_->setFocus(); break;
    case CommentEnter::PressOk: accept(); break;
    case CommentEnter::FocusHint: txtCom1_->setFocus(); break;
    }
}

bool CommentDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Any other watched object is the level combo, the last object given the filter.
            if (watched == txtCom1_)
                enterIn(CommentField::Hint);
            else if (watched == txtCom2_)
                enterIn(CommentField::Answer);
            else if (watched == cmbUser_ || watched == cmbUser_->lineEdit())
                enterIn(CommentField::Author);
            else
                enterIn(CommentField::Level);
            // The Enter key is consumed, so the field or combo does not act on it as well.
            return true;
        }
        if (k->key() == Qt::Key_F3 || k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    } else if (e->type() == QEvent::FocusIn) {
        // The combo's own line edit matches the qobject_cast branch; focus on the combo itself
        // selects the text of its line edit.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            selectAllSoon(box);
        else if (watched == cmbUser_)
            selectAllSoon(cmbUser_->lineEdit());
    }
    return SkinnedWindow::eventFilter(watched, e);
}

void CommentDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F3 || e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    SkinnedWindow::keyPressEvent(e); // Alt+F4 closes without changes
}

void CommentDialog::showEvent(QShowEvent* e)
{
    SkinnedWindow::showEvent(e);
    // Every show starts on the hint field with its text selected, after the base class has handled
    // the show.
    txtCom1_->setFocus();
    txtCom1_->selectAll();
}

bool RunCommentDialog(QWidget* parent)
{
    PuzzleModel& model = puzzle();
    CommentValues start = CommentValuesOf(model);
    start.author = AuthorStartText(model.authorName, settings().readText(Setting::StarMaker));
    // hadHint is read from the model before anything is edited, so OK stays available when an
    // opened puzzle already had a hint.
    CommentDialog dialog(start, AuthorChoices(start.author, players().names()), !model.hintComment.isEmpty(),
                         AuthorCaption(model.appMode), parent ? parent : chrome::dialogOwner());
    RunModal(&dialog);
    // Cancel, Escape, F3 and Alt+F4 all leave confirmed_ false, so the model is left untouched.
    if (!dialog.confirmed())
        return false;
    // The stored author is the typed text cut to 16 characters; an empty author does not overwrite
    // the remembered one.
    const QString author = ApplyCommentOk(model, dialog.values());
    if (!author.isEmpty())
        settings().writeText(Setting::StarMaker, author);
    return true;
}

} // namespace zem
