#include "records/hall_of_fame.h"

#include "chrome/messages.h"
#include "chrome/fonts.h"
#include "chrome/placement.h"
#include "chrome/skin.h"
#include "chrome/vel_button.h"
#include "puzzle/puzzle_file.h"
#include "records/modal_run.h"
#include "records/record_rules.h"
#include "records/records_art.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QCoreApplication>

namespace zem {

namespace {
// Layout of the window (pixels).
constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kFrameLeft = 58;
constexpr int kFrameTop = 50;
constexpr int kFrameWidth = 326;
constexpr int kFrameHeight = 60;
constexpr int kFrameStep = 66;
constexpr int kFigureLeft = 16;
constexpr int kButtonTop = 256;
constexpr int kButtonWidth = 88;
constexpr int kFigureInterval = 250; // ms
} // namespace

HallOfFameWindow::HallOfFameWindow(PuzzleModel& model, QWidget* parent)
    : SkinnedWindow(Kind::Dialog, parent)
    , model_(model)
{
    setObjectName(QStringLiteral("frmStar"));
    setTitle(HallOfFameTitle());
    setWallpaperShown(true);
    resize(kWidth, kHeight);
    const QFont font = chrome::uiFont();
    setFont(font);
    const int lineHeight = QFontMetrics(font).height();

    auto* heading = new QLabel(QCoreApplication::translate("HallOfFame", "歴代スター  （下段コメント）"), this);
    heading->setGeometry(kFrameLeft + 6, 30, 200, lineHeight + 2);
    auto* timeHeading = new QLabel(QCoreApplication::translate("HallOfFame", "所 要 時 間"), this);
    timeHeading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    timeHeading->setGeometry(kFrameLeft + kFrameWidth - 130, 30, 122, lineHeight + 2);
    for (QLabel* l : {heading, timeHeading})
        l->setAttribute(Qt::WA_TranslucentBackground); // the headings sit on the wallpaper

    for (int i = 0; i < 3; ++i) {
        auto* box = new QGroupBox(QCoreApplication::translate("HallOfFame", "歴代 No.%1").arg(i + 1), this);
        box->setObjectName(QStringLiteral("fraStar%1").arg(i));
        box->setGeometry(kFrameLeft, kFrameTop + i * kFrameStep, kFrameWidth, kFrameHeight);
        const int inner = kFrameWidth - 20;
        auto* name = new QLabel(box);
        name->setObjectName(QStringLiteral("lblName%1").arg(i));
        name->setTextFormat(Qt::PlainText);
        name->setGeometry(10, 18, inner - 130, lineHeight + 2);
        auto* time = new QLabel(box);
        time->setObjectName(QStringLiteral("lblTime%1").arg(i));
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        time->setGeometry(10 + inner - 130, 18, 130, lineHeight + 2);
        auto* comment = new QLabel(box);
        comment->setObjectName(QStringLiteral("lblComment%1").arg(i));
        comment->setTextFormat(Qt::PlainText);
        comment->setGeometry(18, 18 + lineHeight + 3, inner - 8, lineHeight + 2); // one text line high
        frames_[size_t(i)] = box;
        names_[size_t(i)] = name;
        times_[size_t(i)] = time;
        comments_[size_t(i)] = comment;
    }

    cmdClear_ = new chrome::VelButton(QCoreApplication::translate("HallOfFame", "クリア(&C)"), this);
    cmdClear_->setObjectName(QStringLiteral("cmdClear"));
    cmdClear_->setGeometry(kFrameLeft + kFrameWidth - 2 * kButtonWidth - 10, kButtonTop, kButtonWidth, 25);
    cmdOk_ = new chrome::VelButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setGeometry(kFrameLeft + kFrameWidth - kButtonWidth, kButtonTop, kButtonWidth, 25);
    connect(cmdClear_, &chrome::VelButton::clicked, this, &HallOfFameWindow::requestClear);
    connect(cmdOk_, &chrome::VelButton::clicked, this, &QWidget::close);
    setTabOrder(cmdOk_, cmdClear_);

    RecordsArt::instance(); // read the figures now, not while painting
    figureTimer_.setInterval(kFigureInterval);
    connect(&figureTimer_, &QTimer::timeout, this, &HallOfFameWindow::nextFrame);

    chrome::applySkin(this);
    showEntries();
}

void HallOfFameWindow::showEntries()
{
    for (int i = 0; i < 3; ++i) {
        const HallOfFameSlot& slot = model_.hallOfFame[size_t(i)];
        // The empty slot's name is the file's placeholder text; it is shown in the interface's language.
        names_[size_t(i)]->setText(slot.name == EMPTY_RECORD_NAME ? QCoreApplication::translate("HallOfFame", "未登録")
                                                                  : slot.name);
        times_[size_t(i)]->setText(FormatRecordTime(slot.time));
        comments_[size_t(i)]->setText(slot.comment);
    }
    cmdClear_->setEnabled(ClearEnabled(model_.hallOfFame));
}

void HallOfFameWindow::requestClear()
{
    if (!cmdClear_->isEnabled())
        return;
    if (Ask(ClearHallOfFameQuestion(), kClearQuestionStyle) != MsgResult::Ok)
        return;
    model_.ClearHallOfFame();
    showEntries();
    cleared_ = true;
    cmdOk_->setFocus();
}

QRect HallOfFameWindow::figureRect(int rank) const
{
    const int top = kFrameTop + rank * kFrameStep + (kFrameHeight - kFigureSize) / 2 + 4;
    return QRect(kFigureLeft, top, kFigureSize, kFigureSize);
}

void HallOfFameWindow::nextFrame()
{
    frame_ = 1 - frame_;
    for (int i = 0; i < 3; ++i)
        update(figureRect(i));
}

void HallOfFameWindow::paintClient(QPainter& p, const QRect& area)
{
    // The background (skin colour or wallpaper) is painted first; the figures go over it with
    // their masks, so each frame is drawn on the window's own background.
    SkinnedWindow::paintClient(p, area);
    const RecordsArt& art = RecordsArt::instance();
    for (int i = 0; i < 3; ++i) {
        const QImage figure = art.figure(i, frame_);
        if (!figure.isNull())
            p.drawImage(figureRect(i).topLeft(), figure);
    }
}

void HallOfFameWindow::keyPressEvent(QKeyEvent* e)
{
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (e->key() == Qt::Key_C && !mods) {
        requestClear();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    SkinnedWindow::keyPressEvent(e);
}

void HallOfFameWindow::showEvent(QShowEvent* e)
{
    SkinnedWindow::showEvent(e);
    figureTimer_.start();
    cmdOk_->setFocus();
}

void HallOfFameWindow::hideEvent(QHideEvent* e)
{
    figureTimer_.stop();
    SkinnedWindow::hideEvent(e);
}

bool ShowHallOfFame(int32_t startTick, QWidget* parent)
{
    PuzzleModel& model = puzzle();
    HallOfFameWindow window(model, parent ? parent : chrome::dialogOwner());
    RunModal(&window);
    if (window.cleared()) {
        PuzzleWriteArgs args;
        args.cells = GridRef(model.cellGrid);
        args.solution = GridRef(model.solutionGrid);
        args.rowMarks = model.rowClueMarks.data();
        args.columnMarks = model.columnClueMarks.data();
        args.level = model.level;
        args.authorIsMaker = model.authorIsMaker;
        args.startTick = startTick;
        args.playerNumber = -1000; // SolvedByMask written as 0
        SaveOpenPuzzle(args);
    }
    return window.cleared();
}

} // namespace zem
