/*
 * Runs the modal puzzle-list dialog in two modes over shared state: entries_ holds the rows,
 * position_ the scroll and selection, and mode_ says which list they are. showSets scans the set
 * files. Choosing a valid set reads and validates its file, then switches the same window to
 * puzzle mode through showPuzzles, whose rows are placeholders read only when refresh brings them
 * into view. Choosing a puzzle writes the set file with the new current number, sets chosen_ and
 * starts a 250 ms timer that closes the window. PuzzleListArea draws the rows from its owner's
 * state and turns clicks, drags and double clicks into position_ changes and choose calls, each
 * followed by refresh.
 */
#include "sets/puzzle_list_window.h"

#include "chrome/fonts.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "puzzle/file_error.h"
#include "puzzle/set_file.h"
#include "puzzle/settings.h"
#include "records/records_art.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QCoreApplication>

namespace zem {

namespace {

constexpr int kCloseDelayMs = 250;
constexpr int kDragScrollMs = 150;
constexpr int kListWidth = 420;
constexpr int kMargin = 10;
constexpr int kButtonHeight = 26;

} // namespace

PuzzleListWindow::PuzzleListWindow(QWidget* parent) : chrome::SkinnedWindow(Kind::Dialog, parent)
{
    setObjectName(QStringLiteral("frmList"));
    setWindowTitle(QCoreApplication::translate("PuzzleList", "パズル一覧表示"));
    setWallpaperShown(true);
    setFocusPolicy(Qt::StrongFocus);
    list_ = new PuzzleListArea(this);
    list_->setObjectName(QStringLiteral("picList"));
    cmdUp_ = new chrome::VelButton(QCoreApplication::translate("PuzzleList", "▲ 上へ(&U)"), this);
    cmdDown_ = new chrome::VelButton(QCoreApplication::translate("PuzzleList", "下へ(&D) ▼"), this);
    cmdSelect_ = new chrome::VelButton(QCoreApplication::translate("PuzzleList", "選択(&S)"), this);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("PuzzleList", "キャンセル"), this);
    // Each button moves position_ and then calls refresh, which reads newly visible rows and
    // updates which buttons are enabled.
    connect(cmdUp_, &chrome::VelButton::clicked, this, [this] {
        position_.up();
        refresh();
    });
    connect(cmdDown_, &chrome::VelButton::clicked, this, [this] {
        position_.down();
        refresh();
    });
    connect(cmdSelect_, &chrome::VelButton::clicked, this, &PuzzleListWindow::choose);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &QWidget::close);
    // choose starts this timer, and canChoose and closing() test whether it is active.
    closeTimer_.setSingleShot(true);
    connect(&closeTimer_, &QTimer::timeout, this, &QWidget::close);
    layoutWindow();
}

void PuzzleListWindow::layoutWindow()
{
    const QSize listSize = list_->sizeHint();
    const int captionHeight = QFontMetrics(chrome::uiFont()).height() + 8;
    const int clientW = listSize.width() + 2 * kMargin;
    const int clientH = kMargin + captionHeight + listSize.height() + kMargin + kButtonHeight + kMargin;
    // The frame's size around the client area is not known in advance, so the window is first
    // resized to a guess, then corrected by the difference between the measured and the wanted
    // client size.
    resize(clientW + 40, clientH + 60);
    const QRect c0 = clientRect();
    resize(width() - c0.width() + clientW, height() - c0.height() + clientH);
    const QRect c = clientRect();
    list_->setGeometry(c.x() + kMargin, c.y() + kMargin + captionHeight, listSize.width(), listSize.height());
    const int y = list_->geometry().bottom() + 1 + kMargin;
    // Four buttons share the list width with three 8-pixel gaps: a 420-pixel list gives (420 - 24)
    // / 4 = 99 pixels each.
    const int w = (listSize.width() - 3 * 8) / 4;
    chrome::VelButton* buttons[] = {cmdUp_, cmdDown_, cmdSelect_, cmdCancel_};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(c.x() + kMargin + i * (w + 8), y, w, kButtonHeight);
}

void PuzzleListWindow::showSets(const QString& puzzleFolder)
{
    mode_ = Mode::Sets;
    setTitle(QCoreApplication::translate("PuzzleList", "パズルセットの選択"));
    caption_ = SetListCaption();
    // position_ is rebuilt for the new count before showIndex, so the stored set name is looked up
    // in this list.
    entries_ = ScanPuzzleSets(puzzleFolder);
    position_ = PuzzleListPosition(int(entries_.size()));
    position_.showIndex(SelectedSetIndex(entries_, settings().readText(Setting::PuzzleSetName)));
    refresh();
}

void PuzzleListWindow::showPuzzles(const SetPosition& set)
{
    mode_ = Mode::Puzzles;
    set_ = set;
    setTitle(QCoreApplication::translate("PuzzleList", "パズルの選択"));
    caption_ = PuzzleListCaption();
    // The entries are read as their rows come into view (refresh), so a long set opens at once.
    PuzzleListEntry unread;
    unread.pending = true;
    // The count is clamped to 0 ... MAX_SET_COUNT, so a negative count gives an empty list and a
    // larger one gives MAX_SET_COUNT rows.
    entries_.assign(size_t(std::clamp(set.count, 0, MAX_SET_COUNT)), unread);
    position_ = PuzzleListPosition(int(entries_.size()));
    position_.showNumber(set.currentNumber);
    refresh();
}

bool PuzzleListWindow::canChoose() const
{
    // Nothing can be chosen in an empty list or while the close timer runs; in set mode an invalid
    // set cannot be chosen either, while any puzzle row can.
    if (entries_.empty() || closeTimer_.isActive())
        return false;
    if (mode_ == Mode::Sets)
        return entries_[size_t(position_.selected())].valid;
    return true;
}

void PuzzleListWindow::readVisibleEntries()
{
    if (mode_ != Mode::Puzzles)
        return;
    // Only the kRows rows from top() are read, passed to ReadPuzzleEntry as 1-based numbers; rows
    // no longer pending are kept as they are.
    const int end = std::min(position_.top() + PuzzleListPosition::kRows, int(entries_.size()));
    for (int i = std::max(0, position_.top()); i < end; ++i)
        if (entries_[size_t(i)].pending)
            entries_[size_t(i)] = ReadPuzzleEntry(set_.folderAndBase, i + 1);
}

void PuzzleListWindow::refresh()
{
    readVisibleEntries();
    cmdUp_->setEnabled(position_.canUp());
    cmdDown_->setEnabled(position_.canDown());
    cmdSelect_->setEnabled(canChoose());
    update();
    list_->update();
}

void PuzzleListWindow::choose()
{
    if (!canChoose())
        return;
    const int index = position_.selected();
    if (mode_ == Mode::Sets) {
        const PuzzleListEntry& e = entries_[size_t(index)];
        // The name is stored before the file is read, so it stays remembered even when the file
        // fails and an error is reported.
        settings().writeText(Setting::PuzzleSetName, e.title);
        PuzzleSetFile file;
        FileError error = ReadSetFile(e.setFilePath, file);
        if (!error.failed())
            error = ValidateSetFile(file);
        if (error.failed()) {
            FileErrorReport(error);
            return;
        }
        SetPosition s;
        s.inSet = true;
        s.setFilePath = e.setFilePath;
        // folderAndBase is the set file's path without its last 7 characters, the form
        // ReadPuzzleEntry receives later.
        s.folderAndBase = e.setFilePath.left(e.setFilePath.size() - 7);
        s.header = file.header;
        s.baseName = file.baseName;
        s.currentNumber = file.currentNumber;
        s.count = file.count;
        // The window stays open in puzzle mode for this set; chosen_ stays false until a puzzle is
        // picked.
        showPuzzles(s);
        return;
    }
    const int number = index + 1;
    PuzzleSetFile file;
    file.header = set_.header;
    file.baseName = set_.baseName;
    file.currentNumber = number;
    file.count = set_.count;
    // Only the current number changes; header, base name and count are written back as held in
    // set_.
    const FileError error = WriteSetFileData(set_.setFilePath, file);
    if (error.failed())
        FileErrorReport(error); // the puzzle still opens
    set_.currentNumber = number;
    chosen_ = true;
    refresh();
    // From here until the timer fires, canChoose and the wheel refuse input; the timer's timeout
    // then closes the window.
    closeTimer_.start(kCloseDelayMs);
}

bool PuzzleListWindow::exec()
{
    // The modal scope lasts for the whole of exec and ends when it returns.
    chrome::ModalDialogScope modal;
    setWindowModality(Qt::ApplicationModal);
    chrome::CentreDialog(this);
    QEventLoop loop;
    connect(this, &PuzzleListWindow::finished, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    setFocus();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    // chosen_ becomes true only through choose in puzzle mode, so Cancel, Escape or the close
    // button return false.
    return chosen_;
}

void PuzzleListWindow::keyPressEvent(QKeyEvent* e)
{
    // Left and Right act as Up and Down. Enter and Escape return before the refresh, since choose
    // and close do their own work. Alt+F4 closes; any other F4 press falls through to the base
    // class.
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: position_.up(); break;
    case Qt::Key_Right:
    case Qt::Key_Down: position_.down(); break;
    case Qt::Key_PageUp: position_.pageUp(); break;
    case Qt::Key_PageDown: position_.pageDown(); break;
    case Qt::Key_Home: position_.home(); break;
    case Qt::Key_End: position_.end(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: choose(); return;
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F4:
        if (e->modifiers() & Qt::AltModifier) {
            close();
            return;
        }
        [[fallthrough]];
    default: chrome::SkinnedWindow::keyPressEvent(e); return;
    }
    // Reached only after one of the navigation keys moved position_.
    refresh();
}

void PuzzleListWindow::wheelEvent(QWheelEvent* e) { wheelTurned(e); }

void PuzzleListWindow::wheelTurned(QWheelEvent* e)
{
    e->accept();
    if (closing())
        return;
    // A notch is 120; wheels that report smaller steps make a notch once their steps add up.
    wheelRest_ += e->angleDelta().y();
    bool moved = false;
    // Three reports of 40 move one entry up, and a single 240 moves two; a remainder below 120
    // carries over to the next event.
    for (; wheelRest_ >= 120; wheelRest_ -= 120, moved = true)
        position_.up();
    for (; wheelRest_ <= -120; wheelRest_ += 120, moved = true)
        position_.down();
    if (moved)
        refresh();
}

void PuzzleListWindow::closeButtonPressed() { close(); }

void PuzzleListWindow::paintClient(QPainter& p, const QRect& area)
{
    chrome::SkinnedWindow::paintClient(p, area);
    // The caption line above the list.
    p.setFont(chrome::uiFont());
    p.setPen(Qt::black);
    const QRect listRect = list_->geometry();
    // The caption fills the band between the top margin and the list's top edge.
    p.drawText(QRect(listRect.left(), area.top() + kMargin, listRect.width(), listRect.top() - area.top() - kMargin),
               Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

void PuzzleListWindow::closeEvent(QCloseEvent* e)
{
    // Every close, whether from Cancel, Escape, Alt+F4, the close button or the timer, arrives
    // here and emits finished, which quits exec's loop.
    e->accept();
    emit finished();
}

// ----------------------------------------------------------------------------------------

PuzzleListArea::PuzzleListArea(PuzzleListWindow* owner) : QWidget(owner), owner_(owner)
{
    setFont(chrome::uiFont());
    RecordsArt::instance(); // the player icons, read once
    dragTimer_.setInterval(kDragScrollMs);
    // While the button is held above or below the rows, each 150 ms tick scrolls in
    // dragDirection_; inside the rows the direction is 0 and ticks do nothing.
    connect(&dragTimer_, &QTimer::timeout, this, [this] {
        if (dragDirection_ == 0)
            return;
        owner_->position_.dragScroll(dragDirection_);
        owner_->refresh();
    });
}

int PuzzleListArea::rowHeight() const
{
    // Row height follows the font: a kanji's bounding height plus 6 pixels.
    return QFontMetrics(font()).boundingRect(QStringLiteral("重")).height() + 6;
}

QSize PuzzleListArea::sizeHint() const
{
    // kRows rows plus a 2-pixel border at the top and the bottom.
    return {kListWidth, PuzzleListPosition::kRows * rowHeight() + 4};
}

int PuzzleListArea::rowAt(int y) const
{
    // Rows start at y = 2; above that the result is -1, and positions below the last row clamp to
    // kRows (with rows of 20, y = 205 and y = 500 both give 10).
    if (y < 2)
        return -1;
    const int r = (y - 2) / rowHeight();
    return std::min(r, PuzzleListPosition::kRows);
}

void PuzzleListArea::paintEvent(QPaintEvent*)
{
    const chrome::Skin& skin = chrome::Skin::instance();
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(skin.darkForeground());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const bool puzzles = owner_->mode_ == PuzzleListWindow::Mode::Puzzles;
    const PuzzleListPosition& pos = owner_->position_;
    const auto& entries = owner_->entries_;
    const int rh = rowHeight();
    const QFontMetrics fm(font());
    // Puzzle mode reserves a number column three digits wide and 65 pixels on the right for the
    // player places; set mode uses neither.
    const int numberWidth = puzzles ? fm.horizontalAdvance(QStringLiteral("000")) + 10 : 0;
    const int placesWidth = puzzles ? 65 : 0;
    for (int r = 0; r < PuzzleListPosition::kRows; ++r) {
        const int index = pos.top() + r;
        // Rows past the end of the list stay white.
        if (index >= int(entries.size()))
            break;
        const PuzzleListEntry& e = entries[size_t(index)];
        const QRect rowRect(2, 2 + r * rh, width() - 4, rh);
        const bool selected = r == pos.row();
        // The selection bar stops short of the places column.
        if (selected)
            p.fillRect(rowRect.adjusted(0, 0, -placesWidth, 0), skin.foreground());
        QRect textRect = rowRect.adjusted(6, 0, -placesWidth - 4, 0);
        QString number;
        // The puzzle's size and level, right-aligned before the player places; the title gets
        // what is left.
        const QString facts = puzzles ? PuzzleEntryFacts(e) : QString();
        QRect factsRect;
        if (puzzles) {
            number = QString::number(index + 1);
            textRect.setLeft(textRect.left() + numberWidth);
            if (!facts.isEmpty()) {
                const int factsWidth = fm.horizontalAdvance(facts) + 8;
                // The facts are right-aligned at the end of the text area and the title gets the
                // rest, so the title is elided before the facts are cut.
                factsRect = QRect(textRect.right() - factsWidth + 1, textRect.top(), factsWidth, rh);
                textRect.setRight(factsRect.left() - 1);
            }
        }
        const QString title = fm.elidedText(e.shownTitle, Qt::ElideRight, textRect.width());
        const QRect numberRect(rowRect.left() + 6, rowRect.top(), numberWidth - 6, rh);
        auto drawTexts = [&](QPoint shift, const QColor& colour) {
            p.setPen(colour);
            if (puzzles)
                p.drawText(numberRect.translated(shift), Qt::AlignRight | Qt::AlignVCenter, number);
            p.drawText(textRect.translated(shift), Qt::AlignLeft | Qt::AlignVCenter, title);
            if (!facts.isEmpty())
                p.drawText(factsRect.translated(shift), Qt::AlignRight | Qt::AlignVCenter, facts);
        };
        // Selected rows draw their text twice: a background-coloured copy 1 pixel down and right,
        // then the normal text; invalid entries are grey.
        if (selected)
            drawTexts(QPoint(1, 1), skin.background());
        drawTexts(QPoint(0, 0), e.valid ? Qt::black : QColor(128, 128, 128));
        if (puzzles) // the four player places: icons of the players who solved it, else empty squares
            DrawSolvedPlayers(p, QRect(0, rowRect.top(), width(), rh), e.solvedByMask, skin.background());
    }
}

QString PuzzleListArea::tooltipAt(int y) const
{
    const int r = rowAt(y);
    const int index = owner_->position_.top() + r;
    // r is -1 above the rows and kRows below them; both of these, and rows past the end of the
    // list, give no tooltip.
    if (r < 0 || r >= PuzzleListPosition::kRows || index >= int(owner_->entries_.size()))
        return {};
    const PuzzleListEntry& e = owner_->entries_[size_t(index)];
    return owner_->mode_ == PuzzleListWindow::Mode::Puzzles ? PuzzleEntryTooltip(e) : e.shownTitle;
}

bool PuzzleListArea::event(QEvent* e)
{
    // An empty text hides any tooltip already shown; the ToolTip event is consumed either way.
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString text = tooltipAt(help->pos().y());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(e);
}

void PuzzleListArea::pointerAt(int y)
{
    const int r = rowAt(y);
    // Above the rows the drag scrolls up, and at or below the last row it scrolls down. Inside a
    // row it stops and selects that row, refreshing only when selectRow reports a change.
    if (r < 0 || y < 0) {
        dragDirection_ = -1;
    } else if (r >= PuzzleListPosition::kRows || y >= height()) {
        dragDirection_ = 1;
    } else {
        dragDirection_ = 0;
        if (owner_->position_.selectRow(r))
            owner_->refresh();
    }
}

void PuzzleListArea::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Set by the first left press and never cleared, so a double click chooses only once a press
    // has landed in this list.
    pressStarted_ = true;
    pointerAt(e->position().toPoint().y());
    // The timer runs from the press, so holding above or below the rows keeps scrolling without
    // any movement.
    dragTimer_.start();
}

void PuzzleListArea::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton)
        pointerAt(e->position().toPoint().y());
}

void PuzzleListArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    dragTimer_.stop();
    // Release ends drag scrolling; the selection stays where it was.
    dragDirection_ = 0;
}

void PuzzleListArea::wheelEvent(QWheelEvent* e) { owner_->wheelTurned(e); }

void PuzzleListArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !pressStarted_)
        return;
    const int r = rowAt(e->position().toPoint().y());
    // Only a double click on a row holding an entry chooses, and choose still checks canChoose.
    if (r >= 0 && r < PuzzleListPosition::kRows && owner_->position_.top() + r < int(owner_->entries_.size()))
        owner_->choose();
}

} // namespace zem
