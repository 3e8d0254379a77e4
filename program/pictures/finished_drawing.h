// "mo3ファイルの作成": a finished puzzle saved as a drawing file, so the drawing editor can open it.
#pragma once

#include "puzzle/drawing_file.h"

class QWidget;

namespace zem {

class PuzzleModel;

// The drawing of a finished puzzle: black where CellGrid is black, the SolutionGrid as the
// colour picture, the puzzle's texts, level and expiry, and maker flag 0.
DrawingFileData drawingFromFinishedPuzzle(const PuzzleModel& m);

// Asks for the file name (proposed: the puzzle file's name ending in "mo3") and writes it.
void ExportFinishedPuzzleAsDrawing(QWidget* owner);

} // namespace zem
