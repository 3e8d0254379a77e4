// Draws the mascot, a round yellow chick, in its four animations, and writes for every frame
// the outline file its window is cut to: runs of opaque pixels, one rectangle per run, in the
// outline format (i32 count, then count records of left, top, right, bottom; the last unused).
#include "artkit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtMath>

#include <cstdio>
#include <vector>

using namespace artkit;

namespace {

const QColor kOutline = rgb(0xc07a1a);
const QColor kBeak = rgb(0xf08a24);

struct Pose {
    qreal sway = 0;      // sideways lean in degrees
    qreal bob = 0;       // vertical offset of the body
    qreal wing = 0;      // wing lift, 0 resting ... 1 raised high
    bool eyesClosed = false;
    bool mouthOpen = false;
};

// The chick in a w x h frame, feet near the bottom centre.
void drawChick(QPainter& p, int w, int h, const Pose& pose)
{
    p.save();
    const QPointF foot(w / 2.0, h - 4);
    p.translate(foot);
    p.rotate(pose.sway);
    p.translate(0, pose.bob);
    // Feet.
    fillAndStroke(p, rect(-14, -6, 10, 5, 2), kBeak, kOutline.darker(120), 1.0);
    fillAndStroke(p, rect(4, -6, 10, 5, 2), kBeak, kOutline.darker(120), 1.0);
    // Wings behind the body when resting, raised beside the head when cheering.
    auto wing = [&](qreal side) {
        p.save();
        p.translate(side * 25, -38);
        p.rotate(side * (-20 - 110 * pose.wing));
        fillAndStroke(p, ellipse(-6, -14, 12, 26), vertical(-14, 12, rgb(0xffe680), rgb(0xf5c542)), kOutline, 1.3);
        p.restore();
    };
    wing(-1);
    wing(1);
    // Body and head in one round shape, with a little tuft.
    const QPainterPath body = ellipse(-27, -66, 54, 62);
    fillAndStroke(p, body, shine(QPointF(-8, -48), 50, rgb(0xfff4b0), rgb(0xf7c931)), kOutline, 1.6);
    stroke(p, [] {
        QPainterPath t;
        t.moveTo(-2, -66);
        t.cubicTo(-6, -76, 4, -78, 2, -70);
        t.moveTo(3, -66);
        t.cubicTo(6, -74, 12, -72, 8, -66);
        return t;
    }(), kOutline, 1.6);
    // Cheeks.
    fillAndStroke(p, ellipse(-22, -38, 9, 6), QColor(255, 150, 150, 150), QColor());
    fillAndStroke(p, ellipse(13, -38, 9, 6), QColor(255, 150, 150, 150), QColor());
    // Eyes.
    if (pose.eyesClosed) {
        QPainterPath lids;
        lids.moveTo(-14, -45);
        lids.quadTo(-10, -41, -6, -45);
        lids.moveTo(6, -45);
        lids.quadTo(10, -41, 14, -45);
        stroke(p, lids, rgb(0x3a2a1a), 1.8);
    } else {
        for (qreal x : {-10.0, 10.0}) {
            fillAndStroke(p, ellipse(x - 4, -51, 8, 10), rgb(0x2a1c10), QColor());
            fillAndStroke(p, circle(x - 1.2, -48, 1.6), Qt::white, QColor());
        }
    }
    // Beak, open when cheering.
    if (pose.mouthOpen) {
        fillAndStroke(p, polygon({QPointF(-6, -38), QPointF(6, -38), QPointF(0, -33)}), kBeak, kOutline, 1.0);
        fillAndStroke(p, polygon({QPointF(-5, -32), QPointF(5, -32), QPointF(0, -27)}), kBeak.darker(115), kOutline, 1.0);
    } else {
        fillAndStroke(p, polygon({QPointF(-6, -37), QPointF(6, -37), QPointF(0, -30)}), kBeak, kOutline, 1.0);
    }
    p.restore();
}

QImage blankFrame(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage idleFrame(int k)
{
    QImage img = blankFrame(69, 89);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Pose pose;
    pose.sway = (k - 2) * 2.5;
    pose.bob = k == 2 ? -1 : 0;
    drawChick(p, 69, 89, pose);
    return img;
}

QImage sleepFrame(int k)
{
    QImage img = blankFrame(75, 95);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Pose pose;
    pose.eyesClosed = true;
    pose.sway = -4;
    pose.bob = (k % 2) ? 1 : 0; // breathing
    drawChick(p, 69, 95, pose);
    // Floating Zs grow with the frame.
    p.setFont(gothicFont(9 + k, true));
    for (int z = 0; z <= k / 2; ++z)
        outlinedText(p, QRectF(50 + z * 5, 6 + (2 - z) * 10 - k, 24, 16), Qt::AlignCenter, QStringLiteral("Z"),
                     rgb(0x6a7ad8), Qt::white, 2.5);
    return img;
}

QImage cheerFrame(int k)
{
    QImage img = blankFrame(96, 99);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Pose pose;
    pose.mouthOpen = true;
    pose.wing = 0.55 + 0.45 * std::sin(k * M_PI / 5);
    pose.sway = std::sin(k * M_PI / 5) * 4;
    drawChick(p, 96, 99, pose);
    // Sparkles around the head.
    for (int s = 0; s < 3; ++s) {
        const qreal a = (k * 36 + s * 120) * M_PI / 180;
        const QPointF c(48 + 40 * std::cos(a), 36 + 26 * std::sin(a));
        fillAndStroke(p, star(c, 6, 2.6), rgb(0xffd84a), rgb(0xd09a10), 0.9);
    }
    return img;
}

QImage clockFrame(int k)
{
    QImage img = blankFrame(94, 100);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Pose pose;
    pose.wing = 0.25;
    pose.mouthOpen = k >= 5 && k <= 7;
    pose.sway = k >= 5 && k <= 7 ? 3 : 0; // frames 6 and 7 share frame 5's outline
    drawChick(p, 94, 100, pose);
    // An alarm clock held up in front; its hand turns and it rings on frames 5 ... 7.
    const QPointF c(47, 74);
    const qreal shake = k >= 5 && k <= 7 ? 2 : 0;
    p.translate(shake, 0);
    fillAndStroke(p, circle(c.x() - 11, c.y() - 15, 5), rgb(0xe05050), rgb(0x802020), 1.2);
    fillAndStroke(p, circle(c.x() + 11, c.y() - 15, 5), rgb(0xe05050), rgb(0x802020), 1.2);
    fillAndStroke(p, circle(c.x(), c.y(), 16), rgb(0xe85a5a), rgb(0x802020), 1.6);
    fillAndStroke(p, circle(c.x(), c.y(), 12), Qt::white, rgb(0x802020), 1.0);
    p.setPen(roundPen(rgb(0x303030), 1.6));
    const qreal a = qDegreesToRadians(k * 36.0 - 90);
    p.drawLine(c, c + QPointF(9 * std::cos(a), 9 * std::sin(a)));
    p.drawLine(c, c + QPointF(0, -6));
    if (k >= 5 && k <= 7) {
        p.setPen(roundPen(rgb(0xe05050), 1.8));
        for (qreal side : {-1.0, 1.0}) {
            p.drawLine(c + QPointF(side * 21, -14), c + QPointF(side * 27, -18));
            p.drawLine(c + QPointF(side * 22, -6), c + QPointF(side * 29, -6));
        }
    }
    return img;
}

// Runs of opaque pixels as outline records, plus the unused last record.
QByteArray outlineOf(const QImage& frame)
{
    std::vector<int32_t> values;
    int32_t count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        int x = 0;
        while (x < frame.width()) {
            while (x < frame.width() && qAlpha(frame.pixel(x, y)) < 128)
                ++x;
            const int start = x;
            while (x < frame.width() && qAlpha(frame.pixel(x, y)) >= 128)
                ++x;
            if (x > start) {
                values.insert(values.end(), {start, y, x, y});
                ++count;
            }
        }
    }
    values.insert(values.end(), {0, 0, 0, 0});
    ++count;
    QByteArray bytes;
    auto put = [&bytes](int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((uint32_t(v) >> (8 * i)) & 0xff));
    };
    put(count);
    for (int32_t v : values)
        put(v);
    return bytes;
}

bool writeOutline(const QString& folder, const QString& name, const QImage& frame)
{
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + name);
    const QByteArray bytes = outlineOf(frame);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "zemmascotart: cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

// Frames go onto a white sheet; outside the outline nothing of the sheet is ever shown.
void place(QImage& sheet, const QImage& frame, int x, int y)
{
    QPainter p(&sheet);
    p.drawImage(x, y, frame);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zemmascotart <resource folder> [contact.png]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString regions = folder + QStringLiteral("/Region");
    bool ok = true;

    QImage animation(470, 663, QImage::Format_RGB32);
    animation.fill(Qt::white);
    for (int k = 0; k < 5; ++k) {
        const QImage idle = idleFrame(k);
        place(animation, idle, k * 69, 0);
        ok = writeOutline(regions, QStringLiteral("furi%1.rgn").arg(k), idle) && ok;
        const QImage sleep = sleepFrame(k);
        place(animation, sleep, k * 75, 368);
        ok = writeOutline(regions, QStringLiteral("nemuri%1.rgn").arg(k), sleep) && ok;
    }
    QImage cheering(960, 99, QImage::Format_RGB32);
    cheering.fill(Qt::white);
    for (int k = 0; k < 10; ++k) {
        const QImage clock = clockFrame(k);
        place(animation, clock, (k % 5) * 94, k < 5 ? 463 : 563);
        // Clock frames 6 and 7 keep frame 5's outline; frames 8 and 9 have outlines 6 and 7.
        if (k <= 5 || k >= 8)
            ok = writeOutline(regions, QStringLiteral("timer%1.rgn").arg(k <= 5 ? k : k - 2), clock) && ok;
        const QImage cheer = cheerFrame(k);
        place(cheering, cheer, k * 96, 0);
        ok = writeOutline(regions, QStringLiteral("yatta%1.rgn").arg(k), cheer) && ok;
    }
    ok = savePicture(animation, folder + QStringLiteral("/Mascot.bmp"), "zemmascotart") && ok;
    ok = savePicture(cheering, folder + QStringLiteral("/MascotCheer.bmp"), "zemmascotart") && ok;
    if (argc >= 3) {
        QImage contact(960, 663 + 99, QImage::Format_RGB32);
        contact.fill(QColor(200, 210, 230));
        QPainter p(&contact);
        p.drawImage(0, 0, animation);
        p.drawImage(0, 663, cheering);
        p.end();
        ok = savePicture(contact, QString::fromLocal8Bit(argv[2]), "zemmascotart") && ok;
    }
    return ok ? 0 : 1;
}
