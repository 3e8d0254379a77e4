// The two dialogs the drawing editor opens: the size dialog in its size-only form and the
// comment dialog. Kept behind these two calls so the editor does not depend on their forms.
#pragma once

class QWidget;

namespace zem {

struct DrawingSizeChoice {
    bool confirmed = false;
    int width = 0;
    int height = 0;
};

// The size dialog, size-only form. `fromEditor`: called by the editor's size change (the
// puzzle's texts stay); otherwise OK clears them for a new drawing.
DrawingSizeChoice askDrawingSize(QWidget* owner, bool fromEditor);

// The comment dialog on the puzzle model's HintComment, AnswerComment, AuthorName and Level.
void editDrawingComment(QWidget* owner);

} // namespace zem
