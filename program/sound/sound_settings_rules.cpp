#include "sound/sound_settings_rules.h"

#include <QCoreApplication>

namespace zem {

QString MissingSoundFileText(const QString& path, int entry)
{
    return QCoreApplication::translate("SoundSettings", "[%1]が見付かりません。\r%2のサウンドを標準に設定します")
        .arg(path, SoundSceneName(entry));
}

QString SoundSceneName(int entry)
{
    switch (entry) {
    case 0: return QCoreApplication::translate("SoundSettings", "タイトル");
    case 1: return QCoreApplication::translate("SoundSettings", "通常");
    case 2: return QCoreApplication::translate("SoundSettings", "パズル完成後、オートデモ");
    default: return {};
    }
}

SoundSettingsSession::SoundSettingsSession(const std::array<QString, 3>& userFiles, FileExists exists)
    : exists_(std::move(exists))
{
    for (size_t i = 0; i < files_.size(); ++i)
        if (!userFiles[i].isEmpty() && exists_(userFiles[i]))
            files_[i] = userFiles[i];
}

std::optional<QString> SoundSettingsSession::select(int entry)
{
    if (entry < 0 || entry >= int(files_.size()))
        return std::nullopt;
    QString& file = files_[size_t(entry)];
    if (file.isEmpty() || exists_(file))
        return std::nullopt;
    const QString warning = MissingSoundFileText(file, entry);
    file.clear();
    return warning;
}

std::optional<QString> SoundSettingsSession::chooseFile(int entry, const QString& file)
{
    if (entry < 0 || entry >= int(files_.size()) || file.isEmpty())
        return std::nullopt;
    files_[size_t(entry)] = file;
    return select(entry);
}

void SoundSettingsSession::standard(int entry)
{
    if (entry >= 0 && entry < int(files_.size()))
        files_[size_t(entry)].clear();
}

std::array<QString, 3> SoundSettingsSession::accept(SettingsStore& store) const
{
    static const SettingKey keys[] = {Setting::SoundNew0, Setting::SoundNew1, Setting::SoundNew2};
    std::array<QString, 3> stored;
    for (size_t i = 0; i < files_.size(); ++i) {
        store.writeText(keys[i], QString());
        if (!files_[i].isEmpty() && exists_(files_[i])) {
            store.writeText(keys[i], files_[i]);
            stored[i] = files_[i];
        }
    }
    return stored;
}

} // namespace zem
