#!/usr/bin/env python3
"""Draws the four bosses' pixel art into assets/sprites/bosses/: the slime king that splits,
the spider, the skull and the final demon, each facing left with its frames, and the
attachments that the spider and the skull choose between. Deterministic: run it again after
changing a boss here.

    python3 tools/sprites/make_boss_sprites.py
"""

from creatures import Art, flat, render, shade, write

TOOL = "tools/sprites/make_boss_sprites.py"


def save(name, art, materials, outline, comment):
    write("bosses", name, render(art, materials, outline), comment, TOOL)


# --- the slime king ------------------------------------------------------------------------

def slime_king(frame):
    a = Art(32, 26)
    roar = frame == 2
    squash = 0 if roar else frame
    a.ellipse(16, 16.5 + squash, 15, 9.5 - squash, "jelly")
    a.rect(1, 18, 31, 26, "jelly")
    a.rect(1, 25, 3, 26, None)
    a.rect(29, 25, 31, 26, None)
    for x, y, r in ((22, 20, 2), (26, 14, 1.4), (11, 22, 1.2)):
        a.disc(x, y + squash, r, "bubble")
    # a crown on top
    top = 3 + squash * 2
    a.rect(11, top + 3, 23, top + 6, "gold")
    for x in (11, 15, 19):
        a.poly([(x, top + 3.5), (x + 2, top), (x + 4, top + 3.5)], "gold")
    a.set(16, top + 4, "gem")
    a.set(17, top + 4, "gem")
    # angry eyes and a grin, on the side it faces
    for ex in (5, 12):
        a.rect(ex, 13 + squash, ex + 4, 17 + squash, "eye")
        a.rect(ex, 15 + squash, ex + 2, 17 + squash, "pupil")
    a.line(5, 11 + squash, 9, 13 + squash, "brow", 1)
    a.line(12, 13 + squash, 16, 11 + squash, "brow", 1)
    if roar:  # the mouth wide open
        a.ellipse(10, 21, 5, 2.6, "mouth")
        a.rect(7, 19, 9, 20, "tooth")
        a.rect(11, 19, 13, 20, "tooth")
    else:
        a.rect(6, 20 + squash, 14, 21 + squash, "mouth")
        a.set(6, 19 + squash, "mouth")
        a.set(13, 19 + squash, "mouth")
    a.set(25, 9 + squash * 2, "shine")
    a.set(26, 10 + squash * 2, "shine")
    a.set(24, 9 + squash * 2, "shine")
    return a


SLIME_KING = {"jelly": shade("8a4ad8", "b88aff", "5a2a9a"), "bubble": flat("c8a8ff"),
              "gold": shade("f2c230", "fff08a", "b07a10"), "gem": flat("ff3a5a"),
              "eye": flat("ffffff"), "pupil": flat("1a0a2a"), "brow": flat("2a0a4a"),
              "mouth": flat("2a0a4a"), "shine": flat("f0e0ff"), "tooth": flat("ffffff")}


# --- the spider ----------------------------------------------------------------------------

def spider(frame):
    a = Art(40, 24)
    rear = frame == 2
    # four legs a side, knees high above the body; they swap their bend with the frame
    legs = []
    for i in range(4):
        lift = (i + frame) % 2
        hip_x = 12 + i * 5
        front = i < 2
        knee = (hip_x - 6 if front else hip_x + 6, 2 + lift + (i % 2) * 3)
        foot = (knee[0] - 4 if front else knee[0] + 4, 23)
        if rear and front:  # the front legs raised to strike
            knee = (hip_x - 5, 1 + i)
            foot = (knee[0] - 5, 6 + i * 2)
        legs.append(((hip_x, 12), knee, foot))
    for hip, knee, _ in legs:
        a.line(hip[0], hip[1], knee[0], knee[1], "leg", 2)
    a.ellipse(26, 14, 9.5, 7, "body")  # abdomen
    a.ellipse(12, 15, 6, 5, "head")  # head and thorax
    for _, knee, foot in legs:
        a.line(knee[0], knee[1], foot[0], foot[1], "leg", 2)
    for x, y in ((7, 13), (10, 12), (8, 16), (11, 15)):
        a.rect(x, y, x + 2, y + 2, "eye")
    a.set(7, 14, "glint")
    a.set(10, 13, "glint")
    if rear:
        a.line(7, 19, 5, 22, "fang", 2)
        a.line(11, 19, 13, 22, "fang", 2)
    else:
        a.rect(6, 19, 8, 22, "fang")
        a.rect(10, 19, 12, 22, "fang")
    for i in range(3):
        a.line(20 + i * 5, 8, 22 + i * 5, 19, "stripe")
    return a


SPIDER = {"body": shade("3a3050", "5e5280", "221a34"), "head": shade("4a3e64", "6e6090", "2a2240"),
          "leg": shade("6a5a94", "9a8ac4", "4a3e6a"), "eye": flat("ff2a2a"),
          "glint": flat("ffd0d0"), "fang": flat("f0e8d8"), "stripe": flat("2a2238")}


def spider_dead():
    a = Art(40, 24)
    a.ellipse(22, 17, 10, 6, "body")
    a.ellipse(9, 18, 5.5, 4.5, "head")
    for i in range(4):  # legs curled up in the air
        x = 10 + i * 6
        a.line(x, 13, x - 2, 5, "leg", 2)
        a.line(x - 2, 5, x + 1, 2, "leg", 2)
    for x, y in ((6, 17), (9, 16)):
        a.rect(x, y, x + 2, y + 1, "stripe")
    return a


def spider_mark(kind):
    a = Art(10, 10)
    if kind == 0:  # an hourglass
        a.poly([(1, 0.5), (9, 0.5), (5, 5)], "red")
        a.poly([(1, 9.5), (9, 9.5), (5, 5)], "red")
    else:  # a bone-white skull
        a.ellipse(5, 4, 4, 3.6, "bone")
        a.rect(3, 6, 8, 10, "bone")
        a.rect(2, 3, 4, 5, "socket")
        a.rect(6, 3, 8, 5, "socket")
        a.set(4, 8, "socket")
        a.set(6, 8, "socket")
    return a


MARKS = {"red": shade("e02a2a", "ff7a6a", "9a1010"), "bone": shade("f2ead2", "ffffff", "b8ad8e"),
         "socket": flat("1a1420")}


# --- the skull -----------------------------------------------------------------------------

def skull(frame, dead=False):
    a = Art(28, 28)
    jaw = (0, 2, 4)[frame]
    a.ellipse(14, 11, 12.5, 10.5, "bone")
    a.rect(6, 17, 22, 22, "bone")
    a.rect(8, 22 + jaw, 20, min(28, 27 + jaw // 2), "jaw")
    for x in range(9, 20, 3):  # teeth
        a.rect(x, 21, x + 2, 23, "tooth")
        a.rect(x, 22 + jaw, x + 2, 24 + jaw, "tooth")
    a.ellipse(8.5, 13, 3.6, 3.4, "socket")
    a.ellipse(18, 13, 3.6, 3.4, "socket")
    if not dead:
        a.rect(8, 12, 10, 14, "glow")
        a.rect(17, 12, 19, 14, "glow")
    if frame == 2:  # blazing
        for x, y in ((7, 11), (10, 11), (16, 11), (19, 11), (8, 15), (18, 15)):
            a.set(x, y, "glow_edge")
    if dead:
        a.line(12, 1, 14, 9, "crack")
        a.line(14, 9, 11, 14, "crack")
    a.poly([(12.5, 19), (14, 16), (15.5, 19)], "socket")
    a.line(19, 3, 22, 7, "crack")
    a.line(22, 7, 21, 9, "crack")
    return a


SKULL = {"bone": shade("ece4cc", "ffffff", "a89e80"), "jaw": shade("d8cfb4", "f2ead2", "968c70"),
         "tooth": flat("fffaf0"), "socket": flat("1a1020"), "glow": flat("5affb0"),
         "glow_edge": flat("b8ffd8"),
         "crack": flat("8a8068")}


def skull_crown():
    a = Art(18, 9)
    a.rect(1, 5, 17, 9, "gold")
    for x in (1, 6, 11):
        a.poly([(x, 5.5), (x + 3, 0.5), (x + 6, 5.5)], "gold")
    a.rect(8, 6, 10, 8, "gem")
    a.set(4, 7, "gem_blue")
    a.set(13, 7, "gem_blue")
    return a


def skull_horns():
    a = Art(30, 12)
    a.poly([(3, 11.5), (1, 4), (3, 0.5), (5, 5), (8, 11.5)], "horn")
    a.poly([(27, 11.5), (29, 4), (27, 0.5), (25, 5), (22, 11.5)], "horn")
    return a


CROWN = {"gold": shade("f2c230", "fff08a", "b07a10"), "gem": flat("e0205a"),
         "gem_blue": flat("3a8aff"), "horn": shade("4a2a2a", "7a4a40", "2a1414")}


# --- the final boss ------------------------------------------------------------------------

def demon(frame, dead=False):
    a = Art(40, 34)
    up = frame in (0, 2)
    tucked = frame == 3 or dead
    # bat wings behind the body, up and down in turn
    if tucked:  # the charge: wings folded tight behind
        a.poly([(11, 12), (4, 16), (10, 24)], "wing")
        a.poly([(29, 12), (36, 16), (30, 24)], "wing")
    for side in (-1, 1) if not tucked else ():
        cx = 20 + side * 7
        tip_y = 2 if up else 22
        mid_y = 8 if up else 20
        pts = [(cx, 12), (cx + side * 12, tip_y), (cx + side * 13, mid_y + 4),
               (cx + side * 9, mid_y + 6), (cx + side * 6, mid_y + 9), (cx, 20)]
        a.poly(pts, "wing")
        a.line(cx, 13, cx + side * 12, tip_y, "bone", 1)
    a.ellipse(20, 19, 10, 10.5, "body")
    a.ellipse(20, 23, 6.5, 5, "belly")
    # horns
    a.poly([(12, 12), (8, 4), (10, 1), (12, 6), (15, 10)], "horn")
    a.poly([(28, 12), (32, 4), (30, 1), (28, 6), (25, 10)], "horn")
    # face: burning eyes and a mouth of fangs
    a.rect(13, 15, 18, 18, "eye")
    a.rect(22, 15, 27, 18, "eye")
    a.rect(14, 16, 16, 18, "pupil")
    a.rect(23, 16, 25, 18, "pupil")
    a.line(12, 13, 18, 15, "brow")
    a.line(22, 15, 28, 13, "brow")
    if frame == 2:  # a mouth of fire
        a.rect(14, 22, 26, 27, "mouth")
        a.rect(16, 24, 24, 27, "fire")
        for x in range(14, 26, 3):
            a.rect(x, 22, x + 2, 23, "tooth")
    else:
        a.rect(14, 22, 26, 25, "mouth")
        for x in range(14, 26, 3):
            a.rect(x, 22, x + 2, 23, "tooth")
    if dead:
        a.rect(13, 15, 18, 18, "brow")
        a.rect(22, 15, 27, 18, "brow")
    # clawed hands in front
    a.ellipse(10, 27, 2.5, 2.2, "body")
    a.ellipse(30, 27, 2.5, 2.2, "body")
    for x in (8, 10, 12, 28, 30, 32):
        a.set(x, 30, "bone")
    return a


DEMON = {"body": shade("a0283a", "d8505a", "601020"), "belly": shade("e07a3a", "ffb070", "a04a1a"),
         "wing": shade("3a1a3a", "5e2e5e", "200a20"), "horn": shade("2a2230", "4a4058", "140e18"),
         "bone": flat("e8dcc0"), "eye": flat("ffe04a"), "pupil": flat("ff3a00"),
         "brow": flat("200810"), "mouth": flat("200810"), "tooth": flat("fff6e0"),
         "fire": flat("ffb020")}


# --- boss projectiles and the arena gate ----------------------------------------------------

def venom_ball():
    a = Art(9, 9)
    a.disc(4.5, 4.5, 3.8, "venom")
    a.set(3, 3, "shine")
    a.set(2, 4, "shine")
    return a


def skull_flame():
    a = Art(12, 12)
    a.disc(6, 6, 5, "flame")
    a.disc(6, 6, 3, "flame_core")
    return a


def bone_saw():
    a = Art(12, 12)
    for i in range(6):  # six bone teeth round a hub
        import math as m
        ang = i * m.pi / 3
        x, y = 6 + 4.4 * m.cos(ang), 6 + 4.4 * m.sin(ang)
        a.disc(x, y, 1.3, "bone")
    a.disc(6, 6, 3, "bone")
    a.disc(6, 6, 1.2, "socket")
    return a


def meteor():
    a = Art(14, 14)
    a.poly([(13, 0.5), (9, 8), (5, 12), (8, 5)], "trail")
    a.disc(5, 9, 4, "rock")
    a.set(4, 8, "ember")
    a.set(6, 10, "ember")
    a.set(3, 10, "ember")
    return a


SHOTS = {"venom": shade("9a4ad8", "d08aff", "5a2a8a"), "shine": flat("f0e0ff"),
         "flame": shade("30d070", "90ffb8", "108040"), "flame_core": flat("e0ffe8"),
         "bone": shade("ece4cc", "ffffff", "a89e80"), "socket": flat("1a1020"),
         "trail": shade("ff8a20", "ffd060", "c04010"), "rock": shade("5a4a44", "8a7a70", "3a2a24"),
         "ember": flat("ffb030")}


def gate():
    """The arena gate: iron bars between stone posts, 1 x 4 units."""
    a = Art(16, 64)
    a.rect(0, 0, 4, 64, "stone")
    a.rect(12, 0, 16, 64, "stone")
    for y in range(0, 64, 8):
        a.set(1, y + 3, "mortar")
        a.set(2, y + 3, "mortar")
        a.set(13, y + 7, "mortar")
        a.set(14, y + 7, "mortar")
    for x in (5, 8, 10):
        a.rect(x, 2, x + 1, 62, "iron")
    for y in (6, 30, 54):
        a.rect(4, y, 12, y + 2, "iron")
    for x in (5, 8, 10):
        a.set(x, 62, "spike")
        a.set(x, 63, "spike")
    return a


GATE = {"stone": shade("8a8478", "b0aa9c", "5a544a"), "mortar": flat("4a443a"),
        "iron": shade("4a5260", "7a8496", "2a3038"), "spike": flat("c8ccd8")}


def main():
    for f, what in enumerate(("move", "move", "attack")):
        save("slimeking_%d" % f, slime_king(f), SLIME_KING, "1e0a36",
             "slime king: the boss that splits, %s frame %d" % (what, f))
        save("spider_%d" % f, spider(f), SPIDER, "0e0a16", "spider boss, %s frame %d" % (what, f))
        save("skull_%d" % f, skull(f), SKULL, "2a2018", "skull boss, %s frame %d" % (what, f))
    for f, what in enumerate(("idle", "idle", "attack", "charge")):
        save("demon_%d" % f, demon(f), DEMON, "14060c", "the final boss, %s frame %d" % (what, f))
    save("spider_dead", spider_dead(), SPIDER, "0e0a16", "spider boss, dead")
    save("skull_dead", skull(0, dead=True), SKULL, "2a2018", "skull boss, dead")
    save("demon_dead", demon(3, dead=True), DEMON, "14060c", "the final boss, dead")
    save("venom_ball", venom_ball(), SHOTS, "2a0a3a", "the spider's fan bullet")
    save("skull_flame", skull_flame(), SHOTS, "0a3018", "the skull's aimed shot")
    save("bone_saw", bone_saw(), SHOTS, "2a2018", "the bone saw spinning in the skull's shot")
    save("meteor", meteor(), SHOTS, "2a1008", "the falling fire that flies to the character")
    save("arena_gate", gate(), GATE, "1e1c18", "an arena gate")
    for k in range(2):
        save("spider_mark_%d" % k, spider_mark(k), MARKS, "140a10",
             "spider boss attachment %d: %s" % (k, ("an hourglass", "a skull")[k]))
    save("skull_crown", skull_crown(), CROWN, "2a1a08", "skull boss attachment: a crown")
    save("skull_horns", skull_horns(), CROWN, "140808", "skull boss attachment: horns")


if __name__ == "__main__":
    main()
