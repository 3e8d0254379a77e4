/*
 * Keeps the settings in memory as section/key paths mapped to text, read once from an INI file and
 * written back whole. Readers parse the text on demand, clamp numbers to the ranges of
 * SettingRange and fall back when a value is missing or unreadable. Writers store text and mark
 * the store dirty, which queues one write on the event loop. serialized builds the INI text
 * itself, escaping names and values so the INI reader returns the same text; write creates the
 * folder and replaces the file, and sync reports only the first failure.
 */
#include "puzzle/settings.h"

#include "chrome/frame_rules.h"
#include "companions/companion_rules.h"
#include "puzzle/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zem {

// Keys are matched by comparing section and key strings, not pointers, so a key built elsewhere
// with equal text finds its range; a key not in the table is not clamped.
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
        // The menu grows the mini view to 9 at most; a narrow puzzle opens it larger to fit its
        // title whatever is stored, so a larger stored size is never needed.
        {Setting::MiniSize, {1, companions::kMiniLargestCellSize}},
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

// Accepts True or False in any case and any finite number, nonzero meaning true: " 2 " is true,
// "0.0" false, "yes" nothing, so the caller's fallback applies.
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
    // Parsed as 64-bit so a value beyond int32 is refused rather than wrapped: "3000000000" gives
    // nothing.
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

// The text of a value as read from the file: an unquoted comma makes the INI reader return a
// list, which is joined back into the text the user wrote.
std::optional<QString> valueText(const QVariant& v)
{
    if (!v.isValid())
        return std::nullopt;
    // The INI reader trims around the commas, so "a,b" in the file comes back as "a, b".
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    if (!v.canConvert<QString>())
        return std::nullopt;
    return v.toString();
}

const char kHex[] = "0123456789ABCDEF";

// A section or key name in the file's escaped form: letters, digits and _ - . as they are,
// '/' inside a key as '\', other characters as %XX or %UXXXX.
void appendEscapedName(QByteArray& out, QStringView name)
{
    for (QChar c : name) {
        const char16_t ch = c.unicode();
        if (ch == u'/')
            out += '\\';
        else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'_'
                 || ch == u'-' || ch == u'.')
            out += char(ch);
        else if (ch <= 0xFF) {
            out += '%';
            out += kHex[ch >> 4];
            out += kHex[ch & 15];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(ch >> shift) & 15];
        }
    }
}

// A text value as the INI reader reads it back unchanged: UTF-8, control characters, quotes
// and backslashes escaped, quoted when it holds ; , = or starts or ends with a space, and a
// leading '@' doubled (the reader takes "@..." for a typed value).
QByteArray escapedValue(const QString& value)
{
    // The '@' is doubled before any escaping, so "@x" is stored as "@@x".
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray out;
    bool quote = !text.isEmpty() && (text.front() == u' ' || text.back() == u' ');
    bool escapeNextIfHex = false;
    for (QChar c : text) {
        const char16_t ch = c.unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            quote = true;
        const bool hex = (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
        // After a \x escape a following hex digit would be read as part of it, so that digit is
        // also written as \x plus its code: 0x01 then 'A' gives \x01\x41, and the rule keeps
        // applying to each further hex digit.
        if (escapeNextIfHex && hex) {
            out += "\\x";
            out += kHex[(ch >> 4) & 15];
            out += kHex[ch & 15];
            continue;
        }
        escapeNextIfHex = false;
        switch (ch) {
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        default:
            if (ch <= 0x1F) {
                out += "\\x";
                out += kHex[ch >> 4];
                out += kHex[ch & 15];
                escapeNextIfHex = true;
            } else {
                // Every other character, all non-ASCII included, goes out as its UTF-8 bytes.
                out += QString(c).toUtf8();
            }
        }
    }
    // Quoting is decided over the whole text, so "a;b" and " a" are both wrapped in double quotes;
    // inner quotes were already escaped above.
    return quote ? '"' + out + '"' : out;
}
} // namespace

SettingsStore::SettingsStore(const QString& filePath)
    : filePath_(filePath)
    , syncContext_(std::make_unique<QObject>())
{
    // Read once; a FIFO or device where the file should be is not waited on.
    const QFileInfo info(filePath);
    // A missing or non-regular file leaves the store empty, so every read returns its fallback
    // until something is written.
    if (!info.exists() || !info.isFile())
        return;
    const QSettings file(filePath, QSettings::IniFormat);
    // All keys are read into the map here; later reads never touch the file, and a value that
    // cannot become text is skipped.
    for (const QString& key : file.allKeys())
        if (const auto text = valueText(file.value(key)))
            values_[key] = *text;
}

SettingsStore::~SettingsStore()
{
    // Changes still pending, such as those of a queued write that has not run yet, are written
    // when the store is destroyed.
    if (dirty_)
        write();
}

QString SettingsStore::filePath() const { return filePath_; }

bool SettingsStore::contains(SettingKey key) const { return values_.count(settingPath(key)) != 0; }

std::optional<QString> SettingsStore::raw(SettingKey key) const
{
    const auto it = values_.find(settingPath(key));
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

void SettingsStore::setRaw(const QString& path, const QString& value)
{
    // Storing the same text again neither marks the store dirty nor queues a write.
    auto [it, inserted] = values_.try_emplace(path, value);
    if (!inserted) {
        if (it->second == value)
            return;
        it->second = value;
    }
    changed();
}

void SettingsStore::changed()
{
    dirty_ = true;
    // Written shortly after a change, once for a burst of changes.
    if (!syncQueued_ && QCoreApplication::instance()) {
        syncQueued_ = true;
        // The timer's context is an object owned by the store, so when the store is destroyed Qt
        // drops the queued call and the lambda never runs on a dead this.
        QTimer::singleShot(0, syncContext_.get(), [this] {
            syncQueued_ = false;
            sync();
        });
    }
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
    // An unparsable value gives the fallback, but a parsable one out of range is clamped:
    // MenuFrame "9" reads as 5, "-3" as 0.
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

void SettingsStore::writeText(SettingKey key, const QString& value) { setRaw(settingPath(key), value); }

void SettingsStore::writeNumber(SettingKey key, int32_t value) { setRaw(settingPath(key), QString::number(value)); }

void SettingsStore::writeTruth(SettingKey key, bool value, TruthForm form)
{
    // Word form writes True or False, otherwise 1 or 0; ParseTruth reads both back.
    const QString text = form == TruthForm::Word ? (value ? QStringLiteral("True") : QStringLiteral("False"))
                                                 : (value ? QStringLiteral("1") : QStringLiteral("0"));
    setRaw(settingPath(key), text);
}

void SettingsStore::remove(SettingKey key)
{
    // Removing an absent key changes nothing and queues no write.
    if (values_.erase(settingPath(key)) != 0)
        changed();
}

std::optional<QPoint> SettingsStore::readWindowPosition(const WindowPositionKeys& keys) const
{
    const auto left = raw({keys.section, keys.leftKey});
    const auto top = raw({keys.section, keys.topKey});
    // Both keys and both numbers are needed; a half-stored position gives nothing and the caller
    // chooses the place.
    if (!left || !top)
        return std::nullopt;
    const auto x = ParseSettingNumber(*left);
    const auto y = ParseSettingNumber(*top);
    if (!x || !y)
        return std::nullopt;
    // Stored in twips; integer division rounds toward zero, so any remainder below TWIPS_PER_PIXEL
    // is lost.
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

QByteArray SettingsStore::serialized() const
{
    // Keys without a section belong to [General], as the INI reader expects.
    std::map<QString, std::vector<std::pair<QString, const QString*>>> sections;
    for (const auto& [path, value] : values_) {
        // The section is the text before the first '/', so the path a/b/c goes to section a with
        // key b/c, and that inner '/' is written as '\'.
        const qsizetype slash = path.indexOf(u'/');
        if (slash < 0)
            sections[QStringLiteral("General")].emplace_back(path, &value);
        else
            sections[path.left(slash)].emplace_back(path.mid(slash + 1), &value);
    }
    QByteArray out;
    // Sections come out in name order from the std::map, each after a blank line except the first.
    for (const auto& [section, entries] : sections) {
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        appendEscapedName(out, section);
        out += "]\n";
        for (const auto& [key, value] : entries) {
            appendEscapedName(out, key);
            out += '=';
            out += escapedValue(*value);
            out += '\n';
        }
    }
    return out;
}

FileError SettingsStore::write()
{
    const QString folder = QFileInfo(filePath_).absolutePath();
    // A folder that cannot be created is reported as PathNotFound before any write is tried.
    if (!QDir().mkpath(folder))
        return FileError::make(FileErrorNumber::PathNotFound);
    const FileError error = WriteWholeFile(filePath_, serialized());
    // dirty_ is cleared only on success, so a failed write is tried again by the next sync or by
    // the destructor.
    if (!error.failed())
        dirty_ = false;
    return error;
}

bool SettingsStore::sync()
{
    if (!dirty_)
        return true;
    const FileError error = write();
    if (!error.failed())
        return true;
    // Only the first failure reaches the reporter, so a failing disk does not raise a message on
    // every change; later failures just return false.
    if (!failureReported_ && reporter_) {
        failureReported_ = true;
        reporter_(error);
    }
    return false;
}

void SettingsStore::setSaveFailureReporter(std::function<void(const FileError&)> reporter)
{
    reporter_ = std::move(reporter);
}

QString SettingsSaveFailureMessage(const FileError& error)
{
    QString text = QCoreApplication::translate("PuzzleFile", "設定を保存できませんでした。前回の設定ファイルはそのまま残っています。");
    // The error's own description wins; otherwise the standard text for its number, when there is
    // one, follows after two CRs.
    const QString reason = error.description.isEmpty() ? FileErrorDescription(error.number) : error.description;
    if (!reason.isEmpty())
        text += QStringLiteral("\r\r") + reason;
    return text;
}

QString SettingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Zemlitta/Zemlitta.conf");
}

SettingsStore& settings()
{
    // A function-local static: the store is created, and its file read, on first use.
    static SettingsStore store(SettingsFilePath());
    return store;
}

ProgramSettings ReadProgramSettings(const SettingsStore& s)
{
    ProgramSettings p;
    // Each value falls back to its SettingDefault when missing or unreadable, and the numbers are
    // clamped by SettingRange as readNumber does.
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
