// The presenter used while none is installed: a plain Qt message box. It lives apart from
// the message procedures so that a tool without widgets can link those with its own default.
#include "chrome/messages.h"

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zem {

namespace {

// Plain Qt message box, used until a skinned presenter is installed.
class PlainPresenter final : public MessagePresenter {
public:
    int present(const QString& text, const QString& title, int style) override
    {
        QMessageBox box;
        box.setWindowTitle(title.isEmpty() ? QStringLiteral("Zemlitta") : title);
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        box.setText(shown);
        box.setTextFormat(Qt::PlainText);
        switch ((style >> 4) & 7) {
        case 1: box.setIcon(QMessageBox::Critical); break;
        case 2: box.setIcon(QMessageBox::Question); break;
        case 3: box.setIcon(QMessageBox::Warning); break;
        case 4: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        struct Choice { QString caption; int result; };
        QList<Choice> choices;
        if (style == MsgStyle::HintChoice) {
            choices = {{QCoreApplication::translate("MessageBox", "次の手がかり(&N)"), 0}, {QCoreApplication::translate("MessageBox", "ゲームへ戻る(&R)"), 1}};
        } else {
            switch (style & 15) {
            case 1: choices = {{QCoreApplication::translate("MessageBox", "OK"), 1}, {QCoreApplication::translate("MessageBox", "キャンセル"), 2}}; break;
            case 3: choices = {{QCoreApplication::translate("MessageBox", "はい(&Y)"), 6}, {QCoreApplication::translate("MessageBox", "いいえ(&N)"), 7}, {QCoreApplication::translate("MessageBox", "キャンセル"), 2}}; break;
            case 4: choices = {{QCoreApplication::translate("MessageBox", "はい(&Y)"), 6}, {QCoreApplication::translate("MessageBox", "いいえ(&N)"), 7}}; break;
            default: choices = {{QCoreApplication::translate("MessageBox", "OK"), 1}}; break;
            }
        }
        QList<QPushButton*> buttons;
        for (const auto& c : choices)
            buttons << box.addButton(c.caption, QMessageBox::ActionRole);
        const int focus = (style >> 8) & 3;
        if (focus < buttons.size())
            box.setDefaultButton(buttons[focus]);
        box.setEscapeButton(buttons.front()); // closing answers like the first button
        box.exec();
        const int index = static_cast<int>(buttons.indexOf(static_cast<QPushButton*>(box.clickedButton())));
        return choices[index < 0 ? 0 : index].result;
    }
};


} // namespace

MessagePresenter& defaultMessagePresenter()
{
    static PlainPresenter p;
    return p;
}

} // namespace zem
