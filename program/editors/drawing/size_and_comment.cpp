#include "editors/drawing/size_and_comment.h"

#include "chrome/placement.h"
#include "puzzle/puzzle_model.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>
#include <QSpinBox>

namespace zem {

// Interim forms until the shared size and comment dialogs join the program.
DrawingSizeChoice askDrawingSize(QWidget* owner, bool fromEditor)
{
    PuzzleModel& m = puzzle();
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("サイズ入力"));
    auto* form = new QFormLayout(&dialog);
    auto* x = new QSpinBox(&dialog);
    auto* y = new QSpinBox(&dialog);
    for (QSpinBox* box : {x, y}) {
        box->setRange(10, 100);
        box->setSingleStep(5);
    }
    x->setValue(m.width > 0 ? m.width : 25);
    y->setValue(m.height > 0 ? m.height : 25);
    form->addRow(QStringLiteral("横サイズ(&X)"), x);
    form->addRow(QStringLiteral("縦サイズ(&Y)"), y);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    chrome::ModalDialogScope modal;
    DrawingSizeChoice choice;
    if (dialog.exec() != QDialog::Accepted)
        return choice;
    auto round5 = [](int v) { return std::clamp((v + 4) / 5 * 5, 10, 100); };
    choice = {true, round5(x->value()), round5(y->value())};
    if (!fromEditor) {
        m.puzzlePath.clear();
        m.hintComment.clear();
        m.answerComment.clear();
        m.authorName.clear();
        m.level = 0;
    }
    m.hallOfFame[0].name = EMPTY_RECORD_NAME;
    m.clearedFlag = false;
    return choice;
}

void editDrawingComment(QWidget* owner)
{
    PuzzleModel& m = puzzle();
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("コメント、レベルの入力"));
    auto* form = new QFormLayout(&dialog);
    auto* hint = new QLineEdit(m.hintComment, &dialog);
    auto* answer = new QLineEdit(m.answerComment, &dialog);
    auto* author = new QLineEdit(m.authorName, &dialog);
    hint->setMaxLength(30);
    answer->setMaxLength(30);
    author->setMaxLength(16);
    auto* level = new QComboBox(&dialog);
    for (int i = 0; i <= 5; ++i)
        level->addItem(LevelListEntry(i));
    level->setCurrentIndex(std::clamp(int(m.level), 0, 5));
    form->addRow(QStringLiteral("タイトルバーに表示されるコメント[ヒント](&T)"), hint);
    form->addRow(QStringLiteral("正解時に表示されるコメント[解答](&C)"), answer);
    form->addRow(QStringLiteral("作成者(&S)"), author);
    form->addRow(QStringLiteral("レベル(&L) [ 1 - 5 ]"), level);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    chrome::ModalDialogScope modal;
    if (dialog.exec() != QDialog::Accepted)
        return;
    m.hintComment = hint->text();
    m.answerComment = answer->text();
    m.authorName = author->text().left(16);
    m.level = level->currentIndex();
}

} // namespace zem
