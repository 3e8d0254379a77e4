// The picture-import dialog ("画像のインポート"): the source picture and the puzzle's image side by
// side, the colour choice and the threshold scroll bar; the preview follows every move.
#pragma once

#include "chrome/skinned_window.h"

#include <QImage>

class QLabel;
class QRadioButton;
class QScrollBar;

namespace zem {

namespace chrome {
class VelButton;
}

class PicturePreview : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 327;
    static constexpr int kHeight = 277;

    // `source` is the loaded picture; it is reduced to width x height pixels on opening.
    PicturePreview(QWidget* parent, const QImage& source, int width, int height, const QString& title);

    // Shows the dialog modally over the open main window; true after OK.
    bool exec();
    void accept();
    void reject();
    bool accepted() const { return accepted_; }

    int channel() const { return channel_; }
    int threshold() const;
    void setChannel(int channel);
    void setThreshold(int value);
    // The thresholded picture, width x height pixels, black and white.
    const QImage& result() const { return thresholded_; }
    const QImage& reduced() const { return reduced_; }
    QString thresholdText() const;
    chrome::VelButton* okButton() const { return ok_; }
    chrome::VelButton* cancelButton() const { return cancel_; }

protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refresh();

    QImage reduced_;
    QImage thresholded_;
    int channel_ = 0;
    bool accepted_ = false;
    QLabel* sourceBox_ = nullptr;
    QLabel* previewBox_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QLabel* value_ = nullptr;
    QRadioButton* channels_[4] = {};
    chrome::VelButton* ok_ = nullptr;
    chrome::VelButton* cancel_ = nullptr;
};

} // namespace zem
