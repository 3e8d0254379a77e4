/*
 * Holds the skin's pictures and colours, drawn from the program-wide state, and paints the skin's
 * window pieces. Skin reads each picture from the data folder's resource directory only when it is
 * first asked for and then caches it. The cache is dropped whenever the state's skin index or data
 * folder differs from the one it was loaded for, so callers never load by hand. select and the
 * wallpaper switch change the shared state and emit changed for repainting. applySkin, drawTitle,
 * the tiling helpers and paintWallpaper draw with those pictures and colours.
 */
#include "chrome/skin.h"

#include "language/language.h"
#include "chrome/fonts.h"
#include "chrome/frame_rules.h"
#include "chrome/picture_file.h"
#include "puzzle/startup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>

namespace zem::chrome {

QString dataFolder()
{
    QString folder = program().dataFolder.isEmpty() ? DataFolder() : program().dataFolder;
    // Trailing slashes go so that "/resource/" can be appended, but a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QColor toColor(Rgb c) { return QColor(c.r, c.g, c.b); }

Skin& Skin::instance()
{
    // Never deleted, so references to it stay valid until the program ends.
    static Skin* skin = new Skin; // lives for the whole program, like the picture window it stands for
    return *skin;
}

int Skin::index() const { return std::clamp(program().skinIndex, 0, kSkinCount - 1); }

void Skin::select(int index)
{
    ProgramState& state = program();
    // An index out of range falls to the nearest skin. The colours are stored in the state before
    // reload emits changed.
    state.skinIndex = std::clamp(index, 0, kSkinCount - 1);
    state.skin = SkinColoursFor(state.skinIndex);
    reload();
}

void Skin::reload()
{
    load();
    emit changed();
}

void Skin::ensureLoaded() const
{
    // Cheap enough for paint handlers: an index and a shared string compared.
    if (loadedIndex_ != program().skinIndex || loadedFolder_ != program().dataFolder)
        const_cast<Skin*>(this)->load();
}

bool Skin::wallpaperEnabled() const { return program().flags.wallPaper; }

void Skin::setWallpaperEnabled(bool on)
{
    // Emits only on a real switch, so setting the same value causes no repaint.
    if (program().flags.wallPaper == on)
        return;
    program().flags.wallPaper = on;
    emit changed();
}

bool Skin::soundEnabled() const { return program().flags.sound; }

void Skin::setSoundEnabled(bool on) { program().flags.sound = on; }

namespace {

QImage readPicture(const QString& path)
{
    QImage img = readPictureFile(path);
    if (img.isNull())
        return {};
    // Each picture is stored in one of two painting formats; a picture with alpha keeps it,
    // premultiplied.
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// Icons over a mask row: the mask's darkness is the icon's coverage.
QImage iconsWithMask(const QImage& picture, int iconHeight)
{
    // The icons fill the top iconHeight rows and their masks the rows beneath, so a shorter
    // picture gives an empty image.
    if (picture.isNull() || picture.height() < 2 * iconHeight)
        return {};
    QImage out(picture.width(), iconHeight, QImage::Format_ARGB32);
    for (int y = 0; y < iconHeight; ++y) {
        const QRgb* icon = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const QRgb* mask = reinterpret_cast<const QRgb*>(picture.constScanLine(y + iconHeight));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            dst[x] = qRgba(qRed(icon[x]), qGreen(icon[x]), qBlue(icon[x]), 255 - qGray(mask[x]));
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void Skin::load()
{
    // Forgets the pictures of the skin before; picture() reads the new ones as they are asked for.
    loadedIndex_ = program().skinIndex;
    loadedFolder_ = program().dataFolder;
    for (int i = 0; i < PieceCount; ++i) {
        pictures_[i] = QImage();
        read_[i] = false;
    }
}

const QImage& Skin::picture(Piece piece) const
{
    ensureLoaded();
    QImage& image = pictures_[piece];
    if (read_[piece])
        return image;
    read_[piece] = true; // a missing picture stays empty and is not looked for again
    const QString dir = dataFolder() + QStringLiteral("/resource/");
    // Indexed by the piece itself, so these pieces must open the Piece enumeration in this order.
    static const char* const perSkin[] = {"LeftTop", "RightTop", "LeftBottom", "RightBottom", "TopBottom",
                                          "LeftRight", "Menu", "Button", "CmdBtn"};
    switch (piece) {
    case MenuIconPiece:
        image = readPicture(dir + QStringLiteral("MenuIcon.png"));
        break;
    case MsgIconPiece:
        image = iconsWithMask(readPicture(dir + QStringLiteral("MsgIcon.bmp")), pic::kMessageIconSize);
        break;
    case WallPaperPiece:
        image = readPicture(dir + QStringLiteral("WallPaper.bmp"));
        break;
    // For skin 2 the left-top piece is read from "LeftTop2.bmp", passed through LocalisedFile.
    default:
        // The menu bar's titles are drawn text: the interface's language has pictures of its own.
        image = readPicture(LocalisedFile(dir + QLatin1String(perSkin[piece]) + QString::number(index()) +
                                          QStringLiteral(".bmp")));
        break;
    }
    return image;
}

QColor Skin::background() const { return SkinColoursFor(index()).background; }
QColor Skin::foreground() const { return SkinColoursFor(index()).foreground; }
QColor Skin::darkForeground() const { return SkinColoursFor(index()).darkForeground; }

QImage Skin::menuIcon(int index) const
{
    const QImage& all = menuIcons();
    // Icon i covers columns i times the icon size up to (i + 1) times it. Index 0, and any icon
    // reaching past the strip, gives an empty image.
    if (index <= 0 || (index + 1) * pic::kMenuIconSize > all.width())
        return {};
    return all.copy(index * pic::kMenuIconSize, 0, pic::kMenuIconSize, pic::kMenuIconSize);
}

QImage Skin::menuTitle(int title, int look) const
{
    const QImage& all = menuTitles();
    // The look picks the row (0 to 2) and the title picks the column.
    if (all.isNull() || title < 0 || look < 0 || look > 2)
        return {};
    return all.copy(title * pic::kMenuTitleWidth, look * pic::kMenuTitleHeight, pic::kMenuTitleWidth,
                    pic::kMenuTitleHeight);
}

void applySkin(QWidget* window)
{
    if (!window)
        return;
    const QColor background = Skin::instance().background();
    // setPalette marks the widget with WA_SetPalette, which followsSkin reads on a later call.
    auto paintBackground = [&](QWidget* w) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, background);
        w->setPalette(pal);
    };
    // A child still in a skin colour (or in none of its own) follows the skin; one that its
    // window gave another background (a white drawing area) keeps it.
    auto followsSkin = [](QWidget* w) {
        if (!w->testAttribute(Qt::WA_SetPalette))
            return true;
        const QColor c = w->palette().color(QPalette::Window);
        // Checks every skin's background, so a child left in the previous skin's colour is
        // repainted after a skin switch.
        for (int s = 0; s < kSkinCount; ++s)
            if (c == toColor(kSkinColours[s].background))
                return true;
        return false;
    };
    paintBackground(window);
    // Keeps a font the window set for itself.
    if (!window->testAttribute(Qt::WA_SetFont))
        window->setFont(uiFont());
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* c : children) {
        // The last test matches only plain QFrame, not classes derived from it.
        const bool skinned = qobject_cast<QLabel*>(c) || qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)
                             || qobject_cast<QGroupBox*>(c)
                             || (qobject_cast<QFrame*>(c) && c->metaObject() == &QFrame::staticMetaObject);
        if (skinned && followsSkin(c))
            paintBackground(c);
    }
}

QString shownTitle(const QRect& titleArea, const QString& text, int reserve)
{
    const QFontMetrics fm(titleFont());
    // Widths are measured in the title font, and the allowed width shrinks as reserve grows.
    return elideTitle(text, titleClipWidth(titleArea.width(), reserve),
                      [&](const QString& s) { return fm.horizontalAdvance(s); });
}

void drawTitle(QPainter& p, const QRect& titleArea, const QString& text, int reserve)
{
    const Skin& skin = Skin::instance();
    const QFont font = titleFont();
    const QFontMetrics fm(font);
    const QString shown = shownTitle(titleArea, text, reserve);
    p.save();
    p.setFont(font);
    // Each unit of reserve takes kTitleClipStep pixels off the right of the clip.
    const QRect clip(titleArea.left(), titleArea.top(), titleArea.width() - kTitleClipStep * reserve,
                     titleArea.height());
    auto at = [&](int dx, int dy, int widen) {
        p.setClipRect(clip.adjusted(0, 0, widen, 0));
        // (dx, dy) is the top-left of the text box, as a text-drawing call places it.
        p.drawText(QPoint(titleArea.left() + dx, titleArea.top() + dy + fm.ascent()), shown);
    };
    p.setPen(Qt::white);
    // Four white copies one pixel above, below, left and right of (1, 6) form a halo, and the dark
    // copy drawn last at (1, 6) sits on top. The right-shifted copies widen the clip by their
    // shift, so their right end is cut no shorter than the centre copy's.
    at(1, 7, 0);
    at(1, 5, 0);
    at(0, 6, 1);
    at(2, 6, 2);
    p.setPen(skin.darkForeground());
    at(1, 6, 0);
    p.restore();
}

void tileHorizontally(QPainter& p, const QRect& target, const QImage& strip, int row, int height)
{
    if (strip.isNull() || target.isEmpty())
        return;
    // Only h rows of the strip, starting at row, are drawn: at most the target's height.
    const int h = std::min(height, target.height());
    p.save();
    p.setClipRect(target);
    // Tiles run from the target's left edge, and the clip trims the last one.
    for (int x = target.left(); x < target.left() + target.width(); x += strip.width())
        p.drawImage(QPoint(x, target.top()), strip, QRect(0, row, strip.width(), h));
    p.restore();
}

void tileVertically(QPainter& p, const QRect& target, const QImage& strip, int column, int width)
{
    if (strip.isNull() || target.isEmpty())
        return;
    p.save();
    p.setClipRect(target);
    // Unlike the horizontal case the strip's full height is used, and the clip trims the last
    // tile.
    for (int y = target.top(); y < target.top() + target.height(); y += strip.height())
        p.drawImage(QPoint(target.left(), y), strip, QRect(column, 0, width, strip.height()));
    p.restore();
}

void paintWallpaper(QPainter& p, const QRect& area, int variant)
{
    const Skin& skin = Skin::instance();
    const QImage& wall = skin.wallpaper();
    if (wall.isNull() || area.isEmpty())
        return;
    // The wallpaper picture has one column of tiles per skin and one row per variant. A variant
    // outside the rows falls to the nearest row.
    const QRect tile(skin.index() * pic::kWallpaperTileWidth,
                     std::clamp(variant, 0, pic::kWallpaperVariants - 1) * pic::kWallpaperTileHeight,
                     pic::kWallpaperTileWidth, pic::kWallpaperTileHeight);
    p.save();
    p.setClipRect(area);
    // Tiles fill the area row by row from its top-left corner, and the clip trims those at the
    // right and bottom edges.
    for (int y = area.top(); y < area.top() + area.height(); y += tile.height())
        for (int x = area.left(); x < area.left() + area.width(); x += tile.width())
            p.drawImage(QPoint(x, y), wall, tile);
    p.restore();
}

} // namespace zem::chrome
