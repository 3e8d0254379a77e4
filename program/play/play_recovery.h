// Keeps the recovery file of the play in progress: written after a quiet second following a
// change and at least every minute while the play differs from what was last written, removed
// when the play ends normally (completion, the main menu, a save, another puzzle). At start-up
// a record left behind by a crash or a kill is offered back.
#pragma once

#include "puzzle/recovery_file.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <vector>

namespace zem {

class PlayWindow;

class PlayRecovery : public QObject {
    Q_OBJECT
public:
    explicit PlayRecovery(PlayWindow& window);

    // Where the record goes (tests use their own folder).
    void setFilePath(const QString& path) { path_ = path; }
    QString filePath() const { return path_; }

    // A play starts: what the puzzle holds now is what a record would add to.
    void playStarted();
    // The player did something that may have changed cells or marks.
    void changed();
    // The play ended normally, or its state is in the puzzle file now.
    void playEnded();
    void saved();
    // The play was restored from the record at `filePath()`: it is this play's record now.
    void adopt() { written_ = true; }
    // Writes the record when the play differs from what was last written; true when written.
    bool writeIfChanged();

    static constexpr int kQuietMs = 1000;
    static constexpr int kEveryMs = 60 * 1000;

private:
    std::vector<int16_t> stateOfPlay() const;
    void remove();

    PlayWindow& window_;
    QString path_;
    QTimer quiet_;
    QTimer every_;
    bool active_ = false;
    bool written_ = false; // this run's record is on the disk
    std::vector<int16_t> lastState_;
};

// The start-up offer: when a record is there, asks "前回のプレイを復元しますか？"; Yes opens the
// puzzle in the window and puts the recovered play into it, No removes the record. The record
// stays until the restored play ends or is written again.
void OfferRecovery(PlayWindow& window, const QString& path);

inline QString RecoveryQuestion() { return QCoreApplication::translate("Play", "前回のプレイを復元しますか？"); }
inline QString RecoveryFailedText() { return QCoreApplication::translate("Play", "前回のプレイを復元できませんでした。"); }

} // namespace zem
