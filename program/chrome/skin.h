// The frame pictures of the chosen skin, loaded once when the skin is chosen, and ApplySkin /
// DrawTitle / wallpaper painting that every skinned window uses. The skin index, its colours,
// the data folder and the wallpaper and sound switches are the program-wide values of the
// start-up (program() in puzzle/startup.h); this class reads them and keeps only pictures.
#pragma once

#include "chrome/skin_tables.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

class QPainter;
class QWidget;

namespace zem::chrome {

// The data folder (program().dataFolder once start-up has set it), without a trailing '/'.
QString dataFolder();

QColor toColor(Rgb c);

class Skin : public QObject {
    Q_OBJECT
public:
    static Skin& instance();

    // The chosen skin (program().skinIndex).
    int index() const;
    // Chooses skin 0 ... 4 for the whole program (SkinIndex and its colours) and loads its
    // pictures from <data folder>/resource/; a missing picture stays empty. Emits changed().
    // The options dialog calls it for its live preview.
    void select(int index);
    // Loads the pictures of the chosen skin again (after start-up chose it) and emits changed().
    void reload();

    QColor background() const;
    QColor foreground() const;
    QColor darkForeground() const;

    enum Corner { LeftTop, RightTop, LeftBottom, RightBottom };
    const QImage& corner(Corner c) const { ensureLoaded(); return corners_[c]; }
    const QImage& topBottom() const { ensureLoaded(); return topBottom_; }
    const QImage& leftRight() const { ensureLoaded(); return leftRight_; }
    const QImage& menuTitles() const { ensureLoaded(); return menu_; }
    const QImage& titleButtons() const { ensureLoaded(); return button_; }
    const QImage& pushButtons() const { ensureLoaded(); return cmdBtn_; }
    // Shared by all skins: menu icons (with alpha), message icons (alpha from the mask row),
    // wallpaper.
    const QImage& menuIcons() const { ensureLoaded(); return menuIcons_; }
    const QImage& messageIcons() const { ensureLoaded(); return messageIcons_; }
    const QImage& wallpaper() const { ensureLoaded(); return wallpaper_; }

    // One 16 x 16 menu icon; empty for 0 or an index past the picture.
    QImage menuIcon(int index) const;
    // One menu-bar title cell: title 0 ... 6, look 0 normal, 1 hovered, 2 open.
    QImage menuTitle(int title, int look) const;

    // The program-wide switches: dialogs drawn with the wallpaper (`Menu`\`WallPaper`), and
    // sound (the message box beeps only with sound on). setWallpaperEnabled also repaints the
    // open skinned windows.
    bool wallpaperEnabled() const;
    void setWallpaperEnabled(bool on);
    bool soundEnabled() const;
    void setSoundEnabled(bool on);

signals:
    void changed();

private:
    Skin() = default;
    void ensureLoaded() const;
    void load();

    int loadedIndex_ = -1;
    QString loadedFolder_;
    QImage corners_[4];
    QImage topBottom_, leftRight_, menu_, button_, cmdBtn_;
    QImage menuIcons_, messageIcons_, wallpaper_;
};

// ApplySkin: skin background on the window and on its labels, picture areas, check boxes,
// frames and option buttons; the program's Japanese font. Windows call it when they open;
// skinned windows call it again when the skin changes.
void applySkin(QWidget* window);

// DrawTitle: the text left-aligned in the title bar, clipped 15 pixels per reserved button
// from the right and ended in "..." when it does not fit, with a white outline.
// `titleArea` is in the painter's coordinates.
void drawTitle(QPainter& p, const QRect& titleArea, const QString& text, int reserve);

// Tiles `area` with 94 x 100 tiles of the wallpaper: the current skin's column, `variant`
// 0 ... 3. Draws nothing when the wallpaper picture is missing.
void paintWallpaper(QPainter& p, const QRect& area, int variant);

// Tiles `target` with the rows [row, row + height) of `strip`, every strip-width pixels
// horizontally from target.left(). Used by the title, bottom and menu bars.
void tileHorizontally(QPainter& p, const QRect& target, const QImage& strip, int row, int height);
// Tiles `target` with the columns [column, column + width) of `strip` vertically.
void tileVertically(QPainter& p, const QRect& target, const QImage& strip, int column, int width);

} // namespace zem::chrome
