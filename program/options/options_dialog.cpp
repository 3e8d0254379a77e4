/*
 * Builds the options dialog and its two drawn widgets, and ties each control to an OptionsSession.
 * The theme options, the theme bars and the two lists call the session's choose methods as soon as
 * the user picks. The four check boxes are only read, by switches(), when OK hands them to the
 * session's accept. Cancel and Escape just close, and the session's finish does the undoing
 * afterwards. Anything that changes the look calls refreshPreview, which passes the tile row, the
 * line colour and the cross-beam box to OptionsPreview. The loading_ flag is true until the
 * constructor has set the opening state, and again inside standard(); while it is set, lists
 * changed by the program apply nothing and the preview is not read from widgets that may not exist
 * yet.
 */
#include "options/options_dialog.h"

#include "chrome/fonts.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "play/engine_pictures.h"
#include "puzzle/startup.h"
#include "records/player_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QCoreApplication>

namespace zem {

namespace {

constexpr int kDialogWidth = 472;
constexpr int kDialogHeight = 312;
constexpr int kCell = 20;
constexpr int kBarHeight = 24;

// Views the engine's device-context pixels as a 32-bit image whose lines are stride pixels of 4
// bytes each; a missing context or buffer gives a null image. A QImage made over a const buffer
// reads it in place, so the result is used only within the paint that makes it.
QImage wrap(ZemDC* dc)
{
    if (!dc || !dc->pixels)
        return {};
    return QImage(reinterpret_cast<const uchar*>(dc->pixels), dc->width, dc->height, dc->stride * 4,
                  QImage::Format_RGB32);
}

// Turns a 0x00BBGGRR value into a QColor: 0xC0C0C0 gives grey 192, 192, 192, and 0x0000FF gives
// red 255, green 0, blue 0.
QColor fromColourRef(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The sample: one clue row and column around 4 x 4 cells (-1 black, 1 cross, 0 open).
constexpr int kSample[4][4] = {{-1, -1, -1, 1}, {1, -1, -1, 0}, {0, -1, -1, -1}, {1, -1, 1, 1}};
constexpr int kRowClues[4] = {3, 2, 3, 1};
constexpr int kColumnClues[4] = {1, 4, 3, 1};
// This column's clue is drawn from the glyph sheet's marked half; column 1 holds clue 4.
constexpr int kMarkedColumn = 1; // its clue shown ticked off
// The cross-beam's row and column, highlighted only while the cross-beam box is checked.
constexpr int kBeamRow = 1, kBeamColumn = 2;

} // namespace

// ------------------------------------------------------------------ preview

OptionsPreview::OptionsPreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picPreview"));
    // Five cells of 20 pixels plus one pixel for the closing grid line gives 101 x 101.
    setFixedSize(5 * kCell + 1, 5 * kCell + 1);
    setToolTip(QCoreApplication::translate("OptionsDialog", "プレビュー画面"));
    // paintEvent fills the whole widget white first, so Qt need not clear it beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only stores what the preview shows and schedules a repaint.
void OptionsPreview::show(int tileRow, int32_t lineColour, bool crossBeam)
{
    tileRow_ = tileRow;
    lineColour_ = lineColour;
    crossBeam_ = crossBeam;
    update();
}

void OptionsPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    EnginePictures& pictures = EnginePictures::instance();
    // Both sheets are viewed afresh at each paint, so a tile row or theme set in the engine shows
    // at the next update.
    const QImage tiles = wrap(pictures.tileSheet());
    const QImage glyphs = wrap(pictures.glyphSheetFor(kCell));
    // g = 19 is a cell's inside, because the grid line takes the twentieth pixel; the tile and
    // glyph sheets are indexed in 19-pixel steps.
    const int g = kCell - 1;
    // Cell (c, r) starts one pixel after its grid line: cell (1, 1) is the 19 x 19 square at (21,
    // 21).
    auto cellRect = [](int c, int r) { return QRect(c * kCell + 1, r * kCell + 1, kCell - 1, kCell - 1); };
    auto glyph = [&](int c, int r, int n, bool marked, bool highlighted) {
        // Clue n sits at column n / 10 and row n % 10 of the glyph sheet; a marked clue moves 10
        // glyphs right and a highlighted one 10 down. Column 1's marked clue 4 gives origin (190,
        // 76); with the cross-beam on, column 2's clue 3 gives (0, 247).
        const QPoint origin((marked ? 10 * g : 0) + g * (n / 10), (highlighted ? 10 * g : 0) + g * (n % 10));
        p.drawImage(cellRect(c, r).topLeft(), glyphs, QRect(origin, QSize(g, g)));
    };
    // True for every cell in the beam's row or column while the cross-beam is on.
    auto beamed = [&](int c, int r) { return crossBeam_ && (c == kBeamColumn || r == kBeamRow); };

    for (int c = 0; c < 4; ++c)
        glyph(c + 1, 0, kColumnClues[c], c == kMarkedColumn, crossBeam_ && c == kBeamColumn);
    for (int r = 0; r < 4; ++r)
        glyph(0, r + 1, kRowClues[r], false, crossBeam_ && r == kBeamRow);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const int v = kSample[r][c];
            const bool hl = beamed(c, r);
            // group is the x offset in the tile sheet: black 0, or 54 on the beam; cross 108, or
            // 162 on the beam; an open cell on the beam 216. An open cell off the beam keeps -1
            // and stays white.
            int group = -1;
            if (v == -1)
                group = hl ? 54 : 0;
            else if (v == 1)
                group = hl ? 162 : 108;
            else if (hl)
                group = 216;
            // The tile row selects y = tileRow_ * 19 in the sheet, so row 5 is read from y = 95.
            if (group >= 0)
                p.drawImage(cellRect(c + 1, r + 1).topLeft(), tiles, QRect(group, tileRow_ * 19, g, g));
        }

    // Thin dotted lines between the cells in the chosen shade, solid lines round the grid.
    const QColor thin = fromColourRef(lineColour_);
    p.setPen(thin);
    // Dots every second pixel, from 20 to 100, along the inner lines at 40, 60 and 80 in both
    // directions; the line at 20 that sets the clues apart and the border are then drawn solid
    // black.
    for (int k = 2; k < 5; ++k)
        for (int t = kCell; t <= 5 * kCell; t += 2) {
            p.drawPoint(k * kCell, t);
            p.drawPoint(t, k * kCell);
        }
    p.setPen(Qt::black);
    p.drawLine(kCell, 0, kCell, 5 * kCell);
    p.drawLine(0, kCell, 5 * kCell, kCell);
    // With a one-pixel pen the outline covers 0 to 100 inclusive, the widget's full 101 pixels.
    p.drawRect(0, 0, 5 * kCell, 5 * kCell);
}

// ------------------------------------------------------------------ theme bars

ThemeBars::ThemeBars(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picFrame"));
    // One 24-pixel bar per skin.
    setFixedSize(96, kBarHeight * SKIN_COUNT);
    setCursor(Qt::PointingHandCursor);
}

void ThemeBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int k = 0; k < SKIN_COUNT; ++k) {
        const SkinColours s = SkinColoursFor(k);
        // Each bar is inset 2 pixels at top and bottom, giving 20-pixel bars with 4-pixel gaps; a
        // press in a gap still counts for the bar of its 24-pixel band.
        const QRect bar(0, k * kBarHeight + 2, width(), kBarHeight - 4);
        QLinearGradient glass(bar.topLeft(), bar.bottomLeft());
        glass.setColorAt(0, s.background);
        glass.setColorAt(0.45, s.foreground);
        glass.setColorAt(1, s.darkForeground);
        p.fillRect(bar, glass);
        p.setPen(s.darkForeground);
        // Adjusting by -1 keeps the outline inside the filled bar.
        p.drawRect(bar.adjusted(0, 0, -1, -1));
        p.setPen(QColor(255, 255, 255, 150));
        p.drawLine(bar.left() + 2, bar.top() + 2, bar.right() - 2, bar.top() + 2);
    }
}

void ThemeBars::mousePressEvent(QMouseEvent* e)
{
    // A press at y = 50 gives 50 / 24 + 1 = 3, which is theme 2; outside the bars ThemeOptionAtBar
    // gives -1 and nothing is emitted.
    const int option = ThemeOptionAtBar(int(e->position().y()));
    if (option > 0)
        emit optionClicked(option);
}

// ------------------------------------------------------------------ dialog

OptionsDialog::OptionsDialog(OptionsSession& session, QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
    , session_(session)
{
    setObjectName(QStringLiteral("frmOption"));
    setTitle(QCoreApplication::translate("OptionsDialog", "お好み設定"));
    setWindowTitle(QCoreApplication::translate("OptionsDialog", "お好み設定"));
    setWallpaperShown(true);
    resize(kDialogWidth, kDialogHeight);
    setFont(chrome::uiFont());
    setMouseTracking(true);

    const int left = 18;
    // Each check box feeds the help line through eventFilter and redraws the preview when toggled,
    // although only the cross-beam box changes what the preview shows.
    auto check = [&](const char* name, const QString& text, int y) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(left, y, 190, 22);
        box->installEventFilter(this);
        connect(box, &QCheckBox::toggled, this, &OptionsDialog::refreshPreview);
        return box;
    };
    // The boxes are set after their toggled connection while loading_ is still true, so
    // refreshPreview returns at once instead of reading lists that do not exist yet.
    const OptionSwitches start = session_.initialSwitches();
    chkMove_ = check("chkMove", QCoreApplication::translate("OptionsDialog", "クロスビーム(&C)"), 34);
    chkAuto_ = check("chkAuto", QCoreApplication::translate("OptionsDialog", "自動要素チェック(&F)"), 58);
    chkSound_ = check("chkSound", QCoreApplication::translate("OptionsDialog", "サウンドを鳴らす(&S)"), 82);
    chkWallPaper_ = check("chkWallPaper", QCoreApplication::translate("OptionsDialog", "壁紙の表示(&W)"), 106);
    chkMove_->setChecked(start.crossBeam);
    chkAuto_->setChecked(start.autoCheck);
    chkSound_->setChecked(start.sound);
    chkWallPaper_->setChecked(start.wallPaper);
    // The dialog's own wallpaper follows its box at once.
    connect(chkWallPaper_, &QCheckBox::toggled, this, [this] { update(); });

    auto* lblMasu = new QLabel(QCoreApplication::translate("OptionsDialog", "タイルの種類(&T)"), this);
    lblMasu->setGeometry(left, 140, 190, 18);
    cmbMasu_ = new QComboBox(this);
    cmbMasu_->setObjectName(QStringLiteral("cmbMasu"));
    // The list's index is the tile kind 0 to 7 of kTileKinds; the source texts are translated
    // here.
    for (const char* kind : kTileKinds)
        cmbMasu_->addItem(QCoreApplication::translate("OptionsDialog", kind));
    cmbMasu_->setGeometry(left, 160, 176, 24);
    lblMasu->setBuddy(cmbMasu_);

    auto* lblCross = new QLabel(QCoreApplication::translate("OptionsDialog", "境界の濃さ(&M)"), this);
    lblCross->setGeometry(left, 194, 190, 18);
    cmbCross_ = new QComboBox(this);
    cmbCross_->setObjectName(QStringLiteral("cmbCross"));
    for (const LineShade& shade : kLineShades)
        cmbCross_->addItem(QCoreApplication::translate("OptionsDialog", shade.text));
    cmbCross_->setGeometry(left, 214, 176, 24);
    lblCross->setBuddy(cmbCross_);

    fraFrame_ = new QGroupBox(QCoreApplication::translate("OptionsDialog", "ウィンドウ枠の色(&B)"), this);
    fraFrame_->setObjectName(QStringLiteral("fraFrame"));
    fraFrame_->setGeometry(208, 30, 134, 212);
    fraFrame_->installEventFilter(this);
    // Option 0 carries the random theme's text; options 1 to SKIN_COUNT carry no text, and the
    // bars beside them show their colours. optFrame_ has room for option 0 plus five themes.
    optFrame_[0] = new QRadioButton(RandomThemeText(), fraFrame_);
    optFrame_[0]->setGeometry(10, 24, 118, 20);
    picBars_ = new ThemeBars(fraFrame_);
    picBars_->move(30, 50);
    for (int i = 1; i <= SKIN_COUNT; ++i) {
        optFrame_[size_t(i)] = new QRadioButton(fraFrame_);
        // Radio button i lines up with bar i - 1, which starts at 50 + (i - 1) * 24 in the frame.
        optFrame_[size_t(i)]->setGeometry(10, 50 + (i - 1) * kBarHeight + 3, 18, 18);
        optFrame_[size_t(i)]->setAccessibleName(QCoreApplication::translate("OptionsDialog", "テーマ%1").arg(i));
    }
    for (int i = 0; i <= SKIN_COUNT; ++i) {
        optFrame_[size_t(i)]->setObjectName(QStringLiteral("optFrame%1").arg(i));
        // clicked comes only from the user, not from setChecked, so checking the opening option
        // further down applies no theme.
        connect(optFrame_[size_t(i)], &QRadioButton::clicked, this, [this, i] { themeChosen(i); });
    }
    connect(picBars_, &ThemeBars::optionClicked, this, [this](int option) {
        // setChecked emits no clicked, so the theme is chosen once, by the call that follows.
        optFrame_[size_t(option)]->setChecked(true);
        themeChosen(option);
    });

    picPreview_ = new OptionsPreview(this);
    // Placed 18 pixels from the dialog's right edge: x = 472 - 18 - 101 = 353.
    picPreview_->move(kDialogWidth - 18 - picPreview_->width(), 40);

    // The interface's language, under the preview; stored on OK, used from the next start.
    const int languageLeft = kDialogWidth - 18 - picPreview_->width();
    auto* lblLanguage = new QLabel(QCoreApplication::translate("OptionsDialog", "言語(&G)"), this);
    lblLanguage->setGeometry(languageLeft, 194, picPreview_->width(), 18);
    cmbLanguage_ = new QComboBox(this);
    cmbLanguage_->setObjectName(QStringLiteral("cmbLanguage"));
    // The two languages are named in their own words, so that each reader finds theirs.
    cmbLanguage_->addItems({QCoreApplication::translate("OptionsDialog", "システム"), QStringLiteral("日本語"),
                            QStringLiteral("English")});
    cmbLanguage_->setGeometry(languageLeft, 214, picPreview_->width(), 24);
    // The language is stored only on OK, through acceptLanguageChoice, and only when it has
    // changed.
    cmbLanguage_->setCurrentIndex(session_.initialLanguageChoice());
    cmbLanguage_->installEventFilter(this);
    lblLanguage->setBuddy(cmbLanguage_);

    const int buttonTop = 252;
    cmdStandard_ = new chrome::VelButton(QCoreApplication::translate("OptionsDialog", "標準(&N)"), this);
    cmdStandard_->setObjectName(QStringLiteral("cmdStandard"));
    cmdStandard_->setGeometry(left, buttonTop, 78, 25);
    cmdPlayer_ = new chrome::VelButton(QCoreApplication::translate("OptionsDialog", "プレイヤ設定(&P)..."), this);
    cmdPlayer_->setObjectName(QStringLiteral("cmdPlayer"));
    cmdPlayer_->setGeometry(left + 84, buttonTop, 124, 25);
    cmdOk_ = new chrome::VelButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    // OK at x = 280 and Cancel at 370, each 84 wide with 6 pixels between, ending 18 pixels from
    // the right edge.
    cmdOk_->setGeometry(kDialogWidth - 18 - 2 * 84 - 6, buttonTop, 84, 25);
    cmdCancel_ = new chrome::VelButton(QCoreApplication::translate("OptionsDialog", "キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(kDialogWidth - 18 - 84, buttonTop, 84, 25);
    connect(cmdStandard_, &chrome::VelButton::clicked, this, &OptionsDialog::standard);
    connect(cmdPlayer_, &chrome::VelButton::clicked, this, [this] { PlayerSettings(this); });
    connect(cmdOk_, &chrome::VelButton::clicked, this, &OptionsDialog::accept);
    connect(cmdCancel_, &chrome::VelButton::clicked, this, &OptionsDialog::reject);

    lblHelp_ = new QLabel(this);
    lblHelp_->setObjectName(QStringLiteral("lblHelp"));
    lblHelp_->setFrameShape(QFrame::Panel);
    lblHelp_->setFrameShadow(QFrame::Sunken);
    // The help line spans the bottom, 8 pixels in from each side and 28 pixels up from the bottom.
    lblHelp_->setGeometry(8, kDialogHeight - 28, kDialogWidth - 16, 20);

    // The opening state, without applying anything.
    optFrame_[size_t(std::clamp(session_.initialThemeOption(), 0, SKIN_COUNT))]->setChecked(true);
    // Stored values outside a list are clamped to its ends; both lists get their signal
    // connections only below, so setting them here applies nothing.
    cmbMasu_->setCurrentIndex(std::clamp(session_.initialTileKind(), 0, int(kTileKinds.size()) - 1));
    cmbCross_->setCurrentIndex(session_.initialShade());
    // A tile-kind change made by the program is applied only while loading_ is false; standard()
    // sets loading_ and applies the kind itself, only when it differs.
    connect(cmbMasu_, &QComboBox::currentIndexChanged, this, [this](int kind) {
        if (!loading_)
            session_.chooseTileKind(kind);
        refreshPreview();
    });
    // activated comes only from the user, so the shade is stored and applied only on a real pick;
    // program changes reach just the preview, through the next connection.
    connect(cmbCross_, &QComboBox::activated, this, [this](int index) {
        session_.chooseShade(index);
        refreshPreview();
    });
    connect(cmbCross_, &QComboBox::currentIndexChanged, this, &OptionsDialog::refreshPreview);
    // From here on refreshPreview and the tile-kind list act; the call below draws the first
    // preview.
    loading_ = false;

    chrome::applySkin(this);
    refreshPreview();
}

OptionSwitches OptionsDialog::switches() const
{
    return {chkMove_->isChecked(), chkAuto_->isChecked(), chkSound_->isChecked(), chkWallPaper_->isChecked()};
}

void OptionsDialog::themeChosen(int option)
{
    session_.chooseTheme(option);
    refreshPreview();
}

void OptionsDialog::refreshPreview()
{
    if (loading_)
        return;
    const int shade = cmbCross_->currentIndex();
    // The tile row follows the listed kind, or the current theme's row for kind 0, so kind 3 gives
    // row 7. A shade index of -1 (no current entry) is clamped to the first shade.
    picPreview_->show(TileRowFor(cmbMasu_->currentIndex(), program().skinIndex),
                      kLineShades[size_t(std::clamp(shade, 0, int(kLineShades.size()) - 1))].colour,
                      chkMove_->isChecked());
}

void OptionsDialog::standard()
{
    // The lists and options take their standard entries; what that changes applies at once
    // (also a stored value no entry matched, which the shade list showed as its standard).
    loading_ = true;
    // With loading_ set, the lists and option 0 change silently: the tile-kind list applies
    // nothing, refreshPreview returns, and setChecked sends no clicked.
    cmbCross_->setCurrentIndex(kStandardShade);
    cmbMasu_->setCurrentIndex(0);
    optFrame_[0]->setChecked(true);
    loading_ = false;
    // Only values that differ from the program's current ones go to the session, so pressing the
    // button when the standard is already in effect writes and repaints nothing.
    const ProgramSettings& flags = program().flags;
    if (flags.cross2 != kLineShades[kStandardShade].colour)
        session_.chooseShade(kStandardShade);
    if (flags.masu != 0)
        session_.chooseTileKind(0);
    if (flags.frame != 0)
        session_.chooseTheme(0);
    // Like any other box change, these switches wait for OK.
    for (QCheckBox* box : {chkMove_, chkAuto_, chkSound_, chkWallPaper_})
        box->setChecked(true);
    // The preview is drawn once here, because the silenced list changes, and boxes that were
    // already checked, sent nothing.
    refreshPreview();
}

// The language is handed over before the switches; the follow-up effects wait for the session's
// finish after the dialog has closed.
void OptionsDialog::accept()
{
    session_.acceptLanguageChoice(cmbLanguage_->currentIndex());
    session_.accept(switches());
    close();
}

// Without accept the session stays unaccepted, so its finish undoes every at-once change.
void OptionsDialog::reject() { close(); }

bool OptionsDialog::eventFilter(QObject* watched, QEvent* e)
{
    // Entering a check box or the language list shows its help text, and entering the theme frame
    // clears it; the event always goes on to the base filter.
    if (e->type() == QEvent::Enter || e->type() == QEvent::HoverEnter) {
        if (watched == chkMove_)
            lblHelp_->setText(CrossBeamHelp());
        else if (watched == chkAuto_)
            lblHelp_->setText(AutoCheckHelp());
        else if (watched == chkSound_)
            lblHelp_->setText(SoundHelp());
        else if (watched == chkWallPaper_)
            lblHelp_->setText(WallPaperHelp());
        else if (watched == cmbLanguage_)
            lblHelp_->setText(LanguageHelp());
        else if (watched == fraFrame_)
            lblHelp_->clear();
    }
    return SkinnedWindow::eventFilter(watched, e);
}

void OptionsDialog::mouseMoveEvent(QMouseEvent* e)
{
    // Over the dialog's own background the help line is empty (moves over a check box that
    // it did not take come here too).
    const QPoint at = e->position().toPoint();
    QWidget* over = childAt(at);
    if (clientRect().contains(at) && (!over || over == fraFrame_))
        lblHelp_->clear();
    SkinnedWindow::mouseMoveEvent(e);
}

void OptionsDialog::keyPressEvent(QKeyEvent* e)
{
    // Escape acts as Cancel and is not passed on.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    SkinnedWindow::keyPressEvent(e);
}

void OptionsDialog::paintClient(QPainter& p, const QRect& area)
{
    p.fillRect(area, chrome::Skin::instance().background());
    // The box is null until the constructor creates it, so an earlier paint shows the background
    // alone; after that, the wallpaper follows the box at once, before OK.
    if (chkWallPaper_ && chkWallPaper_->isChecked())
        chrome::paintWallpaper(p, area, wallpaperVariant());
}

} // namespace zem
