// Test helper for playing through the real play window offscreen: a puzzle file made from a
// picture, opened in a PlayWindow, and mouse and key events sent to its widgets.
#pragma once

#include "chrome/messages.h"
#include "chrome/scroller.h"
#include "chrome/skin.h"
#include "engine_setup.h"
#include "play/engine_pictures.h"
#include "play/menu_table.h"
#include "play/play_area.h"
#include "play/play_controller.h"
#include "play/play_window.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/startup.h"
#include "puzzle_factory.h"
#include "recording_presenter.h"
#include "zemcore.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zem::test {

// The completion's dialogs, answered from a script and recorded.
class ScriptedDialogs final : public CompletionDialogs {
public:
    void askEntry(const QString& prompt, QString& name, QString& comment) override
    {
        prompts.push_back(prompt);
        if (duringEntry)
            duringEntry();
        name = entryName;
        comment = entryComment;
    }
    int acceptName(const QString& name) override
    {
        accepted.push_back(name);
        return playerNumber;
    }
    void showHallOfFame(int32_t) override { ++hallShown; }

    QString entryName;
    QString entryComment;
    int playerNumber = -1;
    QStringList prompts;
    QStringList accepted;
    int hallShown = 0;
    std::function<void()> duringEntry; // runs while the entry dialog would be up
};

// The engine's frame waits on a clock that jumps to each moment: the completion effects run
// their frames without sleeping. `now` tells how long the waits would have taken.
struct VirtualFrameClock {
    double now = 0;
    int sleeps = 0;
    void install()
    {
        ZemSetFrameClock([](void* self) { return static_cast<VirtualFrameClock*>(self)->now; },
                         [](void* self, double moment) {
                             auto* clock = static_cast<VirtualFrameClock*>(self);
                             ++clock->sleeps;
                             clock->now = std::max(clock->now, moment);
                         },
                         this);
    }
    ~VirtualFrameClock() { ZemSetFrameClock(nullptr, nullptr, nullptr); }
};

inline void processFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class PlayingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static bool once = [] {
            BindEngineForWindows();
            return true;
        }();
        (void)once;
        frameClock.install();
        menuTable().build(APPLICATION_TITLE, 5);
        program().flags.autoCheck = true;
        program().flags.sound = false;
        SetPuzzleClock({});
    }

    void TearDown() override
    {
        window.reset();
        puzzle().Reset();
    }

    // Writes the picture's puzzle to a file and opens it in a new play window.
    void open(int width, int height, const Picture& picture, bool crossBeam = true)
    {
        PuzzleModel& m = puzzle();
        loadPicture(m, width, height, picture);
        path = dir.filePath(QStringLiteral("puzzle.pz3"));
        PuzzleWriteArgs args;
        args.isNew = true;
        args.solution = GridRef(m.solutionGrid);
        ASSERT_TRUE(WritePuzzle(path, args));
        openFile(crossBeam);
    }

    void openFile(bool crossBeam = true)
    {
        window = std::make_unique<PlayWindow>();
        window->setCrossBeam(crossBeam);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(window->openPuzzlePath(path));
        controller().setCompletionDialogs(&dialogs);
        controller().setBlinkScale(0);
        presenter.messages.clear();
    }

    PlayController& controller() { return window->controller(); }
    PlayArea* area() { return window->drawingArea(); }

    // Centre of grid cell (column, row) in drawing-area pixels.
    QPoint cellPos(int column, int row)
    {
        const PuzzleModel& m = puzzle();
        const int cs = window->cellSize();
        return {(m.rowClueDepth + column) * cs + cs / 2 - window->scrollOffset().x(),
                (m.columnClueDepth + row) * cs + cs / 2 - window->scrollOffset().y()};
    }
    // Centre of clue-area unit (x, y).
    QPoint unitPos(int x, int y)
    {
        const int cs = window->cellSize();
        return {x * cs + cs / 2 - window->scrollOffset().x(), y * cs + cs / 2 - window->scrollOffset().y()};
    }

    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(pos), area()->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(area(), &e);
    }
    void move(QPoint pos, Qt::MouseButtons buttons = Qt::NoButton) { mouse(QEvent::MouseMove, pos, Qt::NoButton, buttons); }
    void press(QPoint pos, Qt::MouseButton button, Qt::MouseButtons held = Qt::NoButton)
    {
        mouse(QEvent::MouseButtonPress, pos, button, held | button);
    }
    void release(QPoint pos, Qt::MouseButton button, Qt::MouseButtons stillHeld = Qt::NoButton)
    {
        mouse(QEvent::MouseButtonRelease, pos, button, stillHeld);
    }
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        move(pos);
        press(pos, button);
        release(pos, button);
    }

    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, bool release = true)
    {
        QKeyEvent down(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(window.get(), &down);
        if (release) {
            QKeyEvent up(QEvent::KeyRelease, k, mods);
            QApplication::sendEvent(window.get(), &up);
        }
    }
    void keyUp(int k)
    {
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &up);
    }

    int16_t cell(int column, int row) { return puzzle().cell(row, column); }
    bool enabled(int command) { return menuTable().isEnabled(command); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : presenter.messages)
            out << m.text;
        return out;
    }

    RecordingPresenter presenter;
    ScriptedDialogs dialogs;
    VirtualFrameClock frameClock;
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<PlayWindow> window;
};

} // namespace zem::test
