// The verification's message texts as the drawing editor shows them.
#include "solving/verification.h"

#include <QString>
#include <QCoreApplication>

namespace zem {

QString verificationSuccessText(const DerivedClues& clues)
{
    return QCoreApplication::translate("Verification", "パズルとして成立しました。\r\rサイズ  横：%1   縦：%2\r要素数  横：%3   縦：%4")
        .arg(clues.width)
        .arg(clues.height)
        .arg(clues.mostRowRuns)
        .arg(clues.mostColumnRuns);
}

QString verificationFailureText(VerificationVerdict verdict)
{
    switch (verdict) {
    case VerificationVerdict::NeedsTrials:
        return QCoreApplication::translate("Verification", "背理法なしで解くことはできませんでした。");
    case VerificationVerdict::NotSolvable:
    case VerificationVerdict::Contradictory:
        return QCoreApplication::translate("Verification", "パズルとして成立しませんでした。");
    default:
        return QString();
    }
}

} // namespace zem
