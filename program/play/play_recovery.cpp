#include "play/play_recovery.h"

#include "chrome/messages.h"
#include "play/menu_table.h"
#include "play/play_controller.h"
#include "play/play_window.h"
#include "puzzle/puzzle_format.h"
#include "zemcore.h"

#include <QFile>

namespace zem {

PlayRecovery::PlayRecovery(PlayWindow& window)
    : window_(window)
    , path_(RecoveryFilePath())
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    every_.setInterval(kEveryMs);
    connect(&quiet_, &QTimer::timeout, this, [this] { writeIfChanged(); });
    connect(&every_, &QTimer::timeout, this, [this] { writeIfChanged(); });
}

std::vector<int16_t> PlayRecovery::stateOfPlay() const
{
    const PuzzleModel& m = puzzle();
    std::vector<int16_t> s;
    s.reserve(m.cellGrid.size() + m.rowClueMarks.size() + m.columnClueMarks.size());
    s.insert(s.end(), m.cellGrid.begin(), m.cellGrid.end());
    s.insert(s.end(), m.rowClueMarks.begin(), m.rowClueMarks.end());
    s.insert(s.end(), m.columnClueMarks.begin(), m.columnClueMarks.end());
    return s;
}

void PlayRecovery::remove()
{
    if (written_)
        QFile::remove(path_);
    written_ = false;
}

void PlayRecovery::playStarted()
{
    remove();
    active_ = true;
    lastState_ = stateOfPlay();
    quiet_.stop();
    every_.start();
}

void PlayRecovery::changed()
{
    if (active_)
        quiet_.start();
}

void PlayRecovery::playEnded()
{
    active_ = false;
    quiet_.stop();
    every_.stop();
    remove();
}

void PlayRecovery::saved()
{
    remove();
    if (active_)
        lastState_ = stateOfPlay();
}

bool PlayRecovery::writeIfChanged()
{
    if (!active_ || !window_.playing() || puzzle().finishedView)
        return false;
    std::vector<int16_t> state = stateOfPlay();
    if (state == lastState_)
        return false;
    // A failed write (a full disk) is tried again at the next change or minute, silently: the
    // play itself is not affected.
    if (WriteRecoveryFile(path_, RecoveryFor(puzzle(), window_.startTick(), TickCount())).failed())
        return false;
    written_ = true;
    lastState_ = std::move(state);
    return true;
}

void OfferRecovery(PlayWindow& window, const QString& path)
{
    const auto record = ReadRecoveryFile(path);
    if (!record) {
        QFile::remove(path); // damaged or not a file: nothing to offer
        return;
    }
    if (Ask(RecoveryQuestion(), MsgStyle::YesNo | MsgStyle::IconQuestion) != MsgResult::Yes) {
        QFile::remove(path);
        return;
    }
    // Opening the puzzle starts a play, which would drop the record: it is held in memory.
    if (!window.openPuzzlePath(record->openPath, record->setNumber)) {
        QFile::remove(path);
        return; // the reader has said why
    }
    PuzzleModel& m = puzzle();
    if (!ApplyRecovery(*record, m)) {
        ShowError(RecoveryFailedText());
        QFile::remove(path);
        return;
    }
    window.controller().recoveredPlay();
}

} // namespace zem
