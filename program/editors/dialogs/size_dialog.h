// InputSize "サイズ入力": the size of a new puzzle (and, in the full form, the number of clue
// slots per row and per column), asked before an editor opens and when an editor changes the
// size of its puzzle. The rules it follows are in dialog_rules.h.
#pragma once

#include "chrome/skinned_window.h"
#include "editors/dialogs/dialog_rules.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace zem {

namespace chrome {
class VelButton;
}

enum class SizeForm {
    SizeOnly,       // width and height (drawing editor)
    WithClueDepths, // also RowClueDepth and ColumnClueDepth (clue-entry editor)
};

// Runs the size dialog modally over the open main window and returns what was chosen.
// On OK it also prepares the program-wide puzzle for the new size (ApplySizeDialogOk):
// `fromEditorSizeChange` keeps the puzzle's texts, otherwise they are emptied. The caller
// allocates the puzzle at the returned size.
SizeDialogResult RunSizeDialog(SizeForm form, bool fromEditorSizeChange, QWidget* parent = nullptr);

class SizeDialog : public chrome::SkinnedWindow {
    Q_OBJECT
public:
    SizeDialog(SizeForm form, bool fromEditorSizeChange, const PuzzleSize& start, QWidget* parent = nullptr);

    // The result once the dialog has closed.
    const SizeDialogResult& result() const { return result_; }

    // OK (only while available) and キャンセル.
    void accept();
    void reject();

    bool okAvailable() const;
    // The grid of the schematic picture: cell size in pixels and its top-left corner.
    static constexpr int kPictureCell = 12;
    static constexpr int kPictureLeft = 80;
    static constexpr int kPictureTop = 80;

    // txtX, txtY, txtH, txtV and their scroll bars hscX, vscY, hscH, vscV.
    QLineEdit* widthBox() const { return fields_[kWidth].box; }
    QLineEdit* heightBox() const { return fields_[kHeight].box; }
    QLineEdit* rowDepthBox() const { return fields_[kRowDepth].box; }
    QLineEdit* columnDepthBox() const { return fields_[kColumnDepth].box; }
    QScrollBar* widthBar() const { return fields_[kWidth].bar; }
    QScrollBar* heightBar() const { return fields_[kHeight].bar; }
    QScrollBar* rowDepthBar() const { return fields_[kRowDepth].bar; }
    QScrollBar* columnDepthBar() const { return fields_[kColumnDepth].bar; }
    chrome::VelButton* okButton() const { return cmdOk_; }
    chrome::VelButton* cancelButton() const { return cmdCancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintClient(QPainter& p, const QRect& area) override;

private:
    enum { kWidth, kHeight, kRowDepth, kColumnDepth };
    struct Field {
        QLineEdit* box = nullptr;
        QScrollBar* bar = nullptr;
        QLabel* label = nullptr;
        bool isSize = false;
    };
    Field* fieldOf(QObject* watched);
    struct FieldPlan {
        bool isSize;
        const char* boxName;
        const char* barName;
        const char* caption; // source texts of the catalogue (context "SizeDialog")
        const char* tip;
        Qt::Orientation orientation;
        QPoint box;   // text box
        QRect bar;    // its scroll bar
        QPoint label; // its caption
    };
    void makeField(Field& f, const FieldPlan& plan, int value);
    void barMoved(Field& f, int value);
    void leaveBox(Field& f);
    void refreshOk();

    SizeForm form_;
    bool fromEditor_;
    Field fields_[4];
    chrome::VelButton* cmdOk_ = nullptr;
    chrome::VelButton* cmdCancel_ = nullptr;
    bool fromBox_ = false; // the bar is being set from its text box
    SizeDialogResult result_;
};

} // namespace zem
