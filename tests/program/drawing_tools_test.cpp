// The drawing editor's rules without a window: pictures, range tools, fill, undo, clipboard,
// colour mode, palette, zoom steps, ScreenFit and command availability.
#include "chrome/pointer_buttons.h"
#include "editors/drawing/drawing_picture.h"
#include "editors/drawing/drawing_rules.h"
#include "editors/drawing/drawing_tools.h"
#include "play/menu_table.h"
#include "solving/solution_count.h"
#include "puzzle/puzzle_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zem {
namespace {

// The black cells of the shown area as "c,r" strings.
std::set<std::pair<int, int>> blacks(const DrawingPicture& p)
{
    std::set<std::pair<int, int>> out;
    for (int r = 0; r < p.height(); ++r)
        for (int c = 0; c < p.width(); ++c)
            if (p.mono(c, r) == -1)
                out.insert({c, r});
    return out;
}

DrawingPicture picture(int w, int h)
{
    DrawingPicture p;
    p.setSize(w, h);
    return p;
}

TEST(DrawingPicture, InvertTwiceRestoresEveryCellIncludingBeyondTheShownArea)
{
    DrawingPicture p = picture(10, 10);
    p.setMono(2, 3, -1);
    p.monoData()[50 * DrawingPicture::kStride + 70] = -1; // outside the shown 10 x 10
    p.monoData()[60 * DrawingPicture::kStride + 60] = 1;  // a cell holding 1 comes back black
    p.invert();
    EXPECT_EQ(p.mono(0, 0), -1);
    EXPECT_EQ(p.mono(2, 3), 0);
    EXPECT_EQ(p.monoData()[99 * DrawingPicture::kStride + 99], -1);
    p.invert();
    EXPECT_EQ(blacks(p), (std::set<std::pair<int, int>>{{2, 3}}));
    EXPECT_EQ(p.monoData()[50 * DrawingPicture::kStride + 70], -1);
    EXPECT_EQ(p.monoData()[60 * DrawingPicture::kStride + 60], -1);
    EXPECT_EQ(p.monoData()[99 * DrawingPicture::kStride + 99], 0);
    // Enlarging after one inversion shows black cells in the new area.
    p.invert();
    p.setSize(20, 20);
    EXPECT_EQ(p.mono(15, 15), -1);
}

TEST(DrawingPicture, LineCoversTheSameCellsInBothDirectionsWithBothEnds)
{
    FillScratch scratch;
    const CellRange cases[] = {{0, 0, 9, 3}, {1, 7, 8, 2}, {4, 4, 4, 9}, {0, 0, 5, 5}, {3, 1, 12, 6}};
    for (const CellRange& forward : cases) {
        DrawingPicture a = picture(15, 15), b = picture(15, 15);
        a.applyRangeTool(DrawingTool::Line, forward, true, scratch);
        b.applyRangeTool(DrawingTool::Line, {forward.right, forward.bottom, forward.left, forward.top}, true, scratch);
        EXPECT_EQ(blacks(a), blacks(b));
        EXPECT_EQ(a.mono(forward.left, forward.top), -1);
        EXPECT_EQ(a.mono(forward.right, forward.bottom), -1);
        // A connected run: as many cells as the longer axis at least.
        EXPECT_GE(int(blacks(a).size()), std::max(std::abs(forward.right - forward.left),
                                                   std::abs(forward.bottom - forward.top)) + 1);
    }
}

TEST(DrawingPicture, EllipseOfOneCellBlackensThatCellAndLargerOnesStayOutlines)
{
    FillScratch scratch;
    DrawingPicture p = picture(20, 20);
    EXPECT_TRUE(p.applyRangeTool(DrawingTool::Ellipse, {6, 6, 6, 6}, true, scratch));
    EXPECT_EQ(blacks(p), (std::set<std::pair<int, int>>{{6, 6}}));

    DrawingPicture q = picture(20, 20);
    q.applyRangeTool(DrawingTool::Ellipse, {12, 10, 2, 1}, true, scratch); // dragged backwards
    EXPECT_EQ(q.mono(7, 5), 0);  // the middle stays white
    EXPECT_EQ(q.mono(2, 5), -1); // left and right extremes
    EXPECT_EQ(q.mono(12, 5), -1);
    EXPECT_EQ(q.mono(7, 1), -1); // top and bottom extremes
    EXPECT_EQ(q.mono(7, 10), -1);
    EXPECT_EQ(q.mono(2, 1), 0);  // corners of the range are outside the ellipse
    for (const auto& [c, r] : blacks(q))
        EXPECT_TRUE(c >= 2 && c <= 12 && r >= 1 && r <= 10);
}

TEST(DrawingPicture, RightButtonToolsWhitenWhatTheLeftButtonWouldBlacken)
{
    FillScratch scratch;
    for (DrawingTool tool : {DrawingTool::Box, DrawingTool::FilledBox, DrawingTool::Line, DrawingTool::Ellipse}) {
        DrawingPicture drawn = picture(12, 12);
        drawn.applyRangeTool(tool, {1, 2, 9, 8}, true, scratch);
        DrawingPicture full = picture(12, 12);
        full.invert();
        full.applyRangeTool(tool, {1, 2, 9, 8}, false, scratch);
        // Exactly the cells the left button blackens are white now.
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c)
                EXPECT_EQ(full.mono(c, r) == 0, drawn.mono(c, r) == -1) << int(tool) << " " << c << "," << r;
    }
    // The box is an outline; the filled box fills.
    DrawingPicture box = picture(12, 12);
    box.applyRangeTool(DrawingTool::Box, {1, 2, 9, 8}, true, scratch);
    EXPECT_EQ(box.mono(5, 5), 0);
    EXPECT_EQ(int(blacks(box).size()), 2 * 9 + 2 * 5);
}

TEST(DrawingPicture, FillStopsAtDiagonalContacts)
{
    DrawingPicture p = picture(6, 6);
    // A diagonal wall of black cells splits the white cells into two regions.
    for (int i = 0; i < 6; ++i)
        p.setMono(i, 5 - i, -1);
    EXPECT_TRUE(p.fillMono(0, 0, true));
    EXPECT_EQ(p.mono(0, 0), -1);
    EXPECT_EQ(p.mono(4, 0), -1);
    EXPECT_EQ(p.mono(5, 5), 0); // beyond the wall
    EXPECT_EQ(p.mono(1, 5), 0);

    // A black region touching another only at a corner is filled alone.
    DrawingPicture q = picture(4, 4);
    q.setMono(0, 0, -1);
    q.setMono(1, 1, -1);
    EXPECT_TRUE(q.fillMono(0, 0, false));
    EXPECT_EQ(q.mono(0, 0), 0);
    EXPECT_EQ(q.mono(1, 1), -1);

    // Left on a black cell changes nothing.
    DrawingPicture r = picture(4, 4);
    r.setMono(2, 2, -1);
    EXPECT_FALSE(r.fillMono(2, 2, true));
    EXPECT_EQ(blacks(r).size(), 1u);
}

TEST(DrawingPicture, FillInColourModeReplacesTheRegionOfOneColour)
{
    DrawingPicture p = picture(5, 5);
    for (int r = 0; r < 5; ++r)
        p.setColor(2, r, 3);
    EXPECT_TRUE(p.fillColor(0, 0, 7));
    EXPECT_EQ(p.color(1, 4), 7);
    EXPECT_EQ(p.color(2, 2), 3);
    EXPECT_EQ(p.color(3, 0), 0);
}

TEST(ToolUndo, RestoresTheDrawingBeforeTheBoxEvenAfterAnInversion)
{
    FillScratch scratch;
    DrawingPicture p = picture(10, 10);
    p.setMono(0, 0, -1);
    ToolUndo undo;
    undo.snapshot(p, QString());
    EXPECT_FALSE(undo.available());
    undo.snapshot(p, ToolUndo::nameFor(DrawingTool::Box));
    EXPECT_TRUE(undo.available());
    EXPECT_EQ(undo.caption(), QStringLiteral("箱のやり直し(&U) "));
    p.applyRangeTool(DrawingTool::Box, {2, 2, 6, 6}, true, scratch);
    p.invert();
    EXPECT_TRUE(undo.undo(p));
    EXPECT_EQ(blacks(p), (std::set<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(p.monoData()[90 * DrawingPicture::kStride + 90], 0);
    EXPECT_FALSE(undo.available());
    EXPECT_EQ(undo.caption(), QStringLiteral("ツール作業のやり直し(&U) "));
    EXPECT_FALSE(undo.undo(p));
}

TEST(DrawingPicture, ClipboardCutPasteAndMergePaste)
{
    DrawingPicture p = picture(10, 10);
    p.setMono(1, 1, -1);
    p.setMono(2, 2, -1);
    EditClipboard clip;
    p.cut({1, 1, 2, 2}, clip);
    EXPECT_TRUE(clip.full);
    EXPECT_EQ(clip.rows, 2);
    EXPECT_TRUE(blacks(p).empty());
    // Paste into a larger selection: the extra cells become white.
    p.setMono(7, 7, -1);
    p.paste({5, 5, 7, 7}, clip);
    EXPECT_EQ(blacks(p), (std::set<std::pair<int, int>>{{5, 5}, {6, 6}}));
    // Paste into a smaller one pastes what fits.
    p.paste({0, 0, 0, 0}, clip);
    EXPECT_EQ(p.mono(0, 0), -1);
    // Merge paste of an all-white clipboard clears only the cells beyond its extent.
    EditClipboard white;
    p.copy({8, 8, 8, 8}, white);
    p.mergePaste({5, 5, 6, 6}, white);
    EXPECT_EQ(p.mono(5, 5), -1);
    EXPECT_EQ(p.mono(6, 6), 0);
}

TEST(ColourMode, FirstEntryCopiesBlackCellsAsColourOneAndLaterEntriesKeepColours)
{
    DrawingPicture p = picture(10, 10);
    p.setMono(3, 4, -1);
    p.monoData()[50 * DrawingPicture::kStride + 50] = -1;
    EXPECT_TRUE(p.seedColorsFromMono());
    EXPECT_EQ(p.color(3, 4), 1);
    EXPECT_EQ(p.color(0, 0), 0);
    p.setColor(3, 4, 5);
    p.setMono(6, 6, -1);
    EXPECT_FALSE(p.seedColorsFromMono());
    EXPECT_EQ(p.color(3, 4), 5);
    EXPECT_EQ(p.color(6, 6), 0);
    // The overlay paints shown black cells; its clearing form also clears white ones.
    p.setColor(0, 0, 9);
    p.overlay(4, false);
    EXPECT_EQ(p.color(6, 6), 4);
    EXPECT_EQ(p.color(0, 0), 9);
    p.overlay(4, true);
    EXPECT_EQ(p.color(0, 0), 0);
}

TEST(Palette, FirstColoursNearestIndexAndButtonSlots)
{
    EXPECT_EQ(ButtonColors::fromStored(0, 0, 0).slot, (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(ButtonColors::fromStored(4, 0, 0).slot, (std::array<int, 3>{4, 0, 0}));
    EXPECT_EQ(slotForButton(1), 0);
    EXPECT_EQ(slotForButton(2), 2);
    EXPECT_EQ(slotForButton(4), 1);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(nearestPaletteIndex(paletteColour(i)), i);
    EXPECT_EQ(paletteColour(1), QColor(82, 82, 82));
    EXPECT_EQ(paletteColour(14), QColor(255, 189, 156));
    // Pure black is 132 from each of 8, 9 and 10 (and 246 from 1): the lowest of the tie wins.
    EXPECT_EQ(nearestPaletteIndex(QColor(0, 0, 0)), 8);
    EXPECT_EQ(nearestPaletteIndex(QColor(0, 0, 0), false), 1);
    EXPECT_EQ(nearestPaletteIndex(QColor(250, 10, 5)), 2);
    EXPECT_EQ(nearestPaletteIndex(QColor(250, 10, 5), false), 1);
    EXPECT_EQ(nearestPaletteIndex(QColor(250, 250, 250), false), 0);
    EXPECT_EQ(nearestPaletteIndex(QColor(41, 41, 41)), 1);
    // The colour area of the palette window.
    EXPECT_EQ(paletteIndexAt(107, 23), 0);
    EXPECT_EQ(paletteIndexAt(186, 102), 15);
    EXPECT_EQ(paletteIndexAt(130, 50), 5);
    EXPECT_EQ(paletteIndexAt(100, 50), -1);
    EXPECT_EQ(slotShownInBox(0, true), 2);
    EXPECT_EQ(slotShownInBox(2, true), 0);
    EXPECT_EQ(slotShownInBox(0, false), 0);
    // A left-handed mouse as the X server maps it ("3 2 1"); every other map keeps the order,
    // and so does a platform without a pointer map (these tests run offscreen).
    const uint8_t leftHanded[] = {3, 2, 1, 4, 5}, usual[] = {1, 2, 3, 4, 5}, middleFirst[] = {2, 1, 3};
    EXPECT_TRUE(chrome::pointerMapSwapped(leftHanded, 5));
    EXPECT_TRUE(chrome::pointerMapSwapped(leftHanded, 3));
    EXPECT_FALSE(chrome::pointerMapSwapped(leftHanded, 2));
    EXPECT_FALSE(chrome::pointerMapSwapped(usual, 5));
    EXPECT_FALSE(chrome::pointerMapSwapped(middleFirst, 3));
    EXPECT_FALSE(chrome::pointerMapSwapped(nullptr, 0));
    EXPECT_FALSE(chrome::pointerButtonsSwapped());
}

TEST(Tools, AvailabilityAndPrompts)
{
    EXPECT_TRUE(toolAvailable(DrawingTool::Box, false));
    EXPECT_FALSE(toolAvailable(DrawingTool::Box, true));
    EXPECT_TRUE(toolAvailable(DrawingTool::Fill, true));
    EXPECT_FALSE(toolAvailable(DrawingTool::Eyedropper, false));
    EXPECT_EQ(toolPrompt(DrawingTool::Pen, true, QString()), QStringLiteral("マウスによる作成（カラーモード）"));
    EXPECT_EQ(toolPrompt(DrawingTool::Pen, false, QStringLiteral("ねこ")), QStringLiteral("ねこ"));
    EXPECT_EQ(toolPrompt(DrawingTool::Fill, true, QString()), QStringLiteral("塗りつぶし - 塗りつぶし点を選択（カラーモード）"));
    EXPECT_EQ(rangePrompt(DrawingTool::Ellipse), QStringLiteral("楕円 - 範囲を指定中..."));
    EXPECT_EQ(toolAt(7, 23), 0);
    EXPECT_EQ(toolAt(7 + 25 * 3 + 24, 23 + 25 + 24), 7);
    EXPECT_EQ(toolAt(6, 30), -1);
}

TEST(DrawingRules, ZoomStepsAndScreenFit)
{
    EXPECT_EQ(drawingZoomOut(20), 16);
    EXPECT_EQ(drawingZoomOut(12), 10);
    EXPECT_EQ(drawingZoomOut(10), 9);
    EXPECT_EQ(drawingZoomOut(5), 4);
    EXPECT_EQ(drawingZoomOut(4), 4);
    EXPECT_EQ(drawingZoomIn(9), 10);
    EXPECT_EQ(drawingZoomIn(10), 12);
    EXPECT_EQ(drawingZoomIn(12), 16);
    EXPECT_EQ(drawingZoomIn(4), 5);

    const QRect work(0, 0, 1024, 768);
    EXPECT_EQ(screenFit(25, 25, 20, work).cellSize, 20);
    EXPECT_EQ(screenFit(50, 50, 20, work).cellSize, 12); // 14 fits, snapped to 12
    EXPECT_EQ(screenFit(50, 50, 7, work).cellSize, 7);   // a small current size stays
    EXPECT_FALSE(screenFit(100, 100, 20, work).ok);      // not even 10 fits 768 high
    EXPECT_TRUE(screenFit(100, 100, 20, QRect(0, 0, 1920, 1080)).ok);
    EXPECT_EQ(drawingWindowSize(10, 10, 20), QSize(235, 254));
    EXPECT_EQ(drawingWindowSize(30, 10, 20), QSize(615, 254));
    EXPECT_EQ(drawingCellAt(6, 7, 20), -1);
    EXPECT_EQ(drawingCellAt(7, 7, 20), 0);
    EXPECT_EQ(drawingCellAt(46.6, 7, 20), 2);
}

TEST(DrawingRules, AvailabilityFollowsStateModeAndShade)
{
    MenuTable table;
    table.build(APPLICATION_TITLE, 5);
    DrawingMenuState s;
    s.width = 30;
    s.height = 20;
    s.workArea = QRect(0, 0, 1024, 768);
    applyDrawingMenuRules(table, s);
    EXPECT_FALSE(table.isEnabled(DrawCmd::Save)); // unchanged drawing
    EXPECT_TRUE(table.isEnabled(DrawCmd::VerifyStart));
    EXPECT_FALSE(table.isEnabled(DrawCmd::VerifyStop));
    EXPECT_FALSE(table.isEnabled(DrawCmd::ZoomIn)); // already 20
    EXPECT_TRUE(table.isEnabled(DrawCmd::ZoomOut)); // 30 * 19 > 215
    s.drawingChanged = true;
    s.cellSize = 8;
    applyDrawingMenuRules(table, s);
    EXPECT_TRUE(table.isEnabled(DrawCmd::Save));
    EXPECT_FALSE(table.isEnabled(DrawCmd::ZoomOut)); // 30 * 7 = 210
    EXPECT_TRUE(table.isEnabled(DrawCmd::ZoomIn));

    s.colourMode = true;
    applyDrawingMenuRules(table, s);
    EXPECT_EQ(table[DrawCmd::New].caption, QStringLiteral("カラーモードのクリア(&H)"));
    EXPECT_TRUE(table.isEnabled(DrawCmd::New));
    EXPECT_FALSE(table.isEnabled(DrawCmd::VerifyStart));
    EXPECT_FALSE(table.isEnabled(DrawCmd::Invert));
    EXPECT_TRUE(table.isEnabled(DrawCmd::MonoMode));

    s.colourMode = false;
    s.verifying = true;
    applyDrawingMenuRules(table, s);
    EXPECT_TRUE(table.isEnabled(DrawCmd::VerifyStop));
    EXPECT_FALSE(table.isEnabled(DrawCmd::Save));
    EXPECT_FALSE(table.isEnabled(DrawCmd::ReturnToMenu));
    EXPECT_FALSE(table.isEnabled(DrawCmd::ColourMode));

    // While the solver runs (and after a stop cleared VerificationRunning, until the run has
    // unwound) nothing that changes the drawing, its size or the view is offered, tool undo included.
    s.toolUndoAvailable = true;
    for (bool verifying : {true, false}) {
        s.verifying = verifying;
        s.solverRunning = true;
        applyDrawingMenuRules(table, s);
        for (int entry : {DrawCmd::New, DrawCmd::Open, DrawCmd::Save, DrawCmd::SaveAs, DrawCmd::ImportPicture,
                          DrawCmd::PastePicture, DrawCmd::ReturnToMenu, DrawCmd::Exit, DrawCmd::Size,
                          DrawCmd::MonoMode, DrawCmd::ColourMode, DrawCmd::Overlay, DrawCmd::Invert, DrawCmd::ZoomIn,
                          DrawCmd::ZoomOut, DrawCmd::Comment, DrawCmd::Information, DrawCmd::VerifyStart,
                          DrawCmd::UseContradiction, DrawCmd::MiniView, DrawCmd::ToolBox, DrawCmd::ToolUndo})
            EXPECT_FALSE(table.isEnabled(entry)) << entry << (verifying ? " verifying" : " stopped");
        EXPECT_EQ(table.isEnabled(DrawCmd::VerifyStop), verifying);
    }
    s.solverRunning = false;
    s.verifying = false;
    applyDrawingMenuRules(table, s);
    EXPECT_TRUE(table.isEnabled(DrawCmd::ToolUndo));
    s.toolUndoAvailable = false;

    s.gridTooLarge = true;
    applyDrawingMenuRules(table, s);
    EXPECT_TRUE(table.isEnabled(DrawCmd::Size));
    EXPECT_TRUE(table.isEnabled(DrawCmd::Open));
    EXPECT_TRUE(table.isEnabled(DrawCmd::ReturnToMenu));
    EXPECT_FALSE(table.isEnabled(DrawCmd::Invert));
    EXPECT_FALSE(table.isEnabled(DrawCmd::Comment));

    s.gridTooLarge = false;
    s.rolledUp = true;
    applyDrawingMenuRules(table, s);
    EXPECT_FALSE(table.isEnabled(DrawCmd::Invert));
    EXPECT_FALSE(table.isEnabled(DrawCmd::Save));
    EXPECT_TRUE(table.isEnabled(DrawCmd::Size));
}

TEST(DrawingRules, SaveNameWithoutExtensionBecomesADrawingFile)
{
    const struct {
        const char* chosen;
        const char* expected;
    } cases[] = {
        {"/home/a/house", "/home/a/house.mo3"},
        {"/home/a/house.mo3", "/home/a/house.mo3"},
        {"/home/a/house.txt", "/home/a/house.txt"}, // refused later as a wrong extension
        {"/home/a.b/house", "/home/a.b/house.mo3"},  // a dot in a folder name does not count
        {"/home/a/.mo3", "/home/a/.mo3"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDefaultExtension(QString::fromUtf8(c.chosen), QStringLiteral("mo3")), QString::fromUtf8(c.expected))
            << c.chosen;
}

TEST(DrawingInformation, RatioAndRuns)
{
    DrawingPicture p = picture(10, 15);
    p.setMono(0, 0, -1);
    p.setMono(2, 0, -1);
    p.setMono(4, 0, -1);
    EXPECT_EQ(drawingInformationText(p),
              QStringLiteral("横: 10 マス\r縦: 15 マス\r\r黒マス率: 2.00%\r要素数  横：3   縦：1"));
}

TEST(FailureExplanation, CountKeepsTheSolutionsItFindsAndStopsWhenAsked)
{
    // Two cells on a diagonal: the other diagonal is the second solution.
    DrawingPicture p = picture(10, 10);
    p.setMono(0, 0, -1);
    p.setMono(1, 1, -1);
    const DerivedClues clues = deriveClues(p.monoData(), 10, 10);
    SolutionCountWatch watch;
    const SolutionCount two = countSolutions(clues, 2, 10000, {}, &watch);
    EXPECT_EQ(two.solutions, 2);
    ASSERT_EQ(watch.solutions.size(), 2u);
    EXPECT_NE(watch.solutions[0], watch.solutions[1]);
    for (const auto& s : watch.solutions)
        EXPECT_EQ(std::count(s.begin(), s.end(), int16_t(-1)), 2);

    // A permutation picture has 10! solutions: the stop ends the count unfinished.
    for (int i = 2; i < 10; ++i)
        p.setMono(i, i, -1);
    int asked = 0;
    SolutionCountWatch stopping;
    stopping.keepGoing = [&asked](int64_t) { return ++asked < 2; };
    const SolutionCount stopped = countSolutions(deriveClues(p.monoData(), 10, 10), 1000000, 1000000, {}, &stopping);
    EXPECT_TRUE(stopping.stopped);
    EXPECT_FALSE(stopped.finished);
    EXPECT_EQ(asked, 2);
    EXPECT_LT(stopped.nodes, 64);
}

} // namespace
} // namespace zem
