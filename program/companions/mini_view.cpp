#include "companions/mini_view.h"

#include "chrome/file_dialogs.h"
#include "chrome/fonts.h"
#include "chrome/messages.h"
#include "chrome/placement.h"
#include "companions/companion_rules.h"
#include "pictures/bmp_export.h"
#include "play/engine_pictures.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/settings.h"
#include "puzzle/startup.h"

#include <QCoreApplication>
#include <QApplication>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace zem {

MiniView::MiniView(QWidget* owner) : chrome::SkinnedWindow(Kind::Satellite, owner)
{
    setObjectName(QStringLiteral("frmMini"));
    setTitle(titleText());
    setWindowTitle(titleText());
    setFocusOwner(owner);
}

QString MiniView::titleText() { return QCoreApplication::translate("Companions", "縮小図"); }

int MiniView::titleWidth() { return QFontMetrics(chrome::titleFont()).horizontalAdvance(titleText()); }

void MiniView::setCellSize(int cellSize, int columns, int rows)
{
    cellSize_ = cellSize;
    columns_ = columns;
    rows_ = rows;
    const QSize size = companions::miniWindowSize(cellSize, columns, rows);
    surface_ = QImage(size, QImage::Format_RGB32);
    surface_.fill(Qt::white);
    dc_ = ZemDC{reinterpret_cast<uint32_t*>(surface_.bits()), surface_.width(), surface_.height(),
                static_cast<int32_t>(surface_.bytesPerLine() / 4)};
    resize(size);
}

QRect MiniView::pictureRect() const
{
    return {companions::kMiniPictureOrigin, QSize(cellSize_ * columns_, cellSize_ * rows_)};
}

void MiniView::paintPicture(bool editorLayout)
{
    const PuzzleModel& m = puzzle();
    if (surface_.isNull())
        return;
    if (m.finishedView && m.colourPuzzle && !editorLayout && m.width == columns_ && m.height == rows_) {
        ZemDC* tiles = EnginePictures::instance().colourTiles();
        const QImage strip(reinterpret_cast<const uchar*>(tiles->pixels), tiles->width, tiles->height,
                           tiles->stride * 4, QImage::Format_RGB32);
        QPainter p(&surface_);
        const QPoint o = companions::kMiniPictureOrigin;
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c) {
                const int index = m.solution(r, c);
                const QRect target(o.x() + c * cellSize_, o.y() + r * cellSize_, cellSize_, cellSize_);
                if (index <= 0)
                    p.fillRect(target, Qt::white);
                else
                    p.drawImage(target, strip, QRect(companions::colourTileSource(index), QSize(cellSize_, cellSize_)));
            }
    } else {
        MiniPaint(&dc_, cellSize_, editorLayout ? -1 : 0);
    }
    update(pictureRect());
}

void MiniView::block(int column, int row, bool black)
{
    if (surface_.isNull() || column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return;
    const QRect target(companions::kMiniPictureOrigin.x() + column * cellSize_,
                       companions::kMiniPictureOrigin.y() + row * cellSize_, cellSize_, cellSize_);
    QPainter(&surface_).fillRect(target, black ? Qt::black : Qt::white);
    update(target);
}

void MiniView::paintClient(QPainter& p, const QRect& area)
{
    chrome::SkinnedWindow::paintClient(p, area);
    const QRect picture = pictureRect();
    if (!surface_.isNull() && picture.isValid())
        p.drawImage(picture, surface_, picture);
}

void MiniView::mousePressEvent(QMouseEvent* e)
{
    const bool inPicture = pictureRect().contains(e->position().toPoint());
    if (e->button() == Qt::RightButton && inPicture) {
        if (chrome::modalDialogCount() == 0)
            emit contextMenuRequested();
        return;
    }
    chrome::SkinnedWindow::mousePressEvent(e);
}

void MiniView::closeButtonPressed() { close(); }

void MiniView::closeEvent(QCloseEvent* e)
{
    // The program only ever hides the mini view, so a close is the user's (Alt+F4, the close
    // button): it switches the mini view off.
    emit closedByUser();
    e->accept();
}

bool ExportMiniViewBmp(MiniView& mini, QWidget* owner, const QString& puzzlePath, bool colours,
                       const std::function<void()>& repaint)
{
    const QString proposed = proposedBmpPath(puzzlePath, colours, settings().readText(Setting::FileBMP, DefaultBmpFolder()));
    const QString path = chooseFile(owner, FileDialogKind::Save, QCoreApplication::translate("Companions", "BMPで書き出し"), proposed,
                                    QCoreApplication::translate("Companions", "サムネイル画像 (*.bmp)"));
    if (path.isEmpty())
        return false;
    settings().writeText(Setting::FileBMP, path);
    if (!path.right(3).toLower().endsWith(QStringLiteral("bmp"))) {
        ShowWarning(QCoreApplication::translate("Companions", "拡張子は [bmp]でないといけません。"));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (repaint)
        repaint();
    const QRect area(7, 23, mini.width() - 14, mini.height() - 30);
    const bool written = WriteBmp(path, mini.image(), area, colours);
    QApplication::restoreOverrideCursor();
    return written;
}

} // namespace zem
