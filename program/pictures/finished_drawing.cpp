#include "pictures/finished_drawing.h"

#include "chrome/file_dialogs.h"
#include "chrome/messages.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include <QCoreApplication>

namespace zem {

DrawingFileData drawingFromFinishedPuzzle(const PuzzleModel& m)
{
    DrawingFileData d;
    d.width = m.width;
    d.height = m.height;
    const int w = std::min(m.width, kDrawingStride);
    const int h = std::min(m.height, kDrawingStride);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const size_t at = size_t(r) * kDrawingStride + size_t(c);
            d.mono[at] = m.cell(r, c) == Cell::Black ? int16_t(-1) : int16_t(0);
            d.color[at] = m.solution(r, c);
        }
    d.hintComment = m.hintComment;
    d.answerComment = m.answerComment;
    d.authorName = m.authorName;
    d.contestPass = m.contestPass;
    d.makerFlag = 0;
    d.level = m.level;
    d.contestExpiry = m.contestExpiry;
    return d;
}

void ExportFinishedPuzzleAsDrawing(QWidget* owner)
{
    const PuzzleModel& m = puzzle();
    if (!m.finishedView || m.width > kDrawingMaxSize || m.height > kDrawingMaxSize)
        return;
    const QString initial = m.puzzlePath.isEmpty() ? QString() : m.puzzlePath.chopped(3) + QStringLiteral("mo3");
    const QString path = chooseFile(owner, FileDialogKind::Save, QCoreApplication::translate("PictureImport", "mo3ファイルの作成"), initial,
                                    APPLICATION_TITLE + QStringLiteral(" (*.mo3)"));
    if (path.isEmpty())
        return;
    settings().writeText(Setting::FileMouseSave, path);
    if (!isDrawingPath(path)) {
        ShowError(QCoreApplication::translate("PictureImport", "不正なファイルです。"));
        return;
    }
    WriteDrawing(drawingFromFinishedPuzzle(m), path);
}

} // namespace zem
