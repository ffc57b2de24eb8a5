#!/usr/bin/env python3
"""First drafts of the desert planet's four levels (see sketch.py): run it to write their maps,
then go on in Tiled. Running it again overwrites the maps.

    python3 tools/maps/desert.py [scene ...]

The desert adds what shoots and what falls: arrow traps, crushers and falling blocks, with
scorpions and minotaurs on the ground (each from a spawner of its own, so that a death brings
them back) and the desert flyer, which keeps to x 128..141. Each comes first alone on flat
ground beside a sign, then among jumps. Heights as in forest.py: the lowest ground's top is at
y = 4, and what stands is placed STAND above what it stands on.
"""

from forest import STAND, door_props, sign
from sketch import BUSH_L, BUSH_R, LEAVES, TRUNK, TRUNK_FOOT, WALL, Level, Ref, draft

BLOCK = {"SpriteRenderer.sprite": "hazards/block_desert"}
PLATFORM = {"platform/SpriteRenderer.sprite": "hazards/platform_desert"}
SCORPION_Y = 0.4   # a scorpion's centre above its floor
MINOTAUR_Y = 0.7
FLYER = (128.23, 141.07)  # the desert flyer turns at these x


class Desert(Level):
    def __init__(self, scene, width, height):
        super().__init__(scene, width, height, tileset="desert")
        self.bare = set()  # cells kept clear of tufts (a trap's mouth)

    def _secret_tile(self, c, r):
        # A false wall cut from cut stone reads as the stone around it.
        return WALL if self.stone[r][c] else super()._secret_tile(c, r)

    def _decorate(self):
        super()._decorate()
        for x, y in self.bare:
            self.front[self.row(y)][x] = 0

    def cactus(self, x, y, height=3):
        """A cactus standing on y, behind the play."""
        self.back_tile(x, y, TRUNK_FOOT)
        for k in range(1, height):
            self.back_tile(x, y + k, TRUNK)
        self.back_tile(x, y + height, LEAVES)

    def rocks(self, x, y):
        self.back_tile(x, y, BUSH_L)
        self.back_tile(x + 1, y, BUSH_R)

    def arrow_trap(self, x, y, zone=6.0, delay=1.4, right=False, high=3.0, low=1.5):
        """An arrow trap in the cell whose bottom-left corner is (x, y), set in the wall or the
        ground there; it shoots sideways (left, or right) while the character's centre is in the
        zone of `zone` units before its mouth, from `low` below the arrows to `high` above that
        bottom."""
        self.hole(x, x + 1, y, y + 1)
        self.bare.add((x, y))
        side = 1 if right else -1
        return self.put("ArrowTrapRight" if right else "ArrowTrap", x + 0.5, y + 0.5, **{
            "BoxCollider.size": [zone, high],
            "BoxCollider.offset": [side * (zone / 2 + 0.5), high / 2 - low],
            ("enemyArrowright1" if right else "enemyarrow") + ".arrowDealy": delay})

    def falling_block(self, x, top, fall=1.0):
        """A block two units wide whose top is at `top`, from x: it drops `fall` seconds after
        the character touches it and comes back five seconds after that."""
        props = dict(BLOCK)
        if fall != 1.0:
            props["Brick.fallDelay"] = fall
        return self.put("FallingBlock", x + 1, top - 0.5, **props)

    def crusher(self, x, ceiling, depth=None):
        """A crusher hanging from the ceiling at `ceiling` (its body's top), centred on x: it
        slams `depth` units down (the default 2.3) and rises again."""
        props = {} if depth is None else {"slamp.units": depth}
        return self.put("CrusherStone", x, ceiling - 0.97, **props)



def level_2_1():
    """2-1: scorpions on the sand, the first arrow traps, a canyon with a route over it, the
    desert flyer, blocks that fall, and a climb under arrows to a high mesa before the door."""
    G = 4
    L = Desert("level_2-1", width=224, height=26)
    L.ground(0, 1, 26)                        # the left wall
    # The sand: a sign, coins, and a scorpion pacing between two rocks.
    L.ground(1, 47, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 6, G + 0.62, "The desert: here things shoot and things fall")
    L.coins(8, G + 0.6, 4, step=1.5)
    L.cactus(4, G, 3)
    for x in (11.5, 12.5):
        L.put("Apple", x, G + 1.8)               # in the air: walkers would stop at them
    L.ground(15, 16, G + 1)
    sign(L, 14, G + 0.62, "A scorpion: {Jump} as it comes, and land on it")
    L.put("SpawnScorpion", 24, G + SCORPION_Y)
    L.ground(31, 32, G + 1)
    L.arc(19, 27, G + 2.4, 1.2, 5)
    L.rocks(28, G)
    # The first arrow trap, alone on the flat, set in the foot of a step: its zone starts six
    # units before it, where the trap is well in view; jump the arrows and climb.
    sign(L, 36, G + 0.62, "An arrow trap shoots while you are near: {Jump} the arrows")
    L.ground(46, 56, G + 2)
    L.arrow_trap(46, G, zone=6, delay=1.6)
    L.coins(38.5, G + 0.6, 3, step=1.2)
    L.coins(48, G + 2.6, 3, step=2)
    L.cactus(52, G + 2, 2)
    # Up a step, then the canyon: the sand far below, a route of ledges over it.
    L.ground(56, 62, G + 4)
    L.put("Checkpoint", 58, G + 4 + STAND, name="Checkpoint1")
    L.ground(62, 107, G)                       # the canyon's floor
    # Below: a scorpion between the cliff and a rock, then a low passage under the mesa.
    L.put("SpawnScorpion2", 72, G + SCORPION_Y)
    L.ground(80, 81, G + 1)
    L.coins(66, G + 0.6, 3, step=1.5)
    L.put("HeartPick", 64, G + 0.6)
    # Above: ledges rising to a mesa that roofs the passage.
    L.ground(64, 68, G + 7, bottom=G + 6)
    L.ground(71, 75, G + 8, bottom=G + 7)
    L.ground(78, 82, G + 9, bottom=G + 8)
    L.coins(65, G + 7.6, 3)
    L.coins(72, G + 8.6, 3)
    L.coins(79, G + 9.6, 3)
    L.ground(85, 104, G + 9, bottom=G + 3)     # the mesa, over a passage three units high
    L.cave_back(85, 104, G, G + 3)
    # A pit at the passage's mouth, a shuttle across it.
    L.pit(81, 88)
    end = L.mark(86.7, G - 0.25, name="shuttleEnd")
    L.put("ShuttlePlatform", 82.2, G - 0.25, **dict(PLATFORM, **{"end/position": Ref(end)}))
    L.coins(89, G + 0.6, 5, step=2.5)
    L.put("SpawnScorpion3", 97, G + SCORPION_Y)
    L.coins(87, G + 9.6, 6, step=2)
    # A knob of rock at the mesa's end: its face is a false wall, the life token behind it.
    L.ground(97, 104, G + 11, bottom=G + 9)
    L.alcove(97, 103, G + 9, G + 11)
    L.put("LifeToken", 102, G + 9.9)
    L.coins(98.5, G + 9.6, 3)
    # Out of the canyon: steps up from the passage; from the mesa's top, down by a ledge over
    # them (no drop is deeper than the view shows).
    L.ground(107, 112, G + 2)
    L.ground(112, 158, G + 4)
    L.ground(105, 109, G + 6, bottom=G + 5)
    L.cactus(110, G + 2, 3)
    # The desert flyer, alone over flat ground: jump on it, or throw.
    sign(L, 120, G + 4.62, "A desert flyer: {Jump} and land on it as it comes")
    L.put("Checkpoint", 124, G + 4 + STAND, name="Checkpoint2")
    for x in (121.5, 122.5):
        L.put("Apple", x, G + 5.8)
    L.put("desertfly", 134, G + 5.5)          # low enough to meet the character
    L.coins(128, G + 4.6, 6, step=2)
    L.cactus(145, G + 4, 2)
    # Blocks that fall: first one over a shallow dip, where falling costs nothing ...
    sign(L, 148, G + 4.62, "These blocks fall a moment after you step on them: keep going")
    L.hole(152, 154, G + 2, G + 4)
    L.falling_block(152, G + 4)
    # ... then a bridge of them over a pit too wide to jump: it falls in behind the runner.
    L.pit(158, 172)
    for x in range(158, 172, 2):
        L.falling_block(x, G + 4)
    L.coins(159, G + 4.6, 7, step=2)
    L.ground(172, 182, G + 4)
    L.put("Checkpoint", 175, G + 4 + STAND, name="Checkpoint3")
    L.put("HeartPick", 178, G + 4.6)
    # Two ways to the door. Over the top: ledges up to a high mesa, an arrow trap in its face
    # that reaches the last ledge, coins along the way. Below: the sand, and a passage through
    # the mesa's foot.
    L.ground(182, 194, G)
    L.ground(182, 186, G + 6, bottom=G + 5)
    L.ground(188, 192, G + 8, bottom=G + 7)
    L.ground(194, 206, G + 10, bottom=G + 3)
    L.cave_back(194, 206, G, G + 3)
    L.arrow_trap(194, G + 8, zone=12, delay=2.5, high=4, low=2)
    L.coins(183, G + 6.6, 3)
    L.coins(189, G + 8.6, 3)
    L.coins(196, G + 10.6, 5, step=2)
    L.coins(185, G + 0.6, 3, step=2)
    L.put("SpawnScorpion4", 190, G + SCORPION_Y)
    L.cactus(200, G + 10, 3)
    # Down to the door by two ledges over the way out of the passage; flat, nothing near it.
    L.ground(206, 224, G)
    L.ground(206, 209, G + 6, bottom=G + 5)
    L.ground(210, 213, G + 3, bottom=G + 2)
    L.coins(207, G + 6.6, 2, step=1.5)
    L.coins(210.7, G + 3.6, 2, step=1.5)
    L.put("ExitDoor_door4", 216, G + STAND, **door_props("door4"))
    L.coins(211, G + 0.6, 3)
    L.cactus(220, G, 4)
    L.ground(223, 224, 26)                   # the right wall
    L.write()


def level_2_2():
    """2-2: a minotaur on the sand, the first crusher alone under a lintel, then a temple of two
    storeys, its hall of crushers below and its roof of arrows above, a tower at the end whose
    face hides the life token; the desert flyer over ledges in a pit, a stair of falling blocks,
    a second minotaur, and the door."""
    G = 4
    L = Desert("level_2-2", width=236, height=28)
    L.ground(0, 1, 28)
    # The sand, and a minotaur between two rocks: apples first.
    L.ground(1, 60, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 6, G + 0.62, "Ruins ahead: minotaurs, and crushers")
    L.cactus(4, G, 4)
    for x in (9.5, 10.5, 11.5):
        L.put("Apple", x, G + 1.8)
    L.coins(8, G + 0.6, 4, step=1.5)
    sign(L, 14, G + 0.62, "A minotaur takes three apples ({Fire3}), or one landing on it")
    L.ground(16, 17, G + 1)
    L.put("SpawnMinotaur", 26, G + MINOTAUR_Y)
    L.arc(20, 30, G + 3, 1.5, 6)
    L.ground(34, 35, G + 1)
    L.rocks(31, G)
    # The first crusher, alone under its lintel on the flat: it slams and rises slowly; go
    # while it is up.
    sign(L, 40, G + 0.62, "A crusher slams down, then rises slowly: go under while it rises")
    L.stones(47, 50, G + 5, G + 6)
    L.crusher(48.5, G + 5, depth=3.0)
    L.coins(45, G + 0.6, 7, step=1)
    # A pit too wide to jump, a shuttle across it.
    L.pit(52, 60)
    end = L.mark(57.8, G - 0.25, name="shuttleEnd")
    L.put("ShuttlePlatform", 53.2, G - 0.25, **dict(PLATFORM, **{"end/position": Ref(end)}))
    L.arc(52.5, 58.5, G + 1.5, 1.5, 5)
    # Steps up to a fork: down into the temple's hall, or up onto its roof.
    L.ground(60, 64, G + 2)
    L.ground(64, 68, G + 4)
    L.put("Checkpoint", 62, G + 2 + STAND, name="Checkpoint1")
    L.ground(68, 134, G)
    # The hall: crushers hang from its ceiling, a safe stretch between each two.
    L.stones(70, 120, G + 5, G + 6)           # the ceiling, and the roof on it
    L.cave_back(70, 130, G, G + 5)
    for x, depth in ((78.5, 3.0), (89.5, 2.6), (100.5, 3.0), (111.5, 2.6)):
        L.crusher(x, G + 5, depth=depth)
    L.coins(73, G + 0.6, 3)
    for x in (83, 94, 105, 116.5):
        L.coins(x, G + 0.6, 3, step=1)
    # The roof: a scorpion, an arrow trap in a parapet, a gap down into the hall.
    L.put("SpawnScorpion", 86, G + 6 + SCORPION_Y)
    L.stones(100, 101, G + 6, G + 7)
    L.arrow_trap(100, G + 6, zone=9, delay=1.8)
    L.hole(106, 109, G + 5, G + 6)            # a way down between two crushers
    L.coins(72, G + 6.6, 5, step=2)
    L.arc(105.5, 109.5, G + 7, 1.5, 4)
    L.coins(111, G + 6.6, 4, step=2)
    # The tower at the roof's end: its left face is a false wall, a passage with the life
    # token runs through it.
    L.stones(120, 130, G + 5, G + 10)
    L.alcove(120, 130, G + 6, G + 8)
    L.put("LifeToken", 127, G + 6.9)
    L.coins(122, G + 6.6, 3)
    # Out of the temple: from the roof's end down by a ledge over the hall's way out; then
    # ledges over a pit, the desert flyer sweeping over them.
    L.ground(130, 133, G + 3, bottom=G + 2)
    L.put("Checkpoint", 132, G + STAND, name="Checkpoint2")
    L.pit(134, 149)
    L.ground(137, 140, G + 1, bottom=G)
    L.ground(143, 146, G + 2, bottom=G + 1)
    L.put("desertfly", 136, G + 4.2)
    L.coins(138, G + 1.6, 2)
    L.coins(144, G + 2.6, 2)
    L.ground(149, 160, G + 2)
    for x in (151.5, 152.5):
        L.put("Apple", x, G + 3.8)
    L.put("HeartPick", 156, G + 2.6)
    # A stair of falling blocks over a pit, a running jump apart (one up, 4.2 units: jump on
    # landing and every landing falls at the same place on its block): keep climbing.
    L.pit(160, 178)
    for i, x in enumerate((162.6, 166.8, 171, 175.2)):
        L.falling_block(x, G + 3 + i)
        L.put("coin", x + 1, G + 3.6 + i)
    L.ground(178, 196, G + 6)
    L.put("Checkpoint", 180, G + 6 + STAND, name="Checkpoint3")
    # A second minotaur on the landing, past the checkpoint.
    L.ground(183, 184, G + 7)
    L.put("SpawnMinotaur2", 190, G + 6 + MINOTAUR_Y)
    L.coins(186, G + 8.2, 4, step=2)
    # Down to the door by a step; flat, nothing near it.
    L.ground(196, 236, G)
    L.ground(196, 200, G + 3)
    L.coins(197, G + 3.6, 3, step=1)
    L.put("ExitDoor_door5", 226, G + STAND, **door_props("door5"))
    L.coins(214, G + 0.6, 4, step=1.5)
    L.cactus(210, G, 3)
    L.cactus(231, G, 4)
    L.ground(235, 236, 28)
    L.write()


def level_2_3():
    """2-3, the longest: a shaft climbed ledge by ledge between two arrow traps, a plateau of
    crushers over holes (a miss drops into the tunnel that runs under it, the other way), the
    flyer over a bridge that falls in, a mesa with a fast scorpion and an arrow trap, ledges
    above it to the life token, crushers over a stair down, stepping blocks over a last pit."""
    G = 4
    L = Desert("level_2-3", width=280, height=32)
    L.ground(0, 1, 32)
    # The sand, a fast scorpion between two rocks.
    L.ground(1, 54, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 6, G + 0.62, "The deep desert: all of it at once. Look before you go")
    L.cactus(4, G, 3)
    for x in (9.5, 10.5):
        L.put("Apple", x, G + 1.8)
    L.coins(8, G + 0.6, 3, step=1.5)
    L.ground(14, 15, G + 1)
    L.put("SpawnScorpion5", 23, G + SCORPION_Y)
    L.arc(17, 28, G + 3, 1.5, 6)
    L.ground(31, 32, G + 1)
    L.cactus(35, G, 2)
    # The shaft: ledges left and right, two up each; an arrow trap in each wall shoots across
    # one ledge, the one the character walks towards it on.
    L.ground(38, 40, G + 14, bottom=G + 4)    # the shaft's left wall, over the way in
    L.ground(54, 112, G + 12, bottom=G + 3)   # the plateau, over the tunnel
    L.ground(48, 54, G + 12, bottom=G + 11)
    for x0, top in ((41, 2), (48, 4), (41, 6), (48, 8), (41, 10)):
        L.ground(x0, x0 + 5, G + top, bottom=G + top - 1)
    # Each zone takes in the ledge below, where the arrows pass over the character's head:
    # watch one go by, then jump.
    L.arrow_trap(54, G + 6, zone=13, delay=2.2, high=4.5, low=2.5)
    L.arrow_trap(39, G + 10, zone=14, delay=2.2, right=True, high=4.5, low=2.5)
    for x0, top in ((42, 2), (49, 4), (42, 6), (49, 8), (42, 10)):
        L.coins(x0 + 1.5, G + top + 0.6, 2, step=2)
    L.put("Checkpoint", 56, G + 12 + STAND, name="Checkpoint1")
    sign(L, 60, G + 12.62, "Fall through a hole and the tunnel below leads on too")
    # Over the plateau: holes to jump, a crusher over each stretch between them.
    for x0 in (67, 78, 89, 100):
        L.hole(x0, x0 + 3, G + 3, G + 12)
        L.cave_back(x0, x0 + 3, G, G + 3)
    for x in (74, 85, 96):
        L.stones(x - 1, x + 1, G + 17, G + 18)
        L.crusher(x, G + 17, depth=3.0)
        L.coins(x - 2.5, G + 12.6, 2, step=5)
    L.put("coin", 62, G + 12.6)
    # Under it, the tunnel: a minotaur, coins, an arrow trap at its far end.
    L.cave_back(54, 112, G, G + 3)
    for x in (60, 72, 83, 94):
        L.coins(x, G + 0.6, 3, step=1.2)
    L.put("SpawnMinotaur3", 80, G + MINOTAUR_Y)
    L.stones(111, 112, G, G + 3)
    L.arrow_trap(111, G, zone=9, delay=1.8)
    L.hole(111, 112, G + 1, G + 3)             # its post is one block: the way up is beside it
    # Both ways meet on steps up to the middle ground; from the plateau, down by a ledge.
    L.ground(112, 115, G + 8, bottom=G + 7)
    L.ground(112, 115, G + 2)
    L.ground(115, 118, G + 4)
    L.ground(118, 128, G + 6)
    L.put("Checkpoint", 120, G + 6 + STAND, name="Checkpoint2")
    for x in (121.5, 122.5):
        L.put("Apple", x, G + 7.8)
    L.put("HeartPick", 124.5, G + 6.6)
    # A bridge that falls in, the flyer sweeping over it: deal with the flyer first.
    L.pit(128, 142)
    for x in range(128, 142, 2):
        L.falling_block(x, G + 6)
    L.put("desertfly", 134, G + 7.5)
    L.coins(129, G + 6.6, 7, step=2)
    # The middle ground: a minotaur, then steps up to a mesa.
    L.ground(142, 160, G + 6)
    L.ground(145, 146, G + 7)
    L.put("SpawnMinotaur4", 153, G + 6 + MINOTAUR_Y)
    # Over it, for an air jump from the bridge's end: a ledge that skips the minotaur.
    L.ground(147, 159, G + 10, bottom=G + 9)
    L.coins(148, G + 10.6, 6, step=2)
    L.ground(160, 164, G + 8)
    L.ground(164, 198, G + 10)
    L.put("Checkpoint", 166, G + 10 + STAND, name="Checkpoint3")
    L.cactus(162, G + 8, 2)
    # The mesa: a fast scorpion, an arrow trap in a parapet at its end.
    L.ground(169, 170, G + 11)
    L.put("SpawnScorpion6", 182, G + 10 + SCORPION_Y)
    L.stones(196, 198, G + 10, G + 12)
    L.arrow_trap(196, G + 10, zone=10, delay=2.0)
    L.coins(172, G + 10.6, 6, step=3)
    # Above the mesa, for the bold: ledges an air jump apart, the life token behind a false
    # wall at the top.
    L.ground(175, 179, G + 13, bottom=G + 12)
    L.ground(182, 192, G + 16, bottom=G + 15)
    L.ground(187, 192, G + 19, bottom=G + 16)
    L.alcove(187, 191, G + 16, G + 18)
    L.put("LifeToken", 189.5, G + 16.9)
    L.coins(176, G + 13.6, 3)
    L.coins(183, G + 16.6, 4, step=1.5)
    # A stair down, a crusher over each step: land, wait, go.
    for i, x0 in enumerate((198, 205, 212, 219)):
        top = G + 8 - 2 * i
        L.ground(x0, x0 + 7, top)
        L.stones(x0 + 3, x0 + 5, top + 5, top + 6)
        L.crusher(x0 + 4, top + 5, depth=3.0)
        L.put("coin", x0 + 1.5, top + 0.6)
    L.ground(226, 232, G)
    L.put("Checkpoint", 228, G + STAND, name="Checkpoint4")
    # The last pit: a stone to wait on, a platform circling over the middle, a block that
    # falls at the far side.
    L.pit(232, 252)
    L.stones(234, 236, G, G + 1)
    L.put("CirclePlatform", 242, G + 1.5, name="circle",
          **{"platform/SpriteRenderer.sprite": "hazards/platform_desert",
             "platform/platformCircle.radius": 3.0})
    L.coins(240.5, G + 5.2, 4)
    L.falling_block(247.5, G + 1)
    L.put("coin", 248.5, G + 1.6)
    # The door: flat, nothing near it.
    L.ground(252, 280, G)
    L.put("ExitDoor_door6boss", 268, G + STAND, **door_props("door6boss"))
    L.coins(255, G + 0.6, 5, step=1.5)
    L.cactus(262, G, 3)
    L.cactus(275, G, 4)
    L.ground(279, 280, 32)
    L.write()


def boss_level_2():
    """2-Boss: a short approach (apples, up a mesa with a crusher to pass once more, down by
    steps), then the spider's arena between the gates that close behind the character, two
    ledges in it to wait on while the spider passes under; past it the door back to the map,
    and an alcove in the last cliff. The camera keeps low (the arena's floor always in view),
    so the mesa is low too."""
    G = 4
    L = Desert("Boss_level_2", width=84, height=24)
    L.ground(0, 1, 24)
    L.ground(1, 84, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 5, G + 0.62, "The spider's den: take every apple, it needs a lot of them")
    for x in (6.5, 7.5, 8.5):                 # on the ground: no walker comes this way
        L.put("Apple", x, G + 0.3)
    L.cactus(9, G, 3)
    L.arc(4.5, 9.5, G + 1.6, 1.2, 5)
    L.put("coin", 12, G + 2.6)
    L.put("coin", 14, G + 4.6)
    # Up a mesa, a crusher on it to pass once more, and down by steps to the arena's gate.
    for x0, top in ((11, 2), (13, 4)):
        L.ground(x0, x0 + 2, G + top)
    L.ground(15, 28, G + 6)
    L.stones(21, 24, G + 11, G + 12)
    L.crusher(22.5, G + 11, depth=3.0)
    L.coins(16, G + 6.6, 4, step=1.2)
    L.coins(25, G + 6.6, 3, step=1)
    for x in (17.5, 18.5, 19.5):             # the spider takes many apples
        L.put("Apple", x, G + 6.3)
    # The checkpoint on a step beside the gate: after a fall in the fight, the air jump takes
    # the character back over the gate.
    L.ground(28, 34, G + 3)
    L.put("HeartPick", 29.5, G + 3.6)
    sign(L, 28.6, G + 3.62, "Wait on a ledge while the spider walks under, then {Fire3} at its back")
    L.put("Checkpoint", 31, G + 3 + STAND, name="Checkpoint1")
    for x in (32.5, 33.5):
        L.put("Apple", x, G + 3.3)
    # The arena: the gates close at 34.5 and 59.5 when the spider comes down; apples drop in
    # it while the fight lasts.
    L.put("BossArena_spider", 47, G + 4, name="arena")
    # Two ledges over its path, an air jump up: the venom flies under them, the spider walks
    # under them; throw from the floor behind it.
    L.ground(39, 43, G + 4, bottom=G + 3)
    L.ground(51, 55, G + 4, bottom=G + 3)
    L.coins(39.5, G + 4.6, 3, step=1.5)
    L.coins(51.5, G + 4.6, 3, step=1.5)
    L.coins(44.5, G + 3.4, 6, step=0.8)        # for jumps over the spider
    L.coins(45, G + 6.2, 5, step=1)
    # Past it: the door back to the map, nothing near it, and an alcove in the last cliff.
    L.put("ExitDoor_boosDoor2", 67, G + STAND, **door_props("boosDoor2"),
          **{"boosDoor2.levelTag": "Level3"})
    L.arc(60.5, 64.5, G + 1.2, 1.5, 5)
    L.coins(68.5, G + 0.6, 3)
    L.ground(72, 84, G + 6)
    L.alcove(72, 78, G, G + 2)
    L.put("LifeToken", 77, G + 0.9)
    L.coins(73.5, G + 0.6, 3)
    L.cactus(64, G, 4)
    L.ground(83, 84, 24)
    L.write()


LEVELS = {"level_2-1": level_2_1, "level_2-2": level_2_2, "level_2-3": level_2_3,
          "Boss_level_2": boss_level_2}

if __name__ == "__main__":
    draft(LEVELS)
