// The puzzle-list window: set mode to puzzle mode, keys, buttons' states, choosing and the
// delayed close, and the play window's set commands (Next through the command table).
#include "chrome/vel_button.h"
#include "play/menu_table.h"
#include "play/play_window.h"
#include "sets/puzzle_list_window.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "puzzle/settings.h"

#include "puzzle_fixtures.h"
#include "recording_presenter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace zem;
using namespace zem::test;

namespace {

class ListWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        puzzle() = PuzzleModel{};
        root = dir.path() + QStringLiteral("/パズル");
    }
    void TearDown() override { puzzle() = PuzzleModel{}; }
    QString makeSet(const QString& name, const QString& title, int current, int count)
    {
        const QString folder = root + u'/' + name + u'/';
        QDir().mkpath(folder);
        EXPECT_FALSE(WriteSetFileData(folder + SetFileName(QStringLiteral("k")),
                                      PuzzleSetFile{SetHeaderForTitle(title), QStringLiteral("k"), current, count})
                         .failed());
        for (int n = 1; n <= count; ++n) {
            PuzzleModel m = samplePuzzle();
            m.hintComment = QStringLiteral("%1 番").arg(n);
            PuzzleWriteArgs args;
            args.isNew = true;
            args.solution = m.solutionGrid;
            QFile f(folder + PuzzleFileName(QStringLiteral("k"), n));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(EncodePuzzle(m, args, 0));
        }
        return folder + SetFileName(QStringLiteral("k"));
    }
    static void key(QWidget* w, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }

    QTemporaryDir dir;
    QString root;
    RecordingPresenter messages;
};

} // namespace

TEST_F(ListWindow, SetModeThenPuzzleModeThenChoose)
{
    makeSet(QStringLiteral("a"), QStringLiteral("Animals"), 1, 3);
    const QString setPath = makeSet(QStringLiteral("b"), QStringLiteral("Birds"), 12, 12);
    QDir().mkpath(root + QStringLiteral("/c-broken"));
    settings().writeText(Setting::PuzzleSetName, QStringLiteral("Birds"));

    PuzzleListWindow list;
    list.showSets(root);
    EXPECT_EQ(list.title(), QStringLiteral("パズルセットの選択"));
    EXPECT_EQ(list.captionText(), SET_LIST_CAPTION);
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(list.position().selected(), 1);
    EXPECT_TRUE(list.chooseButton()->isEnabled());
    key(&list, Qt::Key_Down); // the invalid set cannot be chosen
    EXPECT_EQ(list.position().selected(), 2);
    EXPECT_FALSE(list.chooseButton()->isEnabled());
    EXPECT_FALSE(list.downButton()->isEnabled());
    key(&list, Qt::Key_Up);
    EXPECT_TRUE(list.upButton()->isEnabled());

    list.choose();
    EXPECT_EQ(settings().readText(Setting::PuzzleSetName), QStringLiteral("Birds"));
    EXPECT_EQ(list.mode(), PuzzleListWindow::Mode::Puzzles);
    EXPECT_EQ(list.title(), QStringLiteral("パズルの選択"));
    EXPECT_EQ(list.captionText(), PUZZLE_LIST_CAPTION);
    EXPECT_EQ(list.set().folderAndBase, root + QStringLiteral("/b/k"));
    EXPECT_EQ(list.position().top(), 2); // number 12 of 12
    EXPECT_EQ(list.position().row(), 9);
    EXPECT_EQ(list.entries()[11].title, QStringLiteral("12 番"));
    EXPECT_FALSE(list.chosen());

    key(&list, Qt::Key_PageUp);
    EXPECT_EQ(list.position().top(), 0);
    key(&list, Qt::Key_Up);
    EXPECT_EQ(list.position().selected(), 8);
    list.choose();
    EXPECT_TRUE(list.chosen());
    EXPECT_TRUE(list.closing());
    EXPECT_EQ(list.set().currentNumber, 9);
    PuzzleSetFile back;
    ASSERT_FALSE(ReadSetFile(setPath, back).failed());
    EXPECT_EQ(back.currentNumber, 9);
    EXPECT_EQ(back.header, SetHeaderForTitle(QStringLiteral("Birds")));

    // The window closes by itself a quarter of a second later.
    bool finished = false;
    QObject::connect(&list, &PuzzleListWindow::finished, [&] { finished = true; });
    QElapsedTimer t;
    t.start();
    while (!finished && t.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(finished);
    EXPECT_GE(t.elapsed(), 150);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ListWindow, WheelOverTheListMovesTheSelectionAndScrolls)
{
    const QString setPath = makeSet(QStringLiteral("a"), QStringLiteral("Animals"), 1, 14);
    PuzzleSetFile set;
    ASSERT_FALSE(ReadSetFile(setPath, set).failed());
    SetPosition pos;
    pos.inSet = true;
    pos.setFilePath = setPath;
    pos.folderAndBase = root + QStringLiteral("/a/k");
    pos.header = set.header;
    pos.baseName = set.baseName;
    pos.currentNumber = 1;
    pos.count = 14;
    PuzzleListWindow list;
    list.showPuzzles(pos);
    list.show();
    ASSERT_EQ(list.position().selected(), 0);

    // The wheel over the list.
    auto wheel = [&](int delta) {
        const QPointF at(list.listArea()->width() / 2.0, list.listArea()->height() / 2.0);
        QWheelEvent e(at, list.listArea()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.listArea(), &e);
    };
    for (int i = 0; i < 11; ++i)
        wheel(-120); // towards the user: down the list
    EXPECT_EQ(list.position().selected(), 11);
    EXPECT_EQ(list.position().top(), 2); // scrolled to keep the selection in view
    wheel(120);
    EXPECT_EQ(list.position().selected(), 10);
    // A fine-grained wheel moves once its steps make a notch.
    wheel(60);
    EXPECT_EQ(list.position().selected(), 10);
    wheel(60);
    EXPECT_EQ(list.position().selected(), 9);
    for (int i = 0; i < 20; ++i)
        wheel(-120);
    EXPECT_EQ(list.position().selected(), 13); // stops at the last entry
}

TEST_F(ListWindow, PlayWindowStepsThroughTheSet)
{
    const QString setPath = makeSet(QStringLiteral("s"), QStringLiteral("Steps"), 5, 12);
    menuTable().build(APPLICATION_TITLE, 5);
    PlayWindow w;
    ASSERT_TRUE(w.openPuzzlePath(setPath));
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("5 番"));
    w.runCommand(Cmd::NextPuzzle);
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("6 番"));
    EXPECT_TRUE(puzzle().puzzlePath.endsWith(QStringLiteral("k006.pz3")));
    EXPECT_TRUE(w.playing());
    w.runCommand(Cmd::PreviousPuzzle);
    w.runCommand(Cmd::PreviousPuzzle);
    EXPECT_EQ(puzzle().hintComment, QStringLiteral("4 番"));
    PuzzleSetFile back;
    ASSERT_FALSE(ReadSetFile(setPath, back).failed());
    EXPECT_EQ(back.currentNumber, 4);

    // A refused drop leaves the open puzzle's path alone.
    const QString before = puzzle().puzzlePath;
    EXPECT_FALSE(w.dropFile(dir.path() + QStringLiteral("/gone.pz3")));
    EXPECT_EQ(puzzle().puzzlePath, before);
    w.closeWithoutQuestions();
}
