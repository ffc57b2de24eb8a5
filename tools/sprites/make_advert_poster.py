#!/usr/bin/env python3
"""Draws the house advert's poster, assets/sprites/advert_poster.txt: the character on a small
asteroid in front of a ringed planet, coins around it, stars behind. The character is read from
assets/sprites/player_idle.txt, so the poster follows the sprite. Deterministic.

    python3 tools/sprites/make_advert_poster.py
"""

import math
import os
import random

from pixel_art import SPRITES, Picture, read_sprite, write_sprite

W, H = 120, 68


def main():
    rnd = random.Random(11)
    pic = Picture(W, H)

    # Sky: deep blue to violet near the bottom, the bands dithered into each other, with stars.
    bands = ["121736", "161c40", "1b1f4a", "221f52", "2a2258"]
    for y in range(H):
        t = y / (H - 1) * (len(bands) - 1)
        lo = int(t)
        for x in range(W):
            up = (t - lo) > (0.5 if (x + y) % 2 else 0.75)
            pic.px[y][x] = bands[min(lo + 1, len(bands) - 1)] if up else bands[lo]
    for _ in range(70):
        pic.set(rnd.randrange(W), rnd.randrange(H - 10),
                rnd.choice(["ffffff", "c8d2ff", "8f9ad8"]))

    # A ringed planet, upper right: dark outline, three bands, a highlight; the ring's far half
    # behind it, the near half in front.
    cx, cy, r = 86, 24, 17

    def ring(front):
        for i in range(720):
            t = 2 * math.pi * i / 720
            if (math.sin(t) > 0) != front:
                continue
            x = cx + 30 * math.cos(t)
            y = cy + 2 + 6 * math.sin(t) - 0.22 * 30 * math.cos(t)
            pic.set(int(x), int(y), "e9c46a")
            pic.set(int(x), int(y) + 1, "b98e3a")

    ring(False)
    for y in range(H):
        for x in range(W):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= r:
                band = (y - (cy - r)) / (2 * r)
                c = "e07a3a" if band < 0.35 else ("c4582e" if band < 0.7 else "8e3a22")
                if math.hypot(x + 0.5 - (cx - 6), y + 0.5 - (cy - 7)) < 5:
                    c = "f3a25e"
                if d > r - 1.2:
                    c = "1b1b2e"
                pic.px[y][x] = c
    ring(True)

    # A small moon, upper left.
    for y in range(H):
        for x in range(W):
            d = math.hypot(x + 0.5 - 20, y + 0.5 - 14)
            if d <= 6:
                pic.px[y][x] = "1b1b2e" if d > 5 else ("b8c4e0" if x < 19 else "8894b8")

    # The asteroid the character stands on.
    ax, ay = 40, 56
    for y in range(H):
        for x in range(W):
            dx, dy = (x + 0.5 - ax) / 22, (y + 0.5 - ay) / 9
            if dx * dx + dy * dy <= 1 and y >= ay - 5:
                c = "6b5a8e" if y < ay - 2 else "4a3d6e"
                if dx * dx + dy * dy > 0.82 or y == ay - 5:
                    c = "1b1b2e" if y != ay - 5 else "9ad86a"
                pic.px[y][x] = c
    for x in range(ax - 19, ax + 20):
        pic.set(x, ay - 4, "5aa83a")

    # The character, feet on the asteroid.
    hero = read_sprite("player_idle")
    pic.paste(hero, ax - 8, ay - 5 - len(hero))

    # Coins in an arc over its head.
    for i in range(5):
        a = math.pi * (0.15 + 0.7 * i / 4)
        x0 = int(round(ax - math.cos(a) * 24)) - 2
        y0 = int(round(ay - 30 - math.sin(a) * 10)) - 2
        for y in range(5):
            for x in range(5):
                edge = (x in (0, 4)) or (y in (0, 4))
                corner = (x in (0, 4)) and (y in (0, 4))
                if corner:
                    continue
                colour = "6a4a08" if edge else ("fff2a8" if x == 1 and y == 1 else "f2c230")
                pic.set(x0 + x, y0 + y, colour)

    write_sprite(os.path.join(SPRITES, "advert_poster.txt"), pic.px,
                 "advert_poster: the house advert's picture, %d x %d pixels" % (W, H),
                 "tools/sprites/make_advert_poster.py", transparent=False)


if __name__ == "__main__":
    main()
