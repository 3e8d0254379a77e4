/*
 * Runs the animated main menu: it composes the title or a demo picture with two figures and four
 * buttons from a sprite sheet into a 480 x 360 frame and copies it to the window's buffer. Three
 * timers drive it. The animation timer advances the idle counter, the idle timer plays a sound,
 * shows a tip and wipes in the next demo picture, and the single-shot action timer delays a
 * clicked button. Pictures are read lazily and dropped by leave(). Every Host callback is checked
 * before it is called, so any of them may be left empty.
 */
#include "menu/animated_menu_screen.h"

#include "language/language.h"
#include "chrome/picture_file.h"
#include "menu/menu_art.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QThread>

namespace zem {

namespace {

// Captions for the rectangles drawn when the sprite sheet could not be read; any button other than
// the three named ones gets the last caption.
const char* fallbackCaption(MainMenuScreen::Button b)
{
    switch (b) {
    case MainMenuScreen::Play: return QT_TRANSLATE_NOOP("MainMenu", "とりあえず遊ぶ");
    case MainMenuScreen::Draw: return QT_TRANSLATE_NOOP("MainMenu", "お絵描き入力");
    case MainMenuScreen::Random: return QT_TRANSLATE_NOOP("MainMenu", "ランダム問題");
    default: return QT_TRANSLATE_NOOP("MainMenu", "終了");
    }
}

} // namespace

AnimatedMenuScreen::AnimatedMenuScreen(const QString& dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder)
{
    animationTimer_.setInterval(kMenuAnimationMs);
    connect(&animationTimer_, &QTimer::timeout, this, &AnimatedMenuScreen::animationTick);
    idleTimer_.setInterval(kIdleIntervalMs);
    connect(&idleTimer_, &QTimer::timeout, this, &AnimatedMenuScreen::idleTick);
    actionTimer_.setSingleShot(true);
    // The pending button is cleared before the repaint so that the normal look is painted before
    // onButton can switch the screen away.
    connect(&actionTimer_, &QTimer::timeout, this, [this] {
        const Button b = acting_;
        acting_ = None;
        pressed_ = None;
        if (host_.repaint)
            host_.repaint();
        act(b);
    });
    // Allocated once and reused by every paint; RGB32 because the title and demo pictures are
    // converted to the same format.
    frame_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
}

MainMenuScreen::Button AnimatedMenuScreen::buttonAt(QPoint pos)
{
    // Exit reaches buttonHitArea through its default case; the first area containing the point
    // wins.
    for (Button b : {Play, Draw, Exit, Random})
        if (menuart::buttonHitArea(b).contains(pos))
            return b;
    return None;
}

void AnimatedMenuScreen::loadPictures()
{
    // A missing title file gives a plain filled picture, so base_ and the background are never
    // left null after this.
    if (title_.isNull()) {
        title_ = chrome::readPictureFile(LocalisedFile(menuart::titlePicturePath(dataFolder_)));
        if (title_.isNull()) {
            title_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
            title_.fill(QColor(250, 246, 236));
        }
        title_ = title_.convertToFormat(QImage::Format_RGB32);
    }
    if (sheet_.isNull()) {
        // If the sheet cannot be read it stays null, and paint draws plain rectangles with
        // captions instead of sprites.
        sheet_ = chrome::readPictureFile(LocalisedFile(menuart::spriteSheetPath(dataFolder_)));
        if (!sheet_.isNull())
            sheet_ = sheet_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

bool AnimatedMenuScreen::showsFirstFrame() const
{
    // Both animations must be at their first idle look: counter 0 gives 0 % 14 = 0 and 0 % 11 = 0,
    // so it matches, but counter 3 gives a button look of 1 (3 % 11 = 3), so it does not.
    return !demo_.running() && hovered_ == None && pressed_ == None && acting_ == None &&
           figurePoseFor(counter_) == menuart::Idle0 && buttonLookFor(counter_) == menuart::Idle0;
}

void AnimatedMenuScreen::loadRest()
{
    if (title_.isNull())
        loadPictures();
    if (base_.isNull())
        base_ = title_;
    // Once the title is read, paint no longer takes the first-frame branch, so the first-frame
    // picture is released.
    firstFrame_ = QImage();
}

void AnimatedMenuScreen::enter()
{
    // The title and the sheet are read when first painted, or after the composed first frame.
    demo_.stop();
    // base_ may be null here; loadRest fills it from the title on the next paint. The idle
    // interval is reset because demo pictures may have changed it.
    base_ = title_;
    hovered_ = pressed_ = acting_ = None;
    actionTimer_.stop();
    shown_ = true;
    idleTimer_.setInterval(kIdleIntervalMs);
    idleTimer_.start();
    animationTimer_.start();
}

void AnimatedMenuScreen::leave()
{
    shown_ = false;
    demo_.stop();
    animationTimer_.stop();
    idleTimer_.stop();
    actionTimer_.stop();
    hovered_ = pressed_ = acting_ = None;
    // The pictures are dropped while a puzzle is played.
    title_ = QImage();
    // The next paint reads them again, through the first-frame picture when showsFirstFrame holds.
    sheet_ = QImage();
    base_ = QImage();
    firstFrame_ = QImage();
}

void AnimatedMenuScreen::paint(QImage& target)
{
    if (title_.isNull() && showsFirstFrame()) {
        // Before the title and the sheet have been read, the first frame comes from its own
        // picture; they follow once the window has shown it (firstFrameShown) or when another
        // frame is asked for.
        if (firstFrame_.isNull())
            firstFrame_ = chrome::readPictureFile(LocalisedFile(menuart::firstFramePath(dataFolder_)));
        // A first-frame picture that is missing or of another size falls through to the full
        // composition below.
        if (firstFrame_.size() == QSize(kWidth, kHeight)) {
            QPainter(&target).drawImage(0, 0, firstFrame_);
            return;
        }
    }
    loadRest();
    QPainter p(&frame_);
    p.drawImage(0, 0, base_);
    // During the demo only the demo picture is shown, with no figures or buttons.
    if (!demo_.running()) {
        const int idlePose = figurePoseFor(counter_);
        const int idleLook = buttonLookFor(counter_);
        for (int figure = 0; figure < 2; ++figure) {
            int pose = idlePose;
            const Button side = figure == 0 ? Play : Draw;
            const bool middle = pressed_ == Exit || pressed_ == Random;
            // A press on Exit or Random shows both figures pressed. The pressed pose holds while
            // the pointer stays on the pressed button or its action is waiting. Pressing Exit and
            // then moving off it shows the idle or hover pose again.
            if (pressed_ != None && (pressed_ == side || middle) && (hovered_ == pressed_ || acting_ != None))
                pose = menuart::Pressed;
            else if (hovered_ == side)
                pose = menuart::Hover;
            else if (hovered_ == Exit || hovered_ == Random)
                pose = idlePose == 0 ? menuart::Hover : idlePose; // the figures keep moving, looking up
            if (!sheet_.isNull())
                p.drawImage(menuart::figurePlace(figure).topLeft(), sheet_, menuart::figureSprite(figure, pose));
        }
        // All buttons share one idle look; only the hovered or pressed button differs.
        for (Button b : {Play, Draw, Exit, Random}) {
            int look = idleLook;
            if (b == pressed_ && (hovered_ == b || acting_ == b))
                look = menuart::Pressed;
            else if (b == hovered_)
                look = menuart::Hover;
            const QRect place = menuart::buttonPlace(b);
            if (!sheet_.isNull()) {
                p.drawImage(place.topLeft(), sheet_, menuart::buttonSprite(b, look));
            } else {
                // Without the sheet, pressed and idle share the darker fill; only hover changes
                // the colour.
                p.fillRect(place.adjusted(2, 2, -2, -2), look == menuart::Hover ? QColor(255, 220, 150) : QColor(240, 200, 120));
                p.setPen(Qt::black);
                p.drawText(place, Qt::AlignCenter, QCoreApplication::translate("MainMenu", fallbackCaption(b)));
            }
        }
    }
    p.end();
    QPainter out(&target);
    out.drawImage(0, 0, frame_);
}

bool AnimatedMenuScreen::pointerMoved(QPoint pos)
{
    const Button b = buttonAt(pos);
    if (b == hovered_)
        return false;
    hovered_ = b; // painted once per entry; leaving repaints the normal look
    // hovered_ is still updated during the demo, so the right look appears once the title returns,
    // but nothing is repainted over the demo picture.
    return !demo_.running();
}

bool AnimatedMenuScreen::pointerPressed(QPoint pos, bool left)
{
    if (acting_ != None)
        return false;
    // start() restarts a running timer, so every press pushes the next idle tick a full interval
    // away.
    if (shown_)
        idleTimer_.start();
    if (demo_.running()) {
        // Any press during the demo ends it and brings the title back.
        leaveDemo();
        return false;
    }
    if (!left)
        return false;
    pressed_ = buttonAt(pos);
    // Setting hover too lets the pressed look show even when no move event came before the press.
    hovered_ = pressed_;
    return pressed_ != None;
}

bool AnimatedMenuScreen::pointerReleased(QPoint pos, bool left)
{
    if (!left || acting_ != None)
        return false;
    const Button was = pressed_;
    if (was == None)
        return false;
    // Releasing off the pressed button cancels it and hovers whatever now lies under the pointer.
    if (buttonAt(pos) != was) {
        pressed_ = None;
        hovered_ = buttonAt(pos);
        return true;
    }
    // The pressed look stays while the button waits before acting.
    const bool wait = was == Play || (was == Draw && !(host_.timersBusy && host_.timersBusy()));
    // A delay of 0 makes Play and Draw act at once, like the other buttons.
    if (wait && actionDelayMs_ > 0) {
        acting_ = was;
        actionTimer_.start(actionDelayMs_);
        return true;
    }
    pressed_ = None;
    // The repaint happens here, before act, because onButton may leave the menu. Returning false
    // then avoids a second repaint.
    if (host_.repaint)
        host_.repaint();
    act(was);
    return false;
}

void AnimatedMenuScreen::act(Button b)
{
    const bool busy = host_.timersBusy && host_.timersBusy();
    // Play and Random pass through even while the play clock or open timer runs.
    if ((b == Draw || b == Exit) && busy)
        return;
    if (onButton)
        onButton(b);
}

bool AnimatedMenuScreen::pointerLeft()
{
    if (hovered_ == None)
        return false;
    hovered_ = None;
    return !demo_.running();
}

void AnimatedMenuScreen::animationTick()
{
    if (!shown_ || demo_.running() || acting_ != None)
        return;
    if (host_.puzzlePlaying && host_.puzzlePlaying())
        return;
    if (host_.windowActive && !host_.windowActive())
        return;
    // The figures pause while Play or Draw is hovered but keep moving while a middle button is.
    if (hovered_ == Play || hovered_ == Draw)
        return;
    if (host_.mascotIdleCheck)
        host_.mascotIdleCheck();
    // The mascot check runs on every counted tick, before the counter moves on.
    counter_ = nextMenuCounter(counter_);
    if (host_.repaint)
        host_.repaint();
}

void AnimatedMenuScreen::idleTick()
{
    if (!shown_ || (host_.puzzlePlaying && host_.puzzlePlaying()))
        return;
    if (host_.windowActive && !host_.windowActive())
        return;
    // 1. A new background sound for the idle screen.
    if (!(host_.rolledUp && host_.rolledUp()))
        PhaseSound(3);
    ForgetSoundPhase();
    // 2. A tip.
    if (host_.showTip)
        host_.showTip(menuTip(RandomBelow(kTipCount), APPLICATION_TITLE));
    // 3. The next demo picture, wiped in.
    loadRest();
    const int number = demo_.advance();
    QImage picture(LocalisedFile(menuart::demoPicturePath(dataFolder_, number)));
    if (picture.isNull()) {
        picture = title_.isNull() ? QImage(kWidth, kHeight, QImage::Format_RGB32) : title_;
        if (title_.isNull())
            picture.fill(Qt::white);
    }
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // Set before the wipe, so any paint after it shows the demo picture even when no wipe could
    // run.
    base_ = picture;
    runWipe(picture, fixedWipe_ >= 0 ? fixedWipe_ : RandomBelow(kWipeCount));
    // An interval of 0 leaves the timer as it was: after picture 3 the 15000 ms interval stays
    // until another picture sets one or enter() resets it.
    if (const int interval = demo_.intervalAfter())
        idleTimer_.setInterval(interval);
    idleTimer_.start();
    if (host_.repaint)
        host_.repaint();
}

void AnimatedMenuScreen::runWipe(const QImage& picture, int kind)
{
    QImage* surface = host_.surface ? host_.surface() : nullptr;
    // With no surface there is no wipe, and the repaint in idleTick shows the picture at once.
    if (!surface || surface->isNull())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int steps = wipeSteps(kind, picture.width(), picture.height());
    // The loop blocks the event loop for all steps: each step is presented synchronously, then the
    // thread sleeps, with a wait cursor shown meanwhile.
    for (int step = 1; step <= steps; ++step) {
        drawWipeStep(*surface, picture, kind, step);
        if (host_.present)
            host_.present();
        if (wipePauseMs_ > 0)
            QThread::msleep(static_cast<unsigned long>(wipePauseMs_));
    }
    QApplication::restoreOverrideCursor();
}

void AnimatedMenuScreen::leaveDemo()
{
    demo_.stop();
    // Cleared first so loadPictures reads the title again; the sheet is read only if it was
    // dropped.
    title_ = QImage();
    loadPictures();
    base_ = title_;
    if (host_.returnToMainMenu)
        host_.returnToMainMenu();
    else
        enter();
}

} // namespace zem
