#!/usr/bin/env python3
"""Authoring checker for the bundled puzzle pictures in resources/puzzles/.

Reads the text pictures, checks their headers, and solves each picture's clues
from scratch with a complete line solver.  A picture passes when line logic,
helped by single-cell trials where it gets stuck (assume one cell, propagate,
keep the opposite value on a contradiction), completes it.  Every puzzle is also
searched for a second solution, so an ambiguous picture is always reported as such.
Where the project is built (build/bin/zemsolve, or $ZEMSOLVE), each picture's grade and
level from the game's own solver are shown too: the figures the content test holds.

  puzzlecheck.py [--show] [--fix] [--write] PATH...
PATH is a picture file, a set folder or a folder of set folders.  --fix repairs a failing picture by
flipping at most three cells (a picture that needs more is redrawn); --write stores it.
Exit status 1 when any picture fails.
"""
import os
import random
import subprocess
import sys

UNKNOWN, BLACK, WHITE = 0, 1, 2
HEADER_KEYS = ("hint", "answer", "author")
TEXT_LIMITS = {"hint": 30, "answer": 30, "author": 16}
LEVEL_NAMES = {1: "激易", 2: "易", 3: "標準", 4: "難", 5: "激難"}


class Contradiction(Exception):
    pass


# ---------------------------------------------------------------- reading

def read_picture(path):
    """Returns (header dict, rows as lists of 0/1), raising ValueError on bad input."""
    header = {"colour": ""}
    rows = []
    with open(path, encoding="utf-8") as f:
        lines = list(enumerate(f, 1))
        for index, (number, raw) in enumerate(lines):
            line = raw.rstrip("\r\n")
            if rows and line.strip() == "colour:":
                # the colour picture, kept as it is (the game's reader checks it)
                header["colour"] = "".join(r for _, r in lines[index:])
                break
            if not rows and ":" in line and not line.startswith(("#", ".")):
                key, value = line.split(":", 1)
                key = key.strip().lower()
                if key not in HEADER_KEYS:
                    raise ValueError(f"{path}:{number}: unknown header '{key}'")
                header[key] = value.strip()
                continue
            if not line.strip():
                if rows and any(l.strip() and l.strip() != "colour:" for _, l in lines[index + 1:index + 2]):
                    raise ValueError(f"{path}:{number}: empty line inside the picture")
                continue
            if set(line) - {"#", "."}:
                raise ValueError(f"{path}:{number}: picture rows hold only '#' and '.'")
            rows.append([1 if ch == "#" else 0 for ch in line])
    for key in HEADER_KEYS:
        if key not in header:
            raise ValueError(f"{path}: header '{key}' missing")
    for key, limit in TEXT_LIMITS.items():
        if not header[key] or len(header[key]) > limit:
            raise ValueError(f"{path}: {key} must be 1..{limit} characters")
        if "," in header[key] or '"' in header[key]:
            raise ValueError(f"{path}: {key} must not contain a comma or a double quote")
    if not rows:
        raise ValueError(f"{path}: no picture")
    width = len(rows[0])
    if any(len(r) != width for r in rows):
        raise ValueError(f"{path}: picture rows differ in length")
    return header, rows


def write_picture(path, header, rows):
    with open(path, "w", encoding="utf-8") as f:
        for key in HEADER_KEYS:
            f.write(f"{key}: {header[key]}\n")
        for r in rows:
            f.write("".join("#" if v else "." for v in r) + "\n")
        if header["colour"]:
            f.write("\n" + header["colour"])


def runs(line):
    out, n = [], 0
    for v in line:
        if v:
            n += 1
        elif n:
            out.append(n)
            n = 0
    if n:
        out.append(n)
    return out


def clues_of(rows):
    width = len(rows[0])
    return [runs(r) for r in rows], [runs([r[c] for r in rows]) for c in range(width)]


# ---------------------------------------------------------------- line solver

def solve_line(cells, clue):
    """Every cell that all arrangements of clue over cells agree on.

    cells: list of UNKNOWN/BLACK/WHITE.  Returns a new list, or raises
    Contradiction when no arrangement fits.
    """
    n, k = len(cells), len(clue)
    # whites[i] = number of cells in [0, i) known white (they cannot be black)
    whites = [0] * (n + 1)
    for i, v in enumerate(cells):
        whites[i + 1] = whites[i] + (v == WHITE)
    can_white = [v != BLACK for v in cells]

    # fw[j][i]: cells [0, i) hold exactly clues [0, j) and cell i-1 ends a block or is white
    fw = [[False] * (n + 1) for _ in range(k + 1)]
    fw[0][0] = True
    for i in range(1, n + 1):
        fw[0][i] = fw[0][i - 1] and can_white[i - 1]
    for j in range(1, k + 1):
        c = clue[j - 1]
        row, prev = fw[j], fw[j - 1]
        for i in range(1, n + 1):
            ok = row[i - 1] and can_white[i - 1]
            if not ok and i >= c and whites[i] == whites[i - c]:
                s = i - c
                if s == 0:
                    ok = j == 1
                else:
                    ok = can_white[s - 1] and prev[s - 1]
            row[i] = ok
    if not fw[k][n]:
        raise Contradiction()
    # bw[j][i]: cells [i, n) hold exactly clues [j, k)
    bw = [[False] * (n + 1) for _ in range(k + 1)]
    bw[k][n] = True
    for i in range(n - 1, -1, -1):
        bw[k][i] = bw[k][i + 1] and can_white[i]
    for j in range(k - 1, -1, -1):
        c = clue[j]
        row, nxt = bw[j], bw[j + 1]
        for i in range(n - 1, -1, -1):
            ok = row[i + 1] and can_white[i]
            if not ok and i + c <= n and whites[i + c] == whites[i]:
                e = i + c
                if e == n:
                    ok = j == k - 1
                else:
                    ok = can_white[e] and nxt[e + 1]
            row[i] = ok

    black_cover = [0] * (n + 1)
    white_ok = [False] * n
    for p in range(n):
        if can_white[p]:
            for j in range(k + 1):
                if fw[j][p] and bw[j][p + 1]:
                    white_ok[p] = True
                    break
    for j in range(k):
        c = clue[j]
        for s in range(0, n - c + 1):
            if whites[s + c] != whites[s]:
                continue
            if s == 0:
                if j != 0:
                    continue
            elif not (can_white[s - 1] and fw[j][s - 1]):
                continue
            e = s + c
            if e == n:
                if j != k - 1:
                    continue
            elif not (can_white[e] and bw[j + 1][e + 1]):
                continue
            black_cover[s] += 1
            black_cover[e] -= 1
    out = []
    depth = 0
    for p in range(n):
        depth += black_cover[p]
        b, w = depth > 0, white_ok[p]
        if not b and not w:
            raise Contradiction()
        out.append(BLACK if not w else WHITE if not b else UNKNOWN)
    return out


def propagate(grid, row_clues, col_clues, dirty_rows=None, dirty_cols=None):
    """Line logic to a fixed point, in place.  Raises Contradiction."""
    h, w = len(row_clues), len(col_clues)
    rows_todo = set(range(h)) if dirty_rows is None else set(dirty_rows)
    cols_todo = set(range(w)) if dirty_cols is None else set(dirty_cols)
    while rows_todo or cols_todo:
        for r in sorted(rows_todo):
            line = grid[r]
            new = solve_line(line, row_clues[r])
            for c in range(w):
                if new[c] != line[c]:
                    line[c] = new[c]
                    cols_todo.add(c)
        rows_todo = set()
        for c in sorted(cols_todo):
            line = [grid[r][c] for r in range(h)]
            new = solve_line(line, col_clues[c])
            for r in range(h):
                if new[r] != line[r]:
                    grid[r][c] = new[r]
                    rows_todo.add(r)
        cols_todo = set()


def unknown_count(grid):
    return sum(row.count(UNKNOWN) for row in grid)


def probe(grid, row_clues, col_clues):
    """Single-cell trials with line logic until nothing more is decided."""
    h, w = len(row_clues), len(col_clues)
    progress = True
    while progress and unknown_count(grid):
        progress = False
        for r in range(h):
            for c in range(w):
                if grid[r][c] != UNKNOWN:
                    continue
                for value, other in ((BLACK, WHITE), (WHITE, BLACK)):
                    trial = [row[:] for row in grid]
                    trial[r][c] = value
                    try:
                        propagate(trial, row_clues, col_clues, [r], [c])
                    except Contradiction:
                        grid[r][c] = other
                        propagate(grid, row_clues, col_clues, [r], [c])
                        progress = True
                        break


class SearchBudget(Exception):
    pass


def count_solutions(grid, row_clues, col_clues, limit=2, budget=None):
    """Backtracking with line propagation; counts solutions up to limit.

    Raises SearchBudget when more than budget[0] branches were explored."""
    if budget is None:
        budget = [4000]
    budget[0] -= 1
    if budget[0] < 0:
        raise SearchBudget()
    grid = [row[:] for row in grid]
    try:
        propagate(grid, row_clues, col_clues)
    except Contradiction:
        return 0
    for r, row in enumerate(grid):
        if UNKNOWN in row:
            c = row.index(UNKNOWN)
            break
    else:
        return 1
    total = 0
    for value in (BLACK, WHITE):
        trial = [row[:] for row in grid]
        trial[r][c] = value
        try:
            propagate(trial, row_clues, col_clues, [r], [c])
        except Contradiction:
            continue
        total += count_solutions(trial, row_clues, col_clues, limit - total, budget)
        if total >= limit:
            break
    return total


def classify(rows):
    """'line', 'trials', 'unique' (needs deeper search), 'ambiguous' or 'undecided'
    (the search for a second solution ran out of budget); plus the line-logic grid."""
    row_clues, col_clues = clues_of(rows)
    h, w = len(rows), len(rows[0])
    grid = [[UNKNOWN] * w for _ in range(h)]
    propagate(grid, row_clues, col_clues)
    line_grid = [row[:] for row in grid]
    if not unknown_count(grid):
        return "line", line_grid
    try:
        if count_solutions(grid, row_clues, col_clues) > 1:
            return "ambiguous", line_grid
    except SearchBudget:
        return "undecided", line_grid
    probe(grid, row_clues, col_clues)
    if not unknown_count(grid):
        return "trials", line_grid
    return "unique", line_grid


def passes(kind):
    return kind in ("line", "trials")


# ---------------------------------------------------------------- repair

def repair(rows, max_flips=3):
    """Greedy: flip the undecided cell that leaves the fewest cells undecided."""
    rows = [r[:] for r in rows]
    flips = []
    for _ in range(max_flips):
        kind, grid = classify(rows)
        if passes(kind):
            return rows, flips
        h, w = len(rows), len(rows[0])
        candidates = [(r, c) for r in range(h) for c in range(w) if grid[r][c] == UNKNOWN]
        if len(candidates) > 120:
            # large pictures: try the cells on the picture's edges first, a fixed sample of them
            def on_edge(r, c):
                return any(0 <= r + dr < h and 0 <= c + dc < w and rows[r + dr][c + dc] != rows[r][c]
                           for dr, dc in ((0, 1), (1, 0), (0, -1), (-1, 0)))
            edge = [rc for rc in candidates if on_edge(*rc)]
            rng = random.Random(len(flips) * 7919 + h * w)
            candidates = rng.sample(edge, min(120, len(edge))) if edge else rng.sample(candidates, 120)
        best = None
        for r, c in candidates:
            rows[r][c] ^= 1
            rc, cc = clues_of(rows)
            g = [[UNKNOWN] * len(rows[0]) for _ in rows]
            try:
                propagate(g, rc, cc)
                left = unknown_count(g)
            except Contradiction:
                left = 10 ** 9
            # prefer flips that keep the picture's weight (removing over adding)
            key = (left, rows[r][c])
            if best is None or key < best[0]:
                best = (key, r, c)
            rows[r][c] ^= 1
        _, r, c = best
        rows[r][c] ^= 1
        flips.append((r, c))
    kind, _ = classify(rows)
    return (rows, flips) if passes(kind) else (None, flips)


# ---------------------------------------------------------------- driver

def picture_files(path):
    """A picture file, a set folder's pictures, or the pictures of every set folder below path."""
    if not os.path.isdir(path):
        return [path]
    if os.path.exists(os.path.join(path, "set.txt")):
        return sorted(os.path.join(path, n) for n in os.listdir(path)
                      if n.endswith(".txt") and n not in ("set.txt", "english.txt"))
    files = []
    for name in sorted(os.listdir(path)):
        if os.path.isdir(os.path.join(path, name)):
            files += picture_files(os.path.join(path, name))
    return files


def show(rows, grid=None):
    for r, row in enumerate(rows):
        line = ""
        for c, v in enumerate(row):
            if grid is not None and grid[r][c] == UNKNOWN:
                line += "? "
            else:
                line += "##" if v else ". "
        print("    " + line)


def game_grade(file):
    """The grade and level the game's solver gives (zemsolve --grade), when it is built."""
    zemsolve = os.environ.get("ZEMSOLVE") or os.path.join(os.path.dirname(__file__), "../../build/bin/zemsolve")
    if not os.path.exists(zemsolve):
        return ""
    out = subprocess.run([zemsolve, "--grade", file], capture_output=True, text=True).stdout
    keep = [line.strip() for line in out.splitlines() if line.strip().startswith(("rounds", "first glance", "trials", "level"))]
    return "\n     " + "; ".join(keep) if keep else ""


def main(argv):
    show_pictures = "--show" in argv
    fix = "--fix" in argv
    write = "--write" in argv
    paths = [a for a in argv if not a.startswith("--")]
    failed = 0
    count = 0
    for path in paths:
        for file in picture_files(path):
            count += 1
            try:
                header, rows = read_picture(file)
            except (ValueError, UnicodeDecodeError) as e:
                print(f"FAIL {e}")
                failed += 1
                continue
            kind, grid = classify(rows)
            ok = passes(kind)
            size = f"{len(rows[0])}x{len(rows)}"
            print(f"{'ok  ' if ok else 'FAIL'} {file}: {size} {kind}  [{header['hint']} / {header['answer']}]"
                  + game_grade(file))
            if show_pictures or not ok:
                show(rows, None if ok else grid)
            if not ok and fix:
                fixed, flips = repair(rows)
                if fixed is None:
                    print(f"     no repair found within {len(flips)} flips")
                else:
                    print(f"     repaired by flipping {flips}")
                    show(fixed)
                    if write:
                        write_picture(file, header, fixed)
                        ok = True
            if not ok:
                failed += 1
    print(f"{count - failed} of {count} pictures pass")
    return 1 if failed or not count else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
