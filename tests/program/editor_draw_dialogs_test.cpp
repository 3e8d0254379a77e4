// The colour and font dialogs behind the engine's SelectColor and cFontSelect, driven through
// the engine exports with the real Qt dialogs answered by a timer.
#include "editors/dialog_providers.h"
#include "zemcore.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Runs `answer` on the modal dialog of type D as soon as it is shown.
template <typename D>
void answerNextDialog(std::function<void(D*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

class DialogProviders : public ::testing::Test {
protected:
    void SetUp() override
    {
        DllInit();
        zem::registerDialogProviders();
    }
    void TearDown() override
    {
        ZemSetDialogProviders(nullptr, nullptr);
        DllRelease();
    }
};

} // namespace

TEST(DialogConversions, ColoursAndFontTypes)
{
    EXPECT_EQ(zem::colourFromColorRef(0x00332211u), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(zem::colorRefFromColour(QColor(0x11, 0x22, 0x33)), 0x00332211u);
    QFont bold;
    bold.setWeight(QFont::Bold);
    bold.setItalic(true);
    EXPECT_EQ(zem::fontTypeBits(bold, true), ZEM_FONTTYPE_PRINTER | ZEM_FONTTYPE_BOLD | ZEM_FONTTYPE_ITALIC);
    QFont plain;
    plain.setWeight(QFont::Normal);
    EXPECT_EQ(zem::fontTypeBits(plain, false), ZEM_FONTTYPE_SCREEN | ZEM_FONTTYPE_REGULAR);
}

TEST(DialogConversions, LongFaceNamesAreCutAtACharacterBoundary)
{
    QFont font;
    font.setFamily(QString::fromUtf8("ゴシック体ゴシック体ゴシック体")); // 45 bytes of UTF-8
    const ZemFontDescription d = zem::descriptionFromFont(font);
    const size_t length = ::strnlen(d.faceName, ZEM_FACE_NAME_SIZE);
    ASSERT_LT(length, size_t(ZEM_FACE_NAME_SIZE));
    EXPECT_EQ(length, 30u); // ten whole three-byte characters
    EXPECT_EQ(QString::fromUtf8(d.faceName), QString::fromUtf8("ゴシック体ゴシック体"));
}

TEST_F(DialogProviders, SelectColorOkWritesTheColourAndKeepsCustomColours)
{
    int32_t colour = 0x00102030;
    QColor shownAt;
    QColor lastCustomShown;
    answerNextDialog<QColorDialog>([&](QColorDialog* d) {
        shownAt = d->currentColor();
        lastCustomShown = QColorDialog::customColor(15);
        QColorDialog::setCustomColor(3, QColor(1, 2, 3));
        d->setCurrentColor(QColor(200, 100, 50));
        d->accept();
    });
    EXPECT_EQ(SelectColor(nullptr, &colour), 1);
    EXPECT_EQ(shownAt, QColor(0x30, 0x20, 0x10));
    EXPECT_EQ(lastCustomShown, QColor(240, 240, 240)); // the engine's grey levels
    EXPECT_EQ(colour, 0x003264C8);

    // Cancel: the colour stays, but the custom colour the user changed before is offered again.
    QColor custom3;
    answerNextDialog<QColorDialog>([&](QColorDialog* d) {
        custom3 = QColorDialog::customColor(3);
        d->setCurrentColor(QColor(9, 9, 9));
        d->reject();
    });
    EXPECT_EQ(SelectColor(nullptr, &colour), 0);
    EXPECT_EQ(colour, 0x003264C8);
    EXPECT_EQ(custom3, QColor(1, 2, 3));
}

TEST_F(DialogProviders, SelectColorWithoutProviderReportsCancel)
{
    ZemSetDialogProviders(nullptr, nullptr);
    int32_t colour = 0x123456;
    EXPECT_EQ(SelectColor(nullptr, &colour), 0);
    EXPECT_EQ(colour, 0x123456);
}

TEST_F(DialogProviders, FontSelectReturnsTenthsOfAPointAndStartsFromTheLastChoice)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    QFont chosen(families.first());
    chosen.setPointSizeF(12.5);
    chosen.setWeight(QFont::Bold);

    char face[ZEM_FACE_NAME_SIZE];
    std::memset(face, 'x', sizeof face);
    uint16_t type = 0;
    answerNextDialog<QFontDialog>([&](QFontDialog* d) {
        d->setCurrentFont(chosen);
        d->accept();
    });
    const int32_t tenths = cFontSelect(nullptr, nullptr, face, &type);
    // The dialog may snap to a size its list offers; what it chose is what comes back.
    EXPECT_GT(tenths, 0);
    EXPECT_EQ(QString::fromUtf8(face).left(8), chosen.family().left(8));
    EXPECT_TRUE(type & ZEM_FONTTYPE_SCREEN);

    QFont startedFrom;
    answerNextDialog<QFontDialog>([&](QFontDialog* d) {
        startedFrom = d->currentFont();
        d->reject();
    });
    std::memset(face, 'y', sizeof face);
    EXPECT_EQ(cFontSelect(nullptr, nullptr, face, &type), 0);
    EXPECT_EQ(face[0], 'y'); // cancel leaves the buffer alone
    EXPECT_EQ(startedFrom.family(), QString::fromUtf8(zem::descriptionFromFont(chosen).faceName));
    EXPECT_EQ(int(std::lround(startedFrom.pointSizeF() * 10)), tenths);
}
