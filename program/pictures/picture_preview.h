// The picture-import dialog ("画像のインポート"): the source picture and the puzzle's image side by
// side, the colour choice and the threshold scroll bar; the preview follows every move.
#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QRadioButton;
class QScrollBar;

namespace zem {

class PicturePreview : public QDialog {
    Q_OBJECT
public:
    // `source` is the loaded picture; it is reduced to width x height pixels on opening.
    PicturePreview(QWidget* parent, const QImage& source, int width, int height, const QString& title);

    int channel() const { return channel_; }
    int threshold() const;
    void setChannel(int channel);
    void setThreshold(int value);
    // The thresholded picture, width x height pixels, black and white.
    const QImage& result() const { return thresholded_; }
    const QImage& reduced() const { return reduced_; }
    QString thresholdText() const;

protected:
    void changeEvent(QEvent* e) override;

private:
    void refresh();

    QImage reduced_;
    QImage thresholded_;
    int channel_ = 0;
    QLabel* sourceBox_ = nullptr;
    QLabel* previewBox_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QLabel* value_ = nullptr;
    QRadioButton* channels_[4] = {};
};

} // namespace zem
