// The program's persistent settings: one INI file (~/.config/Zemlitta/Zemlitta.conf), one group
// per section, text values. Numbers are decimal; truth values are written True/False (or 1/0 for
// the three keys the options dialog writes) and read in either form. A value that is missing or
// cannot be read gives the caller's default; a damaged file never stops the program.
// Window positions are kept in twips (pixels x 15), as decimal numbers.
// The file is read once; changes are kept in memory and written whole through WriteWholeFile
// (shortly after a change and on sync), so a full disk leaves the previous file as it was.
#pragma once

#include "puzzle/file_error.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace zem {

struct SettingKey {
    const char* section;
    const char* key;
};

// Every key of the program, by section.
namespace Setting {
inline constexpr SettingKey MenuCross2{"Menu", "Cross2"};
inline constexpr SettingKey MenuMini{"Menu", "Mini"};
inline constexpr SettingKey MenuAuto{"Menu", "Auto"};
inline constexpr SettingKey MenuTool{"Menu", "Tool"};
inline constexpr SettingKey MenuMove{"Menu", "Move"};
inline constexpr SettingKey MenuToolBoxi{"Menu", "ToolBoxi"};
inline constexpr SettingKey MenuMiniMove{"Menu", "MiniMove"};
inline constexpr SettingKey MenuWallPaper{"Menu", "WallPaper"};
inline constexpr SettingKey MenuFrame{"Menu", "Frame"};
inline constexpr SettingKey MenuMasu{"Menu", "Masu"};
inline constexpr SettingKey MenuPath{"Menu", "Path"};
inline constexpr SettingKey MenuRedClues{"Menu", "RedClues"};
inline constexpr SettingKey MenuLanguage{"Menu", "Language"}; // "ja", "en"; else the system's
inline constexpr SettingKey SoundSound{"Sound", "Sound"};
inline constexpr SettingKey SoundNew0{"SoundNew", "0"};
inline constexpr SettingKey SoundNew1{"SoundNew", "1"};
inline constexpr SettingKey SoundNew2{"SoundNew", "2"};
inline constexpr SettingKey StarMaker{"Star", "Maker"};
inline constexpr SettingKey StarPrevName{"Star", "PrevName"};
inline constexpr SettingKey FileMain{"File", "Main"};
inline constexpr SettingKey FilePreNum{"File", "PreNum"};
inline constexpr SettingKey FilePreNumSave{"File", "PreNumSave"};
inline constexpr SettingKey FileMouse{"File", "Mouse"};
inline constexpr SettingKey FileMouseSave{"File", "MouseSave"};
inline constexpr SettingKey FileMouseBMP{"File", "MouseBMP"};
inline constexpr SettingKey FileBMP{"File", "BMP"};
inline constexpr SettingKey FileExport{"File", "Export"}; // last puzzle exported for other programs
inline constexpr SettingKey PuzzleSetName{"PuzzleSet", "Name"};
inline constexpr SettingKey MiniSize{"Mini", "Size"};
inline constexpr SettingKey MouseHairi{"Mouse", "Hairi"};
inline constexpr SettingKey PalCol0{"Pal", "Col0"};
inline constexpr SettingKey PalCol1{"Pal", "Col1"};
inline constexpr SettingKey PalCol2{"Pal", "Col2"};
inline constexpr SettingKey PrinterChkMasu{"Printer", "chkMasu"};
inline constexpr SettingKey PrinterChkComment{"Printer", "chkComment"};
inline constexpr SettingKey PrinterChkFit{"Printer", "chkFit"};
inline constexpr SettingKey PrinterOffsetX{"Printer", "OffsetX"};
inline constexpr SettingKey PrinterOffsetY{"Printer", "OffsetY"};
inline constexpr SettingKey SecretNoSplash{"Secret", "NoSplash"};
} // namespace Setting

// Sections holding a window position, with their two keys.
struct WindowPositionKeys {
    const char* section;
    const char* leftKey;
    const char* topKey;
};
namespace WindowPosition {
inline constexpr WindowPositionKeys MiniHand{"MiniHand", "Left", "Top"};
inline constexpr WindowPositionKeys MiniMouse{"MiniMouse", "Left", "Top"};
inline constexpr WindowPositionKeys RowClueWindow{"YousoPos", "YokoLeft", "YokoTop"};
inline constexpr WindowPositionKeys ColumnClueWindow{"YousoPos", "TateLeft", "TateTop"};
inline constexpr WindowPositionKeys MenuTool{"MenuTool", "Left", "Top"};
inline constexpr WindowPositionKeys Tool{"Tool", "Left", "Top"};
inline constexpr WindowPositionKeys Pal{"Pal", "Left", "Top"};
inline constexpr WindowPositionKeys PreNum{"PreNum", "Left", "Top"};
inline constexpr WindowPositionKeys Mouse{"Mouse", "Left", "Top"};
} // namespace WindowPosition

constexpr int TWIPS_PER_PIXEL = 15;

// Default values of the table (those that are plain constants).
namespace SettingDefault {
constexpr int32_t Cross2 = 12632256; // RGB 192, 192, 192 as 0x00BBGGRR
constexpr bool Mini = true;
constexpr bool Auto = true;
constexpr bool Tool = true;
constexpr bool Move = true;
constexpr bool ToolBoxi = true;
constexpr bool MiniMove = true;
constexpr bool WallPaper = true;
constexpr int32_t Frame = 0;
constexpr int32_t Masu = 0;
constexpr bool Sound = true;
constexpr int32_t MiniSize = 3;
constexpr bool Hairi = true;
constexpr int32_t PalCol = 0;
constexpr int32_t ChkMasu = 0;
constexpr int32_t ChkComment = 1;
constexpr int32_t ChkFit = 0;
constexpr int32_t OffsetX = 0;
constexpr int32_t OffsetY = 0;
constexpr bool NoSplash = false;
constexpr bool RedClues = false;
} // namespace SettingDefault

// The values a numeric setting may take: what the options and menus offer (Frame 0..5, Masu
// 0..7, a colour for Cross2, Mini\Size 1..9 (the mini view's cell sizes), palette indices 0..15, print check boxes 0..1,
// print offsets within a sheet). readNumber clamps into it; nothing for keys without a range.
struct NumberRange {
    int32_t min;
    int32_t max;
};
std::optional<NumberRange> SettingRange(SettingKey key);

// True, False (any case) or a number (non-zero is true); anything else is unreadable.
std::optional<bool> ParseTruth(const QString& text);
// A decimal number, surrounding spaces allowed; anything else is unreadable.
std::optional<int32_t> ParseSettingNumber(const QString& text);

enum class TruthForm { Word, Number }; // True/False, or 1/0

class SettingsStore {
public:
    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString filePath() const;
    bool contains(SettingKey key) const;
    QString readText(SettingKey key, const QString& fallback = {}) const;
    // The stored number clamped to SettingRange(key); `fallback` when missing or unreadable.
    int32_t readNumber(SettingKey key, int32_t fallback) const;
    bool readTruth(SettingKey key, bool fallback) const;
    void writeText(SettingKey key, const QString& value);
    void writeNumber(SettingKey key, int32_t value);
    void writeTruth(SettingKey key, bool value, TruthForm form = TruthForm::Word);
    void remove(SettingKey key);

    // Window position in pixels (stored in twips); nothing when either value is missing or unreadable.
    std::optional<QPoint> readWindowPosition(const WindowPositionKeys& keys) const;
    // The stored position of a window of `size`, moved as little as needed to lie inside
    // `workArea` (an off-screen value cannot hide the window); nothing when none is stored.
    std::optional<QPoint> readWindowPositionInside(const WindowPositionKeys& keys, QSize size,
                                                   const QRect& workArea) const;
    void writeWindowPosition(const WindowPositionKeys& keys, QPoint pixels);
    // Deleting both values puts the window back at its default place.
    void clearWindowPosition(const WindowPositionKeys& keys);

    // Writes the file when anything changed since the last successful write; false when the
    // write failed (the previous file stays). The first failure is handed to the reporter.
    bool sync();
    // Called once, for the first failed write of this store (not from the destructor).
    void setSaveFailureReporter(std::function<void(const FileError&)> reporter);

    // The file's text for the values held (what sync writes).
    QByteArray serialized() const;

private:
    std::optional<QString> raw(SettingKey key) const;
    void setRaw(const QString& path, const QString& value);
    void changed();
    FileError write();

    QString filePath_;
    std::map<QString, QString> values_; // "Section/Key" -> text
    bool dirty_ = false;
    bool syncQueued_ = false;
    bool failureReported_ = false;
    std::function<void(const FileError&)> reporter_;
    std::unique_ptr<QObject> syncContext_; // owns the deferred write; gone with the store
};

// The message shown once when the settings could not be written.
QString SettingsSaveFailureMessage(const FileError& error);

// The user's settings file path: ~/.config/Zemlitta/Zemlitta.conf.
QString SettingsFilePath();
// The program-wide store (opened on first use at SettingsFilePath()).
SettingsStore& settings();

// The values LoadSettings reads at start-up (Menu, Sound, SoundNew).
struct ProgramSettings {
    int32_t cross2 = SettingDefault::Cross2;
    bool mini = SettingDefault::Mini;
    bool autoCheck = SettingDefault::Auto;
    bool tool = SettingDefault::Tool;
    bool crossBeam = SettingDefault::Move;
    bool toolBox = SettingDefault::ToolBoxi;
    bool mascot = SettingDefault::MiniMove;
    bool wallPaper = SettingDefault::WallPaper;
    int32_t frame = SettingDefault::Frame;
    int32_t masu = SettingDefault::Masu;
    bool sound = SettingDefault::Sound;
    bool redClues = SettingDefault::RedClues; // clues of contradicting lines drawn red
    QString soundFiles[3]; // SoundNew 0, 1, 2: user's files for title, play, completed
};
ProgramSettings ReadProgramSettings(const SettingsStore& store);

} // namespace zem
