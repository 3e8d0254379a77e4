// The splash window (form Help): the 320 x 240 splash picture with the version text. At start-up
// it stands while the program starts; as the version window it plays one picture effect each
// time it becomes active, and its keys play the effects by name.
#pragma once

#include "chrome/placement.h"
#include "screens/splash_effects.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace zem::screens {

// "Ver. " + major + "." + minor as two digits, from a "major.minor.patch" version.
QString SplashVersionText(const QString& version);

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    enum class Role { StartUp, Version };
    explicit SplashWindow(Role role, QWidget* parent = nullptr);
    ~SplashWindow() override;

    Role role() const { return role_; }
    // The splash picture (from the data folder; a plain colour when it is missing).
    const QImage& picture() const { return picture_; }
    // What the window shows now.
    const QImage& screen() const { return screen_; }
    bool effectRunning() const { return running_; }

    // Plays an effect to its end; strength is Swirl's (0 the fixed start, 1 ... 11).
    void playEffect(SplashEffect effect, int strength = 5);
    // The version window's choice on activation: a whole random number 0 ... 29.
    void playRandomEffect();

    // The pause after each step; the real one sleeps. Tests put a quicker one in.
    void setPause(std::function<void(int ms)> pause) { pause_ = std::move(pause); }

signals:
    void effectStarted(zem::screens::SplashEffect effect, int strength);
    void closed();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool event(QEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    void paintPicture(QImage& target) const;
    void showFrame(int pauseMs);

    Role role_;
    QImage picture_;
    QImage screen_;
    bool running_ = false;
    std::function<void(int)> pause_;
    std::unique_ptr<chrome::ModalDialogScope> modal_;
};

// Opens the version window over the program and returns when the user closed it.
void ShowVersionWindow();

} // namespace zem::screens
