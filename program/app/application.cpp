#include "app/application.h"

#include "chrome/messages.h"
#include "companions/companions.h"
#include "mascot/mascot.h"
#include "app/program_services.h"
#include "app/single_instance.h"
#include "chrome/message_box.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "editors/dialog_providers.h"
#include "language/language.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "play/completion_effects.h"
#include "play/play_area.h"
#include "play/play_recovery.h"
#include "play/play_window.h"
#include "sets/puzzle_sets.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"
#include "records/player_list.h"
#include "screens/exit_screen.h"
#include "screens/splash_window.h"
#include "sound/sound_start.h"

#include "zemcore.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <utility>

namespace zem {

namespace {

bool g_engineReleased = false;

void releaseEngine()
{
    if (!g_engineReleased)
        DllRelease();
    g_engineReleased = true;
}

std::function<void(const QString&)>& openHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

// Runs `then` once, from the event loop, when asked: after the first paint of the main menu,
// the start-up work the first frame does not need (or, for the start-up benchmark, the end).
class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> then) : then_(std::move(then)) {}
    void runSoon()
    {
        if (then_)
            QTimer::singleShot(0, qApp, std::exchange(then_, nullptr));
    }

private:
    std::function<void()> then_;
};

} // namespace

void SetOpenRequestHandler(std::function<void(const QString& path)> handler) { openHandler() = std::move(handler); }

void RequestOpen(const QString& path)
{
    if (path.isEmpty())
        return;
    if (openHandler())
        openHandler()(path);
    else
        program().pendingOpenPath = path;
}

void RaiseWindow(QWidget* window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void ShowSystemError(const QString& text)
{
    QMessageBox::critical(nullptr, APPLICATION_TITLE, text, QMessageBox::Ok);
}

void ShowSystemWarning(const QString& text)
{
    QMessageBox::warning(nullptr, APPLICATION_TITLE, text, QMessageBox::Ok);
}

int runApplication(int argc, char* argv[], const StartOptions& options)
{
    // Under Wayland the program asks for X11: it places its windows and the pointer itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(APPLICATION_TITLE);
    QApplication::setOrganizationName(APPLICATION_TITLE);
    QApplication::setApplicationVersion(QStringLiteral(ZEM_VERSION));
    // The launcher's name, so that desktops match the windows to it (icon, task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zemlitta.Zemlitta"));

    // The interface's language comes first: every text from here on is shown in it. A bad
    // --lang is reported in the language the setting or the system gives.
    const LanguageOption language = TakeLanguageOption(app.arguments().mid(1));
    installTranslations(
        ChooseUiLanguage(language.language, settings().readText(Setting::MenuLanguage), SystemLocaleName()));
    if (language.error != LanguageOption::Error::None) {
        // Said on the terminal too, for a start from a shell.
        std::fprintf(stderr, "zemplay32: %s\n", qPrintable(LanguageOptionMessage(language)));
        ShowSystemError(LanguageOptionMessage(language));
        return 1;
    }

    // 1. Single instance: a later start hands its path to the running one and ends.
    const CommandLine commandLine = ParseCommandLine(language.rest, QDir::currentPath());
    SingleInstance* instance = nullptr;
    if (!options.quitAfterFirstPaint) {
        instance = ClaimSingleInstance(commandLine.kind == CommandLine::Kind::Path ? commandLine.path : QString(), &app);
        if (!instance)
            return 0;
    }

    // 2. Program (data) folder.
    ProgramState& state = program();
    state.dataFolder = DataFolder();
    // The help page in the interface's language (help/index_en.html in English) where there is one.
    state.helpFile = LocalisedFile(state.dataFolder + QStringLiteral("help/index.html"));
    // The user's files live in one folder (earlier versions nested a second one inside).
    MoveNestedUserFolder(UserFolder());
    // (The bundled sets are copied to the user's puzzle folder once the window is up, below.)

    // 3. Command line.
    if (commandLine.kind == CommandLine::Kind::Invalid) {
        ShowSystemError(InvalidCommandLineText());
        return 1;
    }

    chrome::installChrome(); // skinned message box and Japanese fonts from here on

    // 4. Random numbers from the clock.
    SeedRandom(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));

    // 5. Skin and cell style.
    SettingsStore& store = settings();
    // A write that fails (a full disk) keeps the previous file; the player is told once.
    store.setSaveFailureReporter([](const FileError& error) { ShowError(SettingsSaveFailureMessage(error)); });
    state.skinIndex = ChooseSkinIndex(store.readNumber(Setting::MenuFrame, SettingDefault::Frame), RandomBelow);
    state.skin = SkinColoursFor(state.skinIndex);
    state.cellStyle = CellStyleFor(store.readNumber(Setting::MenuMasu, SettingDefault::Masu), state.skinIndex);
    state.titleFontSize = TitleFontSizeForDisplay();
    chrome::Skin::instance().select(state.skinIndex);

    // 6. Splash, with the small-work-area warning while it is up.
    const bool splash = !store.readTruth(Setting::SecretNoSplash, SettingDefault::NoSplash);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    // (The start-up benchmark measures the way to the first paint without it.)
    std::unique_ptr<screens::SplashWindow> splashWindow;
    QElapsedTimer splashShown;
    if (splash && !options.quitAfterFirstPaint) {
        splashWindow = std::make_unique<screens::SplashWindow>(screens::SplashWindow::Role::StartUp);
        splashWindow->show();
        splashWindow->raise();
        splashWindow->repaint();
        splashShown.start();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (splash && (workArea.width() < 640 || workArea.height() < 440))
        ShowWarning(QCoreApplication::translate("Application",
                                                "このゲームは 640x480以上のワークエリアがないと快適に遊ぶことができません。\r\n"
                                                "ウィンドウを閉じることができない場合は、Alt+F4で閉じてください。"));

    // 7. Engine, and the dialogs it calls back into.
    DllInit();
    registerDialogProviders();

    // 8. Settings, the command table.
    LoadSettingsHooks engineHooks;
    engineHooks.setDotPen = [](int32_t colour) { SetDotPen(colour); };
    engineHooks.setCrossBeam = [](bool on) { Set_gMove(on ? -1 : 0); };
    engineHooks.loadPlayers = [] { LoadPlayers(); };
    LoadSettings(store, engineHooks);
    // (The sound starts once the main menu is painted: opening the audio device can take a while.)
    menuTable().build(APPLICATION_TITLE, RandomBelow(2) ? 6 : 5);

    // 9. The pictures the engine copies from: cell tiles in the chosen style, clue glyphs. The
    // main menu shows none of them: they are read once it is painted, or when a puzzle is laid
    // out before that.
    EnginePictures::instance().bindToEngine(state.cellStyle);

    // 10.-11. The play window, on its main menu; a command-line path opens 200 ms after it is up.
    auto* window = new PlayWindow;
    QPointer<PlayWindow> guard(window);
    window->setCrossBeam(state.flags.crossBeam);
    // The subsystems that serve the play window's moments (sound, mascot, companion windows,
    // completion effects) register here, one per group.
    static ProgramServices services;
    static Companions companions(*window);
    services.setCompanions(&companions);
    static CompletionEffectsService effects(*window);
    services.setEffects(&effects);
    static Mascot mascot(*window);
    mascot.setCompanionAreas([] { return companions.openAreas(); });
    companions.alsoClearOfGrid([] { return static_cast<QWidget*>(mascot.window()); });
    services.setMascot(&mascot);
    window->setServices(&services);
    ShutdownSteps steps;
    steps.releaseEngine = releaseEngine;
    steps.writeCurrentFolder = [] {
        settings().writeText(Setting::MenuPath, QDir::currentPath());
        settings().sync(); // while the play window is still up to carry a failure message
    };
    steps.stopAllSound = [] {
        StopAllSound();
        EndSound();
    };
    steps.hidePlayWindow = [window] {
        window->hide();
        // An editor that asked for the exit goes with the play window, before the exit screen.
        for (auto role : {chrome::MainWindowRole::ClueEditor, chrome::MainWindowRole::DrawingEditor})
            if (QWidget* editor = chrome::registeredMainWindow(role))
                editor->hide();
    };
    steps.showExitScreen = [] { screens::ShowExitScreen(); };
    steps.endProgram = [] {
        settings().sync();
        QCoreApplication::exit(0); // the window is closing already: no further close requests
    };
    window->setShutdownSteps(steps);
    if (commandLine.kind == CommandLine::Kind::Path) {
        state.pendingOpenPath = commandLine.path;
        window->setPendingOpenPath(commandLine.path);
    }
    SetOpenRequestHandler([window](const QString& path) { window->openFromOutside(path); });
    if (instance)
        QObject::connect(instance, &SingleInstance::activationRequested, window, [window](const QString& path) {
            // While an editor holds the program the play window stays hidden: the editor comes up.
            for (auto role : {chrome::MainWindowRole::DrawingEditor, chrome::MainWindowRole::ClueEditor})
                if (QWidget* editor = chrome::registeredMainWindow(role); editor && editor->isVisible()) {
                    RaiseWindow(editor);
                    return;
                }
            RaiseWindow(window);
            RequestOpen(path);
        });

    // What the first frame does not need follows once it has been painted, one piece per turn
    // of the event loop. The start-up benchmark ends there instead (exit(), unlike quit(), sends
    // no close requests).
    const bool offerRecovery = commandLine.kind != CommandLine::Kind::Path;
    const auto afterFirstPaint = [folder = state.dataFolder, window, offerRecovery] {
        const std::function<void()> steps[] = {
            [window] { window->firstFrameShown(); }, // the menu's sprites, the mascot
            [folder] {
                // The bundled sets go to the user's puzzle folder, where their progress can be
                // written; what is missing there is copied on every start, and reported.
                const BundledCopyResult copied = CopyBundledSets(folder + QStringLiteral("パズル"), PuzzleFolder());
                if (const QString report = BundledCopyReport(copied, PuzzleFolder()); !report.isEmpty())
                    ShowWarning(report);
            },
            [folder, window] {
                StartSound(folder);
                // The title music the window asked for while there was no sound yet.
                if (window->isVisible() && !window->isMinimized() && !window->pblnMacMode()) {
                    ForgetSoundPhase();
                    PhaseSound(window->soundPhase());
                }
            },
            [] { EnginePictures::instance().ensureLoaded(); },
            [folder] { QApplication::setWindowIcon(QIcon(folder + QStringLiteral("resource/zemlitta.png"))); },
            [] { CheckTitleFontSizeCache(); },
            [window, offerRecovery] {
                // A play left by a crash or a kill is offered back (not when a file was named
                // on the command line: the record then waits for a later start).
                if (offerRecovery && QFileInfo::exists(RecoveryFilePath()))
                    OfferRecovery(*window, RecoveryFilePath());
            },
        };
        for (const auto& step : steps)
            QTimer::singleShot(0, window, step);
    };
    AfterFirstPaint watcher(options.quitAfterFirstPaint ? std::function<void()>([] { QCoreApplication::exit(0); })
                                                        : std::function<void()>(afterFirstPaint));
    QObject::connect(window->drawingArea(), &PlayArea::firstPainted, &watcher, [&watcher] { watcher.runSoon(); });

    // 12.-14. The splash stays up for at least 1500 ms; then the colour-depth check and the
    // play window. The wait runs in the program's own event loop, so a path handed over by a
    // second start meanwhile is taken as usual.
    const auto finishStart = [&splashWindow, screen, window, &watcher] {
        if (splashWindow) {
            splashWindow->close();
            splashWindow.reset();
        }
        if (screen && screen->depth() <= 8)
            ShowSystemWarning(QCoreApplication::translate("Application", "256色以下の環境では色化けするなど正しく動作しません。"));
        window->show();
        window->activateWindow();
        // A window that comes up without being painted (minimised) still gets the rest soon.
        QTimer::singleShot(1000, &watcher, [&watcher] { watcher.runSoon(); });
    };
    const qint64 splashLeft = splashWindow ? 1500 - splashShown.elapsed() : 0;
    if (splashLeft > 0)
        QTimer::singleShot(int(splashLeft), window, finishStart);
    else
        finishStart();

    // Automated runs (the start-up smoke test) end the program by themselves.
    const int autoQuitMs = qEnvironmentVariableIntValue("ZEMLITTA_AUTOQUIT_MS");
    if (autoQuitMs > 0)
        QTimer::singleShot(autoQuitMs, &app, [window] {
            window->closeWithoutQuestions();
            QCoreApplication::quit();
        });

    const int rc = app.exec();
    SetOpenRequestHandler({});
    delete guard.data();
    EndSound();
    releaseEngine();
    return rc;
}

} // namespace zem
