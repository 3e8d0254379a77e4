#include "sound/sound_settings_dialog.h"

#include "chrome/fonts.h"
#include "chrome/messages.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "puzzle/startup.h"
#include "records/modal_run.h"
#include "sound/sound_service.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace zem {

namespace {
constexpr int kDialogWidth = 356;
constexpr int kDialogHeight = 214;

QString askForWave(QWidget* parent, const QString& startFolder)
{
    chrome::ModalDialogScope modal;
    QFileDialog dialog(parent, QCoreApplication::translate("SoundSettings", "効果音選択"), startFolder,
                       SoundFileFilter() + QStringLiteral(";;") + QStringLiteral("(*)"));
    dialog.setFileMode(QFileDialog::ExistingFile); // the file must exist
    dialog.selectNameFilter(SoundFileFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

SoundSettingsDialog::SoundSettingsDialog(SoundSettingsSession& session, bool soundOn, QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
    , session_(session)
{
    setObjectName(QStringLiteral("frmSound"));
    setTitle(QCoreApplication::translate("SoundSettings", "サウンド設定"));
    setWindowTitle(QCoreApplication::translate("SoundSettings", "サウンド設定"));
    setWallpaperShown(true);
    resize(kDialogWidth, kDialogHeight);
    setFont(chrome::uiFont());
    chooser_ = [this](const QString& start) { return askForWave(this, start); };

    const int left = 16;
    lstScene_ = new QListWidget(this);
    lstScene_->setObjectName(QStringLiteral("lstScene"));
    lstScene_->setToolTip(QCoreApplication::translate("SoundSettings", "音を鳴らす場面"));
    for (int entry = 0; entry < 3; ++entry)
        lstScene_->addItem(SoundSceneName(entry));
    lstScene_->setGeometry(left, 52, 200, 66);
    lblScene_ = new QLabel(QCoreApplication::translate("SoundSettings", "音を鳴らす場面(&V):"), this);
    lblScene_->setGeometry(left, 32, 200, 18);
    lblScene_->setBuddy(lstScene_);

    lblFile_ = new QLabel(this);
    lblFile_->setObjectName(QStringLiteral("lblFile"));
    lblFile_->setTextFormat(Qt::PlainText);
    lblFile_->setGeometry(left, 124, kDialogWidth - 2 * left, 36);
    lblFile_->setWordWrap(true);

    const int right = kDialogWidth - left - 118;
    cmdTest_ = new chrome::VelButton(QCoreApplication::translate("SoundSettings", "効果音テスト(&T)"), this);
    cmdTest_->setObjectName(QStringLiteral("cmdTest"));
    cmdTest_->setGeometry(right, 52, 118, 25);
    cmdSelect_ = new chrome::VelButton(QCoreApplication::translate("SoundSettings", "効果音選択(&S)..."), this);
    cmdSelect_->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect_->setGeometry(right, 82, 118, 25);
    cmdStandard_ = new chrome::VelButton(QCoreApplication::translate("SoundSettings", "標準(&N)"), this);
    cmdStandard_->setObjectName(QStringLiteral("cmdStandard"));
    cmdStandard_->setGeometry(left, 172, 86, 25);
    cmdOk_ = new chrome::VelButton(QCoreApplication::translate("SoundSettings", "OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setGeometry(kDialogWidth - left - 2 * 86 - 6, 172, 86, 25);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("SoundSettings", "キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(kDialogWidth - left - 86, 172, 86, 25);

    connect(cmdTest_, &chrome::VelButton::clicked, this, &SoundSettingsDialog::test);
    connect(cmdSelect_, &chrome::VelButton::clicked, this, &SoundSettingsDialog::chooseFile);
    connect(cmdStandard_, &chrome::VelButton::clicked, this, &SoundSettingsDialog::standard);
    connect(cmdOk_, &chrome::VelButton::clicked, this, &SoundSettingsDialog::accept);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &SoundSettingsDialog::reject);
    connect(lstScene_, &QListWidget::itemDoubleClicked, this, [this] { chooseFile(); });

    // With sound off there is nothing to choose or hear.
    for (QWidget* w : {static_cast<QWidget*>(lblScene_), static_cast<QWidget*>(lstScene_),
                       static_cast<QWidget*>(cmdTest_), static_cast<QWidget*>(cmdSelect_)})
        w->setEnabled(soundOn);

    lstScene_->setCurrentRow(0);
    connect(lstScene_, &QListWidget::currentRowChanged, this, &SoundSettingsDialog::entrySelected);
    chrome::applySkin(this);
    showFile();
}

int SoundSettingsDialog::entry() const { return std::max(0, lstScene_->currentRow()); }

void SoundSettingsDialog::selectEntry(int entry) { lstScene_->setCurrentRow(entry); }

void SoundSettingsDialog::entrySelected()
{
    if (const auto warning = session_.select(entry()))
        ShowWarning(*warning);
    showFile();
}

void SoundSettingsDialog::showFile()
{
    const QString& file = session_.path(entry());
    lblFile_->setText(file.isEmpty() ? QCoreApplication::translate("SoundSettings", "標準のサウンド") : QDir::toNativeSeparators(file));
}

void SoundSettingsDialog::chooseFile()
{
    if (!lstScene_->isEnabled())
        return;
    const QString current = session_.path(entry());
    const QString start = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    const QString file = chooser_ ? chooser_(start) : QString();
    if (file.isEmpty())
        return;
    if (const auto warning = session_.chooseFile(entry(), file))
        ShowWarning(*warning);
    showFile();
}

void SoundSettingsDialog::test()
{
    if (!cmdTest_->isEnabled())
        return;
    const QString file = session_.testFile(entry());
    if (!file.isEmpty()) {
        PlaySoundFileOnce(file);
        return;
    }
    // The built-in music of the entry's phase, a new random piece, as if no file were set;
    // the phase is then forgotten so the music is chosen again later.
    ProgramState& p = program();
    const QString saved = p.flags.soundFiles[entry()];
    p.flags.soundFiles[entry()].clear();
    ForgetSoundPhase();
    PhaseSound(entry() + 1);
    p.flags.soundFiles[entry()] = saved;
    ForgetSoundPhase();
}

void SoundSettingsDialog::standard()
{
    session_.standard(entry());
    showFile();
}

void SoundSettingsDialog::accept()
{
    const std::array<QString, 3> stored = session_.accept(settings());
    for (size_t i = 0; i < stored.size(); ++i)
        program().flags.soundFiles[i] = stored[i];
    accepted_ = true;
    close();
}

void SoundSettingsDialog::reject() { close(); }

void SoundSettingsDialog::closeEvent(QCloseEvent* e)
{
    StopAllSound(); // however the dialog is closed
    SkinnedWindow::closeEvent(e);
}

void SoundSettingsDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    SkinnedWindow::keyPressEvent(e);
}

void RunSoundSettingsCommand(QWidget* owner, int phase)
{
    ProgramState& p = program();
    StopAllSound();
    std::array<QString, 3> files;
    for (size_t i = 0; i < files.size(); ++i)
        files[i] = p.flags.soundFiles[i];
    SoundSettingsSession session(files, [](const QString& f) { return QFileInfo(f).isFile(); });
    {
        SoundSettingsDialog dialog(session, p.flags.sound, owner ? owner : chrome::dialogOwner());
        RunModal(&dialog);
    }
    settings().sync();
    if (p.flags.sound)
        PhaseSound(phase);
}

} // namespace zem
