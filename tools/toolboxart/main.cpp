// Draws the toolbox picture: five round glass buttons (puzzle set, previous, next, save, home)
// on a soft panel, in four looks stacked in rows of 75 pixels: normal, highlighted, pressed,
// disabled. Button i occupies x = 53 i + 3 ... + 53 (button 0: 0 ... 56).
#include "artkit.h"

#include <QGuiApplication>

#include <cstdio>

using namespace artkit;

namespace {

constexpr int kWidth = 268;
constexpr int kRow = 75;

// The button's face colours by button, so each keeps its own tint.
const unsigned kTint[5] = {0x4f8fd8, 0x46b08a, 0x46b08a, 0xe0a040, 0xd06a8a};

void drawIcon(QPainter& p, int button, const QColor& ink)
{
    // Icons are drawn on a 24 x 24 box centred at (0, 0).
    switch (button) {
    case 0: { // a stack of puzzle sheets with a grid
        for (int k = 2; k >= 0; --k) {
            const QPainterPath sheet = rect(-9 + 2 * k, -10 + 2 * k, 16, 18, 2);
            fillAndStroke(p, sheet, QColor(255, 255, 255), ink, 1.4);
        }
        p.setPen(roundPen(ink, 1.0));
        for (int i = 1; i < 3; ++i) {
            p.drawLine(QPointF(-5 + i * 5, -6), QPointF(-5 + i * 5, 12));
            p.drawLine(QPointF(-5, -6 + i * 6), QPointF(11, -6 + i * 6));
        }
        p.fillRect(QRectF(-5, -6, 5, 6), ink);
        p.fillRect(QRectF(5, 6, 6, 6), ink);
        break;
    }
    case 1:
    case 2: { // a bold arrow left (previous) or right (next)
        const qreal s = button == 1 ? -1 : 1;
        const QPainterPath arrow = polygon({QPointF(-9 * s, -4), QPointF(1 * s, -4), QPointF(1 * s, -10),
                                            QPointF(11 * s, 0), QPointF(1 * s, 10), QPointF(1 * s, 4),
                                            QPointF(-9 * s, 4)});
        fillAndStroke(p, arrow, QColor(255, 255, 255), ink, 1.6);
        break;
    }
    case 3: { // a floppy disk
        fillAndStroke(p, rect(-10, -10, 20, 20, 2), QColor(255, 255, 255), ink, 1.6);
        fillAndStroke(p, rect(-6, -10, 12, 7), ink, ink, 1.0);
        fillAndStroke(p, rect(-7, 2, 14, 8, 1), QColor(230, 236, 245), ink, 1.2);
        break;
    }
    case 4: { // a house
        const QPainterPath house = polygon({QPointF(0, -11), QPointF(11, -1), QPointF(8, -1), QPointF(8, 10),
                                            QPointF(-8, 10), QPointF(-8, -1), QPointF(-11, -1)});
        fillAndStroke(p, house, QColor(255, 255, 255), ink, 1.6);
        fillAndStroke(p, rect(-3, 3, 6, 7), ink, ink, 1.0);
        break;
    }
    }
}

void drawButton(QPainter& p, int button, int look)
{
    // The toolbox window shows this picture 7 pixels right of its left edge and 23 below its top,
    // so the button's 49 x 49 area (window x 53 i + 11, y 24) starts at 53 i + 4, one row pixel down.
    const QRectF face(53 * button + 4, look * kRow + 1, 49, 49);
    const QColor tint = look == 3 ? QColor(178, 182, 190) : rgb(kTint[button]);
    const QColor top = look == 1 ? tint.lighter(150) : look == 2 ? tint.darker(125) : tint.lighter(125);
    const QColor bottom = look == 2 ? tint.lighter(110) : tint.darker(130);

    p.save();
    softShadow(p, rect(face.x() + 2, face.y() + 3, face.width() - 4, face.height() - 4, 11), 3, QColor(40, 50, 80));
    const QPainterPath body = rect(face.x() + 1, face.y() + 1, face.width() - 3, face.height() - 3, 11);
    fillAndStroke(p, body, vertical(face.top(), face.bottom(), top, bottom), tint.darker(170), 1.2);
    if (look != 2) // the glassy shine, gone while pressed
        fillAndStroke(p, rect(face.x() + 6, face.y() + 4, face.width() - 14, 16, 8),
                      vertical(face.top() + 4, face.top() + 20, QColor(255, 255, 255, 170), QColor(255, 255, 255, 30)),
                      QColor());
    p.translate(face.center() + (look == 2 ? QPointF(1, 1) : QPointF(0, 0)));
    drawIcon(p, button, look == 3 ? QColor(120, 124, 132) : tint.darker(220));
    p.restore();
}

// The captions under the buttons, in Japanese or in English.
QImage toolboxPicture(bool english)
{
    QImage img(kWidth, 4 * kRow, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int look = 0; look < 4; ++look) {
        p.fillRect(QRectF(0, look * kRow, kWidth, kRow), vertical(look * kRow, (look + 1) * kRow, rgb(0xf4f6fb), rgb(0xdfe4ee)));
        for (int b = 0; b < 5; ++b)
            drawButton(p, b, look);
        // Captions under the buttons.
        static const char* const japanese[5] = {"セット", "前へ", "次へ", "保存", "メニュー"};
        static const char* const inEnglish[5] = {"Sets", "Back", "Next", "Save", "Menu"};
        const char* const* captions = english ? inEnglish : japanese;
        p.setFont(gothicFont(10, true));
        p.setPen(look == 3 ? QColor(150, 150, 160) : QColor(60, 70, 95));
        for (int b = 0; b < 5; ++b)
            p.drawText(QRectF(53 * b + 2, look * kRow + 52, 53, 20), Qt::AlignCenter, QString::fromUtf8(captions[b]));
    }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zemtoolboxart OUTPUT.bmp OUTPUT_en.bmp\n");
        return 2;
    }
    const bool ok = savePicture(toolboxPicture(false), QString::fromLocal8Bit(argv[1]), "zemtoolboxart") &&
                    savePicture(toolboxPicture(true), QString::fromLocal8Bit(argv[2]), "zemtoolboxart");
    return ok ? 0 : 1;
}
