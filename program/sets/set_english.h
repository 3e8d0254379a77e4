// English texts of the bundled puzzle sets. The puzzle and set files keep their Japanese texts
// (they are data the player's progress is written into); the English title, hints and answers
// live in a text file "english.txt" beside them, which the game shows in English mode.
//
// The file is UTF-8 "key: value" lines; '#' starts a comment line, empty lines are skipped.
// In the sources (resources/puzzles/<set>/english.txt) the keys are "title" and, for each
// picture file "NN-word.txt", "NN-word.hint" and "NN-word.answer". The set builder writes the
// built folder's file with the keys of the puzzle files instead ("<base>001.hint", ...) and
// each with its Japanese original (".ja" appended to the key): a text is shown in English only
// while the puzzle still carries that Japanese text, so a puzzle the player has edited in an
// editor shows the player's own words.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace zem {

class PuzzleModel;

inline const QString ENGLISH_TEXTS_FILE = QStringLiteral("english.txt");

// The English texts are shown in the window title and the puzzle list like the Japanese ones,
// so they keep the same limit.
constexpr int MAX_ENGLISH_TEXT_LENGTH = 30;

// Reads "key: value" lines into `out`. Returns false with `error` = "line N: reason" for a line
// that is no "key: value", an empty value or a key given twice.
bool ParseKeyedTexts(QByteArrayView bytes, QMap<QString, QString>& out, QString& error);

// The English texts of one source set: the title and, per picture name (the file name without
// ".txt"), its hint and answer.
struct SourceEnglish {
    QString title;
    QMap<QString, QString> hints;   // picture name -> English hint
    QMap<QString, QString> answers; // picture name -> English answer
};
// Checks a source english.txt against the set's picture names: a title, a hint and an answer
// for every picture, nothing for pictures the set does not have, nothing longer than
// MAX_ENGLISH_TEXT_LENGTH. Returns false with `error` naming the first fault.
bool ReadSourceEnglish(QByteArrayView bytes, const QStringList& pictureNames, SourceEnglish& out, QString& error);

// One puzzle of a built set: its file stem ("nyumon001") and its Japanese and English texts.
struct BuiltEnglishPuzzle {
    QString stem;
    QString hintJa, hint;
    QString answerJa, answer;
};
// The text of the built folder's english.txt.
QByteArray EncodeBuiltEnglish(const QString& titleJa, const QString& title,
                              const std::vector<BuiltEnglishPuzzle>& puzzles);

// Lookups in the built file beside a set or puzzle file, else in the bundled copy of the same
// set folder (players' copies of sets made by an older version lack the file). Each returns
// the English text when there is one for exactly this Japanese text, else an empty string.
// `bundledRoot` is the folder holding the bundled set folders.
QString EnglishSetTitle(const QString& setFilePath, const QString& japaneseTitle, const QString& bundledRoot);
QString EnglishHint(const QString& puzzlePath, const QString& japaneseHint, const QString& bundledRoot);
QString EnglishAnswer(const QString& puzzlePath, const QString& japaneseAnswer, const QString& bundledRoot);
// Forgets the files read so far (tests that rewrite them).
void ForgetEnglishTexts();

// What the game shows: in English mode the English text where there is one, else the text
// itself. The bundled sets are looked up in DataFolder() + "パズル".
QString ShownSetTitle(const QString& setFilePath, const QString& title);
QString ShownPuzzleHint(const QString& puzzlePath, const QString& hint);
QString ShownHint(const PuzzleModel& model);   // the open puzzle's hint
QString ShownAnswer(const PuzzleModel& model); // the open puzzle's answer

} // namespace zem
