// The hall-of-fame entry dialog "歴代スター入力": after a completion the player types a name
// (chosen from or added to the player list) and, for a time that ranks, a short comment.
//
// How the completion uses it: records/records.h.
#pragma once

#include "chrome/skinned_window.h"
#include "records/record_rules.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;

namespace zem {

namespace chrome {
class VelButton;
}

class StarEntryDialog : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // `prompt` goes in the top line; the name field starts with `previousName` and lists it and
    // the other non-empty player names.
    StarEntryDialog(const QString& prompt, const QString& previousName, const QStringList& playerNames,
                    QWidget* parent = nullptr);

    // After the dialog closed: the entry, or an empty name when it was cancelled or closed.
    EntryResult result() const { return result_; }

    // OK (only while available) and キャンセル.
    void accept();
    void reject();

    QLabel* promptLabel() const { return lblPrompt_; }
    QComboBox* nameBox() const { return cboName_; }
    QLineEdit* nameEdit() const;
    QLineEdit* commentEdit() const { return txtComment_; }
    chrome::VelButton* okButton() const { return cmdOk_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void refreshOk();
    void perform(EnterAction action);

    QLabel* lblPrompt_ = nullptr;
    QComboBox* cboName_ = nullptr;
    QLineEdit* txtComment_ = nullptr;
    chrome::VelButton* cmdOk_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;
    EntryResult result_;
};

// Star\PrevName: the last name entered; the first player's name when the setting is missing.
QString StoredPreviousName();

// AskEntry: shows the entry dialog modally with the prompt, the stored previous name and the
// player names. An empty name means no entry. Writes nothing.
EntryResult AskEntry(const QString& prompt, QWidget* parent = nullptr);

// What the completion does with an entered name: Star\PrevName = name, then the player number
// from FindPlayer, or AddPlayer when the list does not hold it (kNoPlayer when all four places
// are taken).
int AcceptEntryName(const QString& name);

} // namespace zem
