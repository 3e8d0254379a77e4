#include "pictures/picture_preview.h"

#include "pictures/picture_import.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zem {

namespace {

constexpr int kBox = 96;

QLabel* pictureBox(QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setFixedSize(kBox + 2, kBox + 2);
    box->setFrameShape(QFrame::Box);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QPixmap stretched(const QImage& image)
{
    return QPixmap::fromImage(image.scaled(kBox, kBox, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

PicturePreview::PicturePreview(QWidget* parent, const QImage& source, int width, int height, const QString& title)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(title);
    setModal(true);
    reduced_ = reducePicture(source, width, height);

    auto* layout = new QGridLayout(this);
    auto* colours = new QGroupBox(QStringLiteral("色選択(&C)"), this);
    auto* colourLayout = new QVBoxLayout(colours);
    auto* group = new QButtonGroup(this);
    const QString names[4] = {QStringLiteral("灰色(&H)"), QStringLiteral("赤色(&R)"), QStringLiteral("緑色(&G)"),
                              QStringLiteral("青色(&B)")};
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
    layout->addWidget(colours, 0, 0, 2, 1);

    sourceBox_ = pictureBox(this);
    sourceBox_->setPixmap(stretched(source));
    previewBox_ = pictureBox(this);
    layout->addWidget(sourceBox_, 0, 1, Qt::AlignCenter);
    layout->addWidget(previewBox_, 0, 2, Qt::AlignCenter);
    layout->addWidget(new QLabel(QStringLiteral("元 画 像"), this), 1, 1, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("パズルのイメージ"), this), 1, 2, Qt::AlignHCenter | Qt::AlignTop);

    auto* thresholdLabel = new QLabel(QStringLiteral("しきい値(&S)"), this);
    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setRange(0, 255);
    scroll_->setPageStep(8);
    scroll_->setSingleStep(1);
    scroll_->setValue(128);
    scroll_->setTracking(true);
    thresholdLabel->setBuddy(scroll_);
    value_ = new QLabel(this);
    value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance(QStringLiteral(" 000")));
    auto* row = new QHBoxLayout;
    row->addWidget(thresholdLabel);
    row->addWidget(scroll_, 1);
    row->addWidget(value_);
    layout->addLayout(row, 2, 0, 1, 3);
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { refresh(); });

    layout->addWidget(new QLabel(QStringLiteral("色選択： 元画像から抽出する色を選択します。"), this), 3, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("しきい値： 黒マス、白マスの境目になる値です。"), this), 4, 0, 1, 3);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 5, 0, 1, 3);
    refresh();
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
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
}

void PicturePreview::refresh()
{
    value_->setText(QLatin1Char(' ') + QString::number(threshold()));
    thresholded_ = thresholdPicture(reduced_, channel_, threshold());
    previewBox_->setPixmap(stretched(thresholded_));
}

} // namespace zem
