"""What the template generators share: paths, the pixel scale, rounding, the hurt zone every
enemy and boss carries, and writing JSON the way the hand-written files read."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEMPLATES = os.path.join(ROOT, "assets", "templates")
ANIM = os.path.join(ROOT, "assets", "anim")
SCENES = os.path.join(ROOT, "assets", "scenes")
PPU = 16  # pixels a world unit
# Meets the character's layer only and stays on while it flashes: zones that sense it (sight,
# arrow slits, the icicle's column, switches) keep seeing it (assets/settings/physics.json).
HURT_LAYER = "EnemyHurt"
# Meets the character's layer only, and is switched off with the enemy layers while the character
# flashes after a hit, so it passes through an enemy's touch as through its body.
TOUCH_LAYER = "EnemyTouch"


def r(v):
    return round(v, 4)


def hurt_zone(size, offset, layer=TOUCH_LAYER):
    """The trigger that hurts the character, on a child of its own on a layer that meets only
    the character, so apples and damaging zones meet the body alone; the flash after a hit
    switches that layer off with the enemy layers, so a flashing character passes through."""
    return {"name": "hurt", "tag": "Enemy", "layer": layer, "position": offset,
            "components": [{"class": "BoxCollider", "isTrigger": True, "size": size},
                           {"class": "EnemyHURT", "damageToGive": 1}]}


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
