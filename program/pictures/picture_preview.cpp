#include "pictures/picture_preview.h"

#include "chrome/fonts.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "pictures/picture_import.h"
#include "records/modal_run.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace zem {

namespace {

constexpr int kBox = 96;
constexpr int kBoxTop = 36;
constexpr int kSourceLeft = 108;
constexpr int kPreviewLeft = 216;

QLabel* pictureBox(QWidget* parent, int left)
{
    auto* box = new QLabel(parent);
    box->setGeometry(left - 1, kBoxTop - 1, kBox + 2, kBox + 2);
    box->setFrameShape(QFrame::Box);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// A caption centred below a picture box.
void caption(QWidget* parent, int left, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter);
    label->setGeometry(left - 8, kBoxTop + kBox + 4, kBox + 16, 16);
}

QPixmap stretched(const QImage& image)
{
    return QPixmap::fromImage(image.scaled(kBox, kBox, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

PicturePreview::PicturePreview(QWidget* parent, const QImage& source, int width, int height, const QString& title)
    : SkinnedWindow(Kind::Dialog, parent)
{
    setObjectName(QStringLiteral("PicturePreview"));
    setTitle(title);
    setWindowTitle(title);
    setWallpaperShown(true);
    resize(kWidth, kHeight);
    setFont(chrome::uiFont());
    reduced_ = reducePicture(source, width, height);

    auto* colours = new QGroupBox(QCoreApplication::translate("PictureImport", "色選択(&C)"), this);
    colours->setGeometry(14, 30, 84, 106);
    auto* colourLayout = new QVBoxLayout(colours);
    colourLayout->setContentsMargins(8, 4, 4, 4);
    colourLayout->setSpacing(2);
    auto* group = new QButtonGroup(this);
    const QString names[4] = {QCoreApplication::translate("PictureImport", "灰色(&H)"), QCoreApplication::translate("PictureImport", "赤色(&R)"), QCoreApplication::translate("PictureImport", "緑色(&G)"),
                              QCoreApplication::translate("PictureImport", "青色(&B)")};
    for (int i = 0; i < 4; ++i) {
        channels_[i] = new QRadioButton(names[i], colours);
        colourLayout->addWidget(channels_[i]);
        group->addButton(channels_[i], i);
    }
    channels_[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        channel_ = id;
        refresh();
    });

    sourceBox_ = pictureBox(this, kSourceLeft);
    sourceBox_->setPixmap(stretched(source));
    previewBox_ = pictureBox(this, kPreviewLeft);
    previewBox_->setToolTip(QCoreApplication::translate("PictureImport", "パズルのイメージ"));
    caption(this, kSourceLeft, QCoreApplication::translate("PictureImport", "元 画 像"));
    caption(this, kPreviewLeft, QCoreApplication::translate("PictureImport", "パズルのイメージ"));

    auto* thresholdLabel = new QLabel(QCoreApplication::translate("PictureImport", "しきい値(&S)"), this);
    thresholdLabel->setGeometry(14, 160, 70, 17);
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setGeometry(86, 160, 186, 17);
    scroll_->setRange(0, 255);
    scroll_->setPageStep(8);
    scroll_->setSingleStep(1);
    scroll_->setValue(128);
    scroll_->setTracking(true);
    thresholdLabel->setBuddy(scroll_);
    value_ = new QLabel(this);
    value_->setGeometry(276, 160, 36, 17);
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { refresh(); });

    auto* colourHelp = new QLabel(QCoreApplication::translate("PictureImport", "色選択： 元画像から抽出する色を選択します。"), this);
    colourHelp->setGeometry(14, 186, 300, 16);
    auto* thresholdHelp = new QLabel(QCoreApplication::translate("PictureImport", "しきい値： 黒マス、白マスの境目になる値です。"), this);
    thresholdHelp->setGeometry(14, 204, 300, 16);

    ok_ = new chrome::VelButton(QStringLiteral("OK"), this);
    ok_->setGeometry(150, 234, 73, 25);
    cancel_ = new chrome::VelButton(QCoreApplication::translate("PictureImport", "キャンセル"), this);
    cancel_->setGeometry(236, 234, 73, 25);
    connect(ok_, &chrome::VelButton::clicked, this, &PicturePreview::accept);
    connect(cancel_, &chrome::VelButton::clicked, this, &PicturePreview::reject);
    setTabOrder(channels_[0], scroll_);
    setTabOrder(scroll_, ok_);
    setTabOrder(ok_, cancel_);

    chrome::applySkin(this);
    refresh();
}

bool PicturePreview::exec()
{
    accepted_ = false;
    RunModal(this);
    return accepted_;
}

void PicturePreview::accept()
{
    accepted_ = true;
    close();
}

void PicturePreview::reject()
{
    accepted_ = false;
    close();
}

int PicturePreview::threshold() const { return scroll_->value(); }

void PicturePreview::setChannel(int channel)
{
    if (channel < 0 || channel > 3)
        return;
    channels_[channel]->setChecked(true);
    channel_ = channel;
    refresh();
}

void PicturePreview::setThreshold(int value) { scroll_->setValue(value); }

QString PicturePreview::thresholdText() const { return value_->text(); }

void PicturePreview::changeEvent(QEvent* e)
{
    SkinnedWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
}

void PicturePreview::keyPressEvent(QKeyEvent* e)
{
    // Enter takes the picture, Escape leaves it, as in any small dialog; Alt+F4 closes as キャンセル.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    SkinnedWindow::keyPressEvent(e);
}

void PicturePreview::refresh()
{
    value_->setText(QLatin1Char(' ') + QString::number(threshold()));
    thresholded_ = thresholdPicture(reduced_, channel_, threshold());
    previewBox_->setPixmap(stretched(thresholded_));
}

} // namespace zem
