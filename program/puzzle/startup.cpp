#include "puzzle/startup.h"

#include "chrome/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <random>

namespace zem {

CommandLine ParseCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    if (arguments.isEmpty())
        return {};
    if (arguments.size() != 1)
        return {CommandLine::Kind::Invalid, {}};
    const QString& arg = arguments.front();
    if (arg.isEmpty() || arg.startsWith(u'-') || arg.contains(QChar(0)))
        return {CommandLine::Kind::Invalid, {}};
    const QString absolute = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(arg));
    return {CommandLine::Kind::Path, absolute};
}

SkinColours SkinColoursFor(int skinIndex)
{
    static const int table[SKIN_COUNT][9] = {
        {230, 240, 251, 90, 156, 228, 39, 92, 146},
        {251, 230, 240, 228, 90, 156, 146, 39, 92},
        {250, 251, 230, 224, 228, 90, 145, 146, 39},
        {230, 251, 231, 90, 228, 93, 39, 146, 40},
        {241, 230, 251, 162, 90, 228, 93, 39, 146},
    };
    const int* t = table[skinIndex >= 0 && skinIndex < SKIN_COUNT ? skinIndex : 0];
    return {QColor(t[0], t[1], t[2]), QColor(t[3], t[4], t[5]), QColor(t[6], t[7], t[8])};
}

int ChooseSkinIndex(int frameSetting, const std::function<int(int)>& randomBelow)
{
    if (frameSetting >= 1 && frameSetting <= SKIN_COUNT)
        return frameSetting - 1;
    return randomBelow(SKIN_COUNT);
}

int CellStyleFor(int masuSetting, int skinIndex)
{
    return masuSetting >= 1 ? masuSetting + 4 : skinIndex;
}

QString SkinPicturePath(const QString& dataFolder, const QString& name, int skinIndex)
{
    return dataFolder + QStringLiteral("resource/") + name + QString::number(skinIndex) + QStringLiteral(".bmp");
}

double TitleFontSize(const std::function<double(double)>& hashHeightAt)
{
    for (double size = 15; size > 3; size -= 0.5)
        if (hashHeightAt(size) <= 15)
            return size;
    return 3;
}

double TitleFontSizeBySearch(const std::function<double(double)>& hashHeightAt)
{
    // Candidates are 3 + 0.5 * k for k = 1 .. 24 (3.5 .. 15); 3 is the floor when none fits.
    // Text height never shrinks as the size grows, so the fitting sizes are a prefix.
    int fits = 0, tooBig = 25;
    while (tooBig - fits > 1) {
        const int mid = (fits + tooBig) / 2;
        if (hashHeightAt(3 + 0.5 * mid) <= 15)
            fits = mid;
        else
            tooBig = mid;
    }
    return 3 + 0.5 * fits;
}

double TitleFontSizeNear(const std::function<double(double)>& hashHeightAt, double guess)
{
    // Candidate k is the size 3 + 0.5 k (k = 0 ... 24); k = 0, the floor, always counts as
    // fitting. The fitting candidates are a prefix, so the answer is the last of them.
    const auto fits = [&](int k) { return k == 0 || hashHeightAt(3 + 0.5 * k) <= 15; };
    int k = std::isfinite(guess) ? std::clamp(int(std::floor((guess - 3) * 2)), 0, 24) : 0;
    if (fits(k)) {
        while (k < 24 && fits(k + 1))
            ++k;
    } else {
        do
            --k;
        while (!fits(k));
    }
    return 3 + 0.5 * k;
}

QString TitleFontCacheText(double dpi, double size)
{
    return QStringLiteral("%1 %2\n").arg(dpi, 0, 'g', 10).arg(size, 0, 'g', 10);
}

double TitleFontSizeFromCache(const QString& text, double dpi)
{
    const QStringList parts = text.simplified().split(u' ');
    if (parts.size() != 2)
        return 0;
    bool dpiOk = false, sizeOk = false;
    const double cachedDpi = parts[0].toDouble(&dpiOk);
    const double size = parts[1].toDouble(&sizeOk);
    // Only the sizes the search can answer: 3 ... 15 in half points.
    if (!dpiOk || !sizeOk || cachedDpi != dpi || size < 3 || size > 15 || std::floor(size * 2) != size * 2)
        return 0;
    return size;
}

namespace {

QString titleFontCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Zemlitta/title-font-size");
}

double displayDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

double measureTitleFontSize(double guess)
{
    return TitleFontSizeNear(
        [](double size) {
            QFont font(TITLE_FONT_FAMILY);
            font.setPointSizeF(size);
            // The height of a line of text in this font, as a text-height query reports it.
            return double(QFontMetrics(font).height());
        },
        guess);
}

void writeTitleFontCache(double dpi, double size)
{
    const QString path = titleFontCachePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(TitleFontCacheText(dpi, size).toUtf8());
        file.commit(); // a cache: when it cannot be written, the next start measures again
    }
}

} // namespace

double TitleFontSizeForDisplay()
{
    // Measured once for the whole program: the start-up and the window chrome both ask.
    static const double size = [] {
        const double dpi = displayDpi();
        QFile file(titleFontCachePath());
        if (file.open(QIODevice::ReadOnly))
            if (const double cached = TitleFontSizeFromCache(QString::fromUtf8(file.read(64)), dpi); cached > 0)
                return cached;
        // A line of the face is about one em high: 15 pixels is near 15 * 72 / dpi points.
        const double measured = measureTitleFontSize(dpi > 0 ? 15.0 * 72.0 / dpi : 11.0);
        writeTitleFontCache(dpi, measured);
        return measured;
    }();
    return size;
}

void CheckTitleFontSizeCache()
{
    const double dpi = displayDpi();
    const double measured = measureTitleFontSize(TitleFontSizeForDisplay());
    QFile file(titleFontCachePath());
    const double cached = file.open(QIODevice::ReadOnly) ? TitleFontSizeFromCache(QString::fromUtf8(file.read(64)), dpi) : 0;
    if (cached != measured)
        writeTitleFontCache(dpi, measured);
}

QString DataFolder()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {
        appDir + QStringLiteral("/../share/zemlitta"),
        appDir + QStringLiteral("/../resources"),
        QStringLiteral(ZEM_BUILD_DATA_DIR),
    };
    for (const auto& c : candidates)
        if (QFileInfo(c).isDir())
            return QDir::cleanPath(c) + u'/';
    return QDir::cleanPath(QStringLiteral(ZEM_BUILD_DATA_DIR)) + u'/';
}

QString UserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zemlitta/");
}

namespace {
// Moves every entry of `from` into `to`, merging folders; false when something stayed behind.
bool mergeInto(const QString& from, const QString& to)
{
    QDir source(from);
    bool all = true;
    const QFileInfoList entries =
        source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString target = to + u'/' + entry.fileName();
        const QFileInfo there(target);
        if (!there.exists() && !there.isSymLink()) {
            if (!QFile::rename(entry.filePath(), target))
                all = false;
        } else if (entry.isDir() && !entry.isSymLink() && there.isDir() && !there.isSymLink()) {
            all = mergeInto(entry.filePath(), target) && all;
        } else {
            all = false; // both have it: the newer place keeps its own, the old one stays
        }
    }
    if (all)
        source.rmdir(from);
    return all;
}
} // namespace

bool MoveNestedUserFolder(const QString& userFolder)
{
    const QString nested = QDir(userFolder).filePath(QStringLiteral("Zemlitta"));
    const QFileInfo info(nested);
    if (!info.isDir() || info.isSymLink())
        return true;
    return mergeInto(nested, QDir::cleanPath(userFolder));
}

QString PuzzleFolder()
{
    return UserFolder() + QStringLiteral("パズル");
}

QString RandomPuzzleFolder()
{
    return UserFolder() + QStringLiteral("ランダム問題");
}

QString DefaultPreNumFile() { return UserFolder() + QStringLiteral("*.pz3"); }
QString DefaultMouseFile() { return UserFolder() + QStringLiteral("*.mo3"); }
QString DefaultMouseSaveFile() { return UserFolder() + QStringLiteral("新しいパズル.mo3"); }
QString DefaultBmpFolder() { return UserFolder(); }

namespace {
std::mt19937& randomEngine()
{
    static std::mt19937 engine(12345u);
    return engine;
}
} // namespace

void SeedRandom(uint32_t seed) { randomEngine().seed(seed); }

int RandomBelow(int n)
{
    if (n <= 1)
        return 0;
    return int(std::uniform_int_distribution<int>(0, n - 1)(randomEngine()));
}

float RandomSingle()
{
    // 24 random bits: every value is exact in single precision and below 1.
    return float(randomEngine()() >> 8) * (1.0f / 16777216.0f);
}

ProgramState& program()
{
    static ProgramState state;
    return state;
}

void LoadSettings(const SettingsStore& store, const LoadSettingsHooks& hooks)
{
    ProgramState& p = program();
    p.flags = ReadProgramSettings(store);
    if (hooks.setDotPen)
        hooks.setDotPen(p.flags.cross2);
    if (hooks.setCrossBeam)
        hooks.setCrossBeam(p.flags.crossBeam);
    p.cellSize = START_CELL_SIZE;
    if (hooks.loadPlayers)
        hooks.loadPlayers();
}

QString BackgroundSoundChooser::choose(int phase, bool soundOn, const QString (&userFiles)[3],
                                       const QString& dataFolder, const std::function<int(int)>& randomBelow)
{
    if (!soundOn || phase < 1 || phase > 3 || phase == currentPhase_)
        return {};
    currentPhase_ = phase;
    if (!userFiles[phase - 1].isEmpty())
        return userFiles[phase - 1];
    static const int counts[] = {5, 8, 6};
    static const char* const stems[] = {"title0", "play0", "end0"};
    const int count = counts[phase - 1];
    int n;
    do
        n = 1 + randomBelow(count);
    while (n == lastNumber_);
    lastNumber_ = n;
    return dataFolder + QStringLiteral("sound/") + QLatin1String(stems[phase - 1]) + QString::number(n)
        + QStringLiteral(".wav");
}

namespace {
LoopingSoundPlayer* g_player = nullptr;
BackgroundSoundChooser& chooser()
{
    static BackgroundSoundChooser c;
    return c;
}
} // namespace

void SetLoopingSoundPlayer(LoopingSoundPlayer* player) { g_player = player; }

void PhaseSound(int phase)
{
    const ProgramState& p = program();
    const QString file = chooser().choose(phase, p.flags.sound, p.flags.soundFiles, p.dataFolder,
                                          RandomBelow);
    if (!file.isEmpty() && g_player)
        g_player->playLoop(file);
}

void StopAllSound()
{
    chooser().stopped();
    if (g_player)
        g_player->stopAll();
}

void ForgetSoundPhase() { chooser().stopped(); }

bool ConfirmExit(const ShutdownSteps& steps)
{
    if (Ask(ExitQuestion(), MsgStyle::OkCancel | MsgStyle::IconInformation) != MsgResult::Ok)
        return false;
    for (const auto* step : {&steps.closeHelp, &steps.closeSatelliteWindows, &steps.releaseEngine,
                             &steps.writeCurrentFolder, &steps.stopAllSound, &steps.hidePlayWindow,
                             &steps.showExitScreen, &steps.releasePictures, &steps.endProgram})
        if (*step)
            (*step)();
    return true;
}

} // namespace zem
