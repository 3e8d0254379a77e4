// The player settings dialog "プレイヤ設定" (opened from the options dialog) and the icon
// dialog "アイコン設定 - name" that it opens for each row.
#pragma once

#include "chrome/skinned_window.h"
#include "records/player_list.h"
#include "records/record_rules.h"

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace zem {

namespace chrome {
class VelButton;
}

// ---- Icon dialog

// The framed area with the 50 icons in 10 columns and 5 rows.
class IconGridArea : public QWidget {
    Q_OBJECT
public:
    explicit IconGridArea(QWidget* parent = nullptr);
    int current() const { return current_; }
    void setCurrent(int k);
    int cellSize() const { return IconCellSize(width()); }

signals:
    void currentChanged(int k);
    void confirmed(); // double click on an icon

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int current_ = 0;
};

class IconDialog : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    IconDialog(const QString& playerName, int icon, QWidget* parent = nullptr);

    // The confirmed icon after OK (or a double click); nothing after キャンセル or a close.
    std::optional<int> result() const { return result_; }
    IconGridArea* area() const { return area_; }
    QLabel* selectedLabel() const { return lblSelected_; }
    chrome::VelButton* okButton() const { return cmdOk_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }

    void accept();
    void reject();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showSelected(int k);

    IconGridArea* area_ = nullptr;
    QLabel* lblSelected_ = nullptr;
    chrome::VelButton* cmdOk_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;
    std::optional<int> result_;
};

// The icon dialog, modal. Returns the chosen icon, or nothing when cancelled.
std::optional<int> ChooseIcon(const QString& playerName, int icon, QWidget* parent = nullptr);

// ---- Player settings dialog

class PlayerSettingsDialog : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    // Opens the icon dialog for a row (player name, current icon); the default is ChooseIcon.
    using IconChooser = std::function<std::optional<int>(const QString& name, int icon)>;

    explicit PlayerSettingsDialog(QWidget* parent = nullptr);

    void setIconChooser(IconChooser chooser) { chooser_ = std::move(chooser); }

    // The icon of row i (0 ... 3) as the dialog holds it.
    int icon(int row) const { return icons_[size_t(row)]; }
    QRect iconRect(int row) const;
    // The icon button of row i: opens the icon dialog; a confirmed choice changes the row's icon.
    void chooseIcon(int row);
    // OK: copies the changes into players(); when anything changed, shows the note that these
    // settings stay even when the options dialog is cancelled, and saves the list.
    void accept();
    void reject();
    bool accepted() const { return accepted_; }

    QLineEdit* nameEdit(int row) const { return names_[size_t(row)]; }
    chrome::VelButton* iconButton(int row) const { return iconButtons_[size_t(row)]; }
    chrome::VelButton* okButton() const { return cmdOk_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintClient(QPainter& p, const QRect& area) override;

private:
    std::array<QString, kPlayerCount> typedNames() const;
    void refreshOk();

    std::array<QLineEdit*, kPlayerCount> names_{};
    std::array<QLabel*, kPlayerCount> labels_{};
    std::array<chrome::VelButton*, kPlayerCount> iconButtons_{};
    std::array<int32_t, kPlayerCount> icons_{};
    chrome::VelButton* cmdOk_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;
    IconChooser chooser_;
    bool accepted_ = false;
};

// PlayerSettings: the dialog, modal, over players().
void PlayerSettings(QWidget* parent = nullptr);

} // namespace zem
