// The drawing editor opened offscreen on an empty puzzle for tests: the engine bound, the
// tool window off, messages recorded, and file dialogs answered by the test.
#pragma once

#include "chrome/file_dialogs.h"
#include "editors/drawing/drawing_window.h"
#include "engine_setup.h"
#include "play/menu_table.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "recording_presenter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zem::test {

template <class Window = DrawingWindow>
class DrawingEditorFixture : public ::testing::Test {
protected:
    // A new editor window on an empty width x height puzzle.
    void openEditor(int width, int height)
    {
        static bool once = [] {
            BindEngineForWindows();
            return true;
        }();
        (void)once;
        menuTable().build(APPLICATION_TITLE, 5);
        settings().writeTruth(Setting::MenuTool, false);
        PuzzleModel& m = puzzle();
        m.Reset();
        // As the size dialog leaves them for a new drawing.
        m.hintComment.clear();
        m.answerComment.clear();
        m.width = width;
        m.height = height;
        window = new Window;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        QApplication::processEvents();
        messages.messages.clear();
    }
    void TearDown() override
    {
        setFileChooserForTest({});
        delete window;
        puzzle().Reset();
    }
    // The next file dialog answers `path`.
    void choose(const QString& path)
    {
        setFileChooserForTest([path](FileDialogKind, const QString&, const QString&) { return path; });
    }

    RecordingPresenter messages;
    Window* window = nullptr;
    QTemporaryDir dir;
};

} // namespace zem::test
