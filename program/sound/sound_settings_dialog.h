// The sound settings dialog "サウンド設定": a music file of the user's own for each phase, with
// test, choose and standard, stored on OK; closing it in any way stops all sound. The rules
// are SoundSettingsSession's.
#pragma once

#include "chrome/skinned_window.h"
#include "sound/sound_settings_rules.h"

#include <functional>

class QLabel;
class QListWidget;

namespace zem {

namespace chrome {
class VelButton;
}

class SoundSettingsDialog : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // Asks for a wave file (the start folder is given); empty when nothing was chosen.
    using FileChooser = std::function<QString(const QString& startFolder)>;

    SoundSettingsDialog(SoundSettingsSession& session, bool soundOn, QWidget* parent = nullptr);
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    int entry() const;
    void selectEntry(int entry);
    void chooseFile();
    void test();
    void standard();
    void accept();
    void reject();
    bool accepted() const { return accepted_; }

    QListWidget* sceneList() const { return lstScene_; }
    QLabel* fileLabel() const { return lblFile_; }
    chrome::VelButton* testButton() const { return cmdTest_; }
    chrome::VelButton* selectButton() const { return cmdSelect_; }
    chrome::VelButton* standardButton() const { return cmdStandard_; }
    chrome::VelButton* okButton() const { return cmdOk_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void entrySelected();
    void showFile();

    SoundSettingsSession& session_;
    QLabel* lblScene_ = nullptr;
    QListWidget* lstScene_ = nullptr;
    QLabel* lblFile_ = nullptr;
    chrome::VelButton* cmdTest_ = nullptr;
    chrome::VelButton* cmdSelect_ = nullptr;
    chrome::VelButton* cmdStandard_ = nullptr;
    chrome::VelButton* cmdOk_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;
    FileChooser chooser_;
    bool accepted_ = false;
};

// The play window's command: remembers the phase, stops all sound, runs the dialog, then
// starts the phase's music again when sound is on (with the new file, if one was chosen).
void RunSoundSettingsCommand(QWidget* owner, int phase);

} // namespace zem
