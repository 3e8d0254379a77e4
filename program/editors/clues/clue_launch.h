// The hand-over between the play window and the clue-entry editor: the play window's
// "既存のパズルを手入力(&H)" opens the editor in its place (AppMode 2), and the editor gives the
// program back to it on the main menu or asks it for the exit.
#pragma once

namespace zem {

class PlayWindow;

// Returns false when the user cancelled the size dialog or the size does not fit the screen
// (the play window stays).
bool openClueEntryEditor(PlayWindow* playWindow);

} // namespace zem
