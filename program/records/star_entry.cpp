/*
 * Builds and runs the entry dialog. The constructor lays out the prompt, the name box filled by
 * EntryNameChoices, and the comment field, which is disabled for footprint prompts. refreshOk
 * keeps OK in step with the typed name. Enter keys are caught by eventFilter, decided by the
 * record_rules functions and carried out by perform. accept and reject store result_ and close the
 * dialog. AskEntry reads result() once RunModal returns. AcceptEntryName turns an accepted name
 * into a player number and remembers it as the previous name.
 */
#include "records/star_entry.h"

#include "chrome/fonts.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "puzzle/settings.h"
#include "records/modal_run.h"
#include "records/player_list.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>

namespace zem {

namespace {
constexpr int kWidth = 380;
constexpr int kHeight = 176;
constexpr int kFieldLeft = 100;
constexpr int kFieldWidth = 262;
} // namespace

StarEntryDialog::StarEntryDialog(const QString& prompt, const QString& previousName, const QStringList& playerNames,
                                 QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
{
    setObjectName(QStringLiteral("frmStarInput"));
    setTitle(StarEntryTitle());
    setWindowTitle(QApplication::applicationName()); // the caption outside the skinned title bar
    setWallpaperShown(true);
    resize(kWidth, kHeight);
    const QFont font = chrome::uiFont();
    setFont(font);

    lblPrompt_ = new QLabel(prompt, this);
    lblPrompt_->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt_->setTextFormat(Qt::PlainText);
    lblPrompt_->setGeometry(18, 34, kWidth - 36, 20);

    auto* lblName = new QLabel(QCoreApplication::translate("StarEntry", "名前(&N)"), this);
    lblName->setGeometry(18, 66, kFieldLeft - 22, 22);
    cboName_ = new QComboBox(this);
    cboName_->setObjectName(QStringLiteral("cboName"));
    cboName_->setEditable(true);
    // NoInsert keeps typed names out of the list; the list only ever holds the choices given here.
    cboName_->setInsertPolicy(QComboBox::NoInsert);
    cboName_->addItems(EntryNameChoices(previousName, playerNames));
    cboName_->lineEdit()->setMaxLength(kEntryNameMax);
    // This comes after addItems because filling an empty editable box selects its first item and
    // so replaces the edit text. The cut keeps a long stored name within the 16-unit limit.
    cboName_->setEditText(CutToCharacters(previousName, kEntryNameMax));
    cboName_->setGeometry(kFieldLeft, 66, kFieldWidth, 24);
    lblName->setBuddy(cboName_);

    auto* lblComment = new QLabel(QCoreApplication::translate("StarEntry", "コメント(&C)"), this);
    lblComment->setGeometry(18, 100, kFieldLeft - 22, 22);
    txtComment_ = new QLineEdit(this);
    txtComment_->setObjectName(QStringLiteral("txtComment"));
    txtComment_->setMaxLength(kEntryCommentMax);
    txtComment_->setGeometry(kFieldLeft, 100, kFieldWidth, 24);
    lblComment->setBuddy(txtComment_);
    const bool footprint = IsFootprintPrompt(prompt);
    // A disabled comment makes Enter in the name field confirm, and makes EntryAccepted return an
    // empty comment.
    txtComment_->setEnabled(!footprint);
    lblComment->setEnabled(!footprint);

    cmdOk_ = new chrome::VelButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    // OK and Cancel are each 86 wide and both end in line with the fields. Cancel spans x 276 to
    // 362 and OK starts at 362 - 172 - 8 = 182, leaving a gap of 8 pixels.
    cmdOk_->setGeometry(kFieldLeft + kFieldWidth - 2 * 86 - 8, 136, 86, 25);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("StarEntry", "キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(kFieldLeft + kFieldWidth - 86, 136, 86, 25);
    connect(cmdOk_, &chrome::VelButton::clicked, this, &StarEntryDialog::accept);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &StarEntryDialog::reject);

    setTabOrder(cboName_, txtComment_);
    setTabOrder(txtComment_, cmdOk_);
    setTabOrder(cmdOk_, cmdCancel_);

    connect(cboName_, &QComboBox::editTextChanged, this, &StarEntryDialog::refreshOk);
    connect(txtComment_, &QLineEdit::textChanged, this, &StarEntryDialog::refreshOk);
    // Key presses in the name box may reach either the combo box or its line edit, so both are
    // watched. Any watched object other than the comment field counts as the name field.
    cboName_->installEventFilter(this);
    cboName_->lineEdit()->installEventFilter(this);
    txtComment_->installEventFilter(this);

    chrome::applySkin(this);
    // The connections were made after setEditText, so the starting name sent no signal; this sets
    // OK's first state.
    refreshOk();
}

QLineEdit* StarEntryDialog::nameEdit() const { return cboName_->lineEdit(); }

void StarEntryDialog::refreshOk() { cmdOk_->setEnabled(EntryOkEnabled(cboName_->currentText())); }

void StarEntryDialog::accept()
{
    // accept is public and can be called while OK is disabled. With an empty name it does nothing
    // and the dialog stays open.
    if (!EntryOkEnabled(cboName_->currentText()))
        return;
    result_ = EntryAccepted(cboName_->currentText(), txtComment_->text(), txtComment_->isEnabled());
    close();
}

void StarEntryDialog::reject()
{
    // Cancel and Escape both leave an empty result, which callers read as "no entry".
    result_ = {};
    close();
}

void StarEntryDialog::perform(EnterAction action)
{
    switch (action) {
    case EnterAction::Confirm: accept(); break;
    case EnterAction::FocusName: cboName_->setFocus(); break;
    case EnterAction::FocusComment: txtComment_->setFocus(); break;
    // FocusNext, FocusFirst and Nothing have no meaning in this dialog and are ignored.
    default: break;
    }
}

bool StarEntryDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const bool ok = EntryOkEnabled(cboName_->currentText());
            if (watched == txtComment_)
                perform(EntryEnterInComment(ok));
            else
                perform(EntryEnterInName(txtComment_->isEnabled(), ok));
            // Returning true consumes Enter, so neither the combo box nor the window's default
            // handling sees it.
            return true;
        }
    }
    return SkinnedWindow::eventFilter(watched, e);
}

void StarEntryDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    SkinnedWindow::keyPressEvent(e);
}

void StarEntryDialog::showEvent(QShowEvent* e)
{
    SkinnedWindow::showEvent(e);
    cboName_->setFocus();
    // The whole previous name is selected so that typing replaces it.
    cboName_->lineEdit()->selectAll();
}

QString StoredPreviousName()
{
    return settings().readText(Setting::StarPrevName, players().nameOf(1));
}

EntryResult AskEntry(const QString& prompt, QWidget* parent)
{
    // Without a parent, the dialog is owned by chrome::dialogOwner().
    StarEntryDialog dialog(prompt, StoredPreviousName(), players().names(), parent ? parent : chrome::dialogOwner());
    RunModal(&dialog);
    return dialog.result();
}

int AcceptEntryName(const QString& name)
{
    // An empty name leaves Star\PrevName untouched.
    if (name.isEmpty())
        return kNoPlayer;
    // The name is stored before the match, so the next dialog starts with it whatever MatchPlayer
    // returns.
    settings().writeText(Setting::StarPrevName, name);
    return MatchPlayer(name);
}

} // namespace zem
