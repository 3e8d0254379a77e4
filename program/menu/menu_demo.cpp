/*
 * Supplies the menu's timing and demo helpers. Two counter-to-pose functions give the figure and
 * button idle animation cycles, and DemoSequence steps through the numbered demo pictures and
 * gives extra idle intervals after some of them. menuTip returns translated tips by index, and
 * wipeSteps and drawWipeStep split a picture's wipe onto the drawing surface into steps.
 */
#include "menu/menu_demo.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace zem {

int figurePoseFor(int counter)
{
    // The cycle is 14 ticks: 0 to 5 give pose 0, 6 and 13 give pose 1, and 7 to 12 give pose 2.
    // For example, counter 20 gives 20 % 14 = 6, so pose 1.
    const int m = counter % 14;
    if (m <= 5)
        return 0;
    return (m == 6 || m == 13) ? 1 : 2;
}

int buttonLookFor(int counter)
{
    // The cycle is 11 ticks: 0 to 2 give look 0, 3 and 10 give look 1, and 4 to 9 give look 2.
    const int m = counter % 11;
    if (m <= 2)
        return 0;
    return (m == 3 || m == 10) ? 1 : 2;
}

int DemoSequence::advance()
{
    // Picture 18 (or any higher number) wraps back to 1; any other number steps up by one.
    number_ = number_ >= 18 ? 1 : number_ + 1;
    return number_;
}

int DemoSequence::intervalAfter() const
{
    // A return of 0 means no change to the caller's timer interval.
    switch (number_) {
    case 2: case 6: case 11: return 5000;
    case 3: case 7: case 12: return 15000;
    default: return 0;
    }
}

QString menuTip(int index, const QString& title)
{
    switch (index) {
    case 0: return QCoreApplication::translate("MenuTips", "カーソルキーでも操作ができます。");
    case 1: return QCoreApplication::translate("MenuTips", "[ Q,T ]:黒マス  [ W,R ]:白マス [ E ]:未確定マス");
    case 2: return QCoreApplication::translate("MenuTips", "最新情報は https://zemlitta.example/");
    case 3: return QCoreApplication::translate("MenuTips", "お問い合わせはE-メールで support@zemlitta.example");
    case 4: return QCoreApplication::translate("MenuTips", "「%1」はオンラインソフト出身です。").arg(title);
    case 5: return QCoreApplication::translate("MenuTips", "初心者に分かりやすいインタフェース作りに仕上がっています。");
    case 6: return QCoreApplication::translate("MenuTips", "ファイルのドラッグ＆ドロップに対応しています。");
    case 7: return QCoreApplication::translate("MenuTips", "手入力時の2桁入力は、2桁入力後｢+｣を入れます。");
    case 8: return QCoreApplication::translate("MenuTips", "自動パズルチェックは大変高速です。");
    case 9: return QCoreApplication::translate("MenuTips", "目の保護のため、60分以上連続で遊ばないようにしましょう。");
    case 10: return QCoreApplication::translate("MenuTips", "手入力モードで「-」を押すと、一つ戻ることができます。");
    case 11: return QCoreApplication::translate("MenuTips", "中毒性のあるゲームですので、忙しい人はプレイしないように（笑）");
    case 12: return QCoreApplication::translate("MenuTips", "[Ctrl]+C：一時保存　　[Ctrl]+V：一時保存の復旧");
    case 13: return QCoreApplication::translate("MenuTips", "未確定マスに戻すには、ダブルクリックしてドラッグします。");
    case 14: return QCoreApplication::translate("MenuTips", "「お好み設定」でいろいろな設定が出来ます。");
    case 15: return QCoreApplication::translate("MenuTips", "「%1」中毒患者続出中です。").arg(title);
    case 16: return QCoreApplication::translate("MenuTips", "中央ボタンは左右ボタン同時押しと同様に未確定マスに戻します。");
    case 17: return QCoreApplication::translate("MenuTips", "Zemlittaは学生、主婦に人気のあるパズルです。");
    case 18: return QCoreApplication::translate("MenuTips", "ホイールで上下スクロール、[Shift]を押しながら左右スクロールします。");
    case 19: return QCoreApplication::translate("MenuTips", "[Ctrl]+ホイールでサイズ変更が可能です。");
    case 20: return QCoreApplication::translate("MenuTips", "パズル開始時に [Shift]を押していると、歴代スターを非表示に出来ます。");
    case 21: return QCoreApplication::translate("MenuTips", "ミニキャラを非表示にするとコンピュータへの負担が減ります。");
    case 22: return QCoreApplication::translate("MenuTips", "手がかりを使うと歴代スターの入力は出来ません。");
    // An index outside 0 to 22 gives an empty string.
    default: return {};
    }
}

int wipeSteps(int kind, int width, int height)
{
    // Kinds 0, 1, 4 and 5 move vertically and use the height; all others use the width.
    const bool vertical = kind == 0 || kind == 1 || kind == 4 || kind == 5;
    const int extent = vertical ? height : width;
    // Rounds up, so a leftover part smaller than kWipeStep still gets its own step; drawWipeStep
    // clamps the last step to the full extent.
    return (extent + kWipeStep - 1) / kWipeStep;
}

void drawWipeStep(QImage& target, const QImage& picture, int kind, int step)
{
    const int W = picture.width(), H = picture.height();
    const int shown = std::min(step * kWipeStep, (kind == 0 || kind == 1 || kind == 4 || kind == 5) ? H : W);
    QPainter p(&target);
    // Source mode replaces the target pixels outright instead of blending the picture over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    switch (kind) {
    case 0: // slides in from the bottom: its top part first
        p.drawImage(QPoint(0, H - shown), picture, QRect(0, 0, W, shown));
        break;
    case 1: // slides down from the top: its bottom part first
        p.drawImage(QPoint(0, 0), picture, QRect(0, H - shown, W, shown));
        break;
    case 2: // slides in from the left edge: its right part first
        p.drawImage(QPoint(0, 0), picture, QRect(W - shown, 0, shown, H));
        break;
    case 3: // comes in at the right edge, its right part first
        p.drawImage(QPoint(W - shown, 0), picture, QRect(W - shown, 0, shown, H));
        break;
    case 4: // uncovered from the top downwards
        p.drawImage(QPoint(0, 0), picture, QRect(0, 0, W, shown));
        break;
    case 5: // uncovered from the bottom upwards
        p.drawImage(QPoint(0, H - shown), picture, QRect(0, H - shown, W, shown));
        break;
    case 6: // uncovered from the left
        p.drawImage(QPoint(0, 0), picture, QRect(0, 0, shown, H));
        break;
    case 7: // uncovered from the right
        p.drawImage(QPoint(W - shown, 0), picture, QRect(W - shown, 0, shown, H));
        break;
    default: // even rows from the left, odd rows from the right, until they meet
        // Each row is drawn one pixel high: even rows enter at the left showing their right part,
        // and odd rows enter at the right showing their left part.
        for (int y = 0; y < H; ++y) {
            if (y % 2 == 0)
                p.drawImage(QPoint(0, y), picture, QRect(W - shown, y, shown, 1));
            else
                p.drawImage(QPoint(W - shown, y), picture, QRect(0, y, shown, 1));
        }
        break;
    }
}

} // namespace zem
