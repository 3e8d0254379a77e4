/*
 * Opens and saves the program-wide puzzle. ReadPuzzle picks a route by file kind: a set file is
 * read, validated and leads to one numbered puzzle file, a ".pz3" is parsed directly, and ".non"
 * or ".xml" go through the importer. Each successful route parses into a local model, moves it
 * into puzzle() with adoptPuzzle, then sets the path, set position, changed flag and title.
 * Failures are reported here, most of them after returning to the main menu through a replaceable
 * hook. Saving goes through WritePuzzle, which encodes with the tick from a replaceable clock;
 * SaveOpenPuzzle adds the first save of an imported puzzle. Both hooks are function-local statics
 * shared by every call.
 */
#include "puzzle/puzzle_file.h"

#include "chrome/messages.h"
#include "puzzle/file_io.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/set_file.h"
#include "sets/set_english.h"

#include <QFileInfo>
#include <QCoreApplication>

namespace zem {

namespace {

// Created on first use and empty until SetReturnToMainMenuHook installs a function.
std::function<void()>& returnHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<int32_t()>& clockHook()
{
    static std::function<int32_t()> clock;
    return clock;
}

// An installed hook replaces the default entirely, and the model is then not reset here.
void returnToMainMenu()
{
    if (returnHook()) {
        returnHook()();
        return;
    }
    PuzzleModel& model = puzzle();
    model.Reset();
    model.appMode = AppModes::MainMenu;
}

// Every failure from opening the file on: main menu first, then the report.
bool failWithReport(const FileError& error)
{
    // Returns true because ReadPuzzle's callers read true as failure. The menu comes first so that
    // the report appears after it.
    returnToMainMenu();
    FileErrorReport(error);
    return true;
}

// Moves a freshly read puzzle into the program-wide model, keeping its window state.
void adoptPuzzle(PuzzleModel& model, PuzzleModel&& read)
{
    // Only the fields assigned here are taken from `read`; every other field of the model keeps
    // its value, and the callers set path, origin, set position and title afterwards. `read` is
    // left with moved-from containers.
    model.width = read.width;
    model.height = read.height;
    model.rowClueDepth = read.rowClueDepth;
    model.columnClueDepth = read.columnClueDepth;
    model.rowClues = std::move(read.rowClues);
    model.columnClues = std::move(read.columnClues);
    model.cellGrid = std::move(read.cellGrid);
    model.solutionGrid = std::move(read.solutionGrid);
    model.rowClueMarks = std::move(read.rowClueMarks);
    model.columnClueMarks = std::move(read.columnClueMarks);
    model.hintComment = std::move(read.hintComment);
    model.answerComment = std::move(read.answerComment);
    model.authorName = std::move(read.authorName);
    model.authorIsMaker = read.authorIsMaker;
    model.level = read.level;
    model.contestPass = std::move(read.contestPass);
    model.contestExpiry = read.contestExpiry;
    model.elapsedTime = read.elapsedTime;
    model.hallOfFame = std::move(read.hallOfFame);
    model.solvedByMask = read.solvedByMask;
    model.clearedFlag = read.clearedFlag;
    model.hintUsedFlag = read.hintUsedFlag;
    model.colourPuzzle = read.colourPuzzle;
    model.clueTotal = read.clueTotal;
}

} // namespace

void SetReturnToMainMenuHook(std::function<void()> hook)
{
    returnHook() = std::move(hook);
}

void SetPuzzleClock(std::function<int32_t()> clock)
{
    clockHook() = std::move(clock);
}

namespace {

// Reads one ".pz3" into the model; `position` says whether it came through a set.
bool readPuzzleFile(const QString& puzzlePath, const SetPosition& position)
{
    // Returns true on failure. Parsing into a local model means a parse that fails leaves puzzle()
    // as it was.
    QByteArray bytes;
    const FileError error = ReadWholeFile(puzzlePath, MAX_PUZZLE_FILE_BYTES, bytes);
    if (error.failed())
        return failWithReport(error);

    PuzzleModel read;
    switch (ParsePuzzle(bytes, read)) {
    case PuzzleParse::Ok: break;
    case PuzzleParse::WrongKind: return failWithReport(FileError::make(FileErrorNumber::WrongKind));
    case PuzzleParse::Truncated: return failWithReport(FileError::make(FileErrorNumber::PastEnd));
    // Unlike the other parse failures, bad dimensions are reported without returning to the main
    // menu.
    case PuzzleParse::BadDimensions:
        ShowError(QCoreApplication::translate("PuzzleFile", "不正なファイルです。"));
        return true;
    case PuzzleParse::SumMismatch:
        returnToMainMenu();
        ShowError(QCoreApplication::translate("PuzzleFile", "縦と横の合計が違う不正なファイルです。"));
        return true;
    }

    PuzzleModel& model = puzzle();
    adoptPuzzle(model, std::move(read));
    model.puzzlePath = puzzlePath;
    model.importedFrom.clear();
    model.setPosition = position;
    model.puzzleChanged = false;
    // The title is the shown hint, or the application title when that hint is empty.
    model.title = ShownHint(model).isEmpty() ? APPLICATION_TITLE : ShownHint(model);
    return false;
}

// A puzzle from elsewhere, read as a new puzzle. Its ".pz3" goes beside the original (which
// is never touched) and never replaces an existing file: one with the same clues is opened
// instead, so the player's progress comes back when the same file is opened again.
bool readImport(const QString& path, const QString& kind)
{
    // Returns true on failure, like readPuzzleFile. The importer's problem text is shown after the
    // file name.
    QByteArray bytes;
    const FileError error = ReadWholeFile(path, MAX_PUZZLE_FILE_BYTES, bytes);
    if (error.failed())
        return failWithReport(error);
    PuzzleModel read;
    QString problem;
    if (!importPuzzleBytes(bytes, kind, read, &problem)) {
        returnToMainMenu();
        ShowError(QCoreApplication::translate("PuzzleFile", "パズルを読み込めませんでした。\r\n\r\n") + FileNameOfPath(path) +
                  QStringLiteral("\r\n") + problem);
        return true;
    }
    // An empty target path means the chooser found no usable name for the ".pz3".
    const ImportTarget target = ChooseImportTarget(path, read);
    if (target.path.isEmpty()) {
        returnToMainMenu();
        ShowError(QCoreApplication::translate("PuzzleFile", "パズルを保存するファイル名が見つかりません。\r\n\r\n") + FileNameOfPath(path));
        return true;
    }
    // An existing ".pz3" with the same clues is opened like any puzzle file, so its saved progress
    // returns and the freshly parsed import is dropped.
    if (target.existing)
        return readPuzzleFile(target.path, SetPosition());
    PuzzleModel& model = puzzle();
    adoptPuzzle(model, std::move(read));
    // The target file does not exist yet. A non-empty importedFrom tells SaveOpenPuzzle that its
    // first save must create it.
    model.puzzlePath = target.path;
    model.importedFrom = path;
    model.setPosition = SetPosition();
    model.puzzleChanged = false;
    model.title = ShownHint(model).isEmpty() ? APPLICATION_TITLE : ShownHint(model);
    return false;
}

} // namespace

// The kind comes from FileKindOfPath; each branch returns true on failure.
bool ReadPuzzle(const QString& path, int32_t setNumber)
{
    const QString kind = FileKindOfPath(path);
    if (kind == u"ps3") {
        // A set's puzzles are found as folder plus base name, so a set path without a folder is
        // refused.
        if (FolderOfPath(path).isEmpty())
            return failWithReport(FileError::make(FileErrorNumber::WrongKind));
        PuzzleSetFile set;
        FileError error = ReadSetFile(path, set);
        if (error.failed())
            return failWithReport(error);
        // The override is applied before ValidateSetFile, so the chosen number is checked too.
        if (setNumber > 0)
            set.currentNumber = setNumber;
        // The base name and the count come from the file: the puzzle must lie in the set's
        // folder and the count within what the name pattern can number.
        error = ValidateSetFile(set);
        if (error.failed())
            return failWithReport(error);
        const QString folder = FolderOfPath(path);
        SetPosition position;
        position.inSet = true;
        position.setFilePath = path;
        position.folderAndBase = folder + set.baseName;
        position.currentNumber = set.currentNumber;
        position.count = set.count;
        position.header = set.header;
        position.baseName = set.baseName;
        // The puzzle path is the set's folder plus the numbered name built from the base name.
        return readPuzzleFile(folder + PuzzleFileName(set.baseName, set.currentNumber), position);
    }
    if (kind == u"pz3")
        return readPuzzleFile(path, SetPosition());
    if (kind == u"non" || kind == u"xml")
        return readImport(path, kind);
    // ".mo3" and any unknown kind are refused with a warning and count as failure without
    // returning to the main menu.
    if (kind == u"mo3") {
        ShowWarning(QCoreApplication::translate("PuzzleFile", "マウスでお絵描き入力によるファイルは起動時に選択できません。"));
        return true;
    }
    ShowWarning(QCoreApplication::translate("PuzzleFile", "利用可能なファイル形式ではありません。"));
    return true;
}

// Returns true on success, the opposite sense from ReadPuzzle. QFileInfo::exists follows links, so
// a dangling symbolic link reports false; isSymLink catches that case as well.
bool SaveOpenPuzzle(const PuzzleWriteArgs& args, QString* createdPath)
{
    PuzzleModel& model = puzzle();
    QString path = model.puzzlePath;
    const bool firstSaveOfImport = !model.importedFrom.isEmpty();
    if (firstSaveOfImport && (QFileInfo::exists(path) || QFileInfo(path).isSymLink())) {
        // Another program made a file of that name since the import: take the next free one.
        path = FirstFreeImportPath(model.importedFrom);
        if (path.isEmpty()) {
            FileErrorReport(FileError::make(FileErrorNumber::BadFileName));
            return false;
        }
    }
    // When the write fails, importedFrom stays set, so the next save again takes the first-save
    // route.
    if (!WritePuzzle(path, args))
        return false;
    if (firstSaveOfImport) {
        model.puzzlePath = path;
        model.importedFrom.clear();
        if (createdPath)
            *createdPath = path;
    }
    return true;
}

// Returns false without writing for any path not of kind "pz3". The elapsed time uses the
// installed clock when there is one, else TickCount.
bool WritePuzzle(const QString& path, const PuzzleWriteArgs& args)
{
    if (FileKindOfPath(path) != u"pz3")
        return false;
    const int32_t now = clockHook() ? clockHook()() : TickCount();
    const QByteArray bytes = EncodePuzzle(puzzle(), args, now);
    const FileError error = WriteWholeFile(path, bytes);
    if (error.failed()) {
        FileErrorReport(error);
        return false;
    }
    return true;
}

// Only packs its arguments into PuzzleWriteArgs and forwards them.
bool WritePuzzle(const QString& path, bool isNew, GridRef cells, GridRef solution, const int16_t* rowMarks,
                 const int16_t* columnMarks, int32_t level, int16_t authorIsMaker, int32_t startTick, int playerNumber)
{
    PuzzleWriteArgs args;
    args.isNew = isNew;
    args.cells = cells;
    args.solution = solution;
    args.rowMarks = rowMarks;
    args.columnMarks = columnMarks;
    args.level = level;
    args.authorIsMaker = authorIsMaker;
    args.startTick = startTick;
    args.playerNumber = playerNumber;
    return WritePuzzle(path, args);
}

} // namespace zem
