"""A flat-shaded mesh whose faces take their colours from one palette texture."""

import math
from contextlib import contextmanager

PALETTE = {
    "ink": "#3b2a24", "cream": "#fff8e7", "parchment": "#e6cf9c", "sand": "#f1d9a0",
    "plank": "#cf9a5f", "wood": "#a9713f", "timber": "#7d4e2d", "cliff": "#b98a62",
    "lamp": "#ffe9a3", "brass": "#f2c14e", "coral": "#ee6c4d", "brick": "#bf4632",
    "deep": "#17616e", "sea": "#23898f", "shallows": "#5cc4b8", "glass": "#6cbcec",
    "lime": "#a9d46c", "grass": "#74b053", "leaf": "#47854a", "navy": "#35568c",
    "chalk": "#e3eaec", "stone": "#9aa9b2", "slate": "#5b6773", "iron": "#363d49",
}
SWATCH_PIXELS = 16


def palette_svg():
    """The texture: one row of swatches, so that it reads the same whichever way v runs."""
    size = SWATCH_PIXELS
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size * len(PALETTE)}" height="{size}">']
    for i, (name, colour) in enumerate(PALETTE.items()):
        lines.append(f'  <rect id="{name}" x="{i * size}" width="{size}" height="{size}" fill="{colour}"/>')
    return "\n".join(lines + ["</svg>\n"])


def ring(radius, y, sides):
    """A level polygon with a flat side towards +z, counter-clockwise from above."""
    angles = [(i + 0.5) * math.tau / sides for i in range(sides)]
    return [(radius * math.sin(a), y, radius * math.cos(a)) for a in angles]


def rectangle(width, y, depth):
    x, z = width / 2, depth / 2
    return [(x, y, z), (x, y, -z), (-x, y, -z), (-x, y, z)]


def turned(point, degrees, a, b):
    """Turns a point from its axis number `a` towards its axis number `b`."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    result = list(point)
    result[a] = point[a] * cos - point[b] * sin
    result[b] = point[a] * sin + point[b] * cos
    return result


def normal_of(a, b, c):
    """The unit normal of a triangle, or None when it has no area."""
    u = [q - p for p, q in zip(a, b)]
    v = [q - p for p, q in zip(a, c)]
    cross = [u[i - 2] * v[i - 1] - u[i - 1] * v[i - 2] for i in range(3)]
    length = math.hypot(*cross)
    return [n / length for n in cross] if length > 1e-6 else None


class Mesh:
    """Y is up and the front is +z; faces wind counter-clockwise, as OBJ files do."""

    def __init__(self):
        self.triangles = []
        self.placements = []

    @contextmanager
    def at(self, x=0, y=0, z=0, yaw=0, pitch=0, scale=1):
        """Places whatever is added inside the `with` block. Angles are degrees."""
        def place(point):
            point = turned(turned(point, pitch, 1, 2), yaw, 2, 0)
            return [p * scale + offset for p, offset in zip(point, (x, y, z))]
        self.placements.append(place)
        yield
        self.placements.pop()

    def face(self, colour, points):
        for place in reversed(self.placements):
            points = [place(point) for point in points]
        for b, c in zip(points[1:], points[2:]):
            if normal_of(points[0], b, c):
                self.triangles.append((colour, (points[0], b, c)))

    def sheet(self, colour, points):
        """A face seen from both sides."""
        self.face(colour, points)
        self.face(colour, points[:1] + points[:0:-1])

    def loft(self, colours, rings, top=None):
        """Joins rings from the bottom up, one colour a band, and closes both ends."""
        colours = colours.split()
        for band, (low, high) in enumerate(zip(rings, rings[1:])):
            colour = colours[band % len(colours)]
            for i in range(len(low)):
                self.face(colour, [low[i - 1], low[i], high[i], high[i - 1]])
        self.face(colours[0], rings[0][::-1])
        self.face(top or colour, rings[-1])

    def lathe(self, colours, profile, sides=8, top=None):
        """A round body from (radius, height) pairs."""
        self.loft(colours, [ring(radius, y, sides) for radius, y in profile], top)

    def box(self, colour, size, foot=(0, 0, 0)):
        width, height, depth = size
        with self.at(*foot):
            self.loft(colour, [rectangle(width, 0, depth), rectangle(width, height, depth)])

    def obj(self):
        tables = {"v": {}, "vt": {}, "vn": {}}

        def index(kind, values):
            line = " ".join([kind] + [f"{round(value, 3) + 0:g}" for value in values])
            return tables[kind].setdefault(line, len(tables[kind]) + 1)

        faces = []
        for colour, corners in self.triangles:
            uv = index("vt", ((list(PALETTE).index(colour) + 0.5) / len(PALETTE), 0.5))
            normal = index("vn", normal_of(*corners))
            faces.append("f " + " ".join(f"{index('v', p)}/{uv}/{normal}" for p in corners))
        lines = [line for table in tables.values() for line in table]
        return "\n".join(["# Made by sample/tools/make_models.py"] + lines + faces) + "\n"
