#!/usr/bin/env python3
"""Writes the low-poly models of the bundle Models and their palette texture."""

import math
import random
from functools import partial
from pathlib import Path

from mesh import Mesh, palette_svg, rectangle, ring

FOLDER = Path(__file__).resolve().parent.parent / "bundles" / "Models"


def barrel(m):
    m.lathe("wood slate wood wood slate wood",
            [(.32, 0), (.38, .2), (.4, .28), (.43, .5), (.4, .72), (.38, .8), (.32, 1)], 10, "plank")


def crate(m):
    m.box("plank", (.92, .96, .92))
    for yaw in range(0, 360, 90):
        with m.at(yaw=yaw):
            m.box("wood", (.14, 1, .14), (.43, 0, .43))
            m.box("wood", (.72, .14, .14), (0, 0, .43))
            m.box("wood", (.72, .14, .14), (0, .86, .43))


def stool(m):
    m.lathe("timber timber wood", [(.22, 0), (.14, .38), (.28, .38), (.28, .48)], top="coral")


def table(m):
    m.lathe("timber timber timber wood",
            [(.45, 0), (.12, .15), (.12, .72), (.85, .72), (.85, .84)], 10, "plank")
    for x, z in ((.35, .2), (-.3, -.25)):
        with m.at(x, .84, z):
            m.lathe("brass cream", [(.1, 0), (.1, .2), (.11, .27)], 6)


def rock(m):
    chance = random.Random(4)
    rings = [[(x * chance.uniform(.8, 1.2), y * chance.uniform(.85, 1.15), z * chance.uniform(.8, 1.1))
              for x, y, z in ring(radius, height, 6)]
             for radius, height in ((.85, -.1), (.9, .45), (.45, 1))]
    m.loft("stone", rings + [ring(0, 1.15, 6)])


def palm(m):
    trunk = [[(x + .02 * i * i, y, z) for x, y, z in ring(.24 - .02 * i, .7 * i, 6)] for i in range(6)]
    m.loft("wood plank", trunk)
    for i in range(7):
        with m.at(.5, 3.5, yaw=i * 360 / 7, pitch=-12 * (i % 2)):
            for side, colour in ((-.45, "grass"), (.45, "leaf")):
                m.sheet(colour, [(0, 0, 0), (side, .25, 1), (0, .5, 1)])
                m.sheet(colour, [(side, .25, 1), (0, -.4, 2.1), (0, .5, 1)])


def flag(m, colour="coral"):
    m.lathe("timber brass brass", [(.06, 0), (.05, 3), (.11, 3.1), (0, 3.22)], 6)
    folds = [(.3 * i, .1 * math.sin(1.7 * i), .04 * i) for i in range(6)]
    for (x0, z0, taper0), (x1, z1, taper1) in zip(folds, folds[1:]):
        m.sheet(colour, [(x0, 2.1 + taper0, z0), (x1, 2.1 + taper1, z1),
                         (x1, 2.95 - taper1, z1), (x0, 2.95 - taper0, z0)])


def cannon(m):
    m.box("wood", (.6, .35, 1), (0, .15, 0))
    with m.at(0, .6, -.6, pitch=82):
        m.lathe("slate slate brass brass",
                [(0, 0), (.25, .18), (.17, 1.5), (.22, 1.52), (.22, 1.64)], top="ink")
    for z in (-.3, .3):
        with m.at(-.4, .22, z, yaw=90, pitch=90):
            m.lathe("timber", [(.24, 0), (.24, .8)])


def window(m, x, y, z, pane="glass"):
    m.box("timber", (.8, .9, .1), (x, y, z))
    for side in (-.17, .17):
        m.box(pane, (.26, .7, .14), (x + side, y + .1, z))


def building(m, width, height, depth, roof, pane="glass"):
    """Timber-framed walls with a door at the front, a hipped roof and a chimney."""
    m.loft("stone cream timber",
           [rectangle(width, y, depth) for y in (0, .4, height - .2, height)])
    for x, _, z in rectangle(width, 0, depth):
        m.box("timber", (.25, height, .25), (x, 0, z))
    eaves = [rectangle(width + .8, height + y, depth + .8) for y in (0, .15)]
    m.loft(roof, eaves + [rectangle(width * .6, height + depth * .5, 0)])
    m.box("stone", (.5, depth * .55, .5), (width * .25, height, -depth * .15))
    m.box("timber", (1.05, 1.85, .1), (0, 0, depth / 2))
    m.box("wood", (.8, 1.7, .16), (0, 0, depth / 2))
    for storey in range(int(height // 2)):
        y = 1 + 2 * storey
        for side in (-1, 1):
            window(m, side * width * .3, y, depth / 2, pane)
            with m.at(yaw=90 * side):
                window(m, 0, y, width / 2, pane)


def tavern(m):
    building(m, 6.5, 4.4, 4.5, "brick", "lamp")
    m.box("timber", (6.6, .2, 4.6), (0, 2.4, 0))
    for i in range(7):
        with m.at(.5 * i - 1.5, 2.2, 2.8, pitch=22):
            m.box("cream" if i % 2 else "coral", (.5, .06, 1.3))
    with m.at(0, 3.4, 2.25, pitch=90):
        m.lathe("timber brass", [(.6, 0), (.6, .12), (.45, .16)], 10)
    for x in (-2.7, 2.7):
        with m.at(x, 0, 2.9):
            barrel(m)


def lighthouse(m):
    m.lathe("stone", [(1.9, 0), (1.8, .6)], 10)
    m.lathe("cream coral", [(1.5 - .11 * i, .6 + 1.3 * i) for i in range(6)], 10)
    m.lathe("slate slate slate lamp brick brick",
            [(.95, 7.1), (1.4, 7.3), (1.4, 7.5), (.7, 7.5), (.7, 8.5), (1.15, 8.5), (0, 9.6)], 10)
    m.box("timber", (.7, 1.2, .3), (0, .6, 1.35))


def fort_tower(m):
    m.lathe("slate stone chalk chalk", [(2.2, 0), (2, .8), (1.8, 4), (2.2, 4.4), (2.2, 4.9)], top="plank")
    for yaw in range(0, 360, 45):
        with m.at(yaw=yaw):
            m.box("chalk", (.9, .6, .4), (0, 4.9, 1.83))
            if yaw % 90 == 0:
                m.box("ink", (.3, .8, .2), (0, 2.6, 1.66))
    m.box("timber", (1, 1.7, .4), (0, 0, 1.9))


def pier(m):
    for i in range(12):
        m.box("wood" if i % 3 == 0 else "plank", (2.4, .12, .46), (0, -.12, .5 * i - 2.75))
    for x in (-1.2, 1.2):
        for z in (-2.7, 0, 2.7):
            with m.at(x, 0, z):
                m.lathe("timber", [(.15, -1.5), (.15, .45)], 6, "plank")


def hex_tile(m):
    with m.at(yaw=30):
        m.lathe("cliff grass", [(1, -1), (1, -.12), (.94, 0)], 6, "lime")


def mast(m, canvas, stripe):
    m.lathe("timber", [(.13, 0), (.07, 5.4)], 6)
    for top, height, width in ((3.5, 2.1, 3.6), (5, 1.3, 2.4)):
        m.box("timber", (width + .3, .1, .1), (0, top, .1))

        def point(column, row):
            across, down = column / 5 - .5, row / 3
            belly = math.sin(down * 2.5) * (1 - 1.6 * across * across) * height * .35
            return (across * width, top - down * height, .14 + belly)

        for column in range(5):
            for row in range(3):
                m.sheet(stripe if column % 2 else canvas,
                        [point(column + i, row + j) for i, j in ((0, 0), (0, 1), (1, 1), (1, 0))])


def ship(m, band, canvas, stripe):
    half = [(0, 4), (.9, 2.8), (1.35, 1), (1.35, -1.5), (1.05, -3.2)]
    outline = half + [(-x, z) for x, z in half[:0:-1]]
    levels = [(.5, .72, -.4), (.88, .88, .35), (.98, .95, .7), (1, .98, 1), (1, 1, 1.25),
              (.9, .95, 1.25), (.9, .95, 1)]
    m.loft(f"timber wood {band} wood brass wood",
           [[(x * beam, y, z * length) for x, z in outline] for beam, length, y in levels], "plank")
    with m.at(z=-2.45):
        m.loft(f"{band} brass", [rectangle(2.3, y, 1.5) for y in (1, 1.8, 1.95)], "plank")
        for x in (-.65, 0, .65):
            m.box("lamp", (.35, .4, 1.56), (x, 1.25, 0))
    with m.at(0, 1.1, 3.5, pitch=68):
        m.lathe("timber", [(.1, 0), (.05, 1.7)], 6)
    for z in (-1, 0, 1):
        with m.at(-1.6, .85, z, yaw=90, pitch=90):
            m.lathe("iron", [(.11, 0), (.11, 3.2)], 6)
    for z, scale in ((-.6, 1), (1.8, .78)):
        with m.at(0, 1, z, scale=scale):
            mast(m, canvas, stripe)
    with m.at(0, 5.3, -.6, yaw=90, scale=.6):
        flag(m, stripe)


def deckhouse(m, band, half, door_z):
    """A cabin over part of a galleon's outline, with a door in the wall that faces the deck."""
    outline = half + [(-x, z) for x, z in half[::-1] if x]
    levels = [(1, 2.8), (1, 5.3), (1.04, 5.3), (1.04, 5.6), (1.04, 6), (.96, 6), (.96, 5.7)]
    m.loft(f"{band} brass wood brass brass wood",
           [[(x * beam, y, z) for x, z in outline] for beam, y in levels], "plank")
    m.box("brass", (2.3, 2.4, .2), (0, 2.8, door_z))
    m.box("ink", (1.9, 2.2, .3), (0, 2.8, door_z))


def galleon(m, band, canvas, stripe, masts):
    """The ship of a ship battle. Its main deck is clear from z = -11.5 to 11.5, at a height of 2.8."""
    half = [(0, 19), (2.7, 16), (4.3, 11.5), (4.8, 5), (4.8, -6), (4.5, -11.5), (3.6, -17)]
    outline = half + [(-x, z) for x, z in half[:0:-1]]
    levels = [(.8, .86, -1), (.96, .93, .7), (1, .95, 1.15), (1.01, .955, 1.3), (1.03, .98, 2.3),
              (1.03, .985, 2.45), (1.02, 1, 3.1), (1.02, 1, 3.25), (.96, .98, 3.25), (.96, .98, 2.8)]
    m.loft(f"timber wood brass {band} brass wood brass brass timber",
           [[(x * beam, y, z * length) for x, z in outline] for beam, length, y in levels], "plank")
    for row in range(-4, 5):
        m.box("wood", (.06, .02, 23), (.9 * row, 2.8, 0))
        for z in range(-10 + row * 2 % 5, 11, 5):
            m.box("wood", (.9, .02, .06), (.9 * row - .45, 2.8, z))
    for z in (-5, -2, 1, 4):
        m.box("brass", (9.95, .75, .95), (0, 1.42, z))
        m.box("ink", (10, .55, .75), (0, 1.52, z))

    deckhouse(m, band, [(3.9, -11.5), (3.4, -16.8)], -11.5)
    deckhouse(m, band, [(0, 18), (2.4, 15.8), (3.8, 11.5)], 11.5)
    for z, beam in ((-12.8, 7.75), (-14.2, 7.5), (-15.6, 7.25), (12.6, 7.25)):
        m.box("lamp", (beam, 1, .8), (0, 3.9, z))
    with m.at(0, 4.6, 17, pitch=68):
        m.lathe("timber brass", [(.3, 0), (.14, 4), (0, 4.4)], 6)
    for x, z in ((3.4, -10.6), (-3.4, -10.6), (-3.3, -9.2), (3.2, 10.6), (-3.2, 10.6)):
        with m.at(x, 2.8, z, scale=1.4):
            barrel(m)
    rig(m, canvas, stripe, masts)


def rig(m, canvas, stripe, masts):
    for z, foot, scale in masts:
        with m.at(0, foot, z, scale=scale):
            with m.at(yaw=48):
                mast(m, canvas, stripe)
            with m.at(0, 4.6, 0, yaw=90, scale=.45):
                flag(m, stripe)


END_MASTS = [(-14.2, 5.7, 1.6), (14, 5.7, 1.6)]  # z, height of the foot, scale
MAIN_MASTS = [(-4.5, 2.8, 3), (4.5, 2.8, 2.8)]


def coast(radius, angle):
    reach = radius * (1 + .1 * math.sin(3 * angle + 1) + .05 * math.sin(5 * angle))
    return reach * math.sin(angle), reach * math.cos(angle)


def island_flat(m):
    levels = [(13.5, -1.3), (11.5, -.55), (10.3, -.45), (10.1, -.1), (10, 0)]
    rings = [[(x, y, z) for x, z in (coast(radius, i * math.tau / 24) for i in range(24))]
             for radius, y in levels]
    m.loft("sand sand cliff grass grass", rings + [ring(0, 0, 24)])


def island_height(x, z):
    hills = [(-4, 3.5, 2.6, 3.2), (4.5, 2.5, 1.5, 3), (1, -4, .6, 3)]  # x, z, height, spread
    shore = math.hypot(x, z) / math.hypot(*coast(12, math.atan2(x, z)))
    relief = sum(h * math.exp(-((x - hx) ** 2 + (z - hz) ** 2) / s ** 2) for hx, hz, h, s in hills)
    return .9 * (1 - shore ** 5) + relief


def island_hills(m):
    def point(step, spoke):
        x, z = coast(1.3 * step, (spoke + step / 2) * math.tau / 30)
        return (x, island_height(x, z), z)

    bands = [(.62, "sand"), (1.3, "grass"), (2.7, "lime"), (math.inf, "cliff")]
    for step in range(10):
        for spoke in range(30):
            corners = [point(step + i, spoke + j) for i, j in ((0, 0), (1, 0), (0, 1), (1, 1))]
            for triangle in (corners[:3], corners[:0:-1]):
                height = sum(y for _, y, _ in triangle) / 3
                m.face(next(colour for limit, colour in bands if height < limit), triangle)


MODELS = {
    **{build.__name__: build for build in (
        barrel, crate, stool, table, rock, palm, flag, cannon, tavern, lighthouse, fort_tower, pier,
        hex_tile, island_flat, island_hills)},
    "house": partial(building, width=4, height=2.5, depth=3.2, roof="coral"),
    "house_tall": partial(building, width=3.6, height=4.4, depth=3.2, roof="sea"),
    "ship": partial(ship, band="deep", canvas="cream", stripe="coral"),
    "ship_dark": partial(ship, band="brick", canvas="iron", stripe="slate"),
    "galleon": partial(galleon, band="deep", canvas="cream", stripe="coral", masts=END_MASTS),
    "galleon_dark": partial(galleon, band="brick", canvas="iron", stripe="brick",
                            masts=END_MASTS + MAIN_MASTS),
    "galleon_masts": partial(rig, canvas="cream", stripe="coral", masts=MAIN_MASTS),
}

if __name__ == "__main__":
    (FOLDER / "palette.svg").write_text(palette_svg())
    for name, build in MODELS.items():
        mesh = Mesh()
        build(mesh)
        (FOLDER / f"{name}.obj").write_text(mesh.obj())
