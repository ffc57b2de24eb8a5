#!/usr/bin/env python3
"""First drafts of the lava planet's four levels (see sketch.py): run it to write their maps.
Running it again overwrites them, and tools/generate.sh runs it: while a level is in LEVELS its
map is written from here. To go on with a level in Tiled, take it out of LEVELS first.

    python3 tools/maps/lava.py [scene ...]

The lava planet is the last and the hardest: what the earlier planets taught (gaps, ledges, the
air jump, crouching, stomping, throwing, moving platforms, blocks that fall, crushers) comes
back together with the lava's own: pools of lava in every pit, lava frogs that leap in place,
lava birds, fire spitters that cough a fan of flame and rock throwers. Each new thing comes
first alone beside a sign. The lava birds keep to fixed stretches of x (BIRDS), whatever level
they fly in, so the levels are drawn around them.

Heights as in forest.py: the lowest ground's top is at y = 4, the lava's surface two units
below it, and what stands is placed STAND above what it stands on.
"""

from forest import STAND, door_props
from sketch import (BUSH_L, BUSH_R, CANOPY, HANGING, LEAVES, TRUNK, TRUNK_FOOT, Level, Ref,
                    draft)

# The lava sheet's own tiles in the places of the forest's (tools/tiles/make_tilesets.py).
LAVA_TOP, LAVA = CANOPY, HANGING
COLUMN, COLUMN_FOOT, SPIRE = TRUNK, TRUNK_FOOT, LEAVES

BLOCK = {"SpriteRenderer.sprite": "hazards/block_lava"}
PLATFORM = {"platform/SpriteRenderer.sprite": "hazards/platform_lava"}
FROG_Y = 0.41      # a lava frog's centre above its floor
MINOTAUR_Y = 0.7
SPITTER_Y = 0.5    # a fire spitter's centre above its floor
THROWER_Y = 0.63
SURFACE = 2        # the lava's top, two units under the lowest ground
# The lava birds turn at these x (each class its own stretch).
BIRDS = {"LavalBird": (42.11, 56.56), "LavalBird2": (78.5, 95.82), "LavaBird3": (85.55, 102.78),
         "LavalBird4": (124.61, 139.27), "LavaBird5": (194.14, 206.08)}


def sign(L, x, y, message):
    """A sign saying what is new there; {Jump} and the like name the player's controls."""
    L.put("Sign", x, y, **{"Sign.message": message})


class Lava(Level):
    def __init__(self, scene, width, height):
        super().__init__(scene, width, height, tileset="lava")

    def lava_pit(self, x0, x1, surface=SURFACE):
        """A pit with a pool of lava at its bottom, drawn in front of the character: it sinks
        into the glow, and the pit's zone under the surface brings it back."""
        self.pit(x0, x1)
        for x in range(int(x0), int(x1)):
            for y in range(0, surface):
                self.front_tile(x, y, LAVA_TOP if y == surface - 1 else LAVA)

    def spire(self, x, y, height=3):
        """A column of basalt standing on y, ending in a point, behind the play."""
        self.back_tile(x, y, COLUMN_FOOT)
        for k in range(1, height):
            self.back_tile(x, y + k, COLUMN)
        self.back_tile(x, y + height, SPIRE)

    def boulder(self, x, y):
        self.back_tile(x, y, BUSH_L)
        self.back_tile(x + 1, y, BUSH_R)

    def frog(self, spawner, x, floor):
        return self.put(spawner, x, floor + FROG_Y)

    def minotaur(self, spawner, x, floor):
        return self.put(spawner, x, floor + MINOTAUR_Y)

    def spitter(self, x, floor, pause=(2.0, 3.0), fan=None):
        """A fire spitter on the floor at x: a fan of flame upwards every pause seconds (from
        the first to the second figure), from 1.5 s after the level starts."""
        props = {"mouth/FireSplash.min": pause[0], "mouth/FireSplash.max": pause[1]}
        if fan:  # (first angle, last angle, gaps between)
            (props["mouth/FireSplash.startAngels"], props["mouth/FireSplash.endAngle"],
             props["mouth/FireSplash.bulletsAmount"]) = fan
        return self.put("FireSpitter", x, floor + SPITTER_Y, **props)

    def thrower(self, x, floor, second=False):
        """A rock thrower pacing its floor; in sight of the character it stops and throws a fan
        of rocks. A level holds one of each of the two kinds at most: each finds the first
        fan and walker of its kind in the level."""
        return self.put("RockThrower2" if second else "RockThrower", x, floor + THROWER_Y)

    def bird(self, cls, y, x=None):
        """A lava bird sweeping its stretch at height y (it bobs 0.4 up and down)."""
        lo, hi = BIRDS[cls]
        return self.put(cls, x if x is not None else (lo + hi) / 2, y)

    def crusher(self, x, ceiling, depth=None):
        """A crusher hanging from the ceiling at `ceiling` (its body's top), centred on x: it
        slams `depth` units down (the default 2.3) and rises again, slowly."""
        props = {} if depth is None else {"slamp2.units": depth}
        return self.put("CrusherLava", x, ceiling - 0.97, **props)

    def falling_block(self, x, top, fall=1.0):
        """A block two units wide from x whose top is at `top`: it drops `fall` seconds after
        the character touches it and comes back five seconds after that."""
        props = dict(BLOCK)
        if fall != 1.0:
            props["Brick.fallDelay"] = fall
        return self.put("FallingBlock", x + 1, top - 0.5, **props)

    def shuttle(self, x0, x1, y, speed=None):
        """A platform riding from x0 to x1 and back, its top at y + 0.25."""
        end = self.mark(x1, y, name="shuttleEnd%d" % self.next_id)
        props = dict(PLATFORM)
        props["end/position"] = Ref(end)
        if speed:
            props["platform/PlatformMove.speed"] = speed
        return self.put("ShuttlePlatform", x0, y, **props)

    def circle(self, x, y, radius, name="circle"):
        return self.put("CirclePlatform", x, y, name=name,
                        **{"platform/platformCircle.radius": radius})


def level_4_1():
    """4-1: the lava world taught one thing at a time: a first pool of lava to jump, a lava frog
    alone, a lava bird alone over flat ground, a fire spitter alone; then a lava lake crossed on
    basalt ledges under a second bird, a minotaur under a route of ledges for the bold (a bird
    over them, coins, a high knob), a shuttle over lava, two spitters and a frog, the door."""
    G = 4
    L = Lava("level_4-1", width=224, height=30)
    L.ground(0, 1, 30)                        # the left wall
    # Run: ash and basalt, a sign, a first narrow pool of lava.
    L.ground(1, 20, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 6, G + 0.62, "The glow below is lava: fall in and you start again at the last flag")
    L.coins(9, G + 0.6, 4, step=1.5)
    L.spire(4, G, 3)
    L.boulder(15, G)
    L.lava_pit(20, 23)
    L.arc(19.5, 23.5, G + 2.2, 2.0, 4)
    # A lava frog alone: it leaps when it likes; land on it, or throw.
    L.ground(23, 42, G)
    for x in (25.5, 26.5):
        L.put("Apple", x, G + 1.8)             # in the air: walkers would stop at them
    sign(L, 29, G + 0.62, "A lava frog leaps when it likes: land on it, or {Fire3} two apples")
    L.frog("SpawnLavaFrog", 36, G)
    L.arc(32, 40, G + 3.2, 1.2, 5)
    L.spire(40, G, 4)
    # A lava bird alone over the flat: it sweeps low, from 42 to 56.
    L.ground(42, 62, G + 1)
    sign(L, 43.5, G + 1.62, "A lava bird: land on it, or hold {Vertical-} to duck under it")
    L.bird("LavalBird", G + 1 + 1.75)          # low enough to hurt, high enough to duck under
    L.coins(46, G + 1.6, 4, step=1.6)
    L.ground(51, 58, G + 5, bottom=G + 4)     # an arch of basalt over the bird's way
    L.coins(52, G + 5.6, 5, step=1.2)
    L.boulder(58, G + 1)
    # A fire spitter alone: its fan of flame goes up and out; jump it once the fan has passed.
    L.put("Checkpoint", 60, G + 1 + STAND, name="Checkpoint1")
    L.ground(62, 78, G + 1)
    sign(L, 64, G + 1.62, "A fire spitter: wait for its flames to fly, then {Jump} over it")
    L.spitter(71, G + 1)
    L.coins(66.5, G + 1.6, 3)
    L.coins(74, G + 1.6, 3)
    L.spire(76, G + 1, 3)
    # A lake of lava crossed on basalt ledges, a bird high over them and coins higher still.
    L.lava_pit(78, 104)
    for x0, top in ((80, G + 1), (86, G + 2), (92, G + 2), (98, G + 1)):
        L.ground(x0, x0 + 3, top, bottom=top - 1)
        L.coins(x0 + 1, top + 0.6, 2)
    L.bird("LavalBird2", G + 7.6)
    L.arc(89, 92, G + 5.2, 0.8, 3)
    # A minotaur on the ground under a route of ledges for the bold (an air jump up to them),
    # a bird over that route, and a high knob at its end.
    L.ground(104, 154, G + 1)
    L.put("Checkpoint", 106, G + 1 + STAND, name="Checkpoint2")
    for x in (108.5, 109.5, 110.5):
        L.put("Apple", x, G + 2.8)
    L.put("HeartPick", 112, G + 1.6)
    # The minotaur's pen: lava at each end (a bump would stop apples thrown at it).
    L.lava_pit(120, 122)
    L.minotaur("SpawnMinotaur", 134, G + 1)
    L.lava_pit(148, 150)
    L.coins(124, G + 1.6, 3, step=1.5)
    L.coins(141, G + 1.6, 3, step=1.5)
    for x0, x1, top in ((115, 119, G + 4), (123, 128, G + 6), (131, 136, G + 7)):
        L.ground(x0, x1, top, bottom=top - 1)
        L.coins(x0 + 1, top + 0.6, x1 - x0 - 1)
    L.bird("LavalBird4", G + 9.2)
    L.ground(139, 146, G + 9, bottom=G + 8)
    L.coins(140, G + 9.6, 5)
    L.ground(149, 152, G + 6, bottom=G + 5)   # down from the knob by a ledge
    L.spire(117, G + 4, 2)
    # A shuttle over a pool too wide to jump.
    L.lava_pit(154, 168)
    L.shuttle(155, 166, G + 0.75)
    L.coins(157, G + 2.4, 5, step=2)
    L.ground(168, 202, G + 1)
    L.put("Checkpoint", 170, G + 1 + STAND, name="Checkpoint3")
    # Two spitters with a frog between them, then a hill with a hidden room.
    for x in (172, 173):
        L.put("Apple", x, G + 2.8)
    L.spitter(178.5, G + 1, pause=(1.8, 2.6))
    L.frog("SpawnLavaFrog2", 184, G + 1)
    L.spitter(190, G + 1, pause=(2.2, 3.0))
    L.coins(180.5, G + 1.6, 2)
    L.coins(187, G + 1.6, 2)
    L.ground(194, 197, G + 3)                 # a step, and the hill: an air jump up
    L.ground(197, 205, G + 6)
    L.alcove(197, 202, G + 3, G + 5)          # a room in it, behind a false wall of rock
    L.put("LifeToken", 201, G + 3.9)
    L.coins(198.5, G + 3.6, 2)
    L.coins(198, G + 6.6, 4, step=2)
    # The end: flat, nothing hurts near the door.
    L.ground(205, 224, G + 1)
    L.ground(205, 208, G + 3, bottom=G + 2)   # down from the hill by a ledge
    L.put("ExitDoor_door42", 215, G + 1 + STAND, **door_props("door42"))
    L.coins(209.5, G + 1.6, 4)
    L.spire(219, G + 1, 4)
    L.ground(223, 224, 30)                   # the right wall
    L.write()


def level_4_2():
    """4-2: a rock thrower alone in its pen, a bridge of blocks that sink into the lava under a
    bird, a hall of crushers with a lava frog between them, a shuttle rising over a lake under
    two birds, a mesa to climb (a frog, the second rock thrower, a bird) or pass through by the
    tunnel in its foot (a minotaur), a room in its face with the life token, pillars over lava
    with fire spitting up between them, and blocks rising over a last pool to the door."""
    G = 4
    L = Lava("level_4-2", width=236, height=32)
    L.ground(0, 1, 32)                        # the left wall
    L.ground(1, 42, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    for x in (8.5, 9.5):
        L.put("Apple", x, G + 0.4)
    L.coins(11, G + 0.6, 3, step=1.5)
    L.spire(5, G, 3)
    # A rock thrower alone in its pen: near it, it stops and throws its stones up and out.
    sign(L, 16, G + 0.62, "A rock thrower's stones fly up and out: throw from afar with {Fire3}")
    L.lava_pit(22, 24)                         # its pen, an island between two pools
    L.thrower(31, G)
    L.lava_pit(38, 40)
    L.arc(26, 36, G + 4.2, 1.0, 5)
    # A bridge of basalt blocks that sink into the lava once stood on, a bird high over it.
    L.lava_pit(42, 56)
    for x in range(42, 56, 2):
        L.falling_block(x, G)
    L.coins(43, G + 0.6, 7, step=2)
    L.bird("LavalBird", G + 3.1)
    L.ground(56, 82, G)
    L.put("Checkpoint", 58, G + STAND, name="Checkpoint1")
    for x in (59.5, 60.5):
        L.put("Apple", x, G + 0.4)
    # A hall of crushers, a lava frog leaping between them.
    L.stones(63, 80, G + 5, G + 6)             # the hall's ceiling
    L.cave_back(63, 80, G, G + 5)
    L.crusher(66.5, G + 5, depth=3.0)
    L.frog("SpawnLavaFrog", 71.5, G)
    L.crusher(76.5, G + 5, depth=2.6)
    L.coins(69.5, G + 0.6, 2, step=4)
    L.coins(79, G + 0.6, 2)
    # A shuttle rising over a lake of lava to the mesa's foot, two birds crossing its way.
    L.lava_pit(82, 102)
    top = L.mark(101, G + 1.75, name="lakeTop")
    L.put("ShuttlePlatform", 82.9, G - 0.25, **dict(PLATFORM, **{"end/position": Ref(top)}))
    L.bird("LavalBird2", G + 5.6)
    L.bird("LavaBird3", G + 8.2)
    L.coins(88, G + 2.2, 5, step=2.5, dy=0.6)
    # The mesa: over it (a block, a ledge, an air jump up its face) a frog, the second
    # thrower and a bird; through its foot a tunnel with a minotaur. In its face, behind a
    # false wall at the ledge's height, a room holds the life token.
    L.ground(102, 154, G)
    L.ground(102, 105, G + 2)                  # where the shuttle stops
    L.put("Checkpoint", 103.5, G + 2 + STAND, name="Checkpoint2")
    for x in (106, 106.8):
        L.put("Apple", x, G + 0.4)
    L.ground(108, 110, G + 2)
    L.ground(111, 115, G + 4, bottom=G + 3)
    L.ground(116, 146, G + 7, bottom=G + 3)
    L.hole(116, 146, G - 1, G)                 # the tunnel's floor a step down: the walls
    L.cave_back(116, 146, G - 1, G + 3)        # keep the minotaur in, apples fly along it
    L.alcove(116, 121, G + 4, G + 6)
    L.put("LifeToken", 120, G + 4.9)
    L.coins(117.5, G + 4.6, 2)
    L.thrower(131, G + 7, second=True)         # it paces the whole top
    L.bird("LavalBird4", G + 10.6)
    L.coins(118, G + 7.6, 4, step=1.5)
    L.ground(123, 127, G + 10, bottom=G + 9)   # high over it, for an air jump: coins
    L.coins(123.5, G + 10.6, 4)
    L.coins(131, G + 7.6, 2, step=10)
    L.minotaur("SpawnMinotaur2", 131, G - 1)
    L.coins(119, G - 0.4, 4, step=2)
    L.coins(137, G - 0.4, 4, step=2)
    L.ground(147, 150, G + 4, bottom=G + 3)    # down from the mesa by a ledge
    L.frog("SpawnLavaFrog2", 151, G)           # where the two ways meet
    L.put("Checkpoint", 153, G + STAND, name="Checkpoint3")
    L.put("HeartPick", 153.5, G + 1.6)
    # Pillars of basalt over lava, fire spitting up from the lava between them.
    L.lava_pit(154, 181)
    for x0, top in ((157, G + 1), (163, G + 2), (169, G + 2), (175, G + 1)):
        L.ground(x0, x0 + 3, top, bottom=0)
        L.put("coin", x0 + 1.5, top + 0.6)
    for x in (161, 173):
        L.ground(x, x + 1, SURFACE + 1, bottom=0)
        L.spitter(x + 0.5, SURFACE + 1, pause=(3.2, 4.0), fan=(-12.0, 12.0, 2))  # a jet
    L.ground(181, 186, G)
    L.put("Checkpoint", 183, G + STAND, name="Checkpoint4")
    # Blocks rising over a last pool, a bird over them; then down to the door.
    L.lava_pit(186, 210)
    for i, (x, top) in enumerate(((188, G + 1), (192.5, G + 2), (197, G + 3), (201.5, G + 3))):
        L.falling_block(x, top, fall=1.5)
        L.put("coin", x + 1, top + 0.6)
    L.bird("LavaBird5", G + 8.6)
    L.ground(206, 212, G + 3)
    L.ground(212, 236, G)
    L.coins(214, G + 0.6, 4, step=1.5)
    L.put("ExitDoor_door43", 224, G + STAND, **door_props("door43"))
    L.spire(230, G, 4)
    L.boulder(219, G)
    L.ground(235, 236, 32)                   # the right wall
    L.write()


def level_4_3():
    """4-3, the longest and hardest: everything at once. A minotaur and a fire spitter in one pen
    between pools, a climb under a bird to a plateau where a rock thrower paces an island,
    basalt pillars down across a lake under two birds, a hall of three crushers, a bridge of
    sinking blocks under a bird, a mesa to climb (the second thrower, coins above guarded by a
    frog) or to pass through by the tunnel in its foot (a minotaur), a room in its face with the
    life token, a shuttle over a pool under the last bird, pillars over lava with jets of fire
    between them, a last minotaur, and down to the door."""
    G = 4
    L = Lava("level_4-3", width=280, height=36)
    L.ground(0, 1, 36)                        # the left wall
    L.ground(1, 42, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 6, G + 0.62, "The heart of the lava world: all of it at once. Look before you go")
    for x in (9.5, 10.5, 11.5):
        L.put("Apple", x, G + 0.4)
    L.coins(13, G + 0.6, 4, step=1.5)
    L.spire(4, G, 4)
    # A minotaur and a fire spitter in one pen between two pools.
    L.lava_pit(22, 24)
    L.minotaur("SpawnMinotaur3", 30, G)
    L.spitter(34.5, G, pause=(2.2, 3.0))
    L.lava_pit(40, 42)
    L.arc(25, 36, G + 4.2, 1.2, 5)
    # A climb under a bird to the plateau.
    L.ground(42, 58, G)
    for x0, top in ((44, G + 2), (48.5, G + 4), (53, G + 6)):
        L.ground(x0, x0 + 3, top, bottom=top - 1)
        L.coins(x0 + 1, top + 0.6, 2)
    L.bird("LavalBird", G + 2.2)
    L.ground(57, 63, G + 8)
    L.put("Checkpoint", 59, G + 8 + STAND, name="Checkpoint1")
    for x in (60.5, 61.5):
        L.put("Apple", x, G + 8.4)
    # The plateau: a rock thrower pacing an island between two pools.
    L.lava_pit(63, 65)
    L.ground(65, 77, G + 8)
    L.thrower(71, G + 8)
    L.coins(67, G + 8.6, 4, step=2.5)
    L.lava_pit(77, 104)
    # Pillars of basalt down across a lake, two birds crossing it.
    for x0, top in ((80, G + 7), (86, G + 6), (92, G + 5), (98, G + 4)):
        L.ground(x0, x0 + 3, top, bottom=0)
        L.coins(x0 + 1, top + 0.6, 2)
    L.bird("LavalBird2", G + 10.4)
    L.bird("LavaBird3", G + 8.6)
    # A hall of three crushers.
    L.ground(104, 124, G + 4)
    L.put("Checkpoint", 106.5, G + 4 + STAND, name="Checkpoint2")
    L.put("HeartPick", 105.5, G + 5.6)
    L.stones(108, 123, G + 9, G + 10)          # the hall's ceiling
    L.cave_back(108, 123, G + 4, G + 9)
    for x, depth in ((111, 3.0), (115.5, 2.6), (120, 3.0)):
        L.crusher(x, G + 9, depth=depth)
    L.coins(113.2, G + 4.6, 2, step=0.8)
    L.coins(117.7, G + 4.6, 2, step=0.8)
    # A bridge of sinking blocks under a bird.
    L.lava_pit(124, 140)
    for x in range(124, 140, 2):
        L.falling_block(x, G + 4)
    L.coins(125, G + 4.6, 8, step=2)
    L.bird("LavalBird4", G + 7.2)
    # The mesa: over it (a block, a ledge, an air jump up its face) the second thrower, a frog
    # and coins above; through its foot a tunnel with a minotaur. In its face, behind a false
    # wall at the ledge's height, a room holds the life token.
    L.ground(140, 196, G + 4)
    L.put("Checkpoint", 142, G + 4 + STAND, name="Checkpoint3")
    for x in (143.5, 144.3, 145.1):
        L.put("Apple", x, G + 4.4)
    L.ground(147, 149, G + 6)
    L.ground(150, 154, G + 8, bottom=G + 7)
    L.ground(155, 186, G + 11, bottom=G + 7)
    L.hole(155, 186, G + 3, G + 4)             # the tunnel's floor a step down
    L.cave_back(155, 186, G + 3, G + 7)
    L.alcove(155, 160, G + 8, G + 10)
    L.put("LifeToken", 159, G + 8.9)
    L.coins(156.5, G + 8.6, 2)
    L.thrower(170, G + 11, second=True)         # it paces the whole top
    L.ground(163, 169, G + 14, bottom=G + 13)   # high over the top, for an air jump: coins,
    L.coins(163.5, G + 14.6, 2)                 # and a frog on them (out of the thrower's way:
    L.coins(167.5, G + 14.6, 2)                 # walkers push what they walk into)
    L.frog("SpawnLavaFrog", 166, G + 14)
    L.coins(158, G + 11.6, 4, step=2)
    L.minotaur("SpawnMinotaur4", 170, G + 3)
    L.coins(159, G + 3.6, 4, step=2)
    L.coins(176, G + 3.6, 4, step=2)
    L.ground(187, 190, G + 8, bottom=G + 7)    # down from the mesa by a ledge
    L.frog("SpawnLavaFrog2", 192, G + 4)       # where the two ways meet
    # A shuttle over a pool under the last bird.
    L.lava_pit(196, 209)
    L.shuttle(197, 207, G + 3.75)
    L.bird("LavaBird5", G + 7.6)
    L.coins(199, G + 5.2, 4, step=2)
    L.ground(209, 214, G + 4)
    L.put("Checkpoint", 211, G + 4 + STAND, name="Checkpoint4")
    L.put("HeartPick", 212.5, G + 5.6)
    # Pillars over lava, jets of fire between them.
    L.lava_pit(214, 238)
    for x0, top in ((217, G + 5), (223, G + 6), (229, G + 5)):
        L.ground(x0, x0 + 3, top, bottom=0)
        L.put("coin", x0 + 1.5, top + 0.6)
    for x in (221, 227, 233):                  # on stubs high enough that a jet soon clears
        L.ground(x, x + 1, G + 2, bottom=0)
        L.spitter(x + 0.5, G + 2, pause=(3.6, 4.4), fan=(-12.0, 12.0, 2))
    L.ground(235, 238, G + 4, bottom=0)
    # A last minotaur between two pools, then down to the door.
    L.ground(238, 252, G + 4)
    for x in (238.5, 239.3):
        L.put("Apple", x, G + 4.4)
    L.lava_pit(241, 243)
    L.minotaur("SpawnMinotaur5", 247, G + 4)
    L.lava_pit(251, 253)
    L.ground(253, 280, G)
    L.ground(253, 257, G + 3)
    L.coins(254, G + 3.6, 3)
    L.put("ExitDoor_bossepic", 268, G + STAND, **door_props("bossepic"))
    L.coins(259, G + 0.6, 4, step=1.5)
    L.spire(274, G, 4)
    L.boulder(262, G)
    L.ground(279, 280, 36)                   # the right wall
    L.write()


def boss_level_4():
    """4-Boss: a short approach (apples, a pool to jump, a fire spitter, a ledge for the bold
    with the life token), then the last boss's hall inside the mountain: a ceiling over it, the
    gates that close behind the character, meteors falling and apples dropping while the fight
    lasts; past it the last portal, and a room behind a false wall."""
    G = 4
    L = Lava("Boss_level_4", width=88, height=24)
    L.ground(0, 1, 24)
    L.ground(1, 14, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 5, G + 0.62, "The last one flies from floor to ceiling: {Jump}, then {Fire3} at it")
    for x in (7.5, 8.5, 9.5, 10.5):
        L.put("Apple", x, G + 0.4)
    L.spire(12, G, 3)
    L.lava_pit(14, 17)
    L.arc(13.5, 17.5, G + 2.2, 2.0, 4)
    L.ground(17, 30, G)
    L.spitter(21, G, pause=(2.4, 3.2))
    L.ground(10, 13, G + 5, bottom=G + 4)     # a ledge for an air jump, the token on it
    L.put("LifeToken", 11.5, G + 5.9)
    L.put("HeartPick", 25, G + 0.6)
    for x in (26.5, 27.2, 27.9, 28.6, 29.3, 30, 30.7):
        L.put("Apple", x, G + 0.4)
    L.coins(22.5, G + 2.6, 3)
    # The hall: inside the mountain, a ceiling ten units over the floor; the gates rise at
    # 32 and 56 once the character is in.
    L.ground(30, 88, G)
    L.ground(31, 57, 24, bottom=G + 10)
    L.cave_back(31, 57, G, G + 10)
    L.put("BossArena_final", 44, G + 3.5, name="arena")
    # Its flag just inside the left gate: after a death the character comes back into the
    # fight, not behind the gate that shut it out.
    L.put("Checkpoint", 33.4, G + STAND, name="Checkpoint1")
    L.coins(36, G + 0.6, 5, step=4)
    # Past it: the last portal, nothing near it; a room in the last cliff.
    L.put("ExitDoor_lastportal", 66, G + STAND, **door_props("lastportal"))
    L.coins(59, G + 0.6, 3)
    L.ground(74, 88, G + 6)
    L.alcove(74, 80, G, G + 2)
    L.coins(75.5, G + 0.6, 4)
    L.spire(71, G, 4)
    L.ground(87, 88, 24)
    L.write()


LEVELS = {"level_4-1": level_4_1, "level_4-2": level_4_2, "level_4-3": level_4_3,
          "Boss_level_4": boss_level_4}

if __name__ == "__main__":
    draft(LEVELS)
