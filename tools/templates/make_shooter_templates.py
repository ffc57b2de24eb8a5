#!/usr/bin/env python3
"""Writes the flyers' and the shooters' templates (assets/templates/), their animation
controllers (assets/anim/flyer_<art>.json, shooter_<art>.json), and the gallery scene
"shooter_gallery" that holds one of each: the nineteen sine patrollers within their classes'
bounds (which are world positions), the chaser, the eagles, the arrow traps, the turret, the
icicles, the fire spitter, the rock throwers and the bolt launcher.

    python3 tools/templates/make_shooter_templates.py
"""

import os

from template_kit import (ANIM, CHARACTER_LAYERS, HURT_LAYER, PPU, SCENES, TEMPLATES,
                          TOUCH_LAYER, dump, earth_tiles, effect, ground, held_still, hurt_zone,
                          looping, particles, patrol, play_scene_start, probes_ahead, projectile,
                          r, sandbox_player, sprite_child)

HEALTH = {"class": "EnemyHealth", "coins": "GemPick", "apple": "Apple", "death": "EnemyDeath",
          "deathEfect": "EnemyHit"}


def flyer(name, art, size_px, radius, tag, hp, script, tint=None, scale=None):
    """A flying enemy: moved by its script (a kinematic body, so it passes walls), a solid circle
    the character can land on, a hurt zone, and hit points unless it is a bat."""
    sprite = {"class": "SpriteRenderer", "sprite": "flyers/%s_0" % art, "pixelsPerUnit": PPU,
              "sortingOrder": 2}
    if tint:
        sprite["color"] = tint
    components = [{"class": "Body", "type": "kinematic"},
                  {"class": "CircleCollider", "radius": radius}, sprite,
                  {"class": "Animator", "controller": "flyer_%s" % art},
                  {"class": "ClipAnimation", "clip": "flashenemy"},
                  {"class": "SoundSource", "clip": "HitEnemy", "volume": 0.7}]
    children = [hurt_zone([r(2 * radius + 0.2), r(2 * radius)], [0, 0])]
    if hp:
        components.append(dict(HEALTH, enemyHealth=hp, stomp=name + "/stomp"))
        children.append({"name": "stomp", "position": [0, r(radius * 0.5)]})
    components.append(script)
    out = {"name": name, "tag": tag, "layer": 8, "components": components, "children": children}
    if scale:
        out["scale"] = scale
    return out


# the nineteen sine patrollers: class, art, tag, hit points
PATROLLERS = [(c, "bat", "Bat", 0) for c in (
    "batpatrol", "batscript", "battwo", "batthree", "batfour", "batfive", "batsix", "batseven",
    "bateight", "batnine", "batten", "bateleven", "battwelw")] + \
    [(c, "lavabird", "Enemy", 1) for c in (
        "LavalBird", "LavalBird2", "LavaBird3", "LavalBird4", "LavaBird5")] + \
    [("desertfly", "desertfly", "Enemy", 2)]
ART = {"bat": (18, 11), "lavabird": (18, 12), "desertfly": (16, 12), "hornet": (16, 13),
       "eagle": (22, 14)}
# the bounds of each patroller class (world x), as game/enemies/sine_patrol.h has them
BOUNDS = {
    "batpatrol": (80.42, 97.52), "batscript": (65.18, 77.66), "battwo": (16.23, 29.65),
    "batthree": (0.84, 12.34), "batfour": (75.69, 92.67), "batfive": (135.03, 151.67),
    "batsix": (118.1, 131.3), "batseven": (169.38, 179.84), "bateight": (185.67, 199.4),
    "batnine": (189.58, 201.4), "batten": (134.86, 155.72), "bateleven": (163.06, 170.86),
    "battwelw": (203.01, 215.87), "LavalBird": (42.11, 56.56), "LavalBird2": (78.5, 95.82),
    "LavaBird3": (85.55, 102.78), "LavalBird4": (124.61, 139.27), "LavaBird5": (194.14, 206.08),
    "desertfly": (128.23, 141.07)}
SINE = {"moveSpeed": 3, "frequency": 4, "magnitude": 0.4}

# the eagles' colours
EAGLES = [("eagle 1", None), ("eagle-red 1", [1, 0.55, 0.45]), ("eagle-r", [0.6, 0.6, 0.7])]


def arrow_trap(name, cls, speed, from_left):
    """A wall block with an arrow slit; its zone reaches 9 units the way it shoots and lies on
    the layer that meets only the character (apples pass it)."""
    way = 1 if speed > 0 else -1
    return {"name": name, "layer": HURT_LAYER, "components": [
        {"class": "BoxCollider", "isTrigger": True, "size": [9, 3], "offset": [way * 5, 0]},
        {"class": cls, "arrowPrefab": "Arrow", "arrowspeed": speed, "arrowDealy": 1.2,
         "fromLeft": from_left}],
        "children": [{"name": "block", "tag": "Ground", "layer": 9,
                      "scale": [-way, 1], "components": [
                          {"class": "BoxCollider", "size": [1, 1]},
                          {"class": "SpriteRenderer", "sprite": "shooters/arrow_trap",
                           "pixelsPerUnit": PPU}]}]}


def rock_thrower(name, cls, walker, burst, pool, shoot):
    """A rock golem that patrols (with the slower-reacting walker) until the character comes in
    sight, then stands and throws fans of rocks. Its hurt zone has a body of its own, so its
    contacts stay its own and never reach the thrower's sight."""
    hw, h = 0.45, 1.15
    bottom = -20 / PPU / 2
    return {"name": name, "tag": "Enemy", "layer": 8, "components": [
        {"class": "Body", "fixedRotation": True, "mass": 2},
        {"class": "PolygonCollider", "friction": 0, "points": [
            [-hw, r(bottom)], [hw, r(bottom)], [hw, r(bottom + 0.6 * h)],
            [r(0.6 * hw), r(bottom + h)], [r(-0.6 * hw), r(bottom + h)], [-hw, r(bottom + 0.6 * h)]]},
        {"class": "SpriteRenderer", "sprite": "shooters/golem_0", "pixelsPerUnit": PPU,
         "sortingOrder": 2},
        {"class": "Animator", "controller": "shooter_golem_%s" % shoot.lower()},
        {"class": "ClipAnimation", "clip": "flashenemy"},
        {"class": "SoundSource", "clip": "HitEnemy", "volume": 0.7},
        dict(HEALTH, enemyHealth=3, stomp=name + "/stomp"),
        patrol(walker, name, 1, 0.1),
        {"class": cls}],
        "children": [
            {"name": "stomp", "position": [0, r(bottom + 0.75 * h)]},
            *probes_ahead(hw, 0.1, bottom + 0.5 * h, bottom),
            {"name": "hurt", "tag": "Enemy", "layer": TOUCH_LAYER, "position": [0, -0.15],
             "components": [{"class": "Body", "type": "kinematic"},
                            {"class": "BoxCollider", "isTrigger": True, "size": [1.1, 0.7]},
                            {"class": "rockhurt", "damageToGive": 1}]},
            {"name": "sight", "layer": HURT_LAYER, "components": [
                {"class": "BoxCollider", "isTrigger": True, "size": [12, 4]}]},
            {"name": "hands", "position": [0, 0.5], "components": [
                {"class": burst, "bulletsAmount": 4, "startAngels": -60, "endAngle": 60,
                 "min": 1.5, "max": 2.5}]},
            {"name": "pool", "components": [{"class": pool, "pooledBullet": "Rock"}]}]}


def golem_controller(shoot):
    f = ["shooters/golem_0", "shooters/golem_1"]
    return {"parameters": {shoot: False}, "states": [
        {"name": "walk", "clip": {"frames": f, "frameRate": 4, "loop": True}},
        {"name": "throw", "clip": {"frames": ["shooters/golem_2"], "frameRate": 1, "loop": True}}],
        "transitions": [
            {"from": "walk", "to": "throw", "when": [{"bool": shoot, "equals": True}]},
            {"from": "throw", "to": "walk", "when": [{"bool": shoot, "equals": False}]}]}


def templates():
    out = []
    for cls, art, tag, hp in PATROLLERS:
        w, _ = ART[art]
        out.append(flyer(cls, art, ART[art], r(w / PPU * 0.3), tag, hp, dict({"class": cls}, **SINE)))
    out.append(flyer("Hornet", "hornet", ART["hornet"], 0.35, "Enemy", 1,
                     {"class": "EnemyFLy", "playerRange": 5, "Speed": 2.5,
                      "playerLayer": CHARACTER_LAYERS}))
    for name, tint in EAGLES:
        out.append(flyer(name, "eagle", ART["eagle"], 0.4, "Enemy", 1,
                         {"class": "EagleFly", "horizonalSpeed": -0.06, "verticalSpeed": 2,
                          "aplitude": 0.6}, tint=tint))
    out += [
        projectile("Arrow", "shooters/arrow", 0.15,
                   [{"class": "ArrowRange"},
                    {"class": "EnemyArowDestroj", "damageToGive": 1, "playerEfect": "ArrowHit"}],
                   lifetime=4),  # a miss flies on: it goes after 4 s
        projectile("StarShot", "shooters/star_shot", 0.2,
                   {"class": "NexFire", "damageToGive": 1, "impactEfect": "SparkHit",
                    "sawrotation": "StarShot/blade"},
                   [sprite_child("blade", "shooters/shuriken", 5)]),
        projectile("FireBall", "shooters/fireball", 0.22,
                   {"class": "splashshoot", "damageToGive": 1, "impactEfect": "FireHit"}),
        projectile("Rock", "shooters/rock", 0.22,
                   {"class": "rocksplash", "damageToGive": 1, "impactEfect": "RockHit"}),
        projectile("HorizontalShot", "shooters/bolt", 0.18,
                   {"class": "enemyArrowRight", "speed": 6, "impactEfect": "BoltPuff"}),
        effect("ArrowHit", particles(8, 0.3, 3, 5, 0.08, [0.9, 0.8, 0.6, 1], 51)),
        effect("SparkHit", particles(12, 0.35, 4, 0, 0.09, [1, 0.6, 0.3, 1], 52)),
        effect("FireHit", particles(14, 0.4, 3, -2, 0.11, [1, 0.55, 0.15, 1], 53)),
        effect("RockHit", particles(12, 0.5, 3.5, 8, 0.12, [0.6, 0.55, 0.5, 1], 54)),
        effect("IceShatter", particles(16, 0.5, 4, 9, 0.1, [0.75, 0.9, 1, 1], 55)),
        effect("BoltPuff", particles(10, 0.3, 2.5, 0, 0.1, [0.6, 0.5, 1, 1], 56)),
        arrow_trap("ArrowTrap", "enemyarrow", -8, False),
        arrow_trap("ArrowTrapRight", "enemyArrowright1", 8, False),
        {"name": "Turret", "components": [
            {"class": "SpriteRenderer", "sprite": "shooters/turret_0", "pixelsPerUnit": PPU,
             "sortingOrder": 2},
            {"class": "Animator", "controller": "shooter_turret"},
            {"class": "PointAIM", "buletsBig": "StarShot", "spawnTime": 1.5}]},
        {"name": "iceice", "layer": 8, "components": [
            {"class": "Body", "type": "kinematic", "fixedRotation": True},
            {"class": "PolygonCollider", "points": [[-0.22, 0.56], [0.22, 0.56], [0, -0.56]]},
            {"class": "SpriteRenderer", "sprite": "shooters/icicle", "pixelsPerUnit": PPU,
             "sortingOrder": 2},
            {"class": "iceice", "damageToGive": 1, "impactEfect": "IceShatter"}],
         # the zone it drops from: a column below it, on the layer that meets only the character
         "children": [{"name": "zone", "layer": HURT_LAYER, "position": [0, -2.5],
                       "components": [{"class": "BoxCollider", "isTrigger": True,
                                       "size": [1, 4]}]}]},
        {"name": "FireSpitter", "components": [
            {"class": "BoxCollider", "size": [0.9, 0.9], "offset": [0, -0.05]},
            {"class": "SpriteRenderer", "sprite": "shooters/firespitter_0", "pixelsPerUnit": PPU,
             "sortingOrder": 2},
            {"class": "Animator", "controller": "shooter_firespitter"}],
         "children": [
             {"name": "mouth", "position": [0, 0.4], "components": [
                 {"class": "FireSplash", "bulletsAmount": 4, "startAngels": -40, "endAngle": 40,
                  "min": 2, "max": 3}]},
             {"name": "pool", "components": [{"class": "shoot", "pooledBullet": "FireBall"}]}]},
        rock_thrower("RockThrower", "rockenemy", "rockwalk", "firerock", "rockpoint", "Shoot"),
        rock_thrower("RockThrower2", "rockenemy2", "rockwalk2", "firerock2", "rockpoint2",
                     "Shoot2"),
    ]
    return out


def controllers():
    out = {"flyer_%s" % a: looping("fly", ["flyers/%s_0" % a, "flyers/%s_1" % a],
                                   8 if a != "eagle" else 4) for a in ART}
    out["shooter_turret"] = looping(
        "watch", ["shooters/turret_0"] * 5 + ["shooters/turret_1"], 4)
    out["shooter_firespitter"] = looping(
        "smoulder", ["shooters/firespitter_0"] * 3 + ["shooters/firespitter_1"], 3)
    out["shooter_golem_shoot"] = golem_controller("Shoot")
    out["shooter_golem_shoot2"] = golem_controller("Shoot2")
    return out


# --- the gallery -------------------------------------------------------------------------------

def gallery():
    objects = play_scene_start([0.45, 0.62, 0.85], "start", [-2, 0.76]) + [
        earth_tiles(ground("floor", 110, -4, 232, 8), 232, 8),
        ground("wallLeft", -6.5, 2, 1, 12, grass=False),
        ground("wallRight", 226.5, 2, 1, 12, grass=False),
    ]
    player = sandbox_player()
    player["position"] = [-2, 0.76]
    objects.append(player)
    # the patrollers, each in the middle of its bounds, stacked so that they do not overlap
    heights = {}
    for cls, art, _, _ in PATROLLERS:
        lo, hi = BOUNDS[cls]
        level = sum(1 for (l2, h2) in heights.values() if l2 < hi and h2 > lo)
        heights[cls] = (lo, hi)
        objects.append({"template": cls, "position": [r((lo + hi) / 2), r(3 + 1.3 * (level % 4))]})
    # the shooters, along the floor
    objects += [
        {"template": "ArrowTrapRight", "position": [6, 0.5]},
        {"template": "ArrowTrap", "position": [24, 0.5]},
        {"template": "FireSpitter", "position": [32, 0.45]},
        {"name": "turretSwitch", "layer": HURT_LAYER, "position": [40, 2], "components": [
            {"class": "BoxCollider", "isTrigger": True, "size": [14, 4]},
            {"class": "rockTriger", "shoot": "turret", "sh": "turret2"}]},
        {"template": "Turret", "name": "turret", "active": False, "position": [40, 4.5]},
        {"template": "Turret", "name": "turret2", "active": False, "position": [44, 4.5]},
        {"name": "icicles", "tag": "Ground", "layer": 9, "position": [54, 5.5], "components": [
            {"class": "BoxCollider", "size": [6, 0.5]},
            {"class": "SpriteRenderer", "sprite": "sandbox_platform", "size": [6, 0.5]}]},
        {"name": "iceSpawner", "components": [
            {"class": "IceIcing", "enemy": "iceice",
             "spawnPoins": ["iceSpawner/a"]}], "children": [{"name": "a", "position": [52, 4.7]}]},
        {"template": "iceice", "position": [55, 4.7]},
        {"template": "iceice", "position": [56.5, 4.7]},
        {"template": "RockThrower", "position": [68, 0.63]},
        {"template": "RockThrower2", "position": [84, 0.63]},
    ]
    # stones that turn each rock thrower's patrol, so it keeps to its own stretch
    objects += [stone("stone%d" % i, x) for i, x in enumerate((61, 75, 77, 91))]
    objects += [
        {"template": "Hornet", "position": [100, 3]},
        {"name": "eagles", "components": [
            {"class": "EnemyEagl", "eagle": "eagle 1", "spawnPoins": ["eagles/a"]}],
         "children": [{"name": "a", "position": [125, 3.5]}]},
        {"template": "eagle-red 1", "position": [130, 5]},
        {"template": "eagle-r", "position": [135, 6]},
        {"name": "bolts", "components": [
            {"class": "SpawnAppleBoss", "bullets": "HorizontalShot", "spawnTime": 2.5,
             "spawnPoins": ["bolts/a"]}], "children": [{"name": "a", "position": [112, 0.8]}]},
    ]
    return {"objects": objects}


def stone(name, x):
    """A stone block on the floor, two units wide and one high."""
    return {"name": name, "tag": "Ground", "layer": 9, "position": [x, 0.5], "components": [
        {"class": "BoxCollider", "size": [2, 1]},
        {"class": "SpriteRenderer", "sprite": "hazards/block_forest", "size": [2, 1]}]}


def cast():
    """For the gallery of the cast: every flyer and shooter template with its art's size (units)
    and the overrides that keep a placed copy still."""
    out = []
    for cls, art, _, _ in PATROLLERS:
        w, h = ART[art]
        out.append((cls, w / PPU, h / PPU, held_still(cls)))
    out.append(("Hornet", ART["hornet"][0] / PPU, ART["hornet"][1] / PPU, held_still("EnemyFLy")))
    for name, _ in EAGLES:
        out.append((name, ART["eagle"][0] / PPU, ART["eagle"][1] / PPU, held_still("EagleFly")))
    return out, [
        ("ArrowTrap", 1, 1, held_still("enemyarrow", body=False)),
        ("ArrowTrapRight", 1, 1, held_still("enemyArrowright1", body=False)),
        ("Turret", 1, 1, held_still("PointAIM", body=False)),
        ("iceice", 0.5, 1.125, held_still("iceice", body=False)),
        ("FireSpitter", 1, 1, held_still(("mouth", "FireSplash"), body=False)),
        ("RockThrower", 18 / PPU, 20 / PPU, held_still("rockwalk")),
        ("RockThrower2", 18 / PPU, 20 / PPU, held_still("rockwalk2")),
    ]


def main():
    for t in templates():
        dump(os.path.join(TEMPLATES, t["name"] + ".json"), t)
    for name, c in controllers().items():
        dump(os.path.join(ANIM, name + ".json"), c)
    dump(os.path.join(SCENES, "shooter_gallery.json"), gallery())


if __name__ == "__main__":
    main()
