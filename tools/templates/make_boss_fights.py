#!/usr/bin/env python3
"""Writes the boss fights: the four bosses' templates with their movement and attacks, their
projectiles, effects and death poses, the arena gates, the bosses' animation controllers, and
the gallery of fights "boss_sandbox" (assets/scenes/boss_sandbox.json), one small arena a boss.

    python3 tools/templates/make_boss_fights.py
"""

import os

from template_kit import (ANIM, HURT_LAYER, PPU, SCENES, TEMPLATES, TOUCH_LAYER, dump,
                          earth_tiles, effect, ground, hurt_zone, looping, particles, patrol,
                          play_scene_start, probes_ahead, projectile, r, sandbox_player,
                          sprite_child)

PROBE = 0.15  # units, the bosses' probe radius
# A boss stands at least twice as tall as the character (24 pixels): its art, colliders, probes
# and attachments are drawn at 16 pixels a unit and the whole boss scaled up by this.
BOSS_SCALE = 2

# "still": the scripts a placed copy in the gallery of the cast switches off (see held_still).

# A boss's template name is what the game over looks for to clear the fight away: its copies are
# "boss(Clone)", "BossSpider(Clone)", "bossScull(Clone)" and "boss_0 1(Clone)".
BOSSES = [
    {"name": "boss", "health": "Boss_life", "tag": "Boss", "art": "slimeking",
     "art_px": (32, 26), "body": (1.8, 1.4), "mass": 6, "hp": 6, "death": "BossDeath",
     # the king (at BOSS_SCALE) splits once, into halves that do not split again
     "extras": {"bossPrefab": "boss", "minSize": 0.6 * BOSS_SCALE},
     "clip": [0, 1, 0, 1, 0, 1, 2, 2], "fps": 5,
     "moves": lambda b: [patrol("Boss_potrol", b, 1.6, PROBE)], "still": ["Boss_potrol"]},
    {"name": "BossSpider", "health": "BossSoiderHealth", "tag": "BossSpider", "art": "spider",
     "art_px": (40, 24), "body": (2.0, 1.2), "mass": 8, "hp": 20, "death": "BossSpiderDeath",
     "extras": {"one": "BossSpider/one", "two": "BossSpider/two"},
     "clip": [0, 1, 0, 1, 0, 1, 2, 2], "fps": 6,
     "moves": lambda b: [patrol("Boss_potrol", b, 2.2, PROBE)],
     "still": ["Boss_potrol", ("fan", "fireboolets")]},
    {"name": "bossScull", "health": "BossScul", "tag": "BossScull", "art": "skull",
     "art_px": (28, 28), "body": (1.5, 1.6), "mass": 0, "hp": 25, "death": "BossScullDeath",
     "extras": {"one": "bossScull/one", "two": "bossScull/two"},
     "clip": [0, 1, 0, 1, 2, 2], "fps": 4,
     "moves": lambda b: [{"class": "ScullBossPatrol", "moveSpeed": 3, "frequency": 3,
                          "magnitude": 0.6}],
     "still": ["ScullBossPatrol", ("eye", "PointFiz")]},
    {"name": "boss_0 1", "health": "LastBoosLife", "tag": "LastBoss", "art": "demon",
     "art_px": (40, 34), "body": (2.0, 1.9), "mass": 0, "hp": 20, "death": "LastBossDeath",
     "extras": {}, "clip": None, "fps": 0,
     "moves": lambda b: [{
         "class": "BossEnd", "idelMovementSpeed": 2.5, "idelMovementDirection": [-1, 0.6],
         "attackMovementSpeed": 6, "attackMovementDirection": [-1, 0.8],
         "attackPlayerSpeed": 8, "goundCheckUp": b + "/up", "goundCheckDown": b + "/down",
         "goundCheckWall": b + "/wall", "groundCheckRadius": 0.2, "groundLayer": ["Ground"],
         "impactEfect": "BossImpact"},
         {"class": "LastIdle"}, {"class": "Lastatack"}, {"class": "AttackPlayer"}],
     "still": ["BossEnd", "Animator"]},
]


def boss_controller(row):
    art = row["art"]
    if row["clip"] is not None:
        return looping("move", ["bosses/%s_%d" % (art, f) for f in row["clip"]], row["fps"])
    # The final boss: its three states carry the state scripts; the idle clip's event picks the
    # next attack after 3 s, the bouncing attack lasts 4 s, a slam ends the charge.
    f = lambda *n: ["bosses/%s_%d" % (art, i) for i in n]
    return {
        "parameters": {"AttackPlayer": "trigger", "AttackUpNDown": "trigger", "Slamed": "trigger"},
        "defaultState": "idle",
        "states": [
            {"name": "idle", "scripts": ["LastIdle"],
             "clip": {"frames": f(0, 1), "frameRate": 4, "loop": True, "length": 3.0,
                      "events": [{"time": 2.9, "method": "RandomStatePicker"}]}},
            {"name": "attack", "scripts": ["Lastatack"],
             "clip": {"frames": f(2, 0), "frameRate": 8, "loop": True}},
            {"name": "charge", "scripts": ["AttackPlayer"],
             "clip": {"frames": f(3), "frameRate": 1, "loop": True}},
        ],
        "transitions": [
            {"from": "idle", "to": "charge", "when": [{"trigger": "AttackPlayer"}]},
            {"from": "idle", "to": "attack", "when": [{"trigger": "AttackUpNDown"}]},
            {"from": "attack", "to": "idle", "exitTime": 16},
            {"from": "charge", "to": "idle", "when": [{"trigger": "Slamed"}]},
        ],
    }


def boss(row):
    name, art = row["name"], row["art"]
    w, h = row["body"]
    flying = row["mass"] == 0
    if flying:  # centred: the final boss turns about y, which Box2D sees as half a turn
        bottom, offset = -h / 2, [0, 0]
    else:
        bottom = -row["art_px"][1] / PPU / 2
        offset = [0, r(bottom + h / 2)]
    body = {"class": "Body", "type": "kinematic"} if flying else \
        {"class": "Body", "fixedRotation": True, "mass": row["mass"]}
    components = [
        body,
        {"class": "BoxCollider", "size": [w, h], "offset": offset, "friction": 0},
        {"class": "SpriteRenderer", "sprite": "bosses/%s_0" % art, "pixelsPerUnit": PPU,
         "sortingOrder": 2},
        {"class": "Animator", "controller": "boss_%s" % art},
        {"class": "ClipAnimation", "clip": "flashenemy"},
        {"class": "SoundSource", "clip": "HitEnemy"},
        dict({"class": row["health"], "enemyHealth": row["hp"], "death": row["death"],
              "deathEfect": "EnemyHit"}, **row["extras"]),
    ] + row["moves"](name)
    children = [hurt_zone([r(w + 0.2), r(h * 0.8)], offset, TOUCH_LAYER)]
    if art in ("slimeking", "spider"):
        children += probes_ahead(w / 2, PROBE, bottom + 0.5, bottom)
    if art == "spider":
        for i, key in enumerate(("one", "two")):
            children.append(sprite_child(key, "bosses/spider_mark_%d" % i, 3, [0.6, 0.25]))
        # Venom to the left and to the right over the character's head, every few seconds: it
        # hurts a character jumping, so jump the spider just after it spits.
        children.append({"name": "fan", "position": [-0.6, 0.45], "components": [
            {"class": "fireboolets", "bulletsAmount": 1, "startAngels": -90, "endAngle": 90,
             "min": 2.5, "max": 4}]})
        children.append({"name": "pool", "components": [
            {"class": "boolet", "pooledBullet": "VenomBall"}]})
    if art == "skull":
        for key, sprite, y in (("one", "skull_crown", 0.95), ("two", "skull_horns", 0.65)):
            children.append(sprite_child(key, "bosses/" + sprite, 3, [0, y]))
        children.append({"name": "eye", "position": [-0.3, -0.1], "components": [
            {"class": "PointFiz", "buletsBig": "SkullFlame", "spawnTime": 3.0}]})
    if art == "demon":
        children += [{"name": "up", "position": [0, r(h / 2 + 0.1)]},
                     {"name": "down", "position": [0, r(-h / 2 - 0.1)]},
                     {"name": "wall", "position": [r(-(w / 2 + 0.1)), 0]}]
    return {"name": name, "tag": row["tag"], "layer": 8, "scale": [BOSS_SCALE, BOSS_SCALE, 1],
            "components": components, "children": children}


# --- projectiles, effects, death poses ------------------------------------------------------

def death_pose(name, sprite, burst):
    """Where a boss died: its last pose fading out over the boss_fade clip, with a burst."""
    return {"name": name, "scale": [BOSS_SCALE, BOSS_SCALE, 1], "components": [
        {"class": "SpriteRenderer", "sprite": "bosses/" + sprite, "pixelsPerUnit": PPU,
         "sortingOrder": 2},
        {"class": "ClipAnimation", "clip": "boss_fade", "playAutomatically": True},
        {"class": "DestrojObject", "lifetime": 1.1}],
        "children": [{"name": "burst", "components": [burst]}]}


def extras():
    out = [
        projectile("VenomBall", "bosses/venom_ball", 0.22,
                   {"class": "BuletsBoss", "damageToGive": 1, "impactEfect": "VenomSplash"}),
        projectile("SkullFlame", "bosses/skull_flame", 0.3,
                   {"class": "SculFiz", "damageToGive": 1, "impactEfect": "FlameBurst",
                    "sawrotation": "SkullFlame/saw"},
                   [sprite_child("saw", "bosses/bone_saw", 5)]),
        projectile("Meteor", "bosses/meteor", 0.3,
                   {"class": "BuletsLatBoss", "damageToGive": 1, "impact": "MeteorCrash",
                    "impactEfect": "MeteorCrash"}),
        effect("VenomSplash", particles(12, 0.4, 3, 4, 0.1, [0.75, 0.45, 1, 1], 31)),
        effect("FlameBurst", particles(14, 0.45, 3.5, -1, 0.12, [0.4, 1, 0.6, 1], 32),
               particles(8, 0.35, 2, 0, 0.08, [0.9, 1, 0.9, 1], 33)),
        effect("MeteorCrash", particles(20, 0.6, 4.5, 7, 0.14, [1, 0.55, 0.15, 1], 34, 160),
               particles(10, 0.8, 2, -1, 0.18, [0.45, 0.4, 0.4, 0.8], 35)),
        effect("BossImpact", particles(16, 0.5, 4, 5, 0.14, [0.8, 0.7, 0.6, 1], 36),
               particles(8, 0.3, 6, 0, 0.08, [1, 0.8, 0.4, 1], 37)),
        death_pose("BossSpiderDeath", "spider_dead",
                   particles(30, 0.9, 4, 2, 0.16, [0.6, 0.5, 0.85, 1], 41)),
        death_pose("BossScullDeath", "skull_dead",
                   particles(30, 0.9, 4, 2, 0.16, [0.9, 0.9, 0.8, 1], 42)),
        death_pose("LastBossDeath", "demon_dead",
                   particles(40, 1.0, 5, 1, 0.18, [1, 0.45, 0.2, 1], 43)),
    ]
    return out


FADE = {"length": 1.2, "tracks": [{"property": "SpriteRenderer.opacity", "keys": [
    {"time": 0, "value": 1}, {"time": 0.3, "value": 1}, {"time": 1.2, "value": 0}]}]}


# --- arena gates -----------------------------------------------------------------------------

# name, wall class, half the arena's width (units), gate height (units), how high above the
# floor the spawn point stands (units), the fight's music (a planet's: the arena's gate is how
# a boss level names it). A gate stands higher than the character's jump and air jump together
# (5.9 units), so the fight cannot be left over it.
GATES = [
    ("BossGate", "bosswall", 6.5, 7, 2, "music_boss_desert"),
    ("BossGateWide", "bosswal3", 10.5, 7, 4, "music_boss_forest"),
    ("LastBossGate", "LastBossSpawn", 9, 8, 3.5, "music_boss_lava"),
    # the spider's den, with room to throw and to jump it
    ("BossGateDesert", "bosswall", 12.5, 7, 4, "music_boss_desert"),
    # the last boss's hall in its level: wider, for room to get round the boss, and as tall as the
    # hall, from its floor to its ceiling
    ("LastBossGateWide", "LastBossSpawn", 12, 10, 3.5, "music_boss_lava"),
    # the skull's: wider than its sweep, so each end of the arena has room it never flies over
    ("BossGateIce", "bosswal3", 13.5, 7, 4, "music_boss_ice"),
]


def gate(name, cls, half, height, spawn_height, music):
    """The arena's wall: two gates either side of the spawn point, standing on the floor, and
    the fight's music from its own sound source (over the level's, which waits for it)."""
    y = r(height / 2 - spawn_height)
    posts = [{"name": side, "tag": "Ground", "layer": 9, "position": [sign * half, y],
              "components": [{"class": "BoxCollider", "size": [1, height]},
                             {"class": "SpriteRenderer", "sprite": "bosses/arena_gate",
                              "size": [1, height], "sortingOrder": 1}]}
             for side, sign in (("gateLeft", -1), ("gateRight", 1))]
    return {"name": name, "components": [
        {"class": "SoundSource", "clip": music, "loop": True, "music": True},
        {"class": cls}], "children": posts}


# --- the gallery of fights --------------------------------------------------------------------

# boss, gate, arena centre x, a ceiling (height) or None
ARENAS = [
    ("boss", "BossGate", -48, None),
    ("BossSpider", "BossGate", -28, None),
    ("bossScull", "BossGateWide", -5.85, None),  # it sweeps between x = -13.78 and 2.09
    ("boss_0 1", "LastBossGate", 20, 7.5),
]
GATE_HALF = {g[0]: g[2] for g in GATES}
GATE_SPAWN = {g[0]: g[4] for g in GATES}
APPLES = 8  # columns of two pickups at the start of every arena, three apples a pickup


def boss_sandbox():
    at = [ARENAS[0][2] - GATE_HALF[ARENAS[0][1]] + 5, 0.76]  # in the first arena
    objects = play_scene_start([0.3, 0.35, 0.5], "respawn", list(at)) + [
        earth_tiles(ground("floor", -12.5, -4, 95, 8), 95, 8),
        ground("wallLeft", -60.5, 2, 1, 12, grass=False),
        ground("wallRight", 35.5, 2, 1, 12, grass=False),
        sandbox_player(),
    ]
    objects[-1]["position"] = at
    starts = []
    for i, (boss_name, gate_name, cx, ceiling) in enumerate(ARENAS):
        spawn_y = GATE_SPAWN[gate_name]
        inner = cx - GATE_HALF[gate_name] + 0.5
        start = {"name": "start%d" % i, "position": [r(inner + 4.5), 0.76]}  # as the player
        objects.append(start)
        starts.append("start%d" % i)
        for k in range(2 * APPLES):  # from the start back to the gate: walk left to take them
            objects.append({"template": "Apple", "name": "apples%d_%d" % (i, k),
                            "position": [r(inner + 4 - (k // 2) * 0.5), 0.3 + (k % 2) * 0.55]})
        # The arena's spawner and drops wait, inactive, until the character comes in: every
        # wall waits for every boss of its classes in the scene, so one fight at a time.
        objects.append({"name": "arena%d" % i, "active": False, "components": [
            {"class": "bosssPAWN", "enemy": boss_name, "wall": gate_name,
             "spawnPoins": ["arena%d/point" % i]}],
            "children": [{"name": "point", "position": [r(cx), spawn_y]}]})
        drop, every = ("Meteor", 1.5) if boss_name == "boss_0 1" else ("AppleDrop", 6)
        objects.append({"name": "drops%d" % i, "active": False, "components": [
            {"class": "SpawnAppleBoss", "bullets": drop, "spawnTime": every,
             "spawnPoins": ["drops%d/%s" % (i, n) for n in "abc"]}],
            # over the start of the arena, where the character throws from
            "children": [{"name": n, "position": [r(inner + dx), 6.5]}
                         for n, dx in (("a", 0.3), ("b", 0.6), ("c", 0.9))]})
        half = GATE_HALF[gate_name]
        # on the layer that meets only the character, or thrown apples would end on it
        objects.append({"name": "enter%d" % i, "layer": HURT_LAYER, "position": [r(cx), 2],
                        "components": [
            {"class": "BoxCollider", "size": [2 * half - 1, 4], "isTrigger": True},
            {"class": "rockTriger", "shoot": "arena%d" % i, "sh": "drops%d" % i}]})
        if ceiling:
            objects.append(ground("ceiling%d" % i, cx, ceiling + 0.5, 2 * half + 1, 1,
                                  grass=False))
    objects.append({"name": "bays", "components": [
        {"class": "sandboxStart", "player": "player", "respawnPoint": "respawn",
         "bays": starts}]})
    return {"objects": objects}


def main():
    for row in BOSSES:
        dump(os.path.join(ANIM, "boss_%s.json" % row["art"]), boss_controller(row))
        dump(os.path.join(TEMPLATES, row["name"] + ".json"), boss(row))
    for t in extras():
        dump(os.path.join(TEMPLATES, t["name"] + ".json"), t)
    dump(os.path.join(ANIM, "clips", "boss_fade.json"), FADE)
    for g in GATES:
        dump(os.path.join(TEMPLATES, g[0] + ".json"), gate(*g))
    dump(os.path.join(SCENES, "boss_sandbox.json"), boss_sandbox())


if __name__ == "__main__":
    main()
