"""What the template generators share: paths, the pixel scale, rounding, the hurt zone every
enemy and boss carries, a walker's patrol and probes, children that only draw a sprite,
projectiles and bursts of particles, the pieces of the galleries' scenes and the overrides that
hold a copy still there, and writing JSON the way the hand-written files read."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEMPLATES = os.path.join(ROOT, "assets", "templates")
ANIM = os.path.join(ROOT, "assets", "anim")
SCENES = os.path.join(ROOT, "assets", "scenes")
PPU = 16  # pixels a world unit
# The character is on "Player" until a shuttle ride leaves it on "Enemy2" (game/core/game_layers.h).
CHARACTER_LAYERS = ["Player", "Enemy2"]
# Meets the character's layers only and stays on while it flashes: zones that sense it (sight,
# arrow slits, the icicle's column, switches) keep seeing it (assets/settings/physics.json).
HURT_LAYER = "EnemyHurt"
# Meets the character's layers only, and is switched off with the enemy layers while the
# character flashes after a hit, so it passes through an enemy's touch as through its body.
TOUCH_LAYER = "EnemyTouch"
# Projectiles: no contacts with each other, and switched off with the enemy layers while the
# character flashes.
SHOT_LAYER = "EnemyShot"


def r(v):
    return round(v, 4)


def hurt_zone(size, offset, layer=TOUCH_LAYER):
    """The trigger that hurts the character, on a child of its own on a layer that meets only
    the character, so apples and damaging zones meet the body alone; the flash after a hit
    switches that layer off with the enemy layers, so a flashing character passes through."""
    return {"name": "hurt", "tag": "Enemy", "layer": layer, "position": offset,
            "components": [{"class": "BoxCollider", "isTrigger": True, "size": size},
                           {"class": "EnemyHURT", "damageToGive": 1}]}


def patrol(cls, name, speed, radius):
    """A walker's patrol script on the object `name`: speed in units a second, the radius of its
    wall probe in units; it turns at walls and at edges (see probes_ahead)."""
    return {"class": cls, "movespeed": speed, "wallChek": name + "/wallChek",
            "wallChekRadius": radius, "wallisGround": ["Ground"], "edgeChek": name + "/edgeChek"}


def probes_ahead(half_width, radius, wall_y, bottom):
    """A walker's wall and edge probes ahead of a body half_width wide on each side (the art
    faces left): the wall probe at height wall_y, the edge probe just below the feet (units)."""
    x = r(-(half_width + radius))
    return [{"name": "wallChek", "position": [x, r(wall_y)]},
            {"name": "edgeChek", "position": [x, r(bottom - 0.05)]}]


def held_still(*scripts, at=None, body=True):
    """Overrides that keep a placed copy still, for the galleries of the cast: its body made
    static (unless body=False) and its scripts switched off. A script is a class name, or
    (child, class name) for one on a child; `at` puts all of them on that child."""
    def off(script):
        child, cls = script if isinstance(script, tuple) else (at, script)
        return dict({"class": cls, "enabled": False}, **({"at": child} if child else {}))
    held = [dict({"class": "Body", "type": "static"}, **({"at": at} if at else {}))] if body else []
    return held + [off(s) for s in scripts]


def sprite_child(name, sprite, order, position=None):
    """A child that only draws a sprite at the art's scale: a boss's attachments, the blade a
    shot's script turns. position in units from the parent, or at its centre."""
    child = {"name": name}
    if position is not None:
        child["position"] = position
    child["components"] = [{"class": "SpriteRenderer", "sprite": sprite, "pixelsPerUnit": PPU,
                            "sortingOrder": order}]
    return child


def looping(state, frames, fps):
    """An animation controller of one state that loops its frames (sprite names) at fps."""
    return {"states": [{"name": state, "clip": {"frames": frames, "frameRate": fps,
                                                 "loop": True}}]}


def projectile(name, sprite, radius, scripts, children=(), lifetime=None):
    """A shot moved by its scripts, no gravity: a trigger on the projectiles' layer, which meets
    the character (except while it flashes) and the ground but not another shot, so a fan of
    shots leaving from one point costs no contacts among them. lifetime in seconds, or none."""
    components = [{"class": "Body", "gravityScale": 0, "fixedRotation": True},
                  {"class": "CircleCollider", "radius": radius, "isTrigger": True},
                  {"class": "SpriteRenderer", "sprite": sprite, "pixelsPerUnit": PPU,
                   "sortingOrder": 4}] + (scripts if isinstance(scripts, list) else [scripts])
    if lifetime:
        components.append({"class": "DestrojObject", "lifetime": lifetime})
    return {"name": name, "tag": "RockBulets", "layer": SHOT_LAYER, "components": components,
            "children": list(children)}


def particles(count, lifetime, speed, gravity, size, colour, seed, spread=360, order=12):
    return {"class": "ParticleEffect", "count": count, "lifetime": lifetime, "speed": speed,
            "spread": spread, "gravity": gravity, "size": size, "color": colour,
            "sortingOrder": order, "seed": seed}


def effect(name, *bursts):
    """A burst of particles that removes itself when the first one has settled."""
    first, rest = bursts[0], bursts[1:]
    out = {"name": name, "components": [first, {"class": "DestroyPartical"}]}
    if rest:
        out["children"] = [{"name": "part%d" % i, "components": [b]} for i, b in enumerate(rest)]
    return out


# --- the galleries' scenes -----------------------------------------------------------------------

def play_scene_start(background, respawn, at):
    """The first objects of a gallery the character plays through: the following camera, the
    sounds, ten hit points and three lives, the HUD, and the respawn point `respawn` at `at`
    with the level manager that respawns there."""
    return [
        {"name": "camera", "position": [0, 2, -10], "components": [
            {"class": "Camera", "size": 6, "background": background},
            {"class": "Camera_mowe", "YMinEnabled": True, "YMinValue": 3}]},
        {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
        {"name": "progress", "components": [{"class": "sandboxProgress", "health": 10,
                                             "lives": 3}]},
        {"template": "HUD", "override": [
            {"at": "HealthBar", "class": "HealthPlayer", "maxPlayerHealth": 10},
            {"at": "HealthBar", "class": "Slider", "maxValue": 10, "value": 10}]},
        {"name": respawn, "position": at},
        {"name": "levelManager", "components": [
            {"class": "LevelManager", "chekpoint": respawn, "deathParticale": "DeathEffect",
             "respawnParticale": "RespawnEffect", "respawnDelay": 1}]},
    ]


def ground(name, x, y, w, h, sprite="sandbox_ground", grass=True):
    g = {"name": name, "tag": "Ground", "layer": 9, "position": [r(x), r(y)], "components": [
        {"class": "BoxCollider", "size": [w, h]},
        {"class": "SpriteRenderer", "sprite": sprite, "size": [w, h]}]}
    if grass:
        g["children"] = [{"name": "grass", "position": [0, r(h / 2 - 0.15)], "components": [
            {"class": "SpriteRenderer", "sprite": "sandbox_grass", "size": [w, 0.3],
             "sortingOrder": 1}]}]
    return g


def earth_tiles(block, w, h):
    """One long block drawn as square pieces of earth, so the earth keeps its grain instead of
    being stretched into bands; the block keeps its one collider. The pieces overlap a little so
    that no seam of background shows between them."""
    sprite = next(c for c in block["components"] if c["class"] == "SpriteRenderer")
    block["components"].remove(sprite)
    n = int(round(w / h))
    tiles = [{"name": "earth%d" % i, "position": [r(-w / 2 + (i + 0.5) * w / n), 0],
              "components": [dict(sprite, size=[r(w / n + 0.05), h])]} for i in range(n)]
    block["children"] = tiles + block.get("children", [])
    return block


def sandbox_player():
    """The character as the sandbox has it, so the galleries play the same."""
    with open(os.path.join(SCENES, "sandbox.json")) as f:
        scene = json.load(f)
    for o in scene["objects"]:
        if o["name"] == "player":
            return o
    raise SystemExit("sandbox.json has no player")


# --- writing -------------------------------------------------------------------------------------

def dump(path, data):
    with open(path, "w") as f:
        f.write(fmt(data, 0) + "\n")


def fmt(value, indent):
    """JSON with each value on one line when it fits in the width."""
    one = json.dumps(value)
    if len(one) + indent <= 96 or not isinstance(value, (list, dict)) or not value:
        return one
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + fmt(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + fmt(v, indent + 2) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
