/*
 * Implements the widget-free rules of the size and comment dialogs as plain functions of texts,
 * flags and the puzzle model. The size rules parse the box texts, round and clamp them, and decide
 * OK. The comment rules supply start values, the author list, Enter targets and OK availability.
 * ApplySizeDialogOk and ApplyCommentOk write each dialog's OK result into the model.
 */
#include "editors/dialogs/dialog_rules.h"

#include "puzzle/puzzle_model.h"

#include <algorithm>
#include <QCoreApplication>

namespace zem {

using namespace SizeLimits;

PuzzleSize SizeDialogStart(const PuzzleModel& model)
{
    PuzzleSize s;
    s.width = model.width != 0 ? model.width : kDefaultSize;
    s.height = model.height != 0 ? model.height : kDefaultSize;
    s.rowClueDepth = model.rowClueDepth != 0 ? model.rowClueDepth : kDefaultDepth;
    s.columnClueDepth = model.columnClueDepth != 0 ? model.columnClueDepth : kDefaultDepth;
    return s;
}

int WholeNumberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // A failed conversion gives 0, which is below every size and depth minimum, so unreadable text
    // never enables OK.
    return ok ? value : 0;
}

int LeadingNumberOf(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    long long value = 0;
    bool any = false;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        // The value is capped at 1000000000 while digits keep coming, so a long run of digits
        // cannot overflow and still fits in an int.
        value = std::min<long long>(value * 10 + (text.at(i).unicode() - '0'), 1000000000LL);
        any = true;
        ++i;
    }
    return any ? static_cast<int>(value) : 0;
}

int SizeOnLeaving(const QString& text)
{
    const int value = WholeNumberOf(text);
    // Adding 4 before integer division rounds up to a multiple of 5: "21" gives 25/5*5 = 25, and
    // "20" gives 24/5*5 = 20. Values below -4 are raised first so the sum is never negative.
    const int rounded = (std::max(value, -4) + 4) / kSizeStep * kSizeStep;
    return std::clamp(rounded, kMinSize, kMaxSize);
}

int DepthOnLeaving(const QString& text) { return std::clamp(LeadingNumberOf(text), kMinDepth, kMaxDepth); }

// Integer division truncates, so 48 gives 45.
int SizeFromScrollValue(int value) { return value / kSizeStep * kSizeStep; }

SizeKey SizeBoxKey(QChar typed, bool isBackspace, int textLength, int selectionLength, int maxChars)
{
    if (isBackspace)
        return SizeKey::Accept;
    if (typed < QLatin1Char('0') || typed > QLatin1Char('9'))
        return SizeKey::Refuse;
    // A full box, such as "100" in a 3-character box, refuses a digit unless some text is selected
    // for the digit to replace.
    if (textLength >= maxChars && selectionLength == 0)
        return SizeKey::Refuse;
    return SizeKey::Accept;
}

bool SizeOkAvailable(const QString& widthText, const QString& heightText, const QString& rowDepthText,
                     const QString& columnDepthText, bool fullForm)
{
    const auto sizeOk = [](const QString& t) {
        const int v = WholeNumberOf(t);
        return v >= kMinSize && v <= kMaxSize;
    };
    const auto depthOk = [](const QString& t) {
        const int v = LeadingNumberOf(t);
        return v >= kMinDepth && v <= kMaxDepth;
    };
    if (!sizeOk(widthText) || !sizeOk(heightText))
        return false;
    // The compact form ignores the depth texts completely.
    return !fullForm || (depthOk(rowDepthText) && depthOk(columnDepthText));
}

void ApplySizeDialogOk(PuzzleModel& model, bool fromEditorSizeChange)
{
    if (!fromEditorSizeChange) {
        model.puzzlePath.clear();
        model.hintComment.clear();
        model.answerComment.clear();
        model.authorName.clear();
        model.level = 0;
    }
    // These two resets happen whatever the flag says, both for a new size and for a size change.
    model.hallOfFame[0].name = EMPTY_RECORD_NAME;
    model.clearedFlag = false;
}

QString AuthorCaption(int appMode)
{
    return appMode == AppModes::ClueEditor ? QCoreApplication::translate("CommentDialog", "入力者(&S)") : QCoreApplication::translate("CommentDialog", "作成者(&S)");
}

QString AuthorStartText(const QString& authorName, const QString& storedMaker)
{
    return authorName.isEmpty() ? storedMaker : authorName;
}

QStringList AuthorChoices(const QString& startText, const QStringList& playerNames)
{
    QStringList list;
    if (!startText.isEmpty())
        list << startText;
    for (const QString& name : playerNames)
        if (!name.isEmpty() && name != startText && !list.contains(name))
            list << name;
    return list;
}

bool CommentOkAvailable(const QString& hint, const QString& answer, bool hadHintAtOpen)
{
    if (!hint.isEmpty() && !answer.isEmpty())
        return true;
    // Example: with the hint filled in and the answer empty, the result equals hadHintAtOpen.
    return hadHintAtOpen;
}

CommentEnter CommentEnterIn(CommentField field, bool okAvailable)
{
    switch (field) {
    case CommentField::Hint: return CommentEnter::FocusAnswer;
    case CommentField::Answer: return CommentEnter::FocusAuthor;
    case CommentField::Author: return CommentEnter::FocusLevel;
    case CommentField::Level: break;
    }
    // Only Level reaches this line.
    return okAvailable ? CommentEnter::PressOk : CommentEnter::FocusHint;
}

CommentValues CommentValuesOf(const PuzzleModel& model)
{
    return {model.hintComment, model.answerComment, model.authorName, model.level};
}

QString ApplyCommentOk(PuzzleModel& model, const CommentValues& values)
{
    model.hintComment = values.hint;
    model.answerComment = values.answer;
    // left keeps the first 16 characters; the comments are not cut here, because the dialog's
    // boxes already limit their length.
    model.authorName = values.author.left(CommentLimits::kAuthorChars);
    model.level = values.level;
    return model.authorName;
}

} // namespace zem
