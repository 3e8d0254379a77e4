// The recovery file: a play in progress as it stood a moment ago, kept beside the settings so
// that after a crash or a kill the next start can offer it back. It names what the play window
// opens to get the puzzle again (the puzzle, its set or the file it was imported from) and
// holds the puzzle as a save would write it now; the puzzle's own file is never touched.
#pragma once

#include "puzzle/file_error.h"
#include "puzzle/puzzle_model.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zem {

struct RecoveryRecord {
    QString openPath;      // the puzzle file, the set file, or the imported file
    int32_t setNumber = 0; // the puzzle of the set; 0 when not in a set
    QByteArray puzzle;     // the puzzle file's bytes with the cells, marks and time of the play
};

// ~/.config/Zemlitta/recovery.dat (the settings file's folder).
QString RecoveryFilePath();

// The record of the open puzzle; `startTick` is the play clock's start (elapsed = now - start).
RecoveryRecord RecoveryFor(const PuzzleModel& model, int32_t startTick, int32_t nowTick);

QByteArray EncodeRecovery(const RecoveryRecord& record);
// Nothing for bytes that are not a whole record.
std::optional<RecoveryRecord> DecodeRecovery(QByteArrayView bytes);

// Written whole (a kill during the write leaves the previous record); read as a regular file
// of bounded size; nothing when it is missing or damaged.
FileError WriteRecoveryFile(const QString& path, const RecoveryRecord& record);
std::optional<RecoveryRecord> ReadRecoveryFile(const QString& path);

// Puts the recovered play (cells, clue marks, elapsed time) into `model` when both are the same
// puzzle (dimensions and clues); false, and `model` untouched, otherwise.
bool ApplyRecovery(const RecoveryRecord& record, PuzzleModel& model);

} // namespace zem
