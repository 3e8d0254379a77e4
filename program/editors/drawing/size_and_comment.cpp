/*
 * Thin wrappers over the size dialog, in its size-only form, and the comment dialog; the size
 * result becomes a confirmed flag plus width and height.
 */
#include "editors/drawing/size_and_comment.h"

#include "editors/dialogs/comment_dialog.h"
#include "editors/dialogs/size_dialog.h"

namespace zem {

DrawingSizeChoice askDrawingSize(QWidget* owner, bool fromEditor)
{
    const SizeDialogResult r = RunSizeDialog(SizeForm::SizeOnly, fromEditor, owner);
    return {r.confirmed, r.size.width, r.size.height};
}

void editDrawingComment(QWidget* owner)
{
    RunCommentDialog(owner);
}

} // namespace zem
