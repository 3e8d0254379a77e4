#!/usr/bin/env python3
"""A tiny rasteriser for sketching larger puzzle pictures from shapes.

A cell is painted when its centre lies inside a shape, so the same
description gives the same picture every time.  Coordinates are in cells,
x to the right, y downwards.  The output is a starting point only: the text
picture written from it is the source that gets committed and touched up.
"""
import math


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.cells = [[0] * width for _ in range(height)]

    def _paint(self, inside, value):
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.cells[y][x] = value
        return self

    def ellipse(self, cx, cy, rx, ry, value=1):
        return self._paint(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, value)

    def circle(self, cx, cy, r, value=1):
        return self.ellipse(cx, cy, r, r, value)

    def ring(self, cx, cy, r_out, r_in, value=1):
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            return r_in < d <= r_out
        return self._paint(inside, value)

    def rect(self, x0, y0, x1, y1, value=1):
        """Cells x0..x1-1, y0..y1-1."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.cells[y][x] = value
        return self

    def polygon(self, points, value=1):
        def inside(x, y):
            result = False
            n = len(points)
            for i in range(n):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                if (y0 > y) != (y1 > y):
                    if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                        result = not result
            return result
        return self._paint(inside, value)

    def line(self, x0, y0, x1, y1, thickness=1.0, value=1):
        half = thickness / 2.0

        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            length2 = dx * dx + dy * dy
            t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half
        return self._paint(inside, value)

    def polyline(self, points, thickness=1.0, value=1):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, thickness, value)
        return self

    def where(self, predicate, value=1):
        """Paint every cell whose centre satisfies predicate(x, y)."""
        return self._paint(predicate, value)

    def mirror_x(self):
        """Copy the left half onto the right half."""
        for row in self.cells:
            for x in range(self.width // 2):
                row[self.width - 1 - x] = row[x]
        return self

    def text(self):
        return "\n".join("".join("#" if v else "." for v in row) for row in self.cells)


def write_picture(path, hint, answer, level, canvas, author="ゼムリッタ"):
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"hint: {hint}\nanswer: {answer}\nauthor: {author}\nlevel: {level}\n")
        f.write(canvas.text() + "\n")
