// The open puzzle exported for other programs: both formats read back by the game's importer to
// the same clues, picture and texts, and by zemsolve as the same uniquely solvable puzzle.
#include "chrome/file_dialogs.h"
#include "puzzle/file_io.h"
#include "puzzle/puzzle_export.h"
#include "puzzle/puzzle_format.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/puzzle_model.h"
#include "recording_presenter.h"
#include "sharing/export_command.h"
#include "solving/clue_derivation.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace zem;

namespace {

// A model holding the clues of a picture given as rows of '#' and '.', with the picture as its
// solution unless `withSolution` is false (a puzzle typed in from a magazine has none).
PuzzleModel modelOf(const std::vector<std::string>& picture, bool withSolution = true)
{
    const int h = int(picture.size()), w = int(picture[0].size());
    std::vector<int16_t> cells(size_t(kPictureStride) * h, 0);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            cells[size_t(r) * kPictureStride + c] = picture[r][c] == '#' ? -1 : 0;
    const DerivedClues d = deriveClues(cells.data(), w, h);
    PuzzleModel m;
    m.Allocate(w, h, d.rowClueDepth, d.columnClueDepth);
    m.rowClues = d.rowClues;
    m.columnClues = d.columnClues;
    if (withSolution)
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                m.solution(r, c) = picture[r][c] == '#' ? 1 : 0;
    return m;
}

const QString kKinds[] = {QStringLiteral("non"), QStringLiteral("xml")};

PuzzleModel readBack(const PuzzleModel& m, const QString& kind)
{
    ExportKind k = ExportKind::Non;
    EXPECT_TRUE(exportKindOfPath(QStringLiteral("x.") + kind, k));
    PuzzleModel back;
    QString error;
    EXPECT_TRUE(importPuzzleBytes(encodeExport(m, k), kind, back, &error)) << error.toStdString();
    return back;
}

std::vector<int16_t> blackOf(const std::vector<int16_t>& solution)
{
    std::vector<int16_t> out(solution.size());
    for (size_t i = 0; i < solution.size(); ++i)
        out[i] = solution[i] != 0 ? 1 : 0;
    return out;
}

} // namespace

TEST(PuzzleExport, CluesPictureAndTextsComeBack)
{
    PuzzleModel m = modelOf({"#.#.##....", "..........", "##########", ".#.#.#.#.#", "#........#"});
    m.answerComment = QStringLiteral("ねこ \"Tom\" & <Jerry>");
    m.authorName = QStringLiteral("山田");
    m.hintComment = QStringLiteral("一行目\r\n二行目");
    for (const QString& kind : kKinds) {
        const PuzzleModel back = readBack(m, kind);
        EXPECT_TRUE(SameClues(m, back)) << kind.toStdString();
        EXPECT_EQ(back.solutionGrid, m.solutionGrid) << kind.toStdString();
        EXPECT_EQ(back.answerComment, m.answerComment) << kind.toStdString();
        EXPECT_EQ(back.authorName, m.authorName) << kind.toStdString();
        // Ten columns: the importer gives the game's five row-clue columns again.
        EXPECT_EQ(back.rowClueDepth, 5) << kind.toStdString();
    }
    // An empty row is written as a line without clues, "0" in the text format.
    const std::string non = encodeNonText(exportRecordOf(m));
    EXPECT_NE(non.find("rows\n1,1,2\n0\n10\n"), std::string::npos) << non;
    EXPECT_NE(encodePuzzleXml(exportRecordOf(m)).find("<description>一行目  二行目</description>"), std::string::npos);
}

TEST(PuzzleExport, APictureThatDisagreesWithTheCluesIsLeftOut)
{
    // Typed-in clues have no picture; a damaged picture must not be shared as the answer either.
    PuzzleModel typed = modelOf({"##.", ".#.", "###"}, false);
    PuzzleModel damaged = modelOf({"##.", ".#.", "###"});
    damaged.solution(0, 2) = 1;
    PuzzleModel colour = modelOf({"##.", ".#.", "###"});
    colour.solution(2, 1) = 7; // a silhouette in colours: any colour but white is black
    PuzzleModel lineArt = modelOf({"##.", ".#.", "###"});
    lineArt.solution(1, 0) = 4; // line art: black (colour 1) outlines, colours on white cells
    lineArt.solution(0, 2) = 9;
    for (const QString& kind : kKinds) {
        for (const PuzzleModel* m : {&typed, &damaged}) {
            const PuzzleModel back = readBack(*m, kind);
            EXPECT_TRUE(SameClues(*m, back)) << kind.toStdString();
            EXPECT_EQ(back.solutionGrid, std::vector<int16_t>(9, 0)) << kind.toStdString();
        }
        EXPECT_EQ(readBack(colour, kind).solutionGrid, blackOf(colour.solutionGrid)) << kind.toStdString();
        EXPECT_EQ(readBack(lineArt, kind).solutionGrid, modelOf({"##.", ".#.", "###"}).solutionGrid)
            << kind.toStdString();
    }
}

TEST(PuzzleExport, EveryBundledPuzzleReadsBackInTheGameAndInZemsolve)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList written;
    QDirIterator it(QString::fromUtf8(ZEM_BUNDLED_SETS_DIR), {QStringLiteral("*.pz3")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QByteArray bytes;
        ASSERT_FALSE(ReadWholeFile(path, MAX_PUZZLE_FILE_BYTES, bytes).failed()) << path.toStdString();
        PuzzleModel m;
        ASSERT_EQ(ParsePuzzle(bytes, m), PuzzleParse::Ok) << path.toStdString();
        for (const QString& kind : kKinds) {
            const PuzzleModel back = readBack(m, kind);
            const std::string what = path.toStdString() + " as " + kind.toStdString();
            EXPECT_TRUE(SameClues(m, back)) << what;
            // The picture comes along, black where it has the puzzle's black cells.
            std::vector<int16_t> picture(size_t(kPictureStride) * m.height, 0);
            for (int r = 0; r < m.height; ++r)
                for (int c = 0; c < m.width; ++c)
                    picture[size_t(r) * kPictureStride + c] = back.solution(r, c) == 1 ? -1 : 0;
            const DerivedClues fromPicture = deriveClues(picture.data(), m.width, m.height);
            PuzzleModel pictureModel;
            pictureModel.Allocate(m.width, m.height, fromPicture.rowClueDepth, fromPicture.columnClueDepth);
            pictureModel.rowClues = fromPicture.rowClues;
            pictureModel.columnClues = fromPicture.columnClues;
            EXPECT_TRUE(SameClues(m, pictureModel)) << what << ": the picture was left out";
            EXPECT_EQ(back.answerComment, m.answerComment) << what;
            EXPECT_EQ(back.authorName, m.authorName) << what;
            ExportKind k = ExportKind::Non;
            exportKindOfPath(kind, k);
            const QString out = dir.filePath(it.fileInfo().completeBaseName() + QLatin1Char('.') + kind);
            ASSERT_FALSE(WriteWholeFile(out, encodeExport(m, k)).failed());
            written << out;
        }
    }
    ASSERT_GE(written.size(), 2 * 20) << "the bundled sets were not found";

    // zemsolve solves each exported file from its clues and checks every cell against the picture
    // the file carries, which gives exactly the exported clues: status 0 means it read them back.
    QProcess zemsolve;
    zemsolve.start(QStringLiteral(ZEMSOLVE_PROGRAM), QStringList{QStringLiteral("--no-count")} + written);
    ASSERT_TRUE(zemsolve.waitForFinished(300000));
    const QString output = QString::fromUtf8(zemsolve.readAllStandardOutput() + zemsolve.readAllStandardError());
    EXPECT_EQ(zemsolve.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zemsolve.exitCode(), 0) << output.toStdString();
    for (const QString& file : written)
        EXPECT_TRUE(output.contains(QFileInfo(file).fileName())) << file.toStdString();
}

TEST(PuzzleExport, TheCommandWritesTheKindTheNameOrTheFilterSays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::RecordingPresenter messages;
    PuzzleModel& m = puzzle();
    const PuzzleModel saved = m;
    m = modelOf({"#.#", "###", ".#."});
    m.puzzlePath = dir.filePath(QStringLiteral("hajimete001.pz3"));
    QString answer;
    QString proposed;
    setFileChooserForTest([&](FileDialogKind kind, const QString& initial, const QString&) {
        EXPECT_EQ(kind, FileDialogKind::Save);
        proposed = initial;
        return answer;
    });
    auto readsBack = [&](const QString& path, const QString& kind) {
        QByteArray bytes;
        if (ReadWholeFile(path, 1 << 20, bytes).failed())
            return false;
        PuzzleModel back;
        return importPuzzleBytes(bytes, kind, back, nullptr) && SameClues(m, back);
    };

    answer = dir.filePath(QStringLiteral("shared.XML"));
    EXPECT_EQ(ExportOpenPuzzle(nullptr), answer);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/hajimete001.non"))) << proposed.toStdString();
    EXPECT_TRUE(readsBack(answer, QStringLiteral("xml")));
    // The next proposal keeps the folder and the kind of the last export.
    answer = dir.filePath(QStringLiteral("plain"));
    EXPECT_EQ(ExportOpenPuzzle(nullptr), answer + QStringLiteral(".xml"));
    EXPECT_EQ(proposed, dir.filePath(QStringLiteral("hajimete001.xml")));
    EXPECT_TRUE(readsBack(answer + QStringLiteral(".xml"), QStringLiteral("xml")));
    // The name without its extension was what the dialog asked about: a file with the extension
    // is replaced only when the user agrees.
    const QByteArray before = [&] { QFile f(answer + QStringLiteral(".xml")); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    m.solution(0, 0) = 0; // now the picture disagrees and is left out: the bytes change
    messages.answers = {MsgResult::Cancel};
    EXPECT_TRUE(ExportOpenPuzzle(nullptr).isEmpty());
    ASSERT_EQ(messages.messages.size(), 1u);
    QFile kept(answer + QStringLiteral(".xml"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    // A folder that cannot be written: the failure is reported once, nothing is claimed written.
    messages.messages.clear();
    answer = dir.filePath(QStringLiteral("missing/folder/shared.non"));
    EXPECT_TRUE(ExportOpenPuzzle(nullptr).isEmpty());
    EXPECT_EQ(messages.messages.size(), 1u);
    // Cancelling writes nothing.
    answer.clear();
    messages.messages.clear();
    EXPECT_TRUE(ExportOpenPuzzle(nullptr).isEmpty());
    EXPECT_TRUE(messages.messages.empty());
    setFileChooserForTest({});
    m = saved;
}
