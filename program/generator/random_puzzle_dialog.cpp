/*
 * A modal dialog that takes a size, a difficulty and a seed, runs the generator on the interface's
 * own thread, and hands back the finished puzzle. start builds the request, draws a seed when the
 * field is blank, checks the request, then calls generatePuzzle and waits for it to return. While
 * it runs, the keepGoing hook lets pending events through about every 15 ms, so Cancel, Escape and
 * the close button still reach cancel and closeEvent, which only set stopAsked_ (and
 * closeAfterRun_). After the call returns, its status decides whether the dialog closes with a
 * result, shows a message or closes because a close was asked during the run.
 */
#include "generator/random_puzzle_dialog.h"

#include "chrome/fonts.h"
#include "chrome/messages.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "generator/game_grader.h"
#include "records/modal_run.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>

namespace zem {

namespace {

constexpr int kDialogWidth = 360;
constexpr int kDialogHeight = 262;
// Pending events are let through at least this often while the generator works.
constexpr qint64 kPumpMilliseconds = 15;
constexpr int kSquareSizes[] = {5, 10, 15, 20, 25, 30};
QString kOtherSize() { return QCoreApplication::translate("RandomPuzzle", "その他"); }

// One timer for the whole process, started on the first call; callers only subtract its readings
// from lastPump_, so where it starts does not matter.
qint64 nowMilliseconds()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// The size and difficulty of the last puzzle made in this run: the dialog opens on them again,
// so a player who makes one puzzle after another need not choose them each time.
struct LastChoice {
    int width = 15, height = 15, difficulty = gen::kDefaultDifficulty;
};
LastChoice& lastChoice()
{
    static LastChoice choice;
    return choice;
}

// The label sits 3 pixels lower than its field so the texts line up; the buddy makes the label's &
// shortcut move focus to the field. The parent owns the label.
QLabel* captionFor(QWidget* parent, const QString& text, QWidget* buddy, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y + 3);
    label->adjustSize();
    label->setBuddy(buddy);
    return label;
}

} // namespace

RandomPuzzleDialog::RandomPuzzleDialog(QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
    , grade_(gen::gameGradeFunction())
{
    setObjectName(QStringLiteral("RandomPuzzle"));
    setTitle(QCoreApplication::translate("RandomPuzzle", "ランダム問題"));
    setWindowTitle(QCoreApplication::translate("RandomPuzzle", "ランダム問題"));
    setWallpaperShown(true);
    resize(kDialogWidth, kDialogHeight);
    setFont(chrome::uiFont());

    sizeChoice_ = new QComboBox(this);
    sizeChoice_->setObjectName(QStringLiteral("cboSize"));
    // Each item's data is its side; the "other" item carries 0, which sizeChosen and sideChanged
    // read as "no square size".
    for (int s : kSquareSizes)
        sizeChoice_->addItem(QStringLiteral("%1 × %1").arg(s), s);
    sizeChoice_->addItem(kOtherSize(), 0);
    sizeChoice_->setGeometry(110, 36, 110, 24);
    captionFor(this, QCoreApplication::translate("RandomPuzzle", "大きさ(&S)"), sizeChoice_, 20, 36);

    widthBox_ = new QSpinBox(this);
    widthBox_->setObjectName(QStringLiteral("txtX"));
    heightBox_ = new QSpinBox(this);
    heightBox_->setObjectName(QStringLiteral("txtY"));
    for (QSpinBox* box : {widthBox_, heightBox_}) {
        box->setRange(gen::kMinSide, gen::kMaxSide);
        box->setValue(15);
        box->setAlignment(Qt::AlignRight);
        connect(box, &QSpinBox::valueChanged, this, &RandomPuzzleDialog::sideChanged);
    }
    widthBox_->setGeometry(110, 68, 60, 24);
    heightBox_->setGeometry(250, 68, 60, 24);
    captionFor(this, QCoreApplication::translate("RandomPuzzle", "横(&X)"), widthBox_, 20, 68);
    captionFor(this, QCoreApplication::translate("RandomPuzzle", "縦(&Y)"), heightBox_, 190, 68);

    difficultyChoice_ = new QComboBox(this);
    difficultyChoice_->setObjectName(QStringLiteral("cboLevel"));
    for (int d = gen::kEasiestDifficulty; d <= gen::kHardestDifficulty; ++d)
        difficultyChoice_->addItem(QCoreApplication::translate("RandomPuzzle", gen::difficultyName(d).c_str()), d);
    // The items were added in order from kEasiestDifficulty, so the index is the difficulty minus
    // that value.
    difficultyChoice_->setCurrentIndex(lastChoice().difficulty - gen::kEasiestDifficulty);
    difficultyChoice_->setGeometry(110, 100, 110, 24);
    captionFor(this, QCoreApplication::translate("RandomPuzzle", "難易度(&D)"), difficultyChoice_, 20, 100);

    seedBox_ = new QLineEdit(this);
    seedBox_->setObjectName(QStringLiteral("txtSeed"));
    // The field takes more than the 24 characters a seed may have, so a seed of 25 to 64
    // characters is not cut off but reaches checkRequest, which reports it.
    seedBox_->setMaxLength(64);
    seedBox_->setPlaceholderText(QCoreApplication::translate("RandomPuzzle", "空欄なら自動で決めます"));
    seedBox_->setToolTip(QCoreApplication::translate("RandomPuzzle", "同じ大きさ・難易度・シードからは同じ問題ができます"));
    seedBox_->setGeometry(110, 132, 200, 24);
    captionFor(this, QCoreApplication::translate("RandomPuzzle", "シード(&E)"), seedBox_, 20, 132);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prgWork"));
    progress_->setGeometry(20, 170, 320, 16);
    progress_->setTextVisible(false);
    // Idle state: a range of 0 ... 1 at 0 shows an empty bar; start switches to 0 ... 0 (busy) and
    // back.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setGeometry(20, 190, 320, 20);

    cmdOk_ = new chrome::VelButton(QCoreApplication::translate("RandomPuzzle", "作成(&O)"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setGeometry(176, 222, 80, 25);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("RandomPuzzle", "キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(264, 222, 80, 25);
    connect(cmdOk_, &chrome::VelButton::clicked, this, &RandomPuzzleDialog::start);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &RandomPuzzleDialog::cancel);

    // A changed value fires sideChanged through the connection above; the explicit call covers a
    // remembered 15 x 15, where setValue changes nothing and no signal fires.
    widthBox_->setValue(lastChoice().width);
    heightBox_->setValue(lastChoice().height);
    sideChanged();
    // activated fires only on the user's choice, not on sideChanged's setCurrentIndex, so the two
    // handlers cannot call each other in a loop.
    connect(sizeChoice_, &QComboBox::activated, this, &RandomPuzzleDialog::sizeChosen);
    setTabOrder(sizeChoice_, widthBox_);
    setTabOrder(widthBox_, heightBox_);
    setTabOrder(heightBox_, difficultyChoice_);
    setTabOrder(difficultyChoice_, seedBox_);
    setTabOrder(seedBox_, cmdOk_);
    setTabOrder(cmdOk_, cmdCancel_);
    chrome::applySkin(this);
}

// The seed is the field's raw text; start tests it through normaliseSeed before using it.
gen::GenerationRequest RandomPuzzleDialog::request() const
{
    gen::GenerationRequest r;
    r.width = widthBox_->value();
    r.height = heightBox_->value();
    r.difficulty = difficultyChoice_->currentData().toInt();
    r.seed = seedBox_->text().toStdString();
    return r;
}

void RandomPuzzleDialog::sizeChosen(int index)
{
    const int side = sizeChoice_->itemData(index).toInt();
    if (side == 0)
        return;
    // Without the blockers, setting the width first would run sideChanged with unequal sides:
    // going from 15 x 15 to 20 would give 20 x 15 for a moment and switch the list to the "other"
    // item.
    const QSignalBlocker a(widthBox_), b(heightBox_);
    widthBox_->setValue(side);
    heightBox_->setValue(side);
}

void RandomPuzzleDialog::sideChanged()
{
    const int w = widthBox_->value(), h = heightBox_->value();
    // 20 x 20 finds the "20 × 20" item; 20 x 15 gives -1, and so does 35 x 35, which has no item;
    // both select the item whose data is 0.
    const int index = w == h ? sizeChoice_->findData(w) : -1;
    sizeChoice_->setCurrentIndex(index >= 0 ? index : sizeChoice_->findData(0));
}

void RandomPuzzleDialog::setInputsEnabled(bool on)
{
    // cmdCancel_ is left out, so it stays usable while the generator runs.
    for (QWidget* w : std::initializer_list<QWidget*>{sizeChoice_, widthBox_, heightBox_, difficultyChoice_, seedBox_,
                                                      cmdOk_})
        w->setEnabled(on);
}

// The generator asks this often, and processing events on every call would cost too much, so
// events are handled at most once per kPumpMilliseconds. Clicks and key presses handled here are
// what set stopAsked_.
bool RandomPuzzleDialog::keepGoing()
{
    const qint64 now = nowMilliseconds();
    if (now - lastPump_ >= kPumpMilliseconds) {
        lastPump_ = now;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return !stopAsked_;
}

void RandomPuzzleDialog::start()
{
    // Events handled inside keepGoing can reach start again; running_ keeps a second generation
    // from starting inside the first.
    if (running_)
        return;
    gen::GenerationRequest r = request();
    // An empty field, or one of spaces only, gets a fresh drawn seed in place of the typed text.
    const bool drawn = gen::normaliseSeed(r.seed).empty();
    if (drawn)
        r.seed = gen::drawSeed();
    const gen::RequestProblem problem = gen::checkRequest(r);
    if (problem != gen::RequestProblem::None) {
        ShowWarning(QCoreApplication::translate("RandomPuzzle", gen::requestProblemText(problem).c_str()));
        seedBox_->setFocus();
        seedBox_->selectAll();
        return;
    }

    running_ = true;
    stopAsked_ = false;
    setInputsEnabled(false);
    cmdCancel_->setFocus();
    progress_->setRange(0, 0); // busy: how many pictures it takes is not known beforehand
    status_->setText(QCoreApplication::translate("RandomPuzzle", "作成中…"));
    lastPump_ = nowMilliseconds();
    // Repaints the disabled inputs and the status text before the long call, without acting on
    // clicks yet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    gen::GenerationHooks hooks;
    hooks.keepGoing = [this] { return keepGoing(); };
    // The first picture keeps the plain "作成中…" text. From then on the number shown is attempt + 1,
    // so a report of attempt 3 shows picture 4. The allowed count is not used, so the bar stays
    // busy.
    hooks.progress = [this](int attempt, int) {
        if (attempt > 0)
            status_->setText(QCoreApplication::translate("RandomPuzzle", "作成中… %1 枚目の絵を検証しています").arg(attempt + 1));
    };
    // Blocks here until the generator ends with Done, Cancelled or GaveUp; the interface stays
    // alive only through keepGoing.
    gen::GeneratedPuzzle puzzle = gen::generatePuzzle(r, grade_, hooks);

    running_ = false;
    progress_->setRange(0, 1);
    progress_->setValue(puzzle.status == gen::GenerationStatus::Done ? 1 : 0);
    setInputsEnabled(true);
    switch (puzzle.status) {
    case gen::GenerationStatus::Done:
        // Only a finished puzzle updates the remembered size and difficulty.
        lastChoice() = {r.width, r.height, r.difficulty};
        result_ = std::move(puzzle);
        // running_ is already false, so closeEvent lets this close go through.
        close();
        return;
    case gen::GenerationStatus::Cancelled:
        status_->setText(QCoreApplication::translate("RandomPuzzle", "中止しました。"));
        // Set by closeEvent when the window was closed during the run; the close it held back
        // happens now.
        if (closeAfterRun_)
            close();
        return;
    case gen::GenerationStatus::GaveUp:
        status_->clear();
        if (closeAfterRun_) {
            close();
            return;
        }
        ShowWarning(QCoreApplication::translate("RandomPuzzle",
                                                "この条件に合う問題を作れませんでした。\rシード、大きさ、難易度のどれかを変えてください。"));
        return;
    }
}

void RandomPuzzleDialog::cancel()
{
    if (running_) {
        stopAsked_ = true;
        return;
    }
    // When no run is active, Cancel clears any result, so RunRandomPuzzleDialog returns an empty
    // optional.
    result_.reset();
    close();
}

void RandomPuzzleDialog::closeEvent(QCloseEvent* e)
{
    // Closed while working (close button, Alt+F4): the work stops first, then the dialog closes.
    if (running_) {
        stopAsked_ = true;
        closeAfterRun_ = true;
        // Ignoring keeps the window open until generatePuzzle returns; start then sees
        // closeAfterRun_ and closes it.
        e->ignore();
        return;
    }
    SkinnedWindow::closeEvent(e);
}

void RandomPuzzleDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    // While a run is active, Enter falls through to the base handler instead of starting a second
    // run.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !running_) {
        start();
        return;
    }
    SkinnedWindow::keyPressEvent(e);
}

void RandomPuzzleDialog::showEvent(QShowEvent* e)
{
    SkinnedWindow::showEvent(e);
    sizeChoice_->setFocus();
}

std::optional<gen::GeneratedPuzzle> RunRandomPuzzleDialog(QWidget* parent)
{
    // The dialog lives on the stack; its result is read after RunModal returns, and it holds a
    // puzzle only when a run ended with Done.
    RandomPuzzleDialog dialog(parent);
    RunModal(&dialog);
    return dialog.result();
}

} // namespace zem
