// Records and players: what the rest of the program calls.
//
// Start-up:      LoadPlayers() (the LoadSettings hook), before any window shows player names.
//
// Completion of a puzzle without the hint (d = the finishing time in ms, startTick = the play
// clock's start):
//     const int rank = RankForTime(d, puzzle().hallOfFame);
//     const EntryResult r = AskEntry(rank > 0 ? RankPrompt(rank) : FootprintPrompt());
//     int player = kNoPlayer;                        // kNoPlayer is -1: the writer keeps the mask
//     if (!r.name.isEmpty()) {
//         player = AcceptEntryName(r.name);          // Star\PrevName, FindPlayer, else AddPlayer
//         if (rank > 0)
//             InsertRecord(puzzle().hallOfFame, rank, {r.name, d, r.comment});
//     }
//     ... save with `player` as WritePuzzle's playerNumber: its bit joins
//         the file's SolvedByMask ...
//     ShowHallOfFame(startTick);                     // rewrites the file itself when cleared
//
// Command "歴代スターの表示(&S)":  ShowHallOfFame(startTick).
// Options dialog "プレイヤ設定(&P)...":  PlayerSettings().
//
// Puzzle list, puzzle mode: call RecordsArt::instance() when the window is created (reads the
// icons once), then per row DrawSolvedPlayers(painter, rowRect, entry.solvedByMask,
// skin background) draws the four player places at the row's right end.
#pragma once

#include "records/hall_of_fame.h"
#include "records/player_list.h"
#include "records/player_settings.h"
#include "records/record_rules.h"
#include "records/records_art.h"
#include "records/star_entry.h"
