#!/usr/bin/env python3
"""Draws the ground enemies' pixel art into assets/sprites/enemies/: every creature facing left,
feet on the last row, with its idle and walk (or hop) frames. Families that share a creature
(the seven scorpions, the minotaurs, rats and ice enemies) share its art and differ by the tint
their templates give it. Deterministic: run it again after changing a creature here.

    python3 tools/sprites/make_enemy_sprites.py
"""

from creatures import Art, flat, render, shade, write

TOOL = "tools/sprites/make_enemy_sprites.py"
EYE = flat("ffffff")
PUPIL = flat("111118")


def save(name, art, materials, outline, comment):
    write("enemies", name, render(art, materials, outline), comment, TOOL)


def eye(a, x, y, pupil_dx=0):
    """A 2 x 2 eye with its pupil on the side it looks to (left, by default)."""
    a.rect(x, y, x + 2, y + 2, "eye")
    a.set(x + pupil_dx, y + 1, "pupil")
    a.set(x + pupil_dx, y, "pupil")


# --- slime ---------------------------------------------------------------------------------

def slime(frame):
    a = Art(16, 12)
    if frame == 0:
        a.ellipse(8, 7.6, 7, 5.4, "jelly")
        a.rect(1, 9, 15, 12, "jelly")
        a.rect(1, 11, 2, 12, None)
        a.rect(14, 11, 15, 12, None)
        ey = 5
    else:  # squashed, a little wider
        a.ellipse(8, 8.4, 7.5, 4.6, "jelly")
        a.rect(1, 10, 15, 12, "jelly")
        ey = 6
    eye(a, 3, ey)
    eye(a, 7, ey)
    a.set(4, ey + 3, "mouth")
    a.set(5, ey + 3, "mouth")
    a.set(6, ey + 3, "mouth")
    a.set(11, ey - 2, "shine")
    a.set(12, ey - 1, "shine")
    return a


SLIME = {"jelly": shade("4cc24a"), "eye": EYE, "pupil": PUPIL, "mouth": flat("1d4a1a"),
         "shine": flat("dfffd6")}


# --- frog and lava frog ------------------------------------------------------------------

def frog(frame, spots=False):
    a = Art(16, 13)
    lift = 0 if frame == 0 else -3
    a.ellipse(9.5, 9 + lift, 6, 3.6, "skin")
    a.ellipse(5, 6.8 + lift, 4, 3.2, "skin")
    a.ellipse(8, 10.5 + lift, 4.5, 1.6, "belly")
    a.disc(3.6, 4.4 + lift, 1.9, "skin")
    a.disc(7.2, 4.2 + lift, 1.9, "skin")
    eye(a, 2, 3 + lift)
    eye(a, 6, 3 + lift)
    a.set(2, 8 + lift, "mouth")
    a.set(3, 8 + lift, "mouth")
    a.set(4, 8 + lift, "mouth")
    if frame == 0:
        a.ellipse(12.5, 10.5, 3, 2.2, "leg")
        a.rect(3, 11, 6, 13, "leg")
        a.rect(11, 12, 15, 13, "leg")
    else:  # legs stretched down under the lifted body
        a.line(12, 8, 13, 12, "leg", 2)
        a.line(5, 9, 4, 12, "leg", 2)
        a.rect(12, 12, 15, 13, "leg")
    if spots:
        for x, y in ((10, 6), (13, 8), (8, 8), (11, 9), (5, 6)):
            a.set(x, y + lift, "spot")
    return a


FROG = {"skin": shade("5bb04a"), "belly": shade("c9e27a"), "leg": shade("3f8a35"),
        "eye": EYE, "pupil": PUPIL, "mouth": flat("24401c")}
LAVA_FROG = {"skin": shade("4a3a3e", "6e585c", "2a2024"), "belly": shade("d9541c"),
             "leg": shade("3a2c30"), "eye": flat("ffd23a"), "pupil": PUPIL,
             "mouth": flat("ff7a1e"), "spot": flat("ff9a2a")}


# --- scorpion ------------------------------------------------------------------------------

def scorpion(frame):
    a = Art(20, 12)
    a.ellipse(11.5, 8, 5.5, 2.3, "shell")
    a.ellipse(6.4, 8.2, 2.6, 2, "shell")
    for x in (9, 12):  # ridges between the segments
        a.set(x, 6, "ridge")
        a.set(x, 7, "ridge")
    # the tail curls up over the back, ending in the sting
    a.line(15.5, 7, 17.5, 5, "shell", 2)
    a.line(17.5, 5, 17.5, 2, "shell", 2)
    a.line(17.5, 2, 15, 0.5, "shell", 2)
    a.set(14, 1, "sting")
    a.set(14, 2, "sting")
    a.set(13, 2, "sting")
    # three pairs of legs that swap with the frame
    for i, x in enumerate((8, 11, 14)):
        d = 1 if (i + frame) % 2 else -1
        a.line(x, 9.5, x + d, 11, "leg")
    # a pincer forward, open and closed in turn
    a.line(5, 8, 3, 6, "claw", 2)
    a.ellipse(2.4, 4.6, 2.4, 1.9, "claw")
    a.clear(0, 4)
    if frame == 0:  # open
        a.clear(1, 4)
        a.clear(0, 5)
    a.set(5, 7, "pupil")
    return a


SCORPION = {"shell": shade("e0ad4a", "f6d58a", "9c6a1e"), "claw": shade("c8641e", "f0a050", "8a3a10"),
            "leg": flat("6a4212"), "ridge": flat("9c6a1e"), "sting": flat("5a1410"),
            "pupil": PUPIL}


# --- minotaur ------------------------------------------------------------------------------

def minotaur(frame):
    a = Art(18, 22)
    step = 1 if frame == 1 else 0
    a.rect(6 - step, 15, 9 - step, 21, "fur")  # front leg
    a.rect(10 + step, 15, 13 + step, 21, "fur")  # back leg
    a.rect(5 - step, 21, 9 - step, 22, "hoof")
    a.rect(10 + step, 21, 14 + step, 22, "hoof")
    a.ellipse(10, 11.5, 5.4, 4.8, "fur")  # chest
    a.rect(5, 14, 15, 17, "cloth")
    a.rect(5, 13, 15, 14, "belt")
    a.line(5, 10, 3, 14, "fur", 2)  # arm with the fist forward
    a.disc(3.4, 15, 1.6, "fur")
    a.ellipse(7, 6.5, 4, 3.6, "fur")  # head
    a.rect(1, 6, 5, 10, "snout")
    a.set(1, 7, "pupil")
    a.set(1, 9, "ring")
    a.set(2, 10, "ring")
    a.set(5, 5, "red_eye")
    a.set(4, 5, "brow")
    # horns sweep out and up from both sides of the head
    a.line(4, 3.5, 2, 2.5, "horn", 2)
    a.line(2, 2.5, 1.5, 0, "horn")
    a.line(9, 3.5, 11.5, 2.5, "horn", 2)
    a.line(12, 2.5, 12.5, 0, "horn")
    a.ellipse(11, 5.5, 1.3, 1, "fur")  # ear
    return a


MINOTAUR = {"fur": shade("9a6238", "c08a5c", "5e3a1e"), "snout": shade("d9a57e"),
            "horn": shade("f2ead2", "ffffff", "b8ad8e"), "cloth": shade("7a3fa0"),
            "belt": flat("3a2410"), "hoof": flat("2e2620"), "ring": flat("f2c94c"),
            "red_eye": flat("ff3a2a"), "brow": flat("3a200e"), "pupil": PUPIL}


# --- rat -----------------------------------------------------------------------------------

def rat(frame):
    a = Art(20, 10)
    a.line(14, 6, 17, 5, "tail")
    a.line(17, 5, 19, 7, "tail")
    for i, x in enumerate((6, 12)):
        d = (i + frame) % 2
        a.rect(x - d, 8, x + 2 - d, 10, "fur_dark")
    a.ellipse(10, 6, 5.5, 3, "fur")
    a.poly([(1, 7.5), (6, 3.6), (8, 8.6), (4, 8.8)], "fur")
    a.disc(6.8, 3.2, 1.5, "ear")
    a.set(1, 7, "nose")
    a.set(4, 6, "red_eye")
    a.set(2, 9, "tooth")
    return a


RAT = {"fur": shade("8e8e9c", "b8b8c6", "5c5c6a"), "fur_dark": flat("4a4a56"),
       "ear": shade("e89aaa"), "tail": flat("d98a9a"), "nose": flat("2a1a20"),
       "red_eye": flat("ff3a3a"), "tooth": flat("ffffff")}


# --- ice enemy -----------------------------------------------------------------------------

def ice(frame):
    a = Art(16, 16)
    sway = 1 if frame == 1 else 0
    a.rect(4 + sway, 13, 7 + sway, 16, "snow")
    a.rect(9 - sway, 13, 12 - sway, 16, "snow")
    a.ellipse(8, 9.5, 6, 5, "snow")
    for x0, h in ((3, 4), (6, 6), (9, 5), (12, 3)):
        a.poly([(x0, 5.5), (x0 + 1.5, 5.5 - h), (x0 + 3, 5.5)], "ice")
    a.rect(3, 8, 5, 10, "eye_ice")
    a.rect(7, 8, 9, 10, "eye_ice")
    a.set(3, 9, "pupil")
    a.set(7, 9, "pupil")
    a.rect(4, 11, 8, 12, "mouth")
    a.line(1, 9, 0, 12, "ice")
    return a


ICE = {"snow": shade("e6f2ff", "ffffff", "a8c4e6"), "ice": shade("7fd0ff", "c8f0ff", "3a8ad0"),
       "eye_ice": flat("1e3a8a"), "pupil": flat("9fe8ff"), "mouth": flat("3a5aa0")}


# --- the general enemies -------------------------------------------------------------------

def mushroom(frame):
    a = Art(14, 16)
    bob = 1 if frame == 1 else 0
    a.rect(3 + frame, 14, 6 + frame, 16, "foot")
    a.rect(8 - frame, 14, 11 - frame, 16, "foot")
    a.rect(4, 8 + bob, 10, 15, "stem")
    a.ellipse(7, 5.6 + bob, 6.5, 4.6, "cap")
    a.rect(1, 7 + bob, 13, 9 + bob, "cap")
    for x, y in ((3, 4), (8, 3), (10, 6), (5, 7)):
        a.set(x, y + bob, "dot")
        a.set(x + 1, y + bob, "dot")
    eye(a, 4, 10 + bob)
    a.set(7, 10 + bob, "pupil")
    a.rect(5, 13 + bob, 8, 14 + bob, "mouth")
    return a


MUSHROOM = {"cap": shade("e03a3a", "ff7a6a", "9a1e22"), "dot": flat("fff4e0"),
            "stem": shade("f2dcb0", "fff2d8", "c0a478"), "foot": flat("6a4a2a"), "eye": EYE,
            "pupil": PUPIL, "mouth": flat("6a2a1a")}


def beetle(frame):
    a = Art(16, 11)
    for i, x in enumerate((5, 9, 13)):
        d = 1 if (i + frame) % 2 else 0
        a.line(x, 8, x - 1 + 2 * d, 10, "leg")
    a.ellipse(9.5, 6, 6, 4.5, "shell")
    a.line(9.5, 2, 9.5, 9, "seam")
    a.ellipse(3.5, 7, 2.6, 2.2, "head")
    a.line(2, 5, 0, 2, "leg")
    a.line(3, 5, 3, 2, "leg")
    a.set(2, 7, "eye")
    a.set(12, 4, "shine")
    a.set(7, 3, "shine")
    return a


BEETLE = {"shell": shade("3a6ad8", "7aa8ff", "1e3a8a"), "seam": flat("142a66"),
          "head": shade("5a4a8a"), "leg": flat("1a1a28"), "eye": flat("ffd23a"),
          "shine": flat("d8e8ff")}


def goblin(frame):
    a = Art(14, 18)
    step = frame
    a.rect(4 - step, 13, 6 - step, 17, "leg")
    a.rect(8 + step, 13, 10 + step, 17, "leg")
    a.rect(3 - step, 17, 7 - step, 18, "boot")
    a.rect(7 + step, 17, 11 + step, 18, "boot")
    a.rect(3, 8, 11, 14, "tunic")
    a.ellipse(6.5, 5, 4, 3.6, "skin")
    a.poly([(10, 4), (13.5, 2), (10.5, 6)], "skin")  # ear
    a.poly([(3, 4), (0, 3), (3, 6)], "skin")  # the other ear
    eye(a, 3, 4)
    a.rect(4, 7, 7, 8, "mouth")
    a.line(2, 10, 1, 13, "skin")
    a.line(1, 13, 0, 7, "club", 2)
    a.rect(3, 11, 11, 12, "belt")
    return a


GOBLIN = {"skin": shade("7ac24a", "a8e070", "4a8a2a"), "tunic": shade("8a5a2e"),
          "leg": shade("5a3a1e"), "boot": flat("2a1a10"), "club": shade("a0703e"),
          "belt": flat("3a2410"), "eye": flat("ffe04a"), "pupil": PUPIL,
          "mouth": flat("2a1a10")}


def hedgehog(frame):
    a = Art(16, 11)
    for x in (5, 11):
        d = frame if x == 5 else 1 - frame
        a.rect(x - d, 9, x + 2 - d, 11, "foot")
    for i in range(6):
        x = 5 + i * 2
        a.poly([(x - 1.5, 6), (x + 0.5, 0.5 + (i % 2)), (x + 2.5, 6)], "spike")
    a.ellipse(9, 6.8, 6, 3.6, "spike")
    a.ellipse(4, 7.4, 3.4, 2.6, "face")
    a.set(0, 7, "nose")
    a.set(1, 7, "nose")
    a.set(3, 6, "pupil")
    a.ellipse(8.5, 9, 4, 1.4, "face")
    return a


HEDGEHOG = {"spike": shade("7a5236", "a8805c", "4a2e1a"), "face": shade("e8c89a"),
            "foot": flat("4a2e1a"), "nose": flat("1a1010"), "pupil": PUPIL}


def snail(frame):
    a = Art(16, 13)
    stretch = frame
    a.ellipse(8 - stretch * 0.5, 11, 7.5 + stretch * 0.5, 2, "body")
    a.rect(1 - stretch, 10, 14, 13, "body")
    a.line(2 - stretch, 10, 1 - stretch, 5, "body")
    a.line(4 - stretch, 10, 4 - stretch, 6, "body")
    a.set(1 - stretch, 4, "pupil")
    a.set(4 - stretch, 5, "pupil")
    a.disc(10, 6.5, 5, "shell")
    for x, y in ((10, 3), (12, 4), (13, 6), (12, 8), (10, 9), (8, 8), (8, 6), (10, 6)):
        a.set(x, y, "swirl")
    return a


SNAIL = {"body": shade("e2d86a", "fff2a0", "a89a30"), "shell": shade("e0762a", "ffa85a", "9a4412"),
         "swirl": flat("7a3208"), "pupil": PUPIL}


def bunny(frame):
    a = Art(12, 16)
    lift = 0 if frame == 0 else -2
    a.ellipse(7, 11.5 + lift, 4.5, 3.5, "fur")
    a.ellipse(4.5, 7 + lift, 3.2, 2.8, "fur")
    a.ellipse(4, 2.4 + lift, 1.1, 3, "fur")
    a.ellipse(6.4, 2.6 + lift, 1.1, 3, "fur")
    a.set(4, 2 + lift, "ear")
    a.set(4, 3 + lift, "ear")
    a.set(6, 3 + lift, "ear")
    a.set(2, 7 + lift, "red_eye")
    a.line(1, 6 + lift, 3, 6 + lift, "brow")
    a.set(1, 8 + lift, "nose")
    a.disc(10.5, 12 + lift, 1.4, "tail")
    if frame == 0:
        a.rect(2, 14, 6, 16, "fur")
        a.rect(7, 15, 11, 16, "fur")
    else:
        a.line(3, 13, 2, 15, "fur", 2)
        a.line(8, 12, 10, 15, "fur", 2)
    return a


BUNNY = {"fur": shade("f2eee8", "ffffff", "b8b0a8"), "ear": flat("f0a0b0"),
         "red_eye": flat("e01e3a"), "brow": flat("3a2a2a"), "nose": flat("e07080"),
         "tail": flat("ffffff")}


def boar(frame):
    a = Art(18, 12)
    for i, x in enumerate((5, 8, 11, 14)):
        d = (i + frame) % 2
        a.rect(x, 9, x + 2, 12 - d, "leg")
    a.ellipse(10, 6.5, 7, 4, "hide")
    for x in range(7, 15, 2):
        a.set(x, 2, "bristle")
        a.set(x + 1, 2, "bristle")
    a.ellipse(4, 7, 3.5, 3, "hide")
    a.rect(0, 6, 3, 10, "snout")
    a.set(1, 7, "nostril")
    a.set(1, 5, "tusk")
    a.set(2, 5, "tusk")
    a.set(0, 4, "tusk")
    a.set(4, 5, "red_eye")
    a.poly([(5, 3), (7, 1), (8, 4)], "hide")
    return a


BOAR = {"hide": shade("6a4a3a", "94705a", "3e2a20"), "snout": shade("c88a7a"),
        "leg": flat("3a2820"), "bristle": flat("2a1a14"), "nostril": flat("5a2a2a"),
        "tusk": flat("fff6e0"), "red_eye": flat("ff3a2a")}


# --- the cast --------------------------------------------------------------------------------

CREATURES = [
    # name, drawing, frames, materials, outline, what it is
    ("slime", slime, 2, SLIME, "12301a", "slime: a jelly walker"),
    ("frog", frog, 2, FROG, "16301a", "frog: a hopper, sitting and hopping"),
    ("lavafrog", lambda f: frog(f, spots=True), 2, LAVA_FROG, "140c0e",
     "lava frog: a basalt hopper with glowing spots"),
    ("scorpion", scorpion, 2, SCORPION, "3a2208", "scorpion: a desert walker"),
    ("minotaur", minotaur, 2, MINOTAUR, "24140a", "minotaur: a heavy walker"),
    ("rat", rat, 2, RAT, "1e1e28", "rat: a quick walker"),
    ("ice", ice, 2, ICE, "1e3266", "ice imp: an ice walker"),
    ("mushroom", mushroom, 2, MUSHROOM, "3a0e10", "mushroom: a forest walker"),
    ("beetle", beetle, 2, BEETLE, "0c0c1e", "beetle: a fast forest walker"),
    ("goblin", goblin, 2, GOBLIN, "1a2a0e", "goblin: a forest walker with a club"),
    ("hedgehog", hedgehog, 2, HEDGEHOG, "24160c", "hedgehog: a spiny forest walker"),
    ("snail", snail, 2, SNAIL, "3a2008", "snail: a crawler that goes round its waypoints"),
    ("bunny", bunny, 2, BUNNY, "3a2a2a", "bunny: a hopper"),
    ("boar", boar, 2, BOAR, "1e120c", "boar: a charging forest walker"),
]


def main():
    for name, draw, frames, materials, outline, comment in CREATURES:
        for f in range(frames):
            save("%s_%d" % (name, f), draw(f), materials, outline,
                 "%s, frame %d" % (comment, f))


if __name__ == "__main__":
    main()
