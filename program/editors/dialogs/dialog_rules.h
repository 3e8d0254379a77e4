// The rules of the two editor dialogs, free of widgets: the size dialog's typing, rounding,
// clamping and OK availability, and the comment dialog's author list, Enter order and OK
// availability. The dialogs (size_dialog.h, comment_dialog.h) only translate events into these.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace zem {

class PuzzleModel;

// ---- Size dialog

namespace SizeLimits {
constexpr int kMinSize = 10;    // width and height
constexpr int kMaxSize = 100;
constexpr int kSizeStep = 5;
constexpr int kMinDepth = 1;    // clue slots per row or column
constexpr int kMaxDepth = 30;
constexpr int kSizeChars = 3;   // characters a width or height box holds
constexpr int kDepthChars = 2;  // characters an element-count box holds
constexpr int kDefaultSize = 25;
constexpr int kDefaultDepth = 7;
} // namespace SizeLimits

// The four values of the size dialog.
struct PuzzleSize {
    int width = SizeLimits::kDefaultSize;
    int height = SizeLimits::kDefaultSize;
    int rowClueDepth = SizeLimits::kDefaultDepth;
    int columnClueDepth = SizeLimits::kDefaultDepth;
    bool operator==(const PuzzleSize&) const = default;
};

// What the size dialog hands back: confirmed only when closed with OK.
struct SizeDialogResult {
    bool confirmed = false;
    PuzzleSize size;
};

// Start values from the model: its width and height (25 when 0), its depths (7 when 0).
PuzzleSize SizeDialogStart(const PuzzleModel& model);

// The whole number a text holds (surrounding spaces allowed); 0 when it is not a number.
int WholeNumberOf(const QString& text);
// The leading number of a text ("12ab" -> 12, "ab" -> 0), spaces before it allowed.
int LeadingNumberOf(const QString& text);

// A width or height box being left: the whole number rounded up to a multiple of 5, then
// clamped to 10 ... 100 ("23" -> 25, "7" -> 10, "120" -> 100, "" -> 10).
int SizeOnLeaving(const QString& text);
// An element-count box being left: the leading number clamped to 1 ... 30.
int DepthOnLeaving(const QString& text);
// What a width or height box shows for a scroll-bar value: rounded down to a multiple of 5.
int SizeFromScrollValue(int value);

// A key typed into one of the size boxes. Only digits and Backspace are taken; a digit beyond
// `maxChars` is refused unless part of the text is selected (it will be replaced).
enum class SizeKey { Accept, Refuse };
SizeKey SizeBoxKey(QChar typed, bool isBackspace, int textLength, int selectionLength, int maxChars);

// OK availability: width and height (whole numbers of their texts) in 10 ... 100 and, in the
// full form, both element counts in 1 ... 30.
bool SizeOkAvailable(const QString& widthText, const QString& heightText, const QString& rowDepthText,
                     const QString& columnDepthText, bool fullForm);

// OK of the size dialog on the model: unless called from an editor's size change, PuzzlePath,
// the two comments and the author are emptied and Level becomes 0; always the name of
// hall-of-fame slot 0 becomes "未登録" and ClearedFlag is cleared. Dimensions are the caller's.
void ApplySizeDialogOk(PuzzleModel& model, bool fromEditorSizeChange);

// ---- Comment dialog

namespace CommentLimits {
constexpr int kCommentChars = 30;
constexpr int kAuthorChars = 16;
} // namespace CommentLimits

// The author label: "入力者(&S)" while the clue-entry editor is open (AppMode 2), else "作成者(&S)".
QString AuthorCaption(int appMode);

// The author box's start text: AuthorName, or the stored last author when it is empty.
QString AuthorStartText(const QString& authorName, const QString& storedMaker);
// The author list: the start text (when not empty), then every non-empty player name that
// differs from it, in player order.
QStringList AuthorChoices(const QString& startText, const QStringList& playerNames);

// OK is available when both comments are filled in, or, with either empty, only when the puzzle
// had a hint comment when the dialog opened.
bool CommentOkAvailable(const QString& hint, const QString& answer, bool hadHintAtOpen);

// Enter in each field of the comment dialog.
enum class CommentField { Hint, Answer, Author, Level };
enum class CommentEnter { FocusAnswer, FocusAuthor, FocusLevel, PressOk, FocusHint };
CommentEnter CommentEnterIn(CommentField field, bool okAvailable);

// The confirmed values of the comment dialog.
struct CommentValues {
    QString hint;
    QString answer;
    QString author;
    int level = 0;
    bool operator==(const CommentValues&) const = default;
};
CommentValues CommentValuesOf(const PuzzleModel& model);
// OK on the model: the two comments, the author cut to 16 characters and the level.
// Returns the author as stored, which the caller keeps as the last author when not empty.
QString ApplyCommentOk(PuzzleModel& model, const CommentValues& values);

} // namespace zem
