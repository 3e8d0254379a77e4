// The frame pictures of the chosen skin, each read once on first use, and ApplySkin /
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
    // Chooses skin 0 ... 4 for the whole program (SkinIndex and its colours); its pictures are
    // read from <data folder>/resource/ as they are first used, a missing one stays empty.
    // Emits changed().
    // The options dialog calls it for its live preview.
    void select(int index);
    // Reads the pictures of the chosen skin afresh (after start-up chose it) and emits changed().
    void reload();

    QColor background() const;
    QColor foreground() const;
    QColor darkForeground() const;

    enum Corner { LeftTop, RightTop, LeftBottom, RightBottom };
    const QImage& corner(Corner c) const { return picture(Piece(c)); }
    const QImage& topBottom() const { return picture(TopBottomPiece); }
    const QImage& leftRight() const { return picture(LeftRightPiece); }
    const QImage& menuTitles() const { return picture(MenuPiece); }
    const QImage& titleButtons() const { return picture(ButtonPiece); }
    const QImage& pushButtons() const { return picture(CmdBtnPiece); }
    // Shared by all skins: menu icons (with alpha), message icons (alpha from the mask row),
    // wallpaper.
    const QImage& menuIcons() const { return picture(MenuIconPiece); }
    const QImage& messageIcons() const { return picture(MsgIconPiece); }
    const QImage& wallpaper() const { return picture(WallPaperPiece); }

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
    // The pictures, in corner order first; each is read from disk on its first use only, so
    // start-up reads just what its first window paints.
    enum Piece {
        TopBottomPiece = RightBottom + 1, LeftRightPiece, MenuPiece, ButtonPiece, CmdBtnPiece,
        MenuIconPiece, MsgIconPiece, WallPaperPiece, PieceCount
    };

    Skin() = default;
    void ensureLoaded() const;
    void load();
    const QImage& picture(Piece piece) const;

    int loadedIndex_ = -1;
    QString loadedFolder_;
    mutable QImage pictures_[PieceCount];
    mutable bool read_[PieceCount] = {};
};

// ApplySkin: skin background on the window and on its labels, picture areas, check boxes,
// frames and option buttons; the program's Japanese font. Windows call it when they open;
// skinned windows call it again when the skin changes.
void applySkin(QWidget* window);

// DrawTitle: the text left-aligned in the title bar, clipped 15 pixels per reserved button
// from the right and ended in "..." when it does not fit, with a white outline.
// `titleArea` is in the painter's coordinates.
void drawTitle(QPainter& p, const QRect& titleArea, const QString& text, int reserve);
// The title as drawTitle shows it in `titleArea`: whole, or cut and ended in "...".
QString shownTitle(const QRect& titleArea, const QString& text, int reserve);

// Tiles `area` with 94 x 100 tiles of the wallpaper: the current skin's column, `variant`
// 0 ... 3. Draws nothing when the wallpaper picture is missing.
void paintWallpaper(QPainter& p, const QRect& area, int variant);

// Tiles `target` with the rows [row, row + height) of `strip`, every strip-width pixels
// horizontally from target.left(). Used by the title, bottom and menu bars.
void tileHorizontally(QPainter& p, const QRect& target, const QImage& strip, int row, int height);
// Tiles `target` with the columns [column, column + width) of `strip` vertically.
void tileVertically(QPainter& p, const QRect& target, const QImage& strip, int column, int width);

} // namespace zem::chrome
