// The rules of the sound settings dialog, out of the widgets: a working copy of the user's
// music files (one per phase), the warning for a file that has gone, what the test plays, and
// the store on OK.
#pragma once

#include "puzzle/settings.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace zem {

// "音を鳴らす場面(&V):" entries, for phases 1 title, 2 play, 3 completed.
QString SoundSceneName(int entry);
inline QString SoundFileFilter() { return QCoreApplication::translate("SoundSettings", "サウンドファイル(*.wav)"); }

// "[path]が見付かりません。" CR "sceneのサウンドを標準に設定します".
QString MissingSoundFileText(const QString& path, int entry);

class SoundSettingsSession {
public:
    using FileExists = std::function<bool(const QString&)>;
    // The working copy of `userFiles` (slots 0, 1, 2 = phases 1, 2, 3) without the paths
    // whose file does not exist.
    SoundSettingsSession(const std::array<QString, 3>& userFiles, FileExists exists);

    const QString& path(int entry) const { return files_[size_t(entry)]; }

    // An entry selected: a path whose file has gone is cleared, and the warning is returned.
    std::optional<QString> select(int entry);
    // A file chosen for the entry, then checked as on selection.
    std::optional<QString> chooseFile(int entry, const QString& file);
    // "標準(&N)": the entry goes back to the built-in music.
    void standard(int entry);

    // "効果音テスト(&T)": the user's file of the entry, or nothing for the built-in music.
    QString testFile(int entry) const { return path(entry); }

    // OK: each phase's `SoundNew` key emptied, then written with the working path when it is
    // set and the file exists; the program's user files take the same values, returned.
    std::array<QString, 3> accept(SettingsStore& store) const;

private:
    std::array<QString, 3> files_;
    FileExists exists_;
};

} // namespace zem
