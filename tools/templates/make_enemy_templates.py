#!/usr/bin/env python3
"""Writes the ground enemies' templates (assets/templates/<name>.json), the animation
controllers they play (assets/anim/enemy_<creature>.json) and the gallery scene of the whole
cast, bosses included (assets/scenes/enemy_gallery.json).

Every ground enemy is built the same way, from its creature's art and size and its own row
(speed, hit points, tint, movement): a body whose top corners are cut away (so a touch from the
side meets a vertical face below the stomp point and a landing meets the top above it), a hurt
zone a little wider than the body and lower than its shoulders (so walking into an enemy hurts
before the bodies touch, and a landing on top does not), the stomp point, the probes ahead of
its feet, the hit sound, the flash, and its loot. Family members (the seven scorpions, ...)
differ in their rows only.

    python3 tools/templates/make_enemy_templates.py
"""

import os

from make_boss_fights import BOSS_SCALE, BOSSES
from make_shooter_templates import cast
from template_kit import (ANIM, PPU, SCENES, TEMPLATES, TOUCH_LAYER, dump, held_still, hurt_zone,
                          looping, patrol, probes_ahead, r)

# creature: art size in pixels (the sprites' own), body half width and height in units, and
# whether it walks or hops (the controller it plays)
CREATURES = {
    "slime": (16, 12, 0.42, 0.62, "walk"),
    "frog": (16, 13, 0.42, 0.6, "hop"),
    "lavafrog": (16, 13, 0.42, 0.6, "hop"),
    "scorpion": (20, 12, 0.5, 0.5, "walk"),
    "minotaur": (18, 22, 0.42, 1.3, "walk"),
    "rat": (20, 10, 0.45, 0.45, "walk"),
    "ice": (16, 16, 0.4, 0.85, "walk"),
    "mushroom": (14, 16, 0.36, 0.9, "walk"),
    "beetle": (16, 11, 0.42, 0.6, "walk"),
    "goblin": (14, 18, 0.3, 1.05, "walk"),
    "hedgehog": (16, 11, 0.42, 0.6, "walk"),
    "snail": (16, 13, 0.42, 0.7, "walk"),
    "bunny": (12, 16, 0.3, 0.85, "hop"),
    "boar": (18, 12, 0.5, 0.65, "walk"),
}

# name, creature, movement script, speed (units/s; hoppers: body mass), hit points, tint. The
# slower-reacting walkers (rockwalk, rockwalk2) are the rock throwers' own: a thrower takes the
# first of its walker class in the scene, so ordinary enemies never use them.
ENEMIES = [
    ("slimeenemy", "slime", "EnemyPatrol", 1.0, 1, [1, 1, 1]),
    ("slimeenemyIdle", "slime", "frogmove", 2.5, 1, [0.55, 0.8, 1]),
    ("frog", "frog", "frogmove", 1.5, 2, [1, 1, 1]),
    ("lavalfog", "lavafrog", "frogmove", 1.2, 2, [1, 1, 1]),
    ("lavalfog2", "lavafrog", "frogmove", 1.1, 3, [1, 0.75, 0.6]),
    ("scorpion", "scorpion", "EnemyPatrol", 1.5, 2, [1, 1, 1]),
    ("scorpiontwo", "scorpion", "EnemyPatrol", 1.7, 2, [1, 0.6, 0.5]),
    ("scorpionthree", "scorpion", "EnemyPatrol", 1.9, 3, [0.62, 0.58, 0.58]),
    ("scorpionfour", "scorpion", "EnemyPatrol", 2.1, 3, [0.7, 1, 0.6]),
    ("scorpionfive", "scorpion", "EnemyPatrol", 2.3, 3, [0.85, 0.65, 1]),
    ("scorpionsix", "scorpion", "EnemyPatrol", 2.5, 4, [0.45, 0.42, 0.48]),
    ("scorpionseven", "scorpion", "EnemyPatrol", 2.8, 4, [0.6, 0.8, 1]),
    ("minotaurus", "minotaur", "EnemyPatrol", 1.2, 3, [1, 1, 1]),
    ("minotaurus2", "minotaur", "EnemyPatrol", 1.3, 3, [0.75, 0.75, 0.8]),
    ("minotaurus3", "minotaur", "EnemyPatrol", 1.4, 4, [1, 0.7, 0.6]),
    ("minotaurus4", "minotaur", "EnemyPatrol", 1.5, 4, [0.6, 0.6, 0.65]),
    ("minotaurus5", "minotaur", "EnemyPatrol", 1.6, 4, [1, 0.9, 0.7]),
    ("minotaurus6", "minotaur", "EnemyPatrol", 1.7, 5, [0.8, 0.6, 0.9]),
    ("minotaurus7", "minotaur", "EnemyPatrol", 1.8, 5, [0.5, 0.45, 0.45]),
    ("ratenemy_0", "rat", "EnemyPatrol", 2.5, 1, [1, 1, 1]),
    ("ratenemy1", "rat", "EnemyPatrol", 2.6, 1, [0.75, 0.65, 0.55]),
    ("ratenemy2", "rat", "EnemyPatrol", 2.7, 1, [0.6, 0.6, 0.7]),
    ("ratenemy4", "rat", "EnemyPatrol", 2.8, 2, [1, 0.85, 0.85]),
    ("ratenemy5", "rat", "EnemyPatrol", 2.9, 2, [0.8, 0.9, 1]),
    ("ratenemy6", "rat", "EnemyPatrol", 3.0, 2, [0.5, 0.5, 0.55]),
    ("ratenemy7", "rat", "EnemyPatrol", 3.1, 2, [0.9, 1, 0.8]),
    ("ratenemy8", "rat", "EnemyPatrol", 3.2, 2, [1, 0.75, 0.55]),
    ("ratenemy9", "rat", "EnemyPatrol", 3.4, 3, [0.45, 0.4, 0.45]),
    ("EnemyIce", "ice", "EnemyPatrol", 1.2, 2, [1, 1, 1]),
    ("EnemyIc", "ice", "EnemyPatrol", 1.3, 2, [0.75, 0.9, 1]),
    ("EnemyI", "ice", "EnemyPatrol", 1.4, 2, [0.85, 0.8, 1]),
    ("EnemyIcc", "ice", "EnemyPatrol", 1.5, 3, [0.7, 1, 0.95]),
    ("EnemyIcce", "ice", "EnemyPatrol", 1.6, 3, [1, 0.85, 1]),
    ("EnemyIccee", "ice", "EnemyPatrol", 1.7, 3, [0.6, 0.75, 1]),
    ("EnemyIcee", "ice", "EnemyPatrol", 1.8, 4, [0.8, 0.8, 0.85]),
    ("Enemy", "mushroom", "EnemyPatrol", 1.0, 1, [1, 1, 1]),
    ("Enemyy", "beetle", "EnemyPatrol", 2.2, 1, [1, 1, 1]),
    ("Enemyman", "goblin", "EnemyPatrol", 1.4, 2, [1, 1, 1]),
    ("Enemy (1)", "hedgehog", "EnemyPatrol", 1.3, 2, [1, 1, 1]),
    ("Enemysix", "snail", "EnemyScool", 0.8, 2, [1, 1, 1]),
    ("Enemyseven", "bunny", "frogmove", 1.3, 1, [1, 1, 1]),
    ("enemynine", "boar", "EnemyPatrol", 2.6, 3, [1, 1, 1]),
]

# The spawners of the two desert families, one template a spawner class. Each holds its own
# member of the family: after a death the level manager removes one copy of each name and has
# every spawner it found make one again, so two spawners of one name would pile copies up. A
# spawner's point is its own place on the map.
SPAWNERS = [
    ("SpawnScorpion", "ScorpionFist", "scorpion"),
    ("SpawnScorpion2", "scorpiontwo", "scorpiontwo"),
    ("SpawnScorpion3", "scorpionthree", "scorpionthree"),
    ("SpawnScorpion4", "scorpionfour", "scorpionfour"),
    ("SpawnScorpion5", "scorpionfive", "scorpionfive"),
    ("SpawnScorpion6", "scorpionsix", "scorpionsix"),
    ("SpawnScorpion7", "scorpionseven", "scorpionseven"),
    ("SpawnMinotaur", "MinotavrFirst", "minotaurus"),
    ("SpawnMinotaur2", "MinotavrsTwo", "minotaurus2"),
    ("SpawnMinotaur3", "Minotvrsthree", "minotaurus3"),
    ("SpawnMinotaur4", "Minotavrsfour", "minotaurus4"),
    ("SpawnMinotaur5", "Minotavrsfive", "minotaurus5"),
    ("SpawnMinotaur6", "Minotavrssix", "minotaurus6"),
    ("SpawnMinotaur7", "Minotavrsseven", "minotaurus7"),
]

PROBE_RADIUS = 0.1  # units
HOP_FPS, WALK_FPS = 1, 6
# The crawler goes round a square around the block it sits on, which spans 2 x 2 units with
# its centre at the spawn point; each corner turns it a quarter.
CRAWL_BLOCK = 1.0  # half the block's side, units

# The lava frogs' two spawners, made as the desert's are: one member of the family each.
LAVA_SPAWNERS = [
    ("SpawnLavaFrog", "LavaFrog", "lavalfog"),
    ("SpawnLavaFrog2", "Lavafogone", "lavalfog2"),
]


def controller(creature, kind):
    frames = ["enemies/%s_0" % creature, "enemies/%s_1" % creature]
    if kind == "hop":
        return {
            "parameters": {"Atack": False},
            "states": [
                {"name": "idle", "clip": {"frames": frames[:1], "frameRate": HOP_FPS, "loop": True}},
                {"name": "hop", "clip": {"frames": frames[1:], "frameRate": HOP_FPS, "loop": True}},
            ],
            "transitions": [
                {"from": "idle", "to": "hop", "when": [{"bool": "Atack", "equals": True}]},
                {"from": "hop", "to": "idle", "when": [{"bool": "Atack", "equals": False}]},
            ],
        }
    return looping("walk", frames, WALK_FPS)


def body_parts(creature):
    """The components and children every ground enemy shares."""
    pw, ph, hw, h, kind = CREATURES[creature]
    bottom = -ph / PPU / 2  # the art's feet row, relative to the object
    shoulder = bottom + 0.6 * h
    top = bottom + h
    hurt_h = 0.55 * h
    components = [
        {"class": "PolygonCollider", "friction": 0, "points": [
            [r(-hw), r(bottom)], [r(hw), r(bottom)], [r(hw), r(shoulder)],
            [r(0.6 * hw), r(top)], [r(-0.6 * hw), r(top)], [r(-hw), r(shoulder)]]},
        {"class": "SpriteRenderer", "sprite": "enemies/%s_0" % creature, "pixelsPerUnit": PPU,
         "sortingOrder": 2},
        {"class": "Animator", "controller": "enemy_%s" % creature},
        {"class": "ClipAnimation", "clip": "flashenemy"},
        {"class": "SoundSource", "clip": "HitEnemy", "volume": 0.7},
    ]
    children = [
        hurt_zone([r(2 * hw + 0.2), r(hurt_h)], [0, r(bottom + 0.02 + hurt_h / 2)], TOUCH_LAYER),
        {"name": "stomp", "position": [0, r(bottom + 0.75 * h)]},
    ] + probes_ahead(hw, PROBE_RADIUS, bottom + 0.5 * h, bottom)
    return components, children, bottom


def health(path, hp):
    return {"class": "EnemyHealth", "enemyHealth": hp, "coins": "GemPick", "apple": "Apple",
            "death": "EnemyDeath", "deathEfect": "EnemyHit", "stomp": path + "/stomp"}


def tinted(components, tint):
    if tint != [1, 1, 1]:
        components[1]["color"] = tint


def enemy(name, creature, script, value, hp, tint):
    if script == "EnemyScool":
        return crawler(name, creature, value, hp, tint)
    components, children, _ = body_parts(creature)
    tinted(components, tint)
    if script == "frogmove":
        body = {"class": "Body", "fixedRotation": True, "mass": value}
        move = {"class": "frogmove"}
    else:
        body = {"class": "Body", "fixedRotation": True, "mass": 1}
        move = patrol(script, name, value, PROBE_RADIUS)
    return {"name": name, "tag": "Enemy", "layer": 8,
            "components": [body] + components + [health(name, hp), move],
            "children": children}


def crawler(name, creature, speed, hp, tint):
    components, children, bottom = body_parts(creature)
    tinted(components, tint)
    lift = -bottom  # the crawler's centre stands this far off the surface it crawls on
    c = CRAWL_BLOCK + lift
    corners = [(c, c), (-c, c), (-c, -c), (c, -c)]
    path = [{"name": "p%d" % i, "position": [r(x), r(y)], "rotation": 90}
            for i, (x, y) in enumerate(corners)]
    crawl = {"name": "crawler", "tag": "Enemy", "layer": 8, "position": [r(c), r(c)],
             "components": [{"class": "Body", "type": "kinematic"}] + components + [
                 health(name + "/crawler", hp),
                 {"class": "EnemyScool", "moveSpeed": speed,
                  "wayPoints": ["%s/path/p%d" % (name, i) for i in range(4)]}],
             "children": children[:2]}
    return {"name": name, "children": [crawl, {"name": "path", "children": path}]}


def spawner(name, cls, enemy):
    return {"name": name, "components": [{"class": cls, "enemy": enemy, "spawnPoins": [name]}]}


# --- the gallery ------------------------------------------------------------------------------

GALLERY_ROWS = [
    ["slimeenemy", "slimeenemyIdle", "frog", "Enemy", "Enemyy", "Enemyman", "Enemy (1)",
     "Enemysix", "Enemyseven", "enemynine", "lavalfog", "lavalfog2"],
    ["scorpion", "scorpiontwo", "scorpionthree", "scorpionfour", "scorpionfive", "scorpionsix",
     "scorpionseven", "minotaurus", "minotaurus2", "minotaurus3", "minotaurus4", "minotaurus5",
     "minotaurus6", "minotaurus7"],
    ["EnemyIce", "EnemyIc", "EnemyI", "EnemyIcc", "EnemyIcce", "EnemyIccee", "EnemyIcee",
     "ratenemy_0", "ratenemy1", "ratenemy2", "ratenemy4", "ratenemy5", "ratenemy6", "ratenemy7",
     "ratenemy8", "ratenemy9"],
    [c[0] for c in cast()[0]],
    [c[0] for c in cast()[1]],
    ["boss", "BossSpider", "bossScull", "boss_0 1"],
]
GALLERY_WIDTH = 30.0  # units of floor for each row
GALLERY_GAP = [2.8, 2.8, 2.4, 2.2, 4.6, 0]  # units from one row's floor to the next, top first


def art_of(name):
    """Art width and height (units) and the overrides that keep the copy still."""
    for row in ENEMIES:
        if row[0] == name:
            c = CREATURES[row[1]]
            w, h, script = c[0] / PPU, c[1] / PPU, row[2]
            return w, h, held_still(script, at="crawler" if script == "EnemyScool" else None)
    for row in BOSSES:
        if row["name"] == name:
            w, h = row["art_px"]
            return w / PPU * BOSS_SCALE, h / PPU * BOSS_SCALE, held_still(*row["still"])
    flyers, shooters = cast()
    for entry in flyers + shooters:
        if entry[0] == name:
            return entry[1], entry[2], entry[3]
    raise SystemExit("no template " + name)


def gallery():
    """Every enemy and boss standing still on its row's floor, for a picture of the cast."""
    objects = [
        {"name": "camera", "position": [0, 0.9, -10],
         "components": [{"class": "Camera", "size": 8.8, "background": [0.45, 0.7, 0.95]}]},
        {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    ]
    floor_y = 7.6
    for i, row in enumerate(GALLERY_ROWS):
        objects.append({"name": "floor%d" % i, "tag": "Ground", "layer": 9,
                        "position": [0, r(floor_y - 0.25)], "components": [
                            {"class": "BoxCollider", "size": [GALLERY_WIDTH, 0.5]},
                            {"class": "SpriteRenderer", "sprite": "sandbox_ground",
                             "size": [GALLERY_WIDTH, 0.5]}]})
        arts = [art_of(n) for n in row]
        gap = (GALLERY_WIDTH - 1 - sum(w for w, _, _ in arts)) / (len(row) - 1)
        x = -GALLERY_WIDTH / 2 + 0.5
        for name, (w, h, overrides) in zip(row, arts):
            at = [r(x + w / 2), r(floor_y + h / 2)]
            if overrides[0].get("at") == "crawler":  # the crawler sits at a corner of its path
                c = CRAWL_BLOCK + h / 2
                at = [r(at[0] - c), r(at[1] - c)]
            objects.append({"template": name, "position": at, "override": overrides})
            x += w + gap
        floor_y -= GALLERY_GAP[i]
    return {"objects": objects}


def main():
    for creature, (_, _, _, _, kind) in CREATURES.items():
        dump(os.path.join(ANIM, "enemy_%s.json" % creature), controller(creature, kind))
    for row in ENEMIES:
        dump(os.path.join(TEMPLATES, row[0] + ".json"), enemy(*row))
    for row in SPAWNERS:
        dump(os.path.join(TEMPLATES, row[0] + ".json"), spawner(*row))
    dump(os.path.join(SCENES, "enemy_gallery.json"), gallery())
    for row in LAVA_SPAWNERS:
        dump(os.path.join(TEMPLATES, row[0] + ".json"), spawner(*row))


if __name__ == "__main__":
    main()
