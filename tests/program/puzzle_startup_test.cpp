#include "recording_presenter.h"

#include "app/single_instance.h"
#include "puzzle/startup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

using namespace zem;

TEST(StartupCommandLine, Table)
{
    using K = CommandLine::Kind;
    struct Case { QStringList args; K kind; QString path; };
    const Case cases[] = {
        {{}, K::None, {}},
        {{QStringLiteral("/home/u/a.pz3")}, K::Path, QStringLiteral("/home/u/a.pz3")},
        {{QStringLiteral("x.pz3")}, K::Path, QStringLiteral("/work/here/x.pz3")},
        {{QStringLiteral("../sets/My Set###.PS3")}, K::Path, QStringLiteral("/work/sets/My Set###.PS3")},
        {{QStringLiteral("./-odd.pz3")}, K::Path, QStringLiteral("/work/here/-odd.pz3")},
        {{QStringLiteral("a.pz3"), QStringLiteral("b.pz3")}, K::Invalid, {}},
        {{QStringLiteral("--help")}, K::Invalid, {}},
        {{QStringLiteral("-x")}, K::Invalid, {}},
        {{QString()}, K::Invalid, {}},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(c.args, QStringLiteral("/work/here"));
        EXPECT_EQ(cl.kind, c.kind) << c.args.join(u' ').toStdString();
        EXPECT_EQ(cl.path, c.path) << c.args.join(u' ').toStdString();
    }
    EXPECT_EQ(InvalidCommandLineText(), QStringLiteral("不正なコマンドラインです"));
}

TEST(StartupSkin, FrameSettingChoosesTheSkin)
{
    int draws = 0;
    auto fixed = [&draws](int n) { ++draws; EXPECT_EQ(n, 5); return 4; };
    for (int frame = 1; frame <= 5; ++frame)
        EXPECT_EQ(ChooseSkinIndex(frame, fixed), frame - 1);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(ChooseSkinIndex(0, fixed), 4);
    EXPECT_EQ(ChooseSkinIndex(9, fixed), 4);
    EXPECT_EQ(draws, 2);

    // With 0 the skin varies between starts.
    std::set<int> seen;
    SeedRandom(7);
    for (int i = 0; i < 50; ++i)
        seen.insert(ChooseSkinIndex(0, RandomBelow));
    EXPECT_EQ(seen.size(), 5u);

    EXPECT_EQ(CellStyleFor(0, 3), 3);
    EXPECT_EQ(CellStyleFor(1, 3), 5);
    EXPECT_EQ(CellStyleFor(4, 0), 8);

    const SkinColours s2 = SkinColoursFor(2);
    EXPECT_EQ(s2.background, QColor(250, 251, 230));
    EXPECT_EQ(s2.foreground, QColor(224, 228, 90));
    EXPECT_EQ(s2.darkForeground, QColor(145, 146, 39));
    EXPECT_EQ(SkinColoursFor(4).foreground, QColor(162, 90, 228));
    EXPECT_EQ(SkinPicturePath(QStringLiteral("/d/"), QStringLiteral("LeftTop"), 2), QStringLiteral("/d/resource/LeftTop2.bmp"));
}

TEST(StartupTitleFont, LargestSizeWhoseHashFitsFifteenPixels)
{
    std::vector<double> asked;
    // Height grows 1.5 px per point: 15 px fits up to size 10.
    const double size = TitleFontSize([&asked](double s) { asked.push_back(s); return s * 1.5; });
    EXPECT_EQ(size, 10.0);
    EXPECT_EQ(asked.front(), 15.0);
    EXPECT_EQ(asked[1], 14.5);
    EXPECT_EQ(TitleFontSize([](double) { return 99.0; }), 3.0); // never below 3
    EXPECT_EQ(TitleFontSize([](double) { return 1.0; }), 15.0);

    // Measured with the real face: the chosen size fits, the next half point up does not.
    const double real = TitleFontSizeForDisplay();
    ASSERT_GE(real, 3.0);
    ASSERT_LE(real, 15.0);
    QFont font(TITLE_FONT_FAMILY);
    font.setPointSizeF(real);
    EXPECT_LE(QFontMetrics(font).height(), 15);
    if (real < 15.0) {
        font.setPointSizeF(real + 0.5);
        EXPECT_GT(QFontMetrics(font).height(), 15);
    }
}

TEST(StartupTitleFont, SearchAgreesWithTheScanFromFifteenDown)
{
    // Synthetic faces: heights growing at different rates and from different offsets, steps,
    // and the two ends (everything fits, nothing fits).
    std::vector<std::function<double(double)>> faces;
    for (double slope : {0.0, 0.7, 1.0, 1.3, 1.5, 2.0, 3.7, 5.0})
        for (double offset : {-4.0, 0.0, 0.5, 2.0, 9.0, 14.0, 15.0, 16.0})
            faces.push_back([slope, offset](double s) { return slope * s + offset; });
    for (double step = 3.0; step <= 15.5; step += 0.5)
        faces.push_back([step](double s) { return s < step ? 10.0 : 20.0; });
    for (size_t i = 0; i < faces.size(); ++i) {
        int asked = 0;
        const double fast = TitleFontSizeBySearch([&](double s) { ++asked; return faces[i](s); });
        EXPECT_EQ(fast, TitleFontSize(faces[i])) << "face " << i;
        EXPECT_LE(asked, 5) << "face " << i;
        // From any guess, in range or not, the walk ends at the same size.
        for (double guess : {-1.0, 3.0, 3.4, 7.5, 11.25, 15.0, 40.0, std::nan("")})
            EXPECT_EQ(TitleFontSizeNear(faces[i], guess), fast) << "face " << i << " guess " << guess;
    }

    // Real faces on this display, each asked at several scales so that the answer moves across
    // the whole range.
    for (const char* family : {"IPAPGothic", "IPAGothic", "DejaVu Sans", "DejaVu Serif", "Noto Sans CJK JP"})
        for (double scale : {0.5, 0.8, 1.0, 1.25, 1.6, 2.5, 4.0}) {
            const auto height = [&](double s) {
                QFont font(QString::fromLatin1(family));
                font.setPointSizeF(s * scale);
                return double(QFontMetrics(font).height());
            };
            EXPECT_EQ(TitleFontSizeBySearch(height), TitleFontSize(height)) << family << " x" << scale;
        }
}

TEST(StartupTitleFont, CacheTextKeepsTheSizeForTheSameDisplayOnly)
{
    EXPECT_EQ(TitleFontSizeFromCache(TitleFontCacheText(96, 10.5), 96), 10.5);
    EXPECT_EQ(TitleFontSizeFromCache(TitleFontCacheText(144, 7), 144), 7.0);
    EXPECT_EQ(TitleFontSizeFromCache(TitleFontCacheText(96, 10.5), 120), 0.0); // another display
    for (const char* bad : {"", "96", "96 10.5 1", "96 abc", "x 10", "96 2.5", "96 15.5", "96 10.25", "96 nan"})
        EXPECT_EQ(TitleFontSizeFromCache(QString::fromLatin1(bad), 96), 0.0) << bad;
}

TEST(StartupSound, DrawNeverRepeatsTheLastNumberAcrossPhases)
{
    BackgroundSoundChooser chooser;
    const QString none[3];
    // A generator that keeps offering the same value until told otherwise.
    std::vector<int> script = {2, 2, 2, 0, 0, 3};
    size_t at = 0;
    auto scripted = [&](int) { return script[at++]; };
    EXPECT_EQ(chooser.choose(1, true, none, QStringLiteral("/d/"), scripted), QStringLiteral("/d/sound/title03.wav"));
    EXPECT_EQ(chooser.choose(1, true, none, QStringLiteral("/d/"), scripted), QString()); // same phase playing
    // Play phase: 3 again is refused twice (the last number was 3), then 1.
    EXPECT_EQ(chooser.choose(2, true, none, QStringLiteral("/d/"), scripted), QStringLiteral("/d/sound/play01.wav"));
    EXPECT_EQ(at, 4u);
    chooser.stopped();
    EXPECT_EQ(chooser.choose(2, true, none, QStringLiteral("/d/"), scripted), QStringLiteral("/d/sound/play04.wav"));
    EXPECT_EQ(chooser.choose(3, false, none, QStringLiteral("/d/"), scripted), QString()); // sound off

    // A file chosen by the user for the phase is played instead of a draw.
    const QString mine[3] = {{}, {}, QStringLiteral("/home/u/done.wav")};
    EXPECT_EQ(chooser.choose(3, true, mine, QStringLiteral("/d/"), scripted), QStringLiteral("/home/u/done.wav"));

    // Long random runs: consecutive draws always differ and stay in range.
    BackgroundSoundChooser random;
    SeedRandom(99);
    int previous = 0;
    for (int i = 0; i < 300; ++i) {
        const int phase = 1 + i % 3;
        random.stopped();
        const QString file = random.choose(phase, true, none, QStringLiteral("/d/"), RandomBelow);
        ASSERT_FALSE(file.isEmpty());
        const int n = random.lastNumber();
        ASSERT_NE(n, previous);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, phase == 1 ? 5 : phase == 2 ? 8 : 6);
        previous = n;
    }
}

TEST(StartupShutdown, ConfirmExitRunsItsStepsInOrderOrNothing)
{
    std::vector<std::string> order;
    ShutdownSteps steps;
    auto record = [&order](const char* name) { return [&order, name] { order.push_back(name); }; };
    steps.closeHelp = record("help");
    steps.closeSatelliteWindows = record("satellites");
    steps.releaseEngine = record("engine");
    steps.writeCurrentFolder = record("path");
    steps.stopAllSound = record("sound");
    steps.hidePlayWindow = record("hide");
    steps.showExitScreen = record("exit screen");
    steps.releasePictures = record("pictures");
    steps.endProgram = record("end");

    test::RecordingPresenter messages;
    messages.answers = {MsgResult::Cancel};
    EXPECT_FALSE(ConfirmExit(steps));
    EXPECT_TRUE(order.empty());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("「Zemlitta」を終了します。"));
    EXPECT_EQ(messages.messages[0].style, MsgStyle::OkCancel | MsgStyle::IconInformation);

    messages.answers = {MsgResult::Ok};
    EXPECT_TRUE(ConfirmExit(steps));
    EXPECT_EQ(order, (std::vector<std::string>{"help", "satellites", "engine", "path", "sound", "hide",
                                               "exit screen", "pictures", "end"}));
}

TEST(StartupFolders, DataAndPuzzleFolders)
{
    const QString data = DataFolder();
    EXPECT_TRUE(data.endsWith(u'/'));
    EXPECT_TRUE(PuzzleFolder().endsWith(QStringLiteral("/Zemlitta/パズル")));
    EXPECT_TRUE(DefaultMouseSaveFile().endsWith(QStringLiteral("/Zemlitta/新しいパズル.mo3")));
}

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The player file and anything else an earlier version left in a nested "Zemlitta" folder
// moves up once; a file the user folder has already keeps its content, and the nested copy
// stays rather than being lost.
TEST(StartupFolders, NestedUserFolderMovesUpOnceLosingNothing)
{
    QTemporaryDir dir;
    const QString user = dir.path() + QStringLiteral("/Zemlitta/");
    writeFile(user + QStringLiteral("Zemlitta/AllUsers.ini"), "players");
    writeFile(user + QStringLiteral("Zemlitta/パズル/01/set.ps3"), "nested set");
    writeFile(user + QStringLiteral("パズル/02/set.ps3"), "kept set");
    EXPECT_TRUE(MoveNestedUserFolder(user));
    EXPECT_EQ(readFile(user + QStringLiteral("AllUsers.ini")), "players");
    EXPECT_EQ(readFile(user + QStringLiteral("パズル/01/set.ps3")), "nested set");
    EXPECT_EQ(readFile(user + QStringLiteral("パズル/02/set.ps3")), "kept set");
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("Zemlitta")));
    EXPECT_TRUE(MoveNestedUserFolder(user)); // nothing left to move

    // Both places hold the file: neither is overwritten, the nested folder stays.
    writeFile(user + QStringLiteral("Zemlitta/AllUsers.ini"), "older players");
    EXPECT_FALSE(MoveNestedUserFolder(user));
    EXPECT_EQ(readFile(user + QStringLiteral("AllUsers.ini")), "players");
    EXPECT_EQ(readFile(user + QStringLiteral("Zemlitta/AllUsers.ini")), "older players");
}

TEST(StartupSettings, LoadSettingsFillsFlagsAndHandsValuesOn)
{
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("s.conf")));
    store.writeNumber(Setting::MenuCross2, 255);
    store.writeTruth(Setting::MenuMove, false, TruthForm::Number);
    int32_t pen = -1;
    int beam = -1;
    bool players = false;
    program().cellSize = 7;
    LoadSettings(store, {[&pen](int32_t c) { pen = c; }, [&beam](bool on) { beam = on; }, [&players] { players = true; }});
    EXPECT_EQ(pen, 255);
    EXPECT_EQ(beam, 0);
    EXPECT_TRUE(players);
    EXPECT_EQ(program().cellSize, 20);
    EXPECT_FALSE(program().flags.crossBeam);
}

namespace {
bool waitFor(const std::function<bool()>& done, int ms = 3000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
} // namespace

TEST(StartupSingleInstance, SecondStartHandsItsPathToTheFirst)
{
    const QString name = QStringLiteral("zemlitta-test-%1").arg(QCoreApplication::applicationPid());
    QObject owner;
    SingleInstance* first = ClaimSingleInstance({}, &owner, name);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->isListening());
    QStringList received;
    QObject::connect(first, &SingleInstance::activationRequested, [&received](const QString& p) { received << p; });

    // A second start finds the first, hands over and is told to end.
    EXPECT_EQ(ClaimSingleInstance(QStringLiteral("/home/u/パズル/a b.pz3"), &owner, name), nullptr);
    ASSERT_TRUE(waitFor([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0], QStringLiteral("/home/u/パズル/a b.pz3"));

    // A start without a path just brings the first to the front.
    EXPECT_TRUE(SingleInstance::handOver(name, QString()));
    ASSERT_TRUE(waitFor([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1], QString());

    // A second server cannot take the name while the first holds it.
    SingleInstance other(name);
    EXPECT_FALSE(other.listen());

    delete first;
    // With the first gone nobody takes the path; a new start becomes the first.
    EXPECT_FALSE(SingleInstance::handOver(name, QStringLiteral("/x.pz3"), 300));
    SingleInstance again(name);
    EXPECT_TRUE(again.listen());
}
