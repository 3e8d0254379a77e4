/*
 * Drives the start-up and version window. The constructor loads the splash picture, or fills it
 * with the skin's foreground colour when it is not 320 x 240, and keeps a working copy in screen_
 * for the effect functions to draw into step by step. playEffect runs one effect's loop
 * synchronously, repainting and calling the replaceable pause_ after each step. While running_ is
 * set, paintEvent shows screen_ instead of the still picture with its version text. In the version
 * role, activation schedules a random effect, keys pick effects and other keys or a click close
 * the window; closeEvent emits closed, which ends ShowVersionWindow's event loop.
 */
#include "screens/splash_window.h"

#include "language/language.h"
#include "chrome/fonts.h"
#include "chrome/picture_file.h"
#include "chrome/skin.h"
#include "puzzle/startup.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace zem::screens {

// Missing parts count as "0" and the minor part is read as a number, so "2.5.1" gives "Ver. 2.05"
// and "3" gives "Ver. 3.00"; a non-numeric minor part reads as 0.
QString SplashVersionText(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    const QString major = parts.value(0, QStringLiteral("0"));
    const int minor = parts.value(1, QStringLiteral("0")).toInt();
    return QStringLiteral("Ver. ") + major + QLatin1Char('.') + QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
}

SplashWindow::SplashWindow(Role role, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), role_(role), modal_(std::make_unique<chrome::ModalDialogScope>())
{
    // ShowVersionWindow keeps the window as a local object, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QApplication::applicationName());
    setFixedSize(kSplashWidth, kSplashHeight);
    picture_ = chrome::readPictureFile(LocalisedFile(chrome::dataFolder() + QStringLiteral("/resource/Splash.bmp"))).convertToFormat(QImage::Format_RGB32);
    // A missing or wrongly sized picture is replaced by a 320 x 240 plain fill, so the effects
    // always work on a picture of the window's size.
    if (picture_.size() != QSize(kSplashWidth, kSplashHeight)) {
        picture_ = QImage(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
        picture_.fill(chrome::Skin::instance().foreground());
    }
    screen_ = picture_.copy();
    // The default pause blocks the GUI thread; frames still appear because showFrame repaints
    // synchronously before calling it.
    pause_ = [](int ms) { QThread::msleep(ms); };
    chrome::CentreDialog(this);
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::paintPicture(QImage& target) const
{
    QPainter p(&target);
    p.drawImage(0, 0, picture_);
    // The largest bold size from 15 down at which "#" stays within 15 pixels.
    p.setFont(chrome::titleFont());
    p.setPen(Qt::white);
    const QString text = SplashVersionText(QApplication::applicationVersion());
    p.drawText(QRect(0, 5, kSplashWidth - 12, kSplashHeight - 5), Qt::AlignRight | Qt::AlignTop, text);
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // During an effect the window shows only the working frame, without the version text.
    if (running_) {
        p.drawImage(0, 0, screen_);
        return;
    }
    // Otherwise the picture and version text are composed afresh on each paint.
    QImage still(kSplashWidth, kSplashHeight, QImage::Format_RGB32);
    paintPicture(still);
    p.drawImage(0, 0, still);
}

void SplashWindow::showFrame(int pauseMs)
{
    // repaint, not update, so the frame is drawn before the pause blocks the thread.
    repaint();
    pause_(pauseMs);
}

void SplashWindow::playEffect(SplashEffect effect, int strength)
{
    if (running_)
        return;
    // Set before the steps so that nested calls return at once and paintEvent draws screen_ until
    // the loop ends.
    running_ = true;
    emit effectStarted(effect, strength);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each effect starts from the plain picture, not from the last frame of an earlier effect.
    screen_ = picture_.copy();
    switch (effect) {
    case SplashEffect::Interlace:
        // 161 steps of 2 pixels: at i = 0 the even rows sit at -320 and the odd rows at 320, both
        // off screen; at i = 320 both sit at 0.
        for (int i = 0; i <= kSplashWidth; i += 2) {
            InterlaceFrame(screen_, picture_, i);
            showFrame(1);
        }
        break;
    case SplashEffect::Wave:
        for (int i = 0; i <= 79; ++i) {
            WaveFrame(screen_, picture_, i);
            showFrame(1);
        }
        break;
    case SplashEffect::Swirl: {
        // Each run draws fresh radii and angles. Strength 5 runs steps 0 ... 50 (51 frames), and
        // strength 11 from F12 runs -48 ... 50 (99 frames).
        Swirl swirl(RandomBelow);
        // The steps have no pause of their own; a short one keeps the spiral in view.
        for (int i = Swirl::firstStep(strength); i <= Swirl::kLastStep; ++i) {
            swirl.frame(screen_, picture_, i);
            showFrame(15);
        }
        break;
    }
    case SplashEffect::Tiles:
        for (int pass = 0; pass < kTilePasses; ++pass) {
            TilesPass(screen_, picture_, pass);
            showFrame(40);
        }
        break;
    }
    // The flag is cleared before the final repaint, so that repaint shows the still picture with
    // the version text again.
    running_ = false;
    QApplication::restoreOverrideCursor();
    repaint();
}

void SplashWindow::playRandomEffect()
{
    // Strength 5 matters only when the draw picks Swirl, the only case that reads it.
    const SplashEffect effect = SplashEffectForDraw(RandomBelow(30));
    playEffect(effect, 5);
}

bool SplashWindow::event(QEvent* e)
{
    // Each activation of the version window plays one effect, once the window is up.
    if (e->type() == QEvent::WindowActivate && role_ == Role::Version && !running_) {
        // The effect is deferred to the event loop so activation completes first; the QPointer and
        // visibility check skip it if the window was destroyed or hidden meanwhile.
        QPointer<SplashWindow> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->isVisible())
                self->playRandomEffect();
        });
    }
    return QWidget::event(e);
}

void SplashWindow::keyPressEvent(QKeyEvent* e)
{
    // Keys do nothing in the start-up role or during an effect.
    if (role_ != Role::Version || running_)
        return;
    const int key = e->key();
    // A plays Swirl at strength 0, B ... D play the other three effects, F2 ... F12 play Swirl at
    // strength 1 ... 11, and any other key closes the window.
    if (key == Qt::Key_A)
        playEffect(SplashEffect::Swirl, 0);
    else if (key == Qt::Key_B)
        playEffect(SplashEffect::Interlace);
    else if (key == Qt::Key_C)
        playEffect(SplashEffect::Wave);
    else if (key == Qt::Key_D)
        playEffect(SplashEffect::Tiles);
    else if (key >= Qt::Key_F2 && key <= Qt::Key_F12)
        playEffect(SplashEffect::Swirl, key - Qt::Key_F2 + 1);
    else
        close();
}

void SplashWindow::mousePressEvent(QMouseEvent*)
{
    // A click closes only the version window, and not during an effect.
    if (role_ == Role::Version && !running_)
        close();
}

void ShowVersionWindow()
{
    // The window has no owner the desktop would hand the keyboard back to when it closes.
    const QPointer<QWidget> openedFrom = QApplication::activeWindow();
    SplashWindow window(SplashWindow::Role::Version);
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&window, &SplashWindow::closed, &loop, &QEventLoop::quit);
    window.show();
    window.raise();
    window.activateWindow();
    // Blocks until closeEvent emits closed; the window lives in this stack frame until then.
    loop.exec();
    if (openedFrom && openedFrom->isVisible())
        openedFrom->activateWindow();
}

void SplashWindow::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // Releases the ModalDialogScope taken in the constructor before closed is emitted.
    modal_.reset();
    emit closed();
}

} // namespace zem::screens
