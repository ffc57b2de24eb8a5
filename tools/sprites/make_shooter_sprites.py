#!/usr/bin/env python3
"""Draws the flyers and the shooters into assets/sprites/flyers/ and assets/sprites/shooters/:
bats, lava birds, the desert flyer and the hornet, the eagle, and the arrow trap, the turret,
the icicle, the fire spitter and the rock thrower with their projectiles. The patrolling flyers
face right (their patrol mirrors them to go left); the hornet, the eagle and the walkers face
left, like the ground enemies. Deterministic: run it again after changing a picture here.

    python3 tools/sprites/make_shooter_sprites.py
"""

import math

from creatures import Art, flat, render, shade, write

TOOL = "tools/sprites/make_shooter_sprites.py"
PUPIL = flat("111118")


def save(folder, name, art, materials, outline, comment):
    write(folder, name, render(art, materials, outline), comment, TOOL)


# --- flyers ----------------------------------------------------------------------------------

def bat(frame):
    a = Art(18, 11)
    up = frame == 0
    for side in (-1, 1):  # wings out to either side, up or down
        tip = 1 if up else 10
        a.poly([(9, 5), (9 + side * 8.5, tip), (9 + side * 6, 6), (9 + side * 4, 8)], "wing")
    a.ellipse(9, 6, 2.6, 3, "fur")
    a.poly([(7.5, 3.5), (8, 1), (9, 3)], "fur")  # ears
    a.poly([(10.5, 3.5), (11, 1), (12, 3)], "fur")
    a.set(9, 5, "eye")
    a.set(11, 5, "eye")
    a.set(10, 7, "fang")
    return a


BAT = {"wing": shade("4a2e5e", "6e4a8a", "2a1a3a"), "fur": shade("5a3a4a", "7e5a6a", "3a2030"),
       "eye": flat("ff3a3a"), "fang": flat("ffffff")}


def lava_bird(frame):
    a = Art(18, 12)
    up = frame == 0
    a.poly([(1, 4), (5, 6), (2, 9)], "flame")  # the burning tail, behind
    a.ellipse(9, 7, 5, 3, "feather")
    a.ellipse(14, 5.5, 2.6, 2.4, "feather")
    a.poly([(16, 5), (18, 6), (16, 7)], "beak")
    wing_tip = 0.5 if up else 11.5
    a.poly([(7, 6), (10, wing_tip), (12, 6)], "wing")
    a.set(15, 5, "eye")
    a.set(8, 8, "ember")
    a.set(11, 8, "ember")
    return a


LAVA_BIRD = {"feather": shade("d8401e", "ff7a3a", "8a1e10"), "wing": shade("f08a1e", "ffc05a", "a04a10"),
             "flame": shade("ffb020", "fff080", "d05010"), "beak": flat("3a2a2a"),
             "eye": flat("fff0a0"), "ember": flat("ffd040")}


def desert_fly(frame):
    a = Art(16, 12)
    up = frame == 0
    wy = 0.5 if up else 3
    a.ellipse(7, 3 + wy / 2, 3, 2.2, "wing")
    a.ellipse(10, 3 + wy / 2, 3, 2.2, "wing")
    a.ellipse(6, 7, 4.5, 3, "body")
    for x in (3, 5, 7):
        a.set(x, 6, "stripe")
        a.set(x, 7, "stripe")
    a.ellipse(12, 7, 2.8, 2.6, "head")
    a.rect(12, 6, 14, 8, "eye")
    a.set(1, 8, "sting")
    for x in (5, 8, 11):
        a.line(x, 9, x - 1, 11, "leg")
    return a


DESERT_FLY = {"wing": shade("d8eef8", "ffffff", "9ab8c8"), "body": shade("d8a84a", "f0d080", "9a6a1e"),
              "stripe": flat("5a3a10"), "head": shade("8a5a2a"), "eye": flat("c02020"),
              "sting": flat("2a1a0a"), "leg": flat("3a2a10")}


def hornet(frame):
    a = Art(16, 13)
    up = frame == 0
    wy = 0 if up else 3
    a.ellipse(8, 2.5 + wy, 3.2, 2, "wing")
    a.ellipse(11, 2.5 + wy, 3, 2, "wing")
    a.ellipse(10, 8, 4.5, 3, "body")
    for x in (9, 11, 13):
        a.rect(x, 6, x + 1, 11, "stripe")
    a.ellipse(4, 7.5, 2.8, 2.6, "head")
    a.rect(2, 6, 4, 8, "eye")
    a.line(2, 5, 0, 3, "leg")
    a.set(15, 9, "sting")
    return a


HORNET = {"wing": shade("e0f0ff", "ffffff", "a0b8d0"), "body": shade("f0c020", "fff070", "a07a10"),
          "stripe": flat("2a1a0a"), "head": shade("3a2a1a", "5a4a3a", "1a1008"), "eye": flat("ff3030"),
          "leg": flat("2a1a0a"), "sting": flat("2a1a0a")}


def eagle(frame):
    a = Art(22, 14)
    up = frame == 0
    tip = 0.5 if up else 13.5
    a.poly([(8, 7), (13, tip), (16, 7)], "wing")  # the far wing
    a.ellipse(11, 8, 6, 2.8, "feather")
    a.poly([(16, 7), (21.5, 5.5), (21.5, 10), (16, 9.5)], "tail")
    a.ellipse(5, 6.5, 2.8, 2.4, "head")
    a.poly([(2.5, 6), (0.5, 7.5), (2.5, 8)], "beak")
    a.poly([(9, 8), (14, 13.5 if up else 1), (16, 8)], "wing")  # the near wing
    a.set(4, 6, "eye")
    return a


EAGLE = {"feather": shade("8a5a30", "b0804e", "5a3a1a"), "wing": shade("7a4a26", "a0703e", "4a2a12"),
         "tail": shade("f0e8d8", "ffffff", "b8ae9a"), "head": shade("f4f0e6", "ffffff", "c0b8a8"),
         "beak": flat("f2c020"), "eye": flat("1a1010")}


# --- shooters --------------------------------------------------------------------------------

def arrow_trap():
    a = Art(16, 16)
    a.rect(0, 0, 16, 16, "stone")
    for y in (5, 11):
        a.rect(0, y, 16, y + 1, "mortar")
    a.rect(7, 0, 8, 5, "mortar")
    a.rect(3, 6, 4, 11, "mortar")
    a.rect(11, 11, 12, 16, "mortar")
    a.rect(0, 7, 5, 9, "slot")  # the arrow slit, on the left (it shoots left at rotation 0)
    a.set(1, 7, "glint")
    return a


STONE = {"stone": shade("8a7a68", "aa9a88", "5a4a3a"), "mortar": flat("4a3a2a"),
         "slot": flat("1a1410"), "glint": flat("c0a060")}


def arrow():
    a = Art(14, 5)
    a.rect(3, 2, 12, 3, "shaft")
    a.poly([(0, 2.5), (3.5, 0), (3.5, 5)], "head")
    a.poly([(11, 0), (14, 0), (13, 2.4), (11, 2.4)], "fletch")
    a.poly([(11, 2.6), (13, 2.6), (14, 5), (11, 5)], "fletch")
    return a


ARROW = {"shaft": flat("8a5a2a"), "head": shade("c8ccd8", "ffffff", "7a7e8a"),
         "fletch": flat("e04a3a")}


def turret(frame):
    a = Art(16, 16)
    a.rect(2, 11, 14, 16, "base")
    a.disc(8, 8, 5.5, "dome")
    a.disc(8, 8, 2.8, "lens" if frame == 0 else "lens_hot")
    a.disc(8, 8, 1.2, "pupil")
    a.set(6, 6, "glint")
    return a


TURRET = {"base": shade("5a606a", "7a808a", "3a3e46"), "dome": shade("8a90a0", "b0b8c8", "5a606a"),
          "lens": flat("e03030"), "lens_hot": flat("ffb030"), "pupil": flat("2a0a0a"),
          "glint": flat("ffffff")}


def star_shot():
    a = Art(10, 10)
    a.disc(5, 5, 2.6, "core")
    return a


def shuriken():
    a = Art(12, 12)
    for i in range(4):
        ang = i * math.pi / 2
        x, y = 6 + 4 * math.cos(ang), 6 + 4 * math.sin(ang)
        a.line(6, 6, x, y, "blade", 2)
    a.disc(6, 6, 1.5, "hub")
    return a


STAR = {"core": shade("ff5a3a", "ffb08a", "b02010"), "blade": shade("d8dce8", "ffffff", "8a8e9a"),
        "hub": flat("3a3a48")}


def icicle():
    a = Art(8, 18)
    a.poly([(0.5, 0), (7.5, 0), (4, 17.5)], "ice")
    a.line(3, 1, 3.6, 12, "shine")
    a.rect(0, 0, 8, 2, "frost")
    return a


ICE = {"ice": shade("9ad8ff", "d0f0ff", "4a98d0"), "shine": flat("f0fcff"), "frost": flat("e8f4ff")}


def fire_spitter(frame):
    a = Art(16, 16)
    a.poly([(1, 16), (3, 7), (13, 7), (15, 16)], "rock")  # a little volcano
    a.rect(5, 6, 11, 8, "rim")
    if frame == 1:  # spitting
        a.poly([(4, 7), (6, 1), (8, 4), (10, 0), (12, 7)], "flame")
        a.poly([(6, 7), (8, 3), (10, 7)], "flame_core")
    else:
        a.rect(6, 6, 10, 7, "glow")
    for x, y in ((4, 12), (11, 10), (7, 14)):
        a.set(x, y, "crack")
    return a


SPITTER = {"rock": shade("4a3a3a", "6a5858", "2a1e1e"), "rim": shade("6a4a3a"),
           "flame": shade("ff7a1e", "ffc050", "c03010"), "flame_core": flat("fff0a0"),
           "glow": flat("ff9a2a"), "crack": flat("ff7a1e")}


def fireball():
    """A ball of fire licking upwards: red tongues round an orange body and a pale core, so it
    reads as a flame and never as a coin."""
    a = Art(9, 10)
    a.disc(4.5, 6.2, 3.6, "flame_outer")
    a.poly([(1.2, 5.5), (2.2, 1.2), (4, 4)], "flame_outer")
    a.poly([(3, 4), (4.5, 0), (6, 4)], "flame_outer")
    a.poly([(5, 4), (7, 1.8), (7.8, 5.5)], "flame_outer")
    a.disc(4.5, 6.5, 2.5, "flame")
    a.poly([(3.5, 5), (4.5, 2.5), (5.5, 5)], "flame")
    a.disc(4.5, 6.8, 1.4, "flame_core")
    return a


FIREBALL = {"flame_outer": shade("d83a16", "ff6a24", "a82410"), "flame": flat("ffa024"),
            "flame_core": flat("fff4c0")}


def golem(frame):
    a = Art(18, 20)
    throw = frame == 2
    step = 1 if frame == 1 else 0
    a.rect(4 - step, 14, 8 - step, 20, "rock")
    a.rect(10 + step, 14, 14 + step, 20, "rock")
    a.ellipse(9, 10, 6.5, 5.5, "rock")
    a.ellipse(7, 4.5, 4, 3.5, "rock")  # head
    a.rect(4, 4, 6, 6, "eye")
    a.set(8, 4, "eye")
    for x, y in ((10, 9), (6, 12), (12, 12)):
        a.set(x, y, "moss")
        a.set(x + 1, y, "moss")
    if throw:  # both arms up with a rock overhead
        a.line(4, 8, 3, 2, "rock", 3)
        a.line(13, 8, 12, 2, "rock", 3)
        a.disc(7.5, 1.5, 2, "boulder")
    else:
        a.line(3, 8, 1, 14, "rock", 3)
        a.line(14, 8, 16, 13, "rock", 3)
    return a


GOLEM = {"rock": shade("7a6e62", "a09484", "4a4038"), "eye": flat("ffb030"), "shine": flat("c8bca8"),
         "moss": flat("5a8a3a"), "boulder": shade("8a7a6a", "aa9a8a", "5a4a3a")}


def rock():
    a = Art(9, 9)
    a.poly([(1, 4), (3, 1), (7, 1.5), (8.5, 5), (6, 8.5), (2, 7.5)], "boulder")
    a.set(3, 3, "shine")
    return a


def bolt():
    """An orb of crackling energy: the shot flies towards the character's side, left or right,
    and the same art is drawn either way, so it has no head or tail."""
    a = Art(13, 9)
    a.disc(6.5, 4.5, 3.3, "bolt")
    a.disc(6.5, 4.5, 1.7, "inner")
    a.set(6, 4, "core")
    for x, y in ((1, 2), (2, 3), (1, 4), (0, 5), (11, 3), (10, 4), (11, 5), (12, 6), (6, 0),
                 (7, 8)):
        a.set(x, y, "arc")
    return a


BOLT = {"bolt": shade("5a2ad0", "8a6aff", "3a1a90"), "inner": shade("a890ff", "d8ccff", "8a6aff"),
        "core": flat("ffffff"), "arc": dict(flat("fff27a"), no_outline=True)}


def main():
    for f in range(2):
        save("flyers", "bat_%d" % f, bat(f), BAT, "140a18", "bat, frame %d" % f)
        save("flyers", "lavabird_%d" % f, lava_bird(f), LAVA_BIRD, "2a0a06", "lava bird, frame %d" % f)
        save("flyers", "desertfly_%d" % f, desert_fly(f), DESERT_FLY, "2a1a0a",
             "desert flyer, frame %d" % f)
        save("flyers", "hornet_%d" % f, hornet(f), HORNET, "1a1008", "hornet: the chaser, frame %d" % f)
        save("flyers", "eagle_%d" % f, eagle(f), EAGLE, "1e120a", "eagle, frame %d" % f)
        save("shooters", "turret_%d" % f, turret(f), TURRET, "14161c", "aiming turret, frame %d" % f)
        save("shooters", "firespitter_%d" % f, fire_spitter(f), SPITTER, "140a0a",
             "fire spitter, frame %d" % f)
    for f, what in enumerate(("walk", "walk", "throw")):
        save("shooters", "golem_%d" % f, golem(f), GOLEM, "1e1a14",
             "rock thrower, %s frame %d" % (what, f))
    save("shooters", "arrow_trap", arrow_trap(), STONE, "1e160e", "arrow trap")
    save("shooters", "arrow", arrow(), ARROW, "1a1008", "arrow, pointing left")
    save("shooters", "star_shot", star_shot(), STAR, "2a0a06", "the turret's aimed shot")
    save("shooters", "shuriken", shuriken(), STAR, "14141c", "the blade spinning round the aimed shot")
    save("shooters", "icicle", icicle(), ICE, "1e3a6a", "icicle")
    save("shooters", "fireball", fireball(), FIREBALL, "3a0a04", "the fire spitter's fireball")
    save("shooters", "rock", rock(), GOLEM, "1e1a14", "a thrown rock")
    save("shooters", "bolt", bolt(), BOLT, "14082a", "the horizontal shot, either way")


if __name__ == "__main__":
    main()
