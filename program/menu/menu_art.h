// The layout of the main menu's pictures, shared by the art generator (tools/menuart) and the
// screen that draws them: where each figure pose and button look lies on the sprite sheet and
// where it goes on the 480 x 360 screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace zem::menuart {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 360;
constexpr int kDemoPictures = 18;

// Poses of a figure and looks of a button: three of the idle animation, hover, pressed.
enum Pose { Idle0 = 0, Idle1 = 1, Idle2 = 2, Hover = 3, Pressed = 4, PoseCount = 5 };

// Figures: 0 stands on the left (beside the play button), 1 on the right (beside draw).
inline QRect figurePlace(int figure)
{
    return figure == 0 ? QRect(15, 81, 156, 222) : QRect(309, 85, 156, 218);
}
inline QRect figureSprite(int figure, int pose)
{
    const QRect place = figurePlace(figure);
    return {pose * 160, figure == 0 ? 0 : 224, place.width(), place.height()};
}

// Buttons 0 play, 1 draw, 2 exit, 3 random puzzle (below exit, between play and draw): where
// they react to the pointer, and what their picture covers.
constexpr int kButtons = 4;
inline QRect buttonHitArea(int button)
{
    switch (button) {
    case 0: return {2, 306, 169, 51};
    case 1: return {309, 306, 165, 51};
    case 3: return {175, 314, 130, 42};
    default: return {175, 264, 129, 40};
    }
}
inline QRect buttonPlace(int button)
{
    return button == 2 ? QRect(166, 258, 159, 53) : buttonHitArea(button);
}
inline QRect buttonSprite(int button, int look)
{
    const int y[] = {448, 500, 552, 606};
    const QRect place = buttonPlace(button);
    return {look * 170, y[button], place.width(), place.height()};
}

constexpr int kSheetWidth = 850;
constexpr int kSheetHeight = 648;

// File names inside the data folder.
inline QString titlePicturePath(const QString& dataFolder) { return dataFolder + QStringLiteral("resource/autodemo/title.bmp"); }
inline QString spriteSheetPath(const QString& dataFolder) { return dataFolder + QStringLiteral("resource/autodemo/back.bmp"); }
// The first frame of the screen (title, figures and buttons in their first idle look) in one
// picture: start-up shows it before the title and the sheet are read.
inline QString firstFramePath(const QString& dataFolder) { return dataFolder + QStringLiteral("resource/autodemo/first.bmp"); }
inline QString demoPicturePath(const QString& dataFolder, int number)
{
    return dataFolder + QStringLiteral("resource/autodemo/demo%1.png").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace zem::menuart
