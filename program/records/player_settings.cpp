/*
 * Builds two modal skinned dialogs. PlayerSettingsDialog edits working copies of the four names
 * (in the line edits) and icons (icons_), which reach players() and the player file only through
 * accept(). Each row's icon button calls chooser_, by default ChooseIcon, which runs an IconDialog
 * whose IconGridArea turns clicks into a selection and a double click into OK. Both dialogs end
 * with close(), which hides the window and so lets RunModal return. The caller then reads
 * result(), or relies on accept() having already saved.
 */
#include "records/player_settings.h"

#include "chrome/messages.h"
#include "chrome/fonts.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "records/modal_run.h"
#include "records/records_art.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QCoreApplication>

namespace zem {

// ---------------------------------------------------------------- icon grid

namespace {
constexpr int kGridCell = 36; // 32-pixel icons: exactly twice their size
// The extra 4 pixels leave room for the 2-pixel frame on each side; IconAt removes that 2 before
// dividing by the cell size.
constexpr int kGridWidth = kGridCell * kIconColumns + 4;
constexpr int kGridHeight = kGridCell * kIconRows + 4;
} // namespace

IconGridArea::IconGridArea(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picIcons"));
    setFixedSize(kGridWidth, kGridHeight);
    // paintEvent first fills the whole area white, so Qt need not erase the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    RecordsArt::instance();
}

void IconGridArea::setCurrent(int k)
{
    // Out-of-range and unchanged values are dropped, so currentChanged fires only on a real
    // change.
    if (k < 0 || k >= kPlayerIconCount || k == current_)
        return;
    current_ = k;
    update();
    emit currentChanged(k);
}

void IconGridArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Sunken frame.
    p.setPen(QColor(128, 128, 128));
    // Dark top and left lines with light bottom and right lines make the frame look sunken.
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(240, 240, 240));
    p.drawLine(1, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 1, width() - 1, height() - 1);
    const int c = cellSize();
    for (int k = 0; k < kPlayerIconCount; ++k)
        DrawPlayerIcon(p, IconDrawRect(k, c), k);
    const QRect outline = IconOutlineRect(current_, c);
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.setBrush(Qt::NoBrush);
    // With a 1-pixel pen, QPainter draws a rectangle one pixel wider and taller than its size, so
    // the size is reduced by one. For cell 36 the outline covers exactly 36 pixels square.
    p.drawRect(QRect(outline.topLeft(), QSize(outline.width() - 1, outline.height() - 1)));
}

void IconGridArea::mousePressEvent(QMouseEvent* e)
{
    // IconAt gives -1 on the frame or outside the grid, and such clicks keep the selection.
    const int k = IconAt(e->position().toPoint(), cellSize());
    if (k >= 0)
        setCurrent(k);
}

void IconGridArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int k = IconAt(e->position().toPoint(), cellSize());
    if (k < 0)
        return;
    setCurrent(k);
    emit confirmed();
}

// ---------------------------------------------------------------- icon dialog

IconDialog::IconDialog(const QString& playerName, int icon, QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
{
    setObjectName(QStringLiteral("frmIcon"));
    setTitle(QCoreApplication::translate("PlayerSettings", "アイコン設定 - %1").arg(playerName));
    setWallpaperShown(true);
    const QFont font = chrome::uiFont();
    setFont(font);
    const int left = 18;

    auto* lblHow = new QLabel(QCoreApplication::translate("PlayerSettings", "アイコンをクリックで選択。"), this);
    lblHow->setGeometry(left, 32, 190, 20);
    auto* lblOk = new QLabel(QCoreApplication::translate("PlayerSettings", "[ OK ] を押して決定します。"), this);
    lblOk->setGeometry(left + 190, 32, kGridWidth - 190, 20);

    area_ = new IconGridArea(this);
    area_->move(left, 58);
    // This runs before currentChanged is connected below, and it emits nothing when the icon is
    // already 0, so the label is filled by the explicit call that follows.
    area_->setCurrent(std::clamp(icon, 0, kPlayerIconCount - 1));

    lblSelected_ = new QLabel(this);
    lblSelected_->setObjectName(QStringLiteral("lblSelected"));
    lblSelected_->setTextFormat(Qt::PlainText);
    lblSelected_->setGeometry(left, 58 + kGridHeight + 10, kGridWidth, 20);
    showSelected(area_->current());

    const int buttonTop = 58 + kGridHeight + 38;
    cmdOk_ = new chrome::VelButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    // キャンセル ends at the grid's right edge, and OK sits 8 pixels to its left; both are 86 wide.
    cmdOk_->setGeometry(left + kGridWidth - 2 * 86 - 8, buttonTop, 86, 25);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("PlayerSettings", "キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(left + kGridWidth - 86, buttonTop, 86, 25);
    resize(left + kGridWidth + 18, buttonTop + 25 + 14);

    connect(area_, &IconGridArea::currentChanged, this, &IconDialog::showSelected);
    // A double click on an icon counts as OK.
    connect(area_, &IconGridArea::confirmed, this, &IconDialog::accept);
    connect(cmdOk_, &chrome::VelButton::clicked, this, &IconDialog::accept);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &IconDialog::reject);
    chrome::applySkin(this);
}

void IconDialog::showSelected(int k)
{
    lblSelected_->setText(QCoreApplication::translate("PlayerSettings", "選択されたアイコン： ") + PlayerIconName(k));
}

void IconDialog::accept()
{
    // result_ must be stored before close: closing hides the window, which ends RunModal's loop,
    // and ChooseIcon reads result() right after.
    result_ = area_->current();
    close();
}

void IconDialog::reject()
{
    // Clears any earlier result, so キャンセル or Escape leaves the dialog returning nothing.
    result_.reset();
    close();
}

void IconDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    SkinnedWindow::keyPressEvent(e);
}

std::optional<int> ChooseIcon(const QString& playerName, int icon, QWidget* parent)
{
    // The dialog lives on the stack and falls back to chrome::dialogOwner() when no parent is
    // given. RunModal returns once the dialog is hidden, so result() is read while the dialog
    // still exists.
    IconDialog dialog(playerName, icon, parent ? parent : chrome::dialogOwner());
    RunModal(&dialog);
    return dialog.result();
}

// ---------------------------------------------------------------- player settings

namespace {
constexpr int kRowTop = 40;
constexpr int kRowStep = 34;
constexpr int kLabelLeft = 48;
constexpr int kNameLeft = 148;
constexpr int kNameWidth = 148;
constexpr int kIconButtonLeft = 306;
constexpr int kIconButtonWidth = 124;
constexpr int kSettingsWidth = 448;
} // namespace

PlayerSettingsDialog::PlayerSettingsDialog(QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
    , chooser_([this](const QString& name, int icon) { return ChooseIcon(name, icon, this); })
{
    setObjectName(QStringLiteral("frmPlayer"));
    setTitle(PlayerSettingsTitle());
    setWallpaperShown(true);
    const QFont font = chrome::uiFont();
    setFont(font);
    RecordsArt::instance();

    // QT_TRANSLATE_NOOP only marks the labels for translation; each one is translated when its
    // label is built.
    static const char* const kLabels[kPlayerCount] = {
        QT_TRANSLATE_NOOP("PlayerSettings", "プレイヤ1(&A)"), QT_TRANSLATE_NOOP("PlayerSettings", "プレイヤ2(&B)"),
        QT_TRANSLATE_NOOP("PlayerSettings", "プレイヤ3(&C)"), QT_TRANSLATE_NOOP("PlayerSettings", "プレイヤ4(&D)")};
    for (int i = 0; i < kPlayerCount; ++i) {
        // Row tops are 40, 74, 108 and 142.
        const int top = kRowTop + i * kRowStep;
        auto* name = new QLineEdit(players().nameOf(i + 1), this);
        name->setObjectName(QStringLiteral("txtName%1").arg(i));
        name->setMaxLength(kPlayerNameMax);
        name->setGeometry(kNameLeft, top, kNameWidth, 24);
        auto* label = new QLabel(QCoreApplication::translate("PlayerSettings", kLabels[i]), this);
        label->setGeometry(kLabelLeft, top, kNameLeft - kLabelLeft - 4, 24);
        // The buddy lets the label's mnemonic, Alt+A ... Alt+D, focus that row's name field.
        label->setBuddy(name);
        auto* button = new chrome::VelButton(QCoreApplication::translate("PlayerSettings", "アイコン設定(&%1)...").arg(i + 1), this);
        button->setObjectName(QStringLiteral("cmdIcon%1").arg(i));
        button->setGeometry(kIconButtonLeft, top, kIconButtonWidth, 25);
        // i is captured by value, so each button opens the chooser for its own row.
        connect(button, &chrome::VelButton::clicked, this, [this, i] { chooseIcon(i); });
        // Every keystroke rechecks the names, so OK stays disabled while two rows hold the same
        // name.
        connect(name, &QLineEdit::textChanged, this, &PlayerSettingsDialog::refreshOk);
        name->installEventFilter(this);
        names_[size_t(i)] = name;
        labels_[size_t(i)] = label;
        iconButtons_[size_t(i)] = button;
        // The dialog works on a copy of the icons; players() changes only in accept().
        icons_[size_t(i)] = players().iconOf(i + 1);
    }

    // With four rows, the note starts at 180 and the buttons at 224, which makes the window 263
    // pixels tall.
    const int noteTop = kRowTop + kPlayerCount * kRowStep + 4;
    auto* note = new QLabel(PlayerSettingsNote(), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    note->setGeometry(18, noteTop, kSettingsWidth - 36, 36);

    const int buttonTop = noteTop + 44;
    cmdOk_ = new chrome::VelButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    // With a width of 448, OK lands at x 250 and キャンセル at x 344.
    cmdOk_->setGeometry(kSettingsWidth - 18 - 2 * 86 - 8, buttonTop, 86, 25);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("PlayerSettings", "キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(kSettingsWidth - 18 - 86, buttonTop, 86, 25);
    connect(cmdOk_, &chrome::VelButton::clicked, this, &PlayerSettingsDialog::accept);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &PlayerSettingsDialog::reject);
    resize(kSettingsWidth, buttonTop + 25 + 14);

    for (int i = 0; i < kPlayerCount; ++i) {
        // The tab order forms one cycle: キャンセル, then each row's name and icon button in turn, then
        // OK, and back to キャンセル.
        setTabOrder(i == 0 ? static_cast<QWidget*>(cmdCancel_) : static_cast<QWidget*>(iconButtons_[size_t(i - 1)]), names_[size_t(i)]);
        setTabOrder(names_[size_t(i)], iconButtons_[size_t(i)]);
    }
    setTabOrder(iconButtons_[3], cmdOk_);
    setTabOrder(cmdOk_, cmdCancel_);

    chrome::applySkin(this);
    // Sets OK for the names the dialog opened with.
    refreshOk();
}

std::array<QString, kPlayerCount> PlayerSettingsDialog::typedNames() const
{
    std::array<QString, kPlayerCount> out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = names_[i]->text();
    return out;
}

void PlayerSettingsDialog::refreshOk() { cmdOk_->setEnabled(PlayerNamesAcceptable(typedNames())); }

QRect PlayerSettingsDialog::iconRect(int row) const
{
    const QRect field = names_[size_t(row)]->geometry();
    // The icon sits 20 pixels left of the label column, centred vertically on the row's name
    // field.
    return QRect(kLabelLeft - 20, field.top() + (field.height() - kIconSize) / 2, kIconSize, kIconSize);
}

void PlayerSettingsDialog::chooseIcon(int row)
{
    if (row < 0 || row >= kPlayerCount || !chooser_)
        return;
    const std::optional<int> chosen = chooser_(names_[size_t(row)]->text(), icons_[size_t(row)]);
    // A cancelled choice, or one outside 0 ... 49, leaves the icon as it was; otherwise only that
    // icon's rectangle is repainted.
    if (chosen && *chosen >= 0 && *chosen < kPlayerIconCount) {
        icons_[size_t(row)] = *chosen;
        update(iconRect(row));
    }
}

void PlayerSettingsDialog::accept()
{
    // The names are checked again here because accept() can also be called directly and not only
    // through the enabled OK button.
    if (!PlayerNamesAcceptable(typedNames()))
        return;
    // accepted_ is set even when nothing changed; only a change shows the note and writes the
    // player file.
    accepted_ = true;
    if (ApplyPlayerSettings(players(), typedNames(), icons_)) {
        ShowInfo(PlayerSettingsSavedNote());
        // SavePlayers reports a failed write itself, and the dialog closes either way.
        SavePlayers();
    }
    close();
}

void PlayerSettingsDialog::reject() { close(); }

bool PlayerSettingsDialog::eventFilter(QObject* watched, QEvent* e)
{
    for (int i = 0; i < kPlayerCount; ++i) {
        if (watched != names_[size_t(i)])
            continue;
        if (e->type() == QEvent::FocusIn) {
            // After the click that focused it has placed the cursor.
            QLineEdit* edit = names_[size_t(i)];
            // Using edit as the context object drops the queued call if the field is destroyed
            // before it runs.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        } else if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Rows 0 ... 2 always move on, so names_[i + 1] stays in range. The last row
                // confirms when OK is enabled and otherwise jumps back to row 0.
                switch (PlayerEnterInName(i, cmdOk_->isEnabled())) {
                case EnterAction::FocusNext: names_[size_t(i + 1)]->setFocus(); break;
                case EnterAction::FocusFirst: names_[0]->setFocus(); break;
                case EnterAction::Confirm: accept(); break;
                default: break;
                }
                // Enter is consumed in every case, so it never reaches the dialog's buttons or
                // keyPressEvent.
                return true;
            }
        }
    }
    return SkinnedWindow::eventFilter(watched, e);
}

void PlayerSettingsDialog::keyPressEvent(QKeyEvent* e)
{
    // Alt+1 ... Alt+4 click that row's icon button.
    if (e->modifiers() & Qt::AltModifier) {
        const int row = e->key() - Qt::Key_1; // main row and keypad digits give the same key
        if (row >= 0 && row < kPlayerCount) {
            iconButtons_[size_t(row)]->click();
            return;
        }
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    SkinnedWindow::keyPressEvent(e);
}

void PlayerSettingsDialog::paintClient(QPainter& p, const QRect& area)
{
    // The base is painted first, so the icons appear over the wallpaper.
    SkinnedWindow::paintClient(p, area);
    for (int i = 0; i < kPlayerCount; ++i)
        DrawPlayerIcon(p, iconRect(i), icons_[size_t(i)]);
}

void PlayerSettings(QWidget* parent)
{
    // Nothing is returned, because accept() has already stored and saved any change before the
    // window closed.
    PlayerSettingsDialog dialog(parent ? parent : chrome::dialogOwner());
    RunModal(&dialog);
}

} // namespace zem
