// The options dialog "お好み設定": four switches applied on OK, the window-frame theme, tile
// kind and line shade applied at once, a preview of the play area, the help line, 標準 and the
// player settings. The rules are OptionsSession's; the dialog shows them.
#pragma once

#include "chrome/skinned_window.h"
#include "options/options_rules.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace zem {

namespace chrome {
class VelButton;
}

// The 101 x 101 sample of 5 x 5 cells of 20 pixels: clue numbers, black and cross tiles of the
// chosen tile row, the cross-beam look and the thin lines in the chosen shade.
class OptionsPreview : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPreview(QWidget* parent = nullptr);
    void show(int tileRow, int32_t lineColour, bool crossBeam);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int tileRow_ = 0;
    int32_t lineColour_ = 0xC0C0C0;
    bool crossBeam_ = true;
};

// The five colour bars beside the theme options, 24 pixels each; a click selects its option.
class ThemeBars : public QWidget {
    Q_OBJECT
public:
    explicit ThemeBars(QWidget* parent = nullptr);

signals:
    void optionClicked(int option);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
};

class OptionsDialog : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    explicit OptionsDialog(OptionsSession& session, QWidget* parent = nullptr);

    // "標準(&N)": the standard choices, the at-once ones applied at once.
    void standard();
    void accept();
    void reject();
    OptionSwitches switches() const;

    QCheckBox* crossBeamBox() const { return chkMove_; }
    QCheckBox* autoCheckBox() const { return chkAuto_; }
    QCheckBox* soundBox() const { return chkSound_; }
    QCheckBox* wallPaperBox() const { return chkWallPaper_; }
    QRadioButton* themeOption(int i) const { return optFrame_[size_t(i)]; }
    QComboBox* tileList() const { return cmbMasu_; }
    QComboBox* shadeList() const { return cmbCross_; }
    QComboBox* languageList() const { return cmbLanguage_; }
    QLabel* helpLine() const { return lblHelp_; }
    OptionsPreview* preview() const { return picPreview_; }
    chrome::VelButton* standardButton() const { return cmdStandard_; }
    chrome::VelButton* playerButton() const { return cmdPlayer_; }
    chrome::VelButton* okButton() const { return cmdOk_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintClient(QPainter& p, const QRect& area) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void themeChosen(int option);
    void refreshPreview();

    OptionsSession& session_;
    QCheckBox* chkMove_ = nullptr;
    QCheckBox* chkAuto_ = nullptr;
    QCheckBox* chkSound_ = nullptr;
    QCheckBox* chkWallPaper_ = nullptr;
    QGroupBox* fraFrame_ = nullptr;
    std::array<QRadioButton*, 6> optFrame_{};
    ThemeBars* picBars_ = nullptr;
    QComboBox* cmbMasu_ = nullptr;
    QComboBox* cmbCross_ = nullptr;
    QComboBox* cmbLanguage_ = nullptr;
    OptionsPreview* picPreview_ = nullptr;
    QLabel* lblHelp_ = nullptr;
    chrome::VelButton* cmdStandard_ = nullptr;
    chrome::VelButton* cmdPlayer_ = nullptr;
    chrome::VelButton* cmdOk_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;
    bool loading_ = true;
};

} // namespace zem
