/*
 * Builds and runs the size input dialog. Four text boxes, each paired with a scroll bar and a
 * caption, hold the width, the height and the two clue depths; the depth pair is shown only in the
 * full form. Moving a bar writes its value into its box. Leaving a box rounds its text through the
 * rules helpers and moves the bar back, and fromBox_ marks that direction so focus is not pulled
 * back. Every text change rechecks whether OK is allowed. OK reads the boxes into result_ and
 * closes, Cancel clears it, and RunSizeDialog runs the dialog modally and prepares the shared
 * puzzle on OK.
 */
#include "editors/dialogs/size_dialog.h"

#include "chrome/fonts.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/scroller.h"
#include "chrome/vel_button.h"
#include "puzzle/puzzle_model.h"
#include "records/modal_run.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QCoreApplication>

namespace zem {

using namespace SizeLimits;

namespace {
constexpr int kDialogWidth = 397;
constexpr int kDialogHeight = 290;
constexpr int kBoxWidth = 34;
constexpr int kBoxHeight = 20;
// The schematic picture is 15 by 10 cells; with kPictureCell at 12 it spans x 80 to 260 and y 80
// to 200.
constexpr int kPictureColumns = 15;
constexpr int kPictureRows = 10;
constexpr int kRowAreaLeft = 20;  // where the horizontal lines start
constexpr int kColumnAreaTop = 40; // where the vertical lines start
} // namespace


// Builds one field's box, bar and caption from its plan. The box starts at value, and its length
// limit, the bar's range and the bar's steps depend on whether the field holds a size or a clue
// depth.
void SizeDialog::makeField(Field& f, const FieldPlan& plan, int value)
{
    f.isSize = plan.isSize;
    f.box = new QLineEdit(this);
    f.box->setObjectName(QLatin1String(plan.boxName));
    f.box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f.box->setToolTip(QCoreApplication::translate("SizeDialog", plan.tip));
    f.box->setMaxLength(plan.isSize ? kSizeChars : kDepthChars);
    f.box->setGeometry(QRect(plan.box, QSize(kBoxWidth, kBoxHeight)));
    f.box->setText(QString::number(value));
    // Pasted or composed text is held to digits as well.
    f.box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), f.box));
    f.box->setInputMethodHints(Qt::ImhDigitsOnly);
    // The dialog sees this box's keys, input method text and focus changes first; see eventFilter.
    f.box->installEventFilter(this);

    auto* bar = new chrome::SkinScrollBar(plan.orientation, this);
    bar->setObjectName(QLatin1String(plan.barName));
    bar->setFocusPolicy(Qt::NoFocus);
    if (plan.isSize) {
        bar->setRange(kMinSize, kMaxSize);
        bar->setSingleStep(kSizeStep);
        bar->setPageStep(kSizeStep);
    } else {
        bar->setRange(kMinDepth, kMaxDepth);
        bar->setSingleStep(1);
        bar->setPageStep(1);
    }
    // The up arrow of an upright bar makes the value larger, as on a spin box.
    if (plan.orientation == Qt::Vertical)
        bar->setInvertedAppearance(true), bar->setInvertedControls(true);
    bar->setGeometry(plan.bar);
    // The bar is set before its signal is connected, so this starting value does not pass through
    // barMoved.
    bar->setValue(value);
    f.bar = bar;
    // f is an element of fields_, so the captured reference stays valid as long as the dialog.
    connect(bar, &QScrollBar::valueChanged, this, [this, &f](int v) { barMoved(f, v); });

    f.label = new QLabel(QCoreApplication::translate("SizeDialog", plan.caption), this);
    f.label->move(plan.label);
    f.label->adjustSize();
    // The buddy lets the caption's & shortcut move focus to the box.
    f.label->setBuddy(f.box);
    // Text changes can fire before cmdOk_ exists during construction, which is why refreshOk
    // checks it for null.
    connect(f.box, &QLineEdit::textChanged, this, &SizeDialog::refreshOk);
}

SizeDialog::SizeDialog(SizeForm form, bool fromEditorSizeChange, const PuzzleSize& start, QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
    , form_(form)
    , fromEditor_(fromEditorSizeChange)
{
    setObjectName(QStringLiteral("InputSize"));
    setTitle(QCoreApplication::translate("SizeDialog", "サイズ入力"));
    setWindowTitle(QCoreApplication::translate("SizeDialog", "サイズ入力"));
    setWallpaperShown(true);
    resize(kDialogWidth, kDialogHeight);
    setFont(chrome::uiFont());

    // The plan order must match kWidth, kHeight, kRowDepth, kColumnDepth in the calls below. Each
    // plan gives the positions of a box, its bar and its caption.
    const FieldPlan plans[4] = {
        {true, "txtX", "hscX", QT_TRANSLATE_NOOP("SizeDialog", "横サイズ(&X)"),
         QT_TRANSLATE_NOOP("SizeDialog", "横ｻｲｽﾞ"), Qt::Horizontal, {156, 224}, {192, 225, 44, 17}, {152, 248}},
        {true, "txtY", "vscY", QT_TRANSLATE_NOOP("SizeDialog", "縦サイズ(&Y)"),
         QT_TRANSLATE_NOOP("SizeDialog", "縦ｻｲｽﾞ"), Qt::Vertical, {288, 144}, {324, 136, 17, 36}, {274, 176}},
        {false, "txtH", "hscH", QT_TRANSLATE_NOOP("SizeDialog", "横要素数(&H)"),
         QT_TRANSLATE_NOOP("SizeDialog", "横要素数"), Qt::Horizontal, {32, 224}, {68, 225, 44, 17}, {26, 248}},
        {false, "txtV", "vscV", QT_TRANSLATE_NOOP("SizeDialog", "縦要素数(&V)"),
         QT_TRANSLATE_NOOP("SizeDialog", "縦要素数"), Qt::Vertical, {292, 48}, {328, 40, 17, 36}, {280, 80}},
    };
    makeField(fields_[kWidth], plans[0], start.width);
    makeField(fields_[kHeight], plans[1], start.height);
    makeField(fields_[kRowDepth], plans[2], start.rowClueDepth);
    makeField(fields_[kColumnDepth], plans[3], start.columnClueDepth);
    // The boxes show the start values as given (a model's odd size stays visible until changed).
    fields_[kWidth].box->setText(QString::number(start.width));
    fields_[kHeight].box->setText(QString::number(start.height));

    cmdOk_ = new chrome::VelButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setGeometry(296, 204, 73, 25);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("SizeDialog", "キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(296, 240, 73, 25);
    connect(cmdOk_, &chrome::VelButton::clicked, this, &SizeDialog::accept);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &SizeDialog::reject);

    // In the size-only form the depth fields are hidden and left out of the tab chain, which then
    // runs width, height, OK, Cancel. The full form starts the chain at the row depth.
    const bool full = form_ == SizeForm::WithClueDepths;
    for (int i : {kRowDepth, kColumnDepth}) {
        fields_[i].box->setVisible(full);
        fields_[i].bar->setVisible(full);
        fields_[i].label->setVisible(full);
    }
    if (full) {
        setTabOrder(fields_[kRowDepth].box, fields_[kColumnDepth].box);
        setTabOrder(fields_[kColumnDepth].box, fields_[kWidth].box);
    }
    setTabOrder(fields_[kWidth].box, fields_[kHeight].box);
    setTabOrder(fields_[kHeight].box, cmdOk_);
    setTabOrder(cmdOk_, cmdCancel_);

    chrome::applySkin(this);
    // Sets OK's first state now that the button exists; the earlier text changes found cmdOk_
    // still null.
    refreshOk();
}

SizeDialog::Field* SizeDialog::fieldOf(QObject* watched)
{
    // Maps a watched object to the field whose box it is, and returns null for anything else,
    // including the bars and buttons.
    for (Field& f : fields_)
        if (f.box == watched)
            return &f;
    return nullptr;
}

void SizeDialog::barMoved(Field& f, int value)
{
    // A size bar holds a scroll value that SizeFromScrollValue turns into the size shown; a depth
    // bar's value is shown as it is.
    f.box->setText(QString::number(f.isSize ? SizeFromScrollValue(value) : value));
    // A user's bar move sends focus to the box and selects its text. When leaveBox moves the bar,
    // focus stays where the user sent it.
    if (!fromBox_) {
        f.box->setFocus();
        f.box->selectAll();
    }
}

void SizeDialog::leaveBox(Field& f)
{
    // The typed text is rounded by the rule for its kind, then written to both bar and box so the
    // two agree.
    const int value = f.isSize ? SizeOnLeaving(f.box->text()) : DepthOnLeaving(f.box->text());
    fromBox_ = true;
    f.bar->setValue(value);
    fromBox_ = false;
    f.box->setText(QString::number(value));
}

bool SizeDialog::okAvailable() const
{
    // SizeOkAvailable judges the four raw texts; the flag tells it whether the depth texts count.
    return SizeOkAvailable(fields_[kWidth].box->text(), fields_[kHeight].box->text(), fields_[kRowDepth].box->text(),
                           fields_[kColumnDepth].box->text(), form_ == SizeForm::WithClueDepths);
}

void SizeDialog::refreshOk()
{
    if (cmdOk_)
        cmdOk_->setEnabled(okAvailable());
}

void SizeDialog::accept()
{
    // A box still being typed in is left first, so its value is rounded as on any other exit.
    if (Field* f = fieldOf(focusWidget()))
        leaveBox(*f);
    // When the values do not pass, the dialog stays open and result_ is left as it was.
    if (!okAvailable())
        return;
    result_.confirmed = true;
    // Sizes are read as whole numbers and depths by their leading number. result_ is filled before
    // close(), so result() still has it afterwards.
    result_.size.width = WholeNumberOf(fields_[kWidth].box->text());
    result_.size.height = WholeNumberOf(fields_[kHeight].box->text());
    result_.size.rowClueDepth = LeadingNumberOf(fields_[kRowDepth].box->text());
    result_.size.columnClueDepth = LeadingNumberOf(fields_[kColumnDepth].box->text());
    close();
}

void SizeDialog::reject()
{
    // Resets result_ to its value-initialized state, so a cancelled dialog returns no chosen
    // values.
    result_ = {};
    close();
}

bool SizeDialog::eventFilter(QObject* watched, QEvent* e)
{
    Field* f = fieldOf(watched);
    if (!f)
        return SkinnedWindow::eventFilter(watched, e);
    // Only events of the four text boxes are handled here; everything else goes to the base
    // window.
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            accept(); // Enter confirms, as users expect of a small dialog
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        const QString typed = k->text();
        const bool backspace = k->key() == Qt::Key_Backspace;
        // Keys without a character (arrows, Tab, Delete, shortcuts) are not typing.
        if (!backspace && (typed.isEmpty() || !typed.at(0).isPrint() || (k->modifiers() & Qt::ControlModifier)))
            return false;
        const QLineEdit* box = f->box;
        // SizeBoxKey judges the key from its character, the current text length, how much of that
        // text is selected (and so replaced) and the field's length limit.
        const SizeKey verdict = SizeBoxKey(backspace ? QChar() : typed.at(0), backspace,
                                           static_cast<int>(box->text().size()),
                                           static_cast<int>(box->selectedText().size()),
                                           f->isSize ? kSizeChars : kDepthChars);
        // A key that produces more than one character is refused even when the verdict allows it,
        // because only its first character was checked.
        if (verdict == SizeKey::Refuse || typed.size() > 1) {
            QApplication::beep();
            return true;
        }
        // Returning false lets the box insert the accepted character.
        return false;
    }
    case QEvent::InputMethod: {
        // Text composed by an input method: only plain digits within the limit get through.
        auto* im = static_cast<QInputMethodEvent*>(e);
        const QString commit = im->commitString();
        for (QChar c : commit)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                QApplication::beep();
                return true;
            }
        // An all-digit commit still passes to the box, where the validator and the length limit
        // apply.
        return false;
    }
    case QEvent::FocusIn: {
        QLineEdit* box = f->box;
        // Selecting after control returns to the event loop lets a focusing mouse click place its
        // cursor first, so the selection survives.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
    case QEvent::FocusOut:
        // Tab, a click elsewhere and OK all end here, so every exit from a box rounds its value.
        // Returning false lets the box see the focus loss as well.
        leaveBox(*f);
        return false;
    default:
        return SkinnedWindow::eventFilter(watched, e);
    }
}

void SizeDialog::keyPressEvent(QKeyEvent* e)
{
    // Escape reaches here when focus is outside the text boxes, for example on a button.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    SkinnedWindow::keyPressEvent(e); // Alt+F4 closes as キャンセル does
}

void SizeDialog::showEvent(QShowEvent* e)
{
    SkinnedWindow::showEvent(e);
    // Focus starts on the first box of the tab chain.
    QLineEdit* first = fields_[form_ == SizeForm::WithClueDepths ? kRowDepth : kWidth].box;
    first->setFocus();
    first->selectAll();
}

void SizeDialog::paintClient(QPainter& p, const QRect& area)
{
    // Draws the schematic: a 15 by 10 grid at kPictureLeft and kPictureTop, with the row clue
    // strip to its left from x 20 and the column clue strip above it from y 40.
    SkinnedWindow::paintClient(p, area);
    const int s = kPictureCell;
    const int right = kPictureLeft + kPictureColumns * s;
    const int bottom = kPictureTop + kPictureRows * s;
    const bool full = form_ == SizeForm::WithClueDepths;
    p.save();
    // The grid white, the clue areas a pale tint so the picture reads as a puzzle.
    p.fillRect(QRect(kPictureLeft, kPictureTop, right - kPictureLeft, bottom - kPictureTop), Qt::white);
    // The tint tells the two forms apart.
    const QColor clueTint(full ? QColor(255, 250, 214) : QColor(236, 240, 248));
    p.fillRect(QRect(kRowAreaLeft, kPictureTop, kPictureLeft - kRowAreaLeft, bottom - kPictureTop), clueTint);
    p.fillRect(QRect(kPictureLeft, kColumnAreaTop, right - kPictureLeft, kPictureTop - kColumnAreaTop), clueTint);
    QPen dotted(Qt::black, 1, Qt::DotLine);
    const QPen solid(Qt::black, 1, Qt::SolidLine);
    for (int i = 0; i <= kPictureRows; ++i) {
        p.setPen(i % 5 == 0 ? solid : dotted);
        const int y = kPictureTop + i * s;
        p.drawLine(kRowAreaLeft, y, right, y);
    }
    for (int j = 0; j <= kPictureColumns; ++j) {
        p.setPen(j % 5 == 0 ? solid : dotted);
        const int x = kPictureLeft + j * s;
        p.drawLine(x, kColumnAreaTop, x, bottom);
    }
    p.restore();
}

SizeDialogResult RunSizeDialog(SizeForm form, bool fromEditorSizeChange, QWidget* parent)
{
    // The start values come from the shared puzzle; without a parent, chrome::dialogOwner() owns
    // the dialog.
    SizeDialog dialog(form, fromEditorSizeChange, SizeDialogStart(puzzle()), parent ? parent : chrome::dialogOwner());
    RunModal(&dialog);
    const SizeDialogResult result = dialog.result();
    // The shared puzzle is touched only when OK was chosen.
    if (result.confirmed)
        ApplySizeDialogOk(puzzle(), fromEditorSizeChange);
    return result;
}

} // namespace zem
