/*
 * Drives the mascot's window from MascotLogic. The timer calls tick, which takes the state and
 * frame from the logic, cuts that frame from the animation or cheering picture, applies any hop,
 * and shows it inside an outline read from the data folder. The play window reaches the mascot
 * through the PlayServices calls. Placement keeps the window beside the play window, clear of its
 * parts and of the other companions, until the player drags it; after that its position is kept.
 */
#include "mascot/mascot.h"

#include "puzzle/file_io.h"

#include "chrome/picture_file.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/window_shape.h"
#include "companions/companion_places.h"
#include "companions/companions.h"
#include "play/menu_table.h"
#include "play/play_window.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>

namespace zem {

namespace {

// Milliseconds since the first call, when the clock starts; the logic only compares these times
// with each other.
int64_t nowMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

// ---- The shaped window ------------------------------------------------------------------

MascotWindow::MascotWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , owner_(owner)
{
    setObjectName(QStringLiteral("fMove"));
    setWindowTitle(QCoreApplication::translate("Mascot", "ミニキャラ"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void MascotWindow::showFrame(const QImage& picture, const QRect& source, const QRegion& outline)
{
    frame_ = picture.copy(source);
    if (size() != source.size())
        resize(source.size());
    // An empty outline, such as a missing or damaged file gives, falls back to the whole rectangle
    // so the frame still shows.
    chrome::setOwnShape(this, outline.isEmpty() ? QRegion(rect()) : outline);
    update();
}

void MascotWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, frame_);
}

// Presses, releases, double clicks and focus all hand activation back to the play window, so keys
// keep going there.
void MascotWindow::giveFocusBack()
{
    if (owner_)
        owner_->activateWindow();
}

void MascotWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        // Pressed at screen (500, 300) on a window at (480, 250), the offset is (20, 50), and each
        // move keeps the cursor at that point of the window.
        dragOffset_ = e->globalPosition().toPoint() - pos();
        emit pressed();
    }
    giveFocusBack();
}

void MascotWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (dragging_) {
        move(e->globalPosition().toPoint() - dragOffset_);
        emit dragged();
    }
}

void MascotWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        dragging_ = false;
    giveFocusBack();
}

void MascotWindow::mouseDoubleClickEvent(QMouseEvent*) { giveFocusBack(); }
void MascotWindow::focusInEvent(QFocusEvent*) { giveFocusBack(); }

// ---- The mascot -------------------------------------------------------------------------

Mascot::Mascot(PlayWindow& window) : play_(window)
{
    connect(&timer_, &QTimer::timeout, this, &Mascot::tick);
}

// The window's parent is the play window, yet it is deleted with the mascot; the QPointer is null
// if the window was destroyed already, and deleting null does nothing.
Mascot::~Mascot() { delete window_.data(); }

QRegion Mascot::outline(const QString& name)
{
    // Each outline file is read when a frame first needs it, and kept (also when it is bad).
    if (const auto it = outlines_.constFind(name); it != outlines_.constEnd())
        return *it;
    QRegion region;
    QByteArray bytes;
    QVector<QRect> rects;
    const QString path = chrome::dataFolder() + QStringLiteral("/resource/Region/") + name;
    // A failed read or parse leaves the region empty, which showFrame treats as the whole frame.
    if (!ReadWholeFile(path, kMaxMascotOutlineBytes, bytes).failed() && parseMascotOutline(bytes, &rects))
        for (const QRect& r : rects)
            region += r;
    outlines_.insert(name, region);
    return region;
}

void Mascot::open()
{
    if (!window_) {
        const QString folder = chrome::dataFolder() + QStringLiteral("/resource/");
        if (animation_.isNull())
            animation_ = chrome::readPictureFile(folder + QStringLiteral("Mascot.bmp")).convertToFormat(QImage::Format_RGB32);
        window_ = new MascotWindow(&play_);
        connect(window_, &MascotWindow::pressed, this, &Mascot::mascotActivity);
        connect(window_, &MascotWindow::dragged, this, [this] { movedByPlayer_ = true; });
    }
    if (window_->isVisible()) {
        // The play window changed size or place: a mascot the player did not move follows it.
        if (!movedByPlayer_ && play_.frameGeometry() != placedFor_)
            place();
        return;
    }
    // The idle size is used for placing; each tick then resizes the window to its frame.
    const QSize size = mascotFrameSize(MascotState::Idle);
    window_->resize(size);
    if (!movedByPlayer_)
        place();
    else
        chrome::PlaceInWorkArea(window_, window_->x(), window_->y(), size.width(), size.height());
    // The logic restarts from now and from the current view before the first tick, so that frame
    // matches the current state.
    logic_.open(nowMs(), puzzle().finishedView);
    lastOutline_.clear();
    tick(); // the first frame at once
    chrome::ShowNormalSatellite(window_);
    timer_.start(logic_.intervalMs());
}

void Mascot::place()
{
    const QRect frame = play_.frameGeometry();
    // The room starts kMascotHopRoom pixels above the window so the hops stay inside it: a play
    // frame ending at x 799 with top 200 gives a window at (699, 99) and a room wanted at (699,
    // 89).
    const QPoint wanted = mascotPlace(frame) - QPoint(0, kMascotHopRoom);
    const QPoint room = companions::placeCompanion(kMascotRoom, wanted, playWindowPartsOnScreen(play_), chrome::workArea(),
                                                   companionAreas_ ? companionAreas_() : std::vector<QRect>());
    window_->move(room + QPoint(0, kMascotHopRoom));
    // Kept so that open and companionsPlaced can tell whether the mascot must be placed again.
    placedFor_ = frame;
    placedRoom_ = QRect(room, kMascotRoom);
}

void Mascot::companionsPlaced()
{
    if (!mascotOpen() || movedByPlayer_)
        return;
    // Placed again only when the play window moved since the last placing or another companion now
    // overlaps the room.
    bool clear = play_.frameGeometry() == placedFor_;
    if (companionAreas_)
        for (const QRect& r : companionAreas_())
            clear = clear && !r.intersects(placedRoom_);
    if (!clear)
        place();
}

void Mascot::close()
{
    timer_.stop();
    if (window_)
        window_->hide();
}

void Mascot::tick()
{
    if (!window_)
        return;
    const MascotLogic::Tick t = logic_.tick(window_->dragging(), puzzle().finishedView);
    if (t.state == MascotState::Cheering && cheering_.isNull()) // read at the first cheer
        cheering_ = chrome::readPictureFile(chrome::dataFolder() + QStringLiteral("/resource/MascotCheer.bmp"))
                        .convertToFormat(QImage::Format_RGB32);
    const QImage& picture = t.state == MascotState::Cheering ? cheering_ : animation_;
    // The hops of one cheering cycle add up to zero, so the window ends where it began.
    if (t.moveY != 0)
        window_->move(window_->x(), window_->y() + t.moveY);
    window_->showFrame(picture, mascotFrameRect(t.state, t.frame), outline(t.outline));
    if (timer_.interval() != t.intervalMs)
        timer_.setInterval(t.intervalMs);
}

void Mascot::mascotActivity() { logic_.activity(nowMs(), puzzle().finishedView); }
void Mascot::mascotIdle() { logic_.returnedToMainMenu(); }
void Mascot::mascotIdleCheck() { logic_.idleCheck(nowMs()); }
void Mascot::mascotMinute() { logic_.minute(); }
void Mascot::mascotCompleted() { logic_.completed(); }
bool Mascot::mascotOpen() const { return window_ && window_->isVisible(); }

void Mascot::raiseCompanions()
{
    if (mascotOpen())
        window_->raise();
}

void Mascot::showMascot(bool show)
{
    // Shown while its setting is on and the play window is shown and not rolled up.
    if (show && program().flags.mascot && play_.isVisible() && !play_.pblnMacMode() && !play_.isMinimized())
        open();
    else
        close();
}

bool Mascot::companionCommand(int index)
{
    if (index != Cmd::Mascot)
        return false;
    ProgramSettings& flags = program().flags;
    // The setting becomes the opposite of whether the mascot shows now, and is stored before it is
    // applied.
    flags.mascot = !mascotOpen();
    settings().writeTruth(Setting::MenuMiniMove, flags.mascot);
    showMascot(flags.mascot);
    play_.SetMenuEnabled();
    play_.activateWindow();
    return true;
}

} // namespace zem
