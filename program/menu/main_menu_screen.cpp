/*
 * Draws the plain title menu. buildTitle paints the background, stripes, a small solved grid and
 * the name into title_ once per skin, and paint lays four rounded gradient buttons over that
 * picture on every call. Pointer handlers track one hovered and one pressed button and return
 * whether a repaint is needed. onButton fires only when a left release lands on the button that
 * was pressed.
 */
#include "menu/main_menu_screen.h"

#include "chrome/fonts.h"
#include "chrome/skin.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zem {

namespace {

// A small picture puzzle drawn on the title: a heart, 9 x 8 cells.
constexpr const char* kMotif[] = {
    ".##...##.",
    "####.####",
    "#########",
    "#########",
    ".#######.",
    "..#####..",
    "...###...",
    "....#....",
};

const char* buttonCaption(MainMenuScreen::Button b)
{
    switch (b) {
    case MainMenuScreen::Play: return QT_TRANSLATE_NOOP("MainMenu", "とりあえず遊ぶ");
    case MainMenuScreen::Draw: return QT_TRANSLATE_NOOP("MainMenu", "お絵描き入力");
    case MainMenuScreen::Exit: return QT_TRANSLATE_NOOP("MainMenu", "終了");
    case MainMenuScreen::Random: return QT_TRANSLATE_NOOP("MainMenu", "ランダム問題");
    default: return "";
    }
}

} // namespace

TitleMenuScreen::TitleMenuScreen() = default;

// These rectangles do not overlap: Exit spans y 264 to 303 and Random 314 to 355, between Play and
// Draw.
QRect TitleMenuScreen::buttonRect(Button b)
{
    switch (b) {
    case Play: return {2, 306, 169, 51};
    case Draw: return {309, 306, 165, 51};
    case Exit: return {175, 264, 129, 40};
    case Random: return {175, 314, 130, 42};
    default: return {};
    }
}

MainMenuScreen::Button TitleMenuScreen::buttonAt(QPoint pos)
{
    for (Button b : {Play, Draw, Exit, Random})
        if (buttonRect(b).contains(pos))
            return b;
    return None;
}

void TitleMenuScreen::enter()
{
    hovered_ = pressed_ = None;
    // A skin change since the last build rebuilds the picture, because its colours come from the
    // skin.
    if (title_.isNull() || titleSkin_ != chrome::Skin::instance().index())
        buildTitle();
}

void TitleMenuScreen::leave()
{
    hovered_ = pressed_ = None;
    title_ = QImage(); // the pictures are dropped while a puzzle is played
}

void TitleMenuScreen::buildTitle()
{
    const chrome::Skin& skin = chrome::Skin::instance();
    titleSkin_ = skin.index();
    title_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&title_);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, Qt::white);
    sky.setColorAt(0.55, skin.background());
    sky.setColorAt(1, skin.foreground().lighter(150));
    p.fillRect(title_.rect(), sky);

    // Soft stripes in the skin colour.
    p.setPen(Qt::NoPen);
    QColor stripe = skin.foreground();
    stripe.setAlpha(28);
    // The bands repeat every 36 pixels along x + y: one period is drawn into a tile and the
    // tile laid over the picture (the same pixels as drawing every band, at a fraction of the cost).
    QImage tile(72, 36, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter t(&tile);
        t.setRenderHint(QPainter::Antialiasing);
        t.setPen(Qt::NoPen);
        // With a 36-pixel-high tile, i takes -36, 0 and 36. Each band is 18 pixels wide and leans
        // 36 pixels right from bottom to top, so the band starting at -36 reaches 0 to 18 at the
        // top, and the tile edges join seamlessly when repeated.
        for (int i = -tile.height(); i < tile.width(); i += 36) {
            QPainterPath band;
            band.moveTo(i, tile.height());
            band.lineTo(i + 18, tile.height());
            band.lineTo(i + 18 + tile.height(), 0);
            band.lineTo(i + tile.height(), 0);
            band.closeSubpath();
            t.fillPath(band, stripe);
        }
    }
    // A texture brush repeats the tile from the image origin across the whole title.
    p.fillRect(title_.rect(), QBrush(tile));

    // The motif as a small solved puzzle with its clue strip.
    const int cell = 14, cols = 9, rows = 8;
    // The grid is placed 28 pixels from the right edge: x = 480 - 9 * 14 - 28 = 326, y = 96, 126 x
    // 112 pixels.
    const QRect grid(kWidth - cols * cell - 28, 96, cols * cell, rows * cell);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(grid.adjusted(-4, -4, 4, 4), QColor(255, 255, 255, 220));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Each cell is inset by one pixel, so the grid lines drawn next stay visible between
            // filled cells.
            const QRect box(grid.x() + c * cell + 1, grid.y() + r * cell + 1, cell - 1, cell - 1);
            if (kMotif[r][c] == '#')
                p.fillRect(box, skin.darkForeground());
        }
    p.setPen(QColor(190, 190, 190));
    for (int c = 0; c <= cols; ++c)
        p.drawLine(grid.x() + c * cell, grid.y(), grid.x() + c * cell, grid.bottom() + 1);
    for (int r = 0; r <= rows; ++r)
        p.drawLine(grid.x(), grid.y() + r * cell, grid.right() + 1, grid.y() + r * cell);
    p.setPen(Qt::black);
    p.drawRect(grid.adjusted(0, 0, 0, 0));

    // The name.
    p.setRenderHint(QPainter::Antialiasing);
    QFont big = chrome::uiFont(34);
    big.setBold(true);
    p.setFont(big);
    const QRect nameRect(24, 70, 300, 70);
    p.setPen(Qt::white);
    // The text is drawn in white at all 25 offsets within two pixels to form an outline, then in
    // the dark colour on top.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            p.drawText(nameRect.translated(dx, dy), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zemlitta"));
    p.setPen(skin.darkForeground());
    p.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zemlitta"));
    QFont sub = chrome::uiFont(15);
    sub.setBold(true);
    p.setFont(sub);
    p.setPen(skin.darkForeground());
    p.drawText(QRect(28, 140, 300, 30), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("MainMenu", "お絵かきロジック"));
    p.setFont(chrome::uiFont(10));
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRect(28, 172, 300, 44), Qt::AlignLeft | Qt::TextWordWrap,
               QCoreApplication::translate("MainMenu", "数字のヒントからマスを塗って、\n隠れた絵を完成させましょう。"));
}

void TitleMenuScreen::paint(QImage& target)
{
    if (title_.isNull())
        buildTitle();
    const chrome::Skin& skin = chrome::Skin::instance();
    QPainter p(&target);
    p.drawImage(0, 0, title_);
    p.setRenderHint(QPainter::Antialiasing);
    for (Button b : {Play, Draw, Exit, Random}) {
        const QRect r = buttonRect(b).adjusted(2, 2, -2, -2);
        const bool hover = b == hovered_;
        // The down look needs the pointer still over the pressed button; dragging off shows the
        // plain look until it returns.
        const bool down = b == pressed_ && hover;
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        const QColor base = hover ? skin.foreground().lighter(115) : skin.foreground();
        g.setColorAt(0, down ? base.darker(115) : base.lighter(160));
        g.setColorAt(0.5, down ? base.darker(110) : base);
        g.setColorAt(1, down ? base.lighter(120) : base.darker(120));
        QPainterPath path;
        path.addRoundedRect(QRectF(r).translated(down ? 1 : 0, down ? 1 : 0), 12, 12);
        p.fillPath(path, g);
        p.setPen(QPen(skin.darkForeground(), hover ? 2 : 1));
        p.drawPath(path);
        const QString caption = QCoreApplication::translate("MainMenu", buttonCaption(b));
        // A caption longer than its button (a translation) gets a smaller size until it fits.
        double size = b == Exit || b == Random ? 12 : 13;
        QFont f = chrome::uiFont(size);
        f.setBold(true);
        // The size shrinks in half-point steps until the caption fits 8 pixels inside the button
        // or reaches 7 points. For Exit the limit is 129 - 4 - 8 = 117 pixels.
        while (size > 7 && QFontMetrics(f).horizontalAdvance(caption) > r.width() - 8) {
            size -= 0.5;
            f.setPointSizeF(size);
        }
        p.setFont(f);
        const QRect textRect = r.translated(down ? 1 : 0, down ? 1 : 0);
        p.setPen(skin.darkForeground().darker(130));
        p.drawText(textRect.translated(1, 1), Qt::AlignCenter, caption);
        p.setPen(Qt::white);
        p.drawText(textRect, Qt::AlignCenter, caption);
    }
}

bool TitleMenuScreen::pointerMoved(QPoint pos)
{
    const Button b = buttonAt(pos);
    if (b == hovered_)
        return false;
    hovered_ = b;
    return true;
}

bool TitleMenuScreen::pointerPressed(QPoint pos, bool left)
{
    if (!left) {
        // A right press cancels any pending left press, with no repaint requested.
        pressed_ = None;
        return false;
    }
    pressed_ = buttonAt(pos);
    return pressed_ != None;
}

bool TitleMenuScreen::pointerReleased(QPoint pos, bool left)
{
    if (!left)
        return false;
    const Button was = pressed_;
    // Cleared before the check, so a release anywhere ends the press and returns true to remove
    // the pressed look.
    pressed_ = None;
    if (was == None)
        return false;
    if (buttonAt(pos) == was && onButton)
        onButton(was);
    return true;
}

bool TitleMenuScreen::pointerLeft()
{
    if (hovered_ == None)
        return false;
    hovered_ = None;
    return true;
}

} // namespace zem
