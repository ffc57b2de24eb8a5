"""Drafts a level as a Tiled map from a few lines of Python: ground, ledges, walls and pits in
world units, the things to place by their template, and the tiles chosen by their neighbours.
The map it writes (assets/maps/<scene>.tmj, Tiled's JSON format, 16 pixels a unit) is the level
from then on: open it in Tiled to go on. Drafts are deterministic (fixed seeds).

    from sketch import Level
    L = Level("main", width=200, height=24)
    L.ground(0, 40, 5)                  # solid from the map's bottom up to y = 5, x 0 to 40
    L.put("coin", 10, 5.8)              # a copy of templates/coin.json at (10, 5.8)
    L.write()

World y runs up from the map's bottom edge; cells are one unit. The layers written, in drawing
order: background (behind the play), ground (solid), secret (false walls), foreground (in front
of the character), then the object layers markers (points and paths) and things (copies).
"""

import json
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAPS = os.path.join(ROOT, "assets", "maps")
PX = 16

# Tile indices of every planet's sheet (tools/tiles/make_tilesets.py), plus one for Tiled's ids.
TOP_L, TOP, TOP2, TOP_R, TOP_LONE, LEDGE_L, LEDGE, LEDGE_R = range(0, 8)
SIDE_L, FILL, FILL_STONES, SIDE_R, LONE, BOTTOM_L, BOTTOM, BOTTOM_R = range(8, 16)
INNER_L, INNER_R, FILL_ROOTS, LEDGE_LONE, BLOCK, WALL_TOP, WALL, PILLAR = range(16, 24)
BG, BG2, CANOPY, TRUNK, TRUNK_FOOT, LEAVES, BUSH_L, BUSH_R = range(24, 32)
GRASS, GRASS2, FLOWERS, HANGING, VINE, FERN, MUSHROOMS, ROCK = range(32, 40)


class Level:
    def __init__(self, scene, width, height, tileset="forest", seed=1):
        self.scene, self.w, self.h = scene, width, height
        self.tileset = tileset
        self.rng = random.Random("%s-%d" % (scene, seed))
        self.solid = [[False] * width for _ in range(height)]  # [row from top][column]
        self.stone = [[False] * width for _ in range(height)]
        self.secret = [[False] * width for _ in range(height)]
        self.back = [[0] * width for _ in range(height)]
        self.front = [[0] * width for _ in range(height)]
        self.markers, self.things = [], []
        self.leafy = set()  # false-wall cells drawn as leaves
        self.next_id = 1

    # --- geometry, world units ---
    def row(self, y):
        """The row of the cell whose bottom edge is at y."""
        return self.h - 1 - int(y)

    def fill(self, x0, x1, y0, y1, value=True, grid=None):
        grid = grid or self.solid
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                if 0 <= x < self.w and 0 <= y < self.h:
                    grid[self.row(y)][x] = value

    def ground(self, x0, x1, top, bottom=0):
        """Solid from bottom (the map's bottom) up to top."""
        self.fill(x0, x1, bottom, top)

    def walls(self):
        """The map's left and right edges, solid to the top: the level's ends."""
        self.ground(0, 1, self.h)
        self.ground(self.w - 1, self.w, self.h)

    def ledges(self, rows, coins=2):
        """Ledges a unit thick, (x0, x1, top) each, with a few coins on each from x0 + 1."""
        for x0, x1, top in rows:
            self.ground(x0, x1, top, bottom=top - 1)
            if coins:
                self.coins(x0 + 1, top + 0.6, coins)

    def stones(self, x0, x1, y0, y1):
        """Solid cut stone instead of earth."""
        self.fill(x0, x1, y0, y1)
        self.fill(x0, x1, y0, y1, True, self.stone)

    def hole(self, x0, x1, y0, y1):
        self.fill(x0, x1, y0, y1, False)

    def false_wall(self, x0, x1, y0, y1, leaves=False):
        """Looks like earth (or a canopy of leaves), lets the character through: the secret
        layer."""
        self.fill(x0, x1, y0, y1, True, self.secret)
        if leaves:
            for y in range(int(y0), int(y1)):
                for x in range(int(x0), int(x1)):
                    self.leafy.add((x, self.row(y)))

    def alcove(self, x0, x1, y0, y1):
        """A secret room cut into solid ground: hidden behind a false wall, dark earth behind it,
        and the zone that shows it when the character comes in."""
        self.hole(x0, x1, y0, y1)
        self.false_wall(x0, x1, y0, y1)
        self.cave_back(x0, x1, y0, y1)
        self.put("SecretArea", (x0 + x1) / 2, (y0 + y1) / 2, size=(x1 - x0, y1 - y0),
                 **{"SecterArea.wallElements[0]": "secret"})

    def hidden_room(self, x0, x1, y0, y1, token_x, coins=3):
        """An alcove (see alcove) holding the level's life token at token_x and a few coins from
        x0 + 1.5."""
        self.alcove(x0, x1, y0, y1)
        self.put("LifeToken", token_x, y0 + 0.9)
        self.coins(x0 + 1.5, y0 + 0.6, coins)

    def pit(self, x0, x1, depth_top=None):
        """A gap down to the map's bottom, with a zone that brings the character back."""
        top = depth_top if depth_top is not None else self.h
        self.hole(x0, x1, 0, top)
        self.put("Pit", (x0 + x1) / 2, 0.5, size=(x1 - x0, 1))

    # --- decoration ---
    def back_tile(self, x, y, tile):
        self._tile(self.back, x, y, tile)

    def front_tile(self, x, y, tile):
        self._tile(self.front, x, y, tile)

    def _tile(self, grid, x, y, tile):
        if 0 <= x < self.w and 0 <= y < self.h:
            grid[self.row(y)][int(x)] = tile + 1  # Tiled's ids start at 1

    def tree(self, x, y, height=4):
        """A trunk from y up with leaves on top, behind the play."""
        self.back_tile(x, y, TRUNK_FOOT)
        for k in range(1, height):
            self.back_tile(x, y + k, TRUNK)
        for dx, dy in ((-1, height), (0, height), (1, height), (0, height + 1),
                       (-1, height + 1), (1, height + 1)):
            self.back_tile(x + dx, y + dy, LEAVES)

    def column(self, x, y, height=3):
        """A foot on y, a trunk above it and one tile on top, behind the play: a planet's column
        (an ice crystal, a cactus) drawn with the sheet's trunk, foot and leaves tiles."""
        self.back_tile(x, y, TRUNK_FOOT)
        for k in range(1, height):
            self.back_tile(x, y + k, TRUNK)
        self.back_tile(x, y + height, LEAVES)

    def bush(self, x, y):
        self.back_tile(x, y, BUSH_L)
        self.back_tile(x + 1, y, BUSH_R)

    def cave_back(self, x0, x1, y0, y1):
        """Dark earth behind a tunnel or alcove."""
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.back_tile(x, y, BG if (x + y) % 3 else BG2)

    # --- things ---
    def start(self, x, y):
        """Where the level starts, the level manager's first respawn point, and the character
        there."""
        self.put("Start", x, y, name="Start")
        self.put("player", x, y)

    def _object(self, layer, cls, x, y, name="", size=None, points=None, **props):
        o = {"id": self.next_id, "name": name, "type": cls, "rotation": 0, "visible": True}
        self.next_id += 1
        if points is not None:
            o.update(x=x * PX, y=(self.h - y) * PX, width=0, height=0,
                     polyline=[{"x": (px - x) * PX, "y": -(py - y) * PX} for px, py in points])
        elif size is not None:
            w, h = size
            o.update(x=(x - w / 2) * PX, y=(self.h - y - h / 2) * PX, width=w * PX, height=h * PX)
        else:
            o.update(x=x * PX, y=(self.h - y) * PX, width=0, height=0, point=True)
        if props:
            o["properties"] = [prop(k, v) for k, v in sorted(props.items())]
        layer.append(o)
        return o["id"]

    def put(self, cls, x, y, name="", size=None, **props):
        """A copy of templates/<cls>.json at (x, y), or filling the rectangle size about it."""
        return self._object(self.things, cls, x, y, name, size, **props)

    def mark(self, x, y, name=""):
        """A point without a class: a spawn point or target."""
        return self._object(self.markers, "", x, y, name)

    def path(self, points, name=""):
        """A polyline without a class: waypoints."""
        x, y = points[0]
        return self._object(self.markers, "", x, y, name, points=points)

    def coins(self, x0, y, n, step=1.0, dy=0.0):
        for i in range(n):
            self.put("coin", x0 + i * step, y + i * dy)

    def arc(self, x0, x1, y, rise, n):
        """Coins along a jump's arc."""
        for i in range(n):
            t = i / (n - 1)
            self.put("coin", x0 + (x1 - x0) * t, y + rise * 4 * t * (1 - t))

    # --- tiles ---
    def _solid(self, grid, c, r):
        # Off the map's sides and bottom counts as solid, so no edge is drawn there.
        if c < 0 or c >= self.w or r >= self.h:
            return True
        if r < 0:
            return False
        return grid[r][c]

    def _autotile(self, grid, c, r):
        up = self._solid(grid, c, r - 1)
        down = self._solid(grid, c, r + 1)
        left = self._solid(grid, c - 1, r)
        right = self._solid(grid, c + 1, r)
        if self.stone[r][c]:
            return WALL_TOP if not up else BLOCK if not (left and right and down) else WALL
        if not up:
            if not down:
                if not left and not right:
                    return LEDGE_LONE
                return LEDGE_L if not left else LEDGE_R if not right else LEDGE
            if not left and not right:
                return TOP_LONE
            return TOP_L if not left else TOP_R if not right else self.rng.choice((TOP, TOP, TOP2))
        if not left and not right:
            return LONE
        if not down:
            return BOTTOM_L if not left else BOTTOM_R if not right else BOTTOM
        if not left:
            return SIDE_L
        if not right:
            return SIDE_R
        return self.rng.choice((FILL, FILL, FILL, FILL, FILL_STONES, FILL_ROOTS))

    def _decorate(self):
        """Tufts of grass here and there on the open ground, in front of the character; flowers,
        ferns, mushrooms and rocks stand behind it, as they are tall enough to hide it when it
        crouches (and are left out where a tree or bush already stands)."""
        behind = (FLOWERS, FERN, MUSHROOMS, ROCK)
        for c in range(self.w):
            for r in range(1, self.h):
                if self.solid[r][c] and not self.solid[r - 1][c] and not self.stone[r][c] \
                        and not self.secret[r - 1][c] and not self.front[r - 1][c] \
                        and self.rng.random() < 0.22:
                    tile = self.rng.choice((GRASS, GRASS2, GRASS, FLOWERS, FERN, MUSHROOMS, ROCK))
                    if tile not in behind:
                        self.front[r - 1][c] = tile + 1
                    elif not self.back[r - 1][c]:
                        self.back[r - 1][c] = tile + 1

    def layers(self):
        ground = [0] * (self.w * self.h)
        secret = [0] * (self.w * self.h)
        # The ground's edges look past false walls, so no grass or rim gives them away.
        looks_solid = [[self.solid[r][c] or self.secret[r][c] for c in range(self.w)]
                       for r in range(self.h)]
        for r in range(self.h):
            for c in range(self.w):
                if self.solid[r][c]:
                    ground[r * self.w + c] = self._autotile(looks_solid, c, r) + 1
                if self.secret[r][c]:
                    secret[r * self.w + c] = self._secret_tile(c, r) + 1
        self._decorate()
        flat = lambda grid: [v for row in grid for v in row]
        return ground, secret, flat(self.back), flat(self.front)

    def _secret_tile(self, c, r):
        if (c, r) in self.leafy:
            return CANOPY
        # The false wall reads as the earth around it: drawn as if it were solid ground.
        up = self._solid(self.solid, c, r - 1) or (r > 0 and self.secret[r - 1][c])
        left = self._solid(self.solid, c - 1, r) or (c > 0 and self.secret[r][c - 1])
        right = self._solid(self.solid, c + 1, r) or (c + 1 < self.w and self.secret[r][c + 1])
        if not up:
            return TOP_L if not left else TOP_R if not right else TOP
        return SIDE_L if not left else SIDE_R if not right else FILL

    def write(self):
        ground, secret, back, front = self.layers()

        def tile_layer(i, name, data, props):
            return {"data": data, "height": self.h, "id": i, "name": name, "opacity": 1,
                    "properties": props, "type": "tilelayer", "visible": True,
                    "width": self.w, "x": 0, "y": 0}

        layers = [
            tile_layer(1, "background", back, [prop("sortingOrder", -5)]),
            tile_layer(2, "ground", ground, [prop("layer", "Ground"), prop("solid", True),
                                              prop("sortingOrder", 0), prop("tag", "Ground")]),
            tile_layer(3, "secret", secret, [prop("sortingOrder", 6)]),
            tile_layer(4, "foreground", front, [prop("sortingOrder", 8)]),
            {"draworder": "topdown", "id": 5, "name": "markers", "objects": self.markers,
             "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0},
            {"draworder": "topdown", "id": 6, "name": "things", "objects": self.things,
             "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0},
        ]
        for layer in layers:
            if not layer.get("properties", True):
                del layer["properties"]
        m = {
            "compressionlevel": -1, "height": self.h, "infinite": False, "layers": layers,
            "nextlayerid": 7, "nextobjectid": self.next_id, "orientation": "orthogonal",
            "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": PX,
            "tilesets": [{"firstgid": 1, "source": "../tiles/%s.tsj" % self.tileset}],
            "tilewidth": PX, "type": "map", "version": "1.8", "width": self.w,
        }
        os.makedirs(MAPS, exist_ok=True)
        with open(os.path.join(MAPS, self.scene + ".tmj"), "w") as f:
            json.dump(m, f, indent=1, sort_keys=True)
            f.write("\n")


def prop(name, value):
    if isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, int):
        kind = "int"
    elif isinstance(value, float):
        kind = "float"
    elif isinstance(value, Ref):
        kind, value = "object", value.id
    else:
        kind = "string"
        if not isinstance(value, str):
            value = json.dumps(value)
    return {"name": name, "type": kind, "value": value}


class Ref:
    """An object property: the id of another object of the map."""

    def __init__(self, object_id):
        self.id = object_id


def draft(levels):
    """Writes the levels named on the command line, or all of them: a draft script's main."""
    for name in sys.argv[1:] or levels:
        levels[name]()
