#include "puzzle/settings.h"

#include "chrome/frame_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zem {

std::optional<NumberRange> SettingRange(SettingKey key)
{
    // A sheet is at most about 20 inches: offsets beyond that put the puzzle off the paper.
    constexpr int32_t kMaxPrintOffsetTwips = 20 * 1440;
    struct Entry {
        SettingKey key;
        NumberRange range;
    };
    static const Entry table[] = {
        {Setting::MenuCross2, {0, 0xFFFFFF}},
        {Setting::MenuFrame, {0, 5}},
        {Setting::MenuMasu, {0, 7}},
        // The menu grows the mini view to 9; a narrow puzzle grows it further to fit its title.
        {Setting::MiniSize, {1, 255}},
        {Setting::PalCol0, {0, 15}},
        {Setting::PalCol1, {0, 15}},
        {Setting::PalCol2, {0, 15}},
        {Setting::PrinterChkMasu, {0, 1}},
        {Setting::PrinterChkComment, {0, 1}},
        {Setting::PrinterChkFit, {0, 1}},
        {Setting::PrinterOffsetX, {-kMaxPrintOffsetTwips, kMaxPrintOffsetTwips}},
        {Setting::PrinterOffsetY, {-kMaxPrintOffsetTwips, kMaxPrintOffsetTwips}},
    };
    for (const Entry& e : table)
        if (std::strcmp(e.key.section, key.section) == 0 && std::strcmp(e.key.key, key.key) == 0)
            return e.range;
    return std::nullopt;
}

std::optional<bool> ParseTruth(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && std::isfinite(v))
        return v != 0;
    return std::nullopt;
}

std::optional<int32_t> ParseSettingNumber(const QString& text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(v);
}

namespace {
QString settingPath(SettingKey key)
{
    return QString::fromLatin1(key.section) + u'/' + QString::fromLatin1(key.key);
}
} // namespace

SettingsStore::SettingsStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::filePath() const { return settings_->fileName(); }

bool SettingsStore::contains(SettingKey key) const { return settings_->contains(settingPath(key)); }

std::optional<QString> SettingsStore::raw(SettingKey key) const
{
    const QVariant v = settings_->value(settingPath(key));
    if (!v.isValid())
        return std::nullopt;
    // An unquoted comma makes the INI reader return a list; the text is what the user wrote.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    if (!v.canConvert<QString>())
        return std::nullopt;
    return v.toString();
}

QString SettingsStore::readText(SettingKey key, const QString& fallback) const
{
    return raw(key).value_or(fallback);
}

int32_t SettingsStore::readNumber(SettingKey key, int32_t fallback) const
{
    const auto text = raw(key);
    if (!text)
        return fallback;
    const auto value = ParseSettingNumber(*text);
    if (!value)
        return fallback;
    if (const auto range = SettingRange(key))
        return std::clamp(*value, range->min, range->max);
    return *value;
}

bool SettingsStore::readTruth(SettingKey key, bool fallback) const
{
    const auto text = raw(key);
    if (!text)
        return fallback;
    return ParseTruth(*text).value_or(fallback);
}

void SettingsStore::writeText(SettingKey key, const QString& value) { settings_->setValue(settingPath(key), value); }

void SettingsStore::writeNumber(SettingKey key, int32_t value)
{
    settings_->setValue(settingPath(key), QString::number(value));
}

void SettingsStore::writeTruth(SettingKey key, bool value, TruthForm form)
{
    const QString text = form == TruthForm::Word ? (value ? QStringLiteral("True") : QStringLiteral("False"))
                                                 : (value ? QStringLiteral("1") : QStringLiteral("0"));
    settings_->setValue(settingPath(key), text);
}

void SettingsStore::remove(SettingKey key) { settings_->remove(settingPath(key)); }

std::optional<QPoint> SettingsStore::readWindowPosition(const WindowPositionKeys& keys) const
{
    const auto left = raw({keys.section, keys.leftKey});
    const auto top = raw({keys.section, keys.topKey});
    if (!left || !top)
        return std::nullopt;
    const auto x = ParseSettingNumber(*left);
    const auto y = ParseSettingNumber(*top);
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x / TWIPS_PER_PIXEL, *y / TWIPS_PER_PIXEL);
}

std::optional<QPoint> SettingsStore::readWindowPositionInside(const WindowPositionKeys& keys, QSize size,
                                                              const QRect& workArea) const
{
    const auto stored = readWindowPosition(keys);
    if (!stored)
        return std::nullopt;
    return chrome::placeInWorkArea(QRect(*stored, size), workArea).topLeft();
}

void SettingsStore::writeWindowPosition(const WindowPositionKeys& keys, QPoint pixels)
{
    writeNumber({keys.section, keys.leftKey}, pixels.x() * TWIPS_PER_PIXEL);
    writeNumber({keys.section, keys.topKey}, pixels.y() * TWIPS_PER_PIXEL);
}

void SettingsStore::clearWindowPosition(const WindowPositionKeys& keys)
{
    remove({keys.section, keys.leftKey});
    remove({keys.section, keys.topKey});
}

void SettingsStore::sync() { settings_->sync(); }

QString SettingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Zemlitta/Zemlitta.conf");
}

SettingsStore& settings()
{
    static SettingsStore store(SettingsFilePath());
    return store;
}

ProgramSettings ReadProgramSettings(const SettingsStore& s)
{
    ProgramSettings p;
    p.cross2 = s.readNumber(Setting::MenuCross2, SettingDefault::Cross2);
    p.mini = s.readTruth(Setting::MenuMini, SettingDefault::Mini);
    p.autoCheck = s.readTruth(Setting::MenuAuto, SettingDefault::Auto);
    p.tool = s.readTruth(Setting::MenuTool, SettingDefault::Tool);
    p.crossBeam = s.readTruth(Setting::MenuMove, SettingDefault::Move);
    p.toolBox = s.readTruth(Setting::MenuToolBoxi, SettingDefault::ToolBoxi);
    p.mascot = s.readTruth(Setting::MenuMiniMove, SettingDefault::MiniMove);
    p.wallPaper = s.readTruth(Setting::MenuWallPaper, SettingDefault::WallPaper);
    p.frame = s.readNumber(Setting::MenuFrame, SettingDefault::Frame);
    p.masu = s.readNumber(Setting::MenuMasu, SettingDefault::Masu);
    p.sound = s.readTruth(Setting::SoundSound, SettingDefault::Sound);
    p.redClues = s.readTruth(Setting::MenuRedClues, SettingDefault::RedClues);
    p.soundFiles[0] = s.readText(Setting::SoundNew0);
    p.soundFiles[1] = s.readText(Setting::SoundNew1);
    p.soundFiles[2] = s.readText(Setting::SoundNew2);
    return p;
}

} // namespace zem
