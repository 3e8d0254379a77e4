// The hand-over between the play window and the drawing editor: the size dialog, the check
// that the grid fits the screen, AppMode 3 while the editor holds the program, and the way
// back to the main menu or out of the program.
#pragma once

namespace zem {

class PlayWindow;

// The play window's "マウスでお絵描き入力(&M)": opens the editor in place of the play window.
// Returns false when the user cancelled or the size does not fit (the play window stays).
bool openDrawingEditor(PlayWindow* playWindow);

} // namespace zem
