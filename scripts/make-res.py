#!/usr/bin/env python3
"""Draws the library's cursors and icons and writes them as .cur and .ico files into res/.

Shapes are drawn on a pixel grid by testing each pixel centre against lines, arcs and
polygons, a white halo first and the colour over it, so that every mark stays legible on dark
and light drawings alike. Run it after changing a drawing and commit what it writes:

    scripts/make-res.py            # writes res/*.cur, res/*.ico
    scripts/make-res.py --preview build/res-preview.png   # also an enlarged sheet to look at
"""
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "res")

INK = (0, 0, 0)
WHITE = (255, 255, 255)
BLUE = (0, 84, 166)
GREEN = (20, 120, 40)
GOLD = (196, 140, 20)
DARK_GOLD = (120, 80, 0)


class Canvas:
    def __init__(self, size):
        self.size = size
        self.px = [[None] * size for _ in range(size)]

    def paint(self, inside, color):
        for y in range(self.size):
            for x in range(self.size):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = color


def seg_dist(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy or 1)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def in_poly(p, pts):
    x, y = p
    inside = False
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[i - 1]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def poly_dist(p, pts):
    return 0.0 if in_poly(p, pts) else min(seg_dist(p, pts[i], pts[i - 1]) for i in range(len(pts)))


def angle_in(a, a0, a1):
    """Whether angle a (degrees) lies on the counter-clockwise sweep from a0 to a1."""
    return (a - a0) % 360 <= (a1 - a0) % 360


def arc_dist(p, c, r, a0, a1):
    # Screen y grows downwards: angles here turn counter-clockwise on the screen.
    a = math.degrees(math.atan2(c[1] - p[1], p[0] - c[0]))
    if angle_in(a, a0, a1):
        return abs(math.hypot(p[0] - c[0], p[1] - c[1]) - r)
    ends = [(c[0] + r * math.cos(math.radians(e)), c[1] - r * math.sin(math.radians(e))) for e in (a0, a1)]
    return min(math.hypot(p[0] - e[0], p[1] - e[1]) for e in ends)


class Shape:
    """A union of strokes and filled polygons; dist(p) is 0 inside the filled parts."""

    def __init__(self):
        self.parts = []

    def line(self, a, b, w):
        self.parts.append(lambda p: seg_dist(p, a, b) - w / 2.0)
        return self

    def poly(self, pts):
        self.parts.append(lambda p: poly_dist(p, pts))
        return self

    def arc(self, c, r, a0, a1, w):
        self.parts.append(lambda p: arc_dist(p, c, r, a0, a1) - w / 2.0)
        return self

    def ring(self, c, r, w):
        return self.arc(c, r, 0, 359.999, w)

    def dist(self, p):
        return min(f(p) for f in self.parts)


def head(tip, direction, length, half_width):
    """The triangle of an arrow head whose tip points along direction (degrees, screen y down)."""
    dx, dy = math.cos(math.radians(direction)), -math.sin(math.radians(direction))
    bx, by = tip[0] - dx * length, tip[1] - dy * length
    return [tip, (bx - dy * half_width, by + dx * half_width), (bx + dy * half_width, by - dx * half_width)]


def double_arrow(shape, a, b, w, hl, hw):
    ang = math.degrees(math.atan2(a[1] - b[1], b[0] - a[0]))
    shape.line(a, b, w)
    shape.poly(head(b, ang, hl, hw))
    shape.poly(head(a, ang + 180, hl, hw))
    return shape


def arc_arrow(shape, c, r, a0, a1, w, hl, hw):
    """An arc from a0 to a1 (counter-clockwise) with a head at each end, pointing along the arc."""
    shape.arc(c, r, a0, a1, w)
    for e, turn in ((a1, 90), (a0, -90)):
        tip = (c[0] + r * math.cos(math.radians(e)), c[1] - r * math.sin(math.radians(e)))
        shape.poly(head(tip, e + turn, hl, hw))
    return shape


def draw(size, shape, color, halo=1.2):
    canvas = Canvas(size)
    canvas.paint(lambda x, y: shape.dist((x, y)) <= halo, WHITE)
    canvas.paint(lambda x, y: shape.dist((x, y)) <= 0.0, color)
    return canvas


# ---- cursors, 32 x 32, hot spot at the centre of the mark ----

def cursor_arrow(angle):
    c, r = 15.5, 11.5
    dx, dy = r * math.cos(math.radians(angle)), -r * math.sin(math.radians(angle))
    return draw(32, double_arrow(Shape(), (c - dx, c - dy), (c + dx, c + dy), 2, 6, 4.5), INK)


def cursor_move():
    s = Shape()
    double_arrow(s, (4, 15.5), (27, 15.5), 2, 5.5, 4.5)
    double_arrow(s, (15.5, 4), (15.5, 27), 2, 5.5, 4.5)
    return draw(32, s, INK)


def cursor_skew(vertical):
    # Two opposite half-shifts along the edge, one beside the other: what skewing does to it.
    s = Shape()
    if vertical:
        s.line((11, 10), (11, 27), 2).poly(head((11, 5), 90, 6, 4.5))
        s.line((20, 5), (20, 22), 2).poly(head((20, 27), -90, 6, 4.5))
    else:
        s.line((10, 11), (27, 11), 2).poly(head((5, 11), 180, 6, 4.5))
        s.line((5, 20), (22, 20), 2).poly(head((27, 20), 0, 6, 4.5))
    return draw(32, s, INK)


def cursor_rotate():
    return draw(32, arc_arrow(Shape(), (15.5, 15.5), 10, 110, 20, 2, 6, 4.5), INK)


def cursor_centre():
    s = Shape().ring((15.5, 15.5), 6, 2)
    s.line((15.5, 3), (15.5, 28), 1.5).line((3, 15.5), (28, 15.5), 1.5)
    return draw(32, s, INK)


# ---- icons, 16 x 16 ----

# A tracker draws each handle's icon from a little above and left of the handle's square (2
# pixels for the rotate icons, 4 for the lock), and takes presses within 5 pixels of the square:
# the marks are centred a little inside the icon, where both the square and the press area are.
HANDLE = (6.5, 6.5)


def icon_rotate(corner):
    # An arc about the rectangle's inside that bows out through the corner's handle.
    out = {0: 135, 1: 45, 2: 315, 3: 225}[corner]
    r = 6.5
    c = (HANDLE[0] - r * math.cos(math.radians(out)), HANDLE[1] + r * math.sin(math.radians(out)))
    return draw(16, arc_arrow(Shape(), c, r, out - 58, out + 58, 1.5, 3.4, 2.7), BLUE, 1.0)


def icon_skew(edge):
    s = Shape()
    x, y = HANDLE
    if edge in ("top", "bottom"):
        double_arrow(s, (x - 5, y), (x + 5, y), 1.6, 3.5, 2.8)
    else:
        double_arrow(s, (x, y - 5), (x, y + 5), 1.6, 3.5, 2.8)
    return draw(16, s, BLUE, 1.0)


def icon_lock():
    x, y = HANDLE[0], HANDLE[1] - 1
    body = [(x - 5, y - 1), (x + 5, y - 1), (x + 5, y + 6), (x - 5, y + 6)]
    shackle = Shape().arc((x, y - 1.5), 3.2, 0, 180, 1.7).line((x - 3.2, y - 1.5), (x - 3.2, y), 1.7)
    shackle.line((x + 3.2, y - 1.5), (x + 3.2, y), 1.7)
    outline = Shape().poly(body)
    canvas = Canvas(16)
    canvas.paint(lambda px, py: min(outline.dist((px, py)), shackle.dist((px, py))) <= 1.0, WHITE)
    canvas.paint(lambda px, py: shackle.dist((px, py)) <= 0, (90, 90, 100))
    canvas.paint(lambda px, py: in_poly((px, py), body), DARK_GOLD)
    canvas.paint(lambda px, py: x - 4 < px < x + 4 and y < py < y + 5, GOLD)
    keyhole = Shape().line((x, y + 1.5), (x, y + 3.5), 1.4)
    canvas.paint(lambda px, py: keyhole.dist((px, py)) <= 0, INK)
    return canvas


def icon_centre():
    s = Shape().ring((7.5, 7.5), 4, 1.5).line((7.5, 1), (7.5, 14), 1.2).line((1, 7.5), (14, 7.5), 1.2)
    return draw(16, s, GREEN, 1.0)


# ---- file formats ----

def dib(canvas):
    """BITMAPINFOHEADER, 24-bit colour rows and the 1-bit AND mask, bottom-up, as in .ico/.cur."""
    n = canvas.size
    header = struct.pack("<IiiHHIIiiII", 40, n, n * 2, 1, 24, 0, 0, 0, 0, 0, 0)
    colour, mask = b"", b""
    row_pad = (4 - (n * 3) % 4) % 4
    mask_row = ((n + 31) // 32) * 4
    for y in reversed(range(n)):
        row = canvas.px[y]
        colour += b"".join(bytes((c[2], c[1], c[0])) if c else b"\0\0\0" for c in row) + b"\0" * row_pad
        bits = bytearray(mask_row)
        for x, c in enumerate(row):
            if c is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + colour + mask


def write_icon_file(path, canvas, hotspot=None):
    data = dib(canvas)
    kind = 2 if hotspot else 1
    a, b = hotspot if hotspot else (1, 24)  # planes and bit count for icons, hot spot for cursors
    n = canvas.size % 256
    entry = struct.pack("<BBBBHHII", n, n, 0, 0, a, b, len(data), 6 + 16)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, kind, 1) + entry + data)


def write_png(path, rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


CURSORS = {
    "track_ns.cur": (147, lambda: cursor_arrow(90)),
    "track_nesw.cur": (149, lambda: cursor_arrow(45)),
    "track_nwse.cur": (150, lambda: cursor_arrow(135)),
    "track_we.cur": (151, lambda: cursor_arrow(0)),
    "track_move.cur": (242, cursor_move),
    "skew_vert.cur": (160, lambda: cursor_skew(True)),
    "skew_horz.cur": (161, lambda: cursor_skew(False)),
    "rotate_centre.cur": (162, cursor_centre),
    "rotate.cur": (163, cursor_rotate),
}
ICONS = {
    "lock.ico": (197, icon_lock),
    "rotate_topleft.ico": (198, lambda: icon_rotate(0)),
    "rotate_topright.ico": (199, lambda: icon_rotate(1)),
    "rotate_bottomleft.ico": (200, lambda: icon_rotate(3)),
    "rotate_bottomright.ico": (201, lambda: icon_rotate(2)),
    "skew_left.ico": (173, lambda: icon_skew("left")),
    "skew_bottom.ico": (174, lambda: icon_skew("bottom")),
    "skew_top.ico": (271, lambda: icon_skew("top")),
    "skew_right.ico": (272, lambda: icon_skew("right")),
    "rotate_centre.ico": (275, icon_centre),
}


def main(argv):
    drawn = []
    for name, (_, make) in CURSORS.items():
        canvas = make()
        write_icon_file(os.path.join(RES, name), canvas, hotspot=(16, 16))
        drawn.append(canvas)
    for name, (_, make) in ICONS.items():
        canvas = make()
        write_icon_file(os.path.join(RES, name), canvas)
        drawn.append(canvas)
    if len(argv) == 3 and argv[1] == "--preview":
        scale, cell = 6, 34 * 6
        rows = [[(190, 190, 190)] * (cell * len(drawn)) for _ in range(cell)]
        for i, canvas in enumerate(drawn):
            for y in range(canvas.size * scale):
                for x in range(canvas.size * scale):
                    c = canvas.px[y // scale][x // scale]
                    checker = (235, 235, 235) if ((x // 12 + y // 12) % 2) else (160, 170, 200)
                    rows[y + 6][i * cell + x + 6] = c or checker
        write_png(argv[2], rows)


if __name__ == "__main__":
    main(sys.argv)
