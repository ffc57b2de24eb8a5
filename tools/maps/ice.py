#!/usr/bin/env python3
"""First drafts of the ice planet's levels (see sketch.py): run it to write their maps, then go
on in Tiled. Running it again overwrites the maps, and tools/generate.sh runs it: while a level
is in LEVELS its map is written from here.

    python3 tools/maps/ice.py [scene ...]

The ice planet is about timing: icicles that drop when the character passes under them, turrets
that aim each star at it, axes that swing across the way, with ice walkers and rats on the
ground (the rats each from a spawner of their own, so a death brings each back once) and bats
overhead. Each comes first alone on flat ground beside a sign, then among jumps and climbs.
Heights as in forest.py: the lowest ground's top is at y = 4, and what stands is placed STAND
above what it stands on.
"""

import math

from forest import STAND, door_props, sign
from sketch import BUSH_L, BUSH_R, VINE, WALL, WALL_TOP, Level, Ref, draft

ICE_Y = 0.52     # an ice walker's centre above its floor
RAT_Y = 0.34     # a rat's
ICICLE_TOP = 0.56  # an icicle's top above its centre
AXE_PIVOT = 1.45   # the axe's hinge above its centre
AXE_HANG = 0.5     # the hinge below its beam, on a chain: the blade then sweeps the height of
                   # the character (3.5 above the floor under a beam 4 up) and clears its head
                   # towards either end of the swing


class Ice(Level):
    def __init__(self, scene, width, height):
        super().__init__(scene, width, height, tileset="ice")

    def _secret_tile(self, c, r):
        # A false wall cut from ice bricks reads as the bricks around it.
        if self.stone[r][c]:
            up = r > 0 and (self.solid[r - 1][c] or self.secret[r - 1][c])
            return WALL if up else WALL_TOP
        return super()._secret_tile(c, r)

    def icicle(self, x, ceiling, spawned=False):
        """An icicle hanging from the underside of the ground at `ceiling`: it drops when the
        character passes under it. The one the spawner makes comes back after a death; a placed
        one that fell stays gone."""
        return self.put("SpawnIcicle" if spawned else "iceice", x, ceiling - ICICLE_TOP)

    def axe(self, x, ceiling, turn=0):
        """An axe swinging on a chain from the underside of the ground at `ceiling`, x at the
        middle of a cell; `turn` (degrees) starts it off to one side, so two axes side by side
        keep out of step."""
        self.front_tile(int(x), ceiling - 1, VINE)
        pivot = ceiling - AXE_HANG
        # The copy turns about its centre, the hinge AXE_PIVOT above it: put the centre where
        # the turned hinge comes to the chain (Tiled turns clockwise).
        a = math.radians(turn)
        i = self.put("SwingingAxe", x - AXE_PIVOT * math.sin(a), pivot - AXE_PIVOT * math.cos(a))
        if turn:
            self.things[-1]["rotation"] = turn
        return i

    def turret(self, x, y, x0, x1, y0, y1):
        """A turret standing on y at x, shooting stars at the character while its centre is in
        the zone x0..x1, y0..y1 (and quiet, so not heard from afar, while it is not)."""
        at = self.mark(x, y + 0.5)
        return self.put("TurretZone", (x0 + x1) / 2, (y0 + y1) / 2, size=(x1 - x0, y1 - y0),
                        **{"turret/position": Ref(at)})

    def lintel(self, x0, x1, bottom, top=None):
        """A beam of ice bricks, an axe's hanger or a low roof."""
        self.stones(x0, x1, bottom, top if top is not None else bottom + 1)

    def crystal(self, x, y, height=3):
        """A column of ice crystal standing on y, behind the play."""
        self.column(x, y, height)

    def drift(self, x, y):
        """A heap of snow behind the play."""
        self.back_tile(x, y, BUSH_L)
        self.back_tile(x + 1, y, BUSH_R)


def level_3_1():
    """3-1: the first icicles over flat snow, an ice walker and a rat alone, a climb to a
    plateau over a cave (a rat and a bat above, icicles and a walker below), a jump to a ledge
    under icicles, and a cavern of ledges over a pit under a ceiling of icicles, with a way over
    its roof for the bold that passes the life token in a hidden hollow; then the door."""
    G = 4
    L = Ice("level_3-1", width=232, height=30)
    L.walls()
    # The snowfield: a sign, coins, and an ice shelf with two icicles under it.
    L.ground(1, 24, G)
    L.start(3, G + STAND)
    sign(L, 6, G + 0.62, "Icicles drop as you pass under them: keep running")
    L.coins(8, G + 0.6, 4)
    L.ground(12, 21, G + 5, bottom=G + 4)      # the shelf
    L.icicle(14.5, G + 4)
    L.icicle(18, G + 4)
    L.coins(13.5, G + 0.6, 4, step=2)
    L.coins(14, G + 5.6, 4, step=1.5)          # on the shelf, from the snow step
    L.crystal(4, G, 3)
    L.drift(9, G)
    # An ice walker alone between two bumps, apples before it.
    L.ground(22, 24, G + 2)
    L.ground(24, 66, G)
    sign(L, 26.5, G + 0.62, "Land on an ice walker, or hit it with two apples: {Fire3}")
    for x in (28, 29):
        L.put("Apple", x, G + 1.8)             # in the air: walkers would stop at them
    L.put("EnemyIce", 38, G + ICE_Y)
    L.arc(34, 42, G + 2.4, 1.2, 5)
    L.ground(44, 45, G + 1)
    # A rat alone, quicker.
    sign(L, 47.5, G + 0.62, "Rats are quick, but one stomp is enough")
    L.put("SpawnRat", 55, G + RAT_Y)
    L.coins(50, G + 0.6, 3, step=1.5)
    L.ground(61, 62, G + 1)
    L.drift(58, G)
    # The climb: ledges up to a plateau, a cave under it.
    L.put("Checkpoint", 64, G + STAND, name="Checkpoint1")
    L.ground(66, 108, G)
    L.ledges([(67, 71, G + 2), (72, 76, G + 4), (77, 81, G + 6)])
    L.ground(81, 100, G + 8, bottom=G + 5)     # the plateau, and a step down at its end
    L.ground(100, 104, G + 6, bottom=G + 5)
    L.cave_back(81, 104, G, G + 5)
    # Above: a rat and a bat.
    L.put("SpawnRat2", 95, G + 8 + RAT_Y)
    L.put("batpatrol", 90, G + 11.2)
    L.coins(84, G + 8.6, 4, step=1.5)
    L.coins(97, G + 8.6, 4, step=1.5)
    # Below: icicles from the plateau's underside and a walker.
    L.icicle(85, G + 5)
    L.icicle(90, G + 5)
    L.icicle(100, G + 5)
    L.put("EnemyIc", 95, G + ICE_Y)
    L.coins(86, G + 0.6, 5, step=1.5)
    L.put("Apple", 82, G + 1.8)
    # The cave climbs out where the plateau ends and both ways meet.
    L.ground(104, 108, G + 2)
    L.ground(108, 116, G + 4)
    # A gap, and the landing under a shelf of icicles, a rat beyond.
    L.pit(116, 119, G + 4)
    L.arc(115.5, 119.5, G + 6, 1.5, 4)
    L.ground(119, 132, G + 4)
    L.ground(119, 128, G + 9, bottom=G + 8)
    L.icicle(120.5, G + 8)
    L.icicle(124, G + 8, spawned=True)
    L.put("SpawnRat3", 128, G + 4 + RAT_Y)
    L.crystal(110, G + 4, 3)
    # Down to the cavern's mouth.
    L.ground(132, 137, G + 2)
    L.ground(137, 154, G)
    L.put("Checkpoint", 138, G + STAND, name="Checkpoint2")
    L.put("HeartPick", 139.5, G + 0.6)
    # For the bold: ledges up to the cavern's roof, each an air jump.
    L.ledges([(140, 143, G + 3), (144, 147, G + 5), (148, 151, G + 7)])
    # The cavern: ledges over a pit, icicles from its ceiling, a bat between them.
    L.ground(152, 198, G + 10, bottom=G + 7)   # the ceiling, and the roof over it
    L.pit(154, 196, G)
    L.cave_back(152, 196, G - 1, G + 7)   # open below: the drop shows
    L.ledges([(157, 161, G + 1), (164, 167, G + 2), (170, 174, G + 2), (177, 181, G + 1),
              (184, 188, G + 2), (191, 194, G + 2)])
    for x in (159, 165.5, 179, 186, 192.5):
        L.icicle(x, G + 7)
    L.put("batseven", 175, G + 4.6)
    # The roof: a walker, a bat, and a mound with a hidden hollow through it.
    L.put("EnemyI", 160, G + 10 + ICE_Y)
    L.put("bateleven", 167, G + 12.4)
    L.coins(154, G + 10.6, 4, step=1.5)
    L.coins(173, G + 10.6, 4, step=2)
    L.ground(186, 193, G + 13, bottom=G + 10)
    L.hidden_room(186, 193, G + 10, G + 12, 191)
    # Down from the roof, and out of the cavern: the last field and the door.
    L.ground(196, 232, G + 4)
    L.ground(199, 202, G + 7, bottom=G + 6)
    L.put("Checkpoint", 204, G + 4 + STAND, name="Checkpoint3")
    L.ground(208, 218, G + 5)                  # a rat on a snow bank
    L.put("SpawnRat4", 213, G + 5 + RAT_Y)
    L.coins(210.5, G + 7, 3, step=2)
    L.coins(220, G + 4.6, 4)
    L.put("ExitDoor_door7", 226, G + 4 + STAND, **door_props("door7"))
    L.crystal(229, G + 4, 4)
    L.write()


def level_3_2():
    """3-2: the first turret alone on the snow and the first axe under a lintel; a hill with a
    tunnel and an axe in it, a rat on top; an ice fortress whose hall holds two axes out of step,
    a rat and a walker, and whose battlements hold a turret, an axe and a trap door to the hidden
    room of the life token; then a climb under a turret's stars to a ridge of icicles and a last
    axe, and down to the door."""
    G = 4
    L = Ice("level_3-2", width=228, height=30)
    L.walls()
    # A turret alone: its stars come at the character, slow enough to jump.
    L.ground(1, 48, G)
    L.start(3, G + STAND)
    sign(L, 6, G + 0.62, "A turret aims its stars at you: {Jump} over them")
    L.coins(8, G + 0.6, 4)
    L.stones(24, 25, G, G + 1)
    L.turret(24.5, G + 1, 12, 30, G - 1, G + 7)
    L.coins(14, G + 0.6, 4, step=2)
    L.arc(22, 27, G + 2.2, 1.0, 4)
    L.crystal(10, G, 3)
    # An axe alone, swinging under a lintel too low to jump.
    sign(L, 31, G + 0.62, "Wait for the axe to swing away, then run")
    L.lintel(37, 44, G + 4, G + 5)
    L.axe(40.5, G + 4)
    L.coins(34, G + 0.6, 2)
    L.coins(44.5, G + 2.6, 2)
    # A hill with a tunnel through it: an axe in the tunnel, a rat over it; ledges up for the
    # bold and down again.
    L.ground(48, 74, G)
    L.ground(44, 47, G + 2)
    L.ground(48, 50, G + 5, bottom=G + 4)
    L.ground(50, 66, G + 7, bottom=G + 4)
    L.cave_back(50, 66, G, G + 4)
    L.ground(66, 69, G + 4, bottom=G + 3)
    L.axe(58.5, G + 4)
    L.put("SpawnRat", 60, G + 7 + RAT_Y)
    L.coins(52, G + 7.6, 6, step=2)
    L.coins(52.5, G + 0.6, 2)
    L.coins(62.5, G + 0.6, 2)
    L.drift(70, G)
    # The fortress: stairs up to its battlements, or the hall through it.
    L.put("Checkpoint", 74, G + STAND, name="Checkpoint1")
    L.ground(74, 150, G)
    for x in (76.5, 77.3):
        L.put("Apple", x, G + 1.6)
    L.ground(80, 83, G + 3, bottom=G + 2)
    L.ground(84, 87, G + 5, bottom=G + 4)
    L.ground(87, 90, G + 7, bottom=G + 6)
    L.coins(81, G + 3.6, 2)
    L.coins(85, G + 5.6, 2)
    L.stones(90, 140, G + 4, G + 9)
    L.cave_back(90, 140, G, G + 4)
    # The hall: two axes out of step, a rat between two steps, a walker at the far end.
    L.axe(99.5, G + 4)
    L.axe(107.5, G + 4, turn=-60)
    L.ground(114, 128, G + 1)                  # a bank the rat runs on
    L.put("SpawnRat2", 121, G + 1 + RAT_Y)
    L.coins(93, G + 0.6, 3)
    L.coins(117, G + 1.6, 4, step=2)
    L.coins(131, G + 0.6, 4, step=2)
    # The top: a walker, a turret at the end, an axe under a lintel, and a trap door of false
    # stone over the hidden room.
    L.turret(138.5, G + 9, 110, 141, G + 7, G + 14)
    L.lintel(113, 120, G + 13, G + 14)
    L.axe(116.5, G + 13)
    L.hole(120, 131, G + 5, G + 8)
    L.cave_back(120, 131, G + 5, G + 8)
    L.false_wall(122, 124, G + 8, G + 9)
    L.false_wall(120, 131, G + 5, G + 8)
    L.fill(122, 124, G + 8, G + 9, False)
    L.put("SecretArea", 125.5, G + 6.5, size=(11, 5), **{"SecterArea.wallElements[0]": "secret"})
    L.put("LifeToken", 129.5, G + 5.9)
    L.coins(126, G + 5.6, 3)
    L.coins(91, G + 9.6, 3)
    L.put("EnemyIccee", 108, G + 9 + ICE_Y)
    L.coins(101, G + 9.6, 3, step=2)
    L.coins(132, G + 9.6, 2)
    L.put("batfive", 145, G + 8)
    # Down from the battlements, out of the hall.
    L.ground(140, 144, G + 6, bottom=G + 5)
    L.ground(144, 147, G + 3, bottom=G + 2)
    L.put("Checkpoint", 150, G + STAND, name="Checkpoint2")
    L.put("HeartPick", 152, G + 0.6)
    # The climb under a turret's stars, to a ridge under icicles and a last axe.
    L.ground(150, 174, G)
    L.ledges([(158, 161, G + 2), (163, 166, G + 4), (168, 171, G + 6)])
    L.ground(173, 202, G + 8)
    L.stones(182, 183, G + 11, G + 12)          # the turret watches from a block over the ridge
    L.turret(182.5, G + 12, 160, 185, G, G + 14)
    L.ground(184, 193, G + 14, bottom=G + 13)
    L.icicle(186, G + 13)
    L.icicle(189, G + 13, spawned=True)
    L.icicle(192, G + 13)
    L.lintel(194, 201, G + 12, G + 13)
    L.axe(197.5, G + 12)
    L.coins(185, G + 8.6, 8)
    L.crystal(176, G + 8, 3)
    # Down to the door.
    L.ground(202, 206, G + 5)
    L.ground(206, 228, G + 2)
    L.coins(208, G + 2.6, 4, step=1.5)
    L.put("ExitDoor_Doorlevel32", 222, G + 2 + STAND, **door_props("Doorlevel32"))
    L.crystal(225, G + 2, 4)
    L.write()


def level_3_3():
    """3-3, the longest and hardest, and a climb: a hill under a shelf of icicles with a rat on
    top, ledges over a pit under a turret's block, a gallery of four axes out of step (or its
    roof for the bold), a glacier climbed step by step with a hidden room of the life token in
    its foot and a bat under the icicles at its top, a high ridge where birds cross, a rat runs
    and a turret watches, over a cave of icicles with a walker on a bank, and down to the
    door."""
    G = 4
    L = Ice("level_3-3", width=276, height=36)
    L.walls()
    L.ground(1, 14, G)
    L.start(3, G + STAND)
    sign(L, 6, G + 0.62, "Icicles over a rat: keep moving, and stomp it on the way")
    L.coins(8, G + 0.6, 4)
    for x in (11, 12):
        L.put("Apple", x, G + 1.8)
    L.crystal(4, G, 3)
    # A hill of steps under a shelf of icicles; a rat runs on its top.
    L.ground(14, 20, G + 1)
    L.ground(20, 26, G + 2)
    L.ground(26, 36, G + 3)
    L.ground(36, 40, G + 2)
    L.ground(40, 46, G + 1)
    L.ground(18, 42, G + 9, bottom=G + 8)
    for x in (21, 25, 33, 37):
        L.icicle(x, G + 8)
    L.icicle(29, G + 8, spawned=True)
    L.put("SpawnRat", 31, G + 3 + RAT_Y)
    L.coins(15, G + 1.6, 3, step=2)
    L.coins(27, G + 3.6, 4, step=2.5)
    L.coins(41, G + 1.6, 3, step=2)
    # Ledges over a pit, under the stars of a turret on a pillar beyond it.
    L.pit(46, 73, G + 2)
    L.ledges([(49, 52, G + 2), (55, 58, G + 3), (61, 64, G + 3), (67, 70, G + 2)])
    L.ground(73, 88, G + 2)
    L.stones(78, 79, G + 6, G + 7)             # the turret watches from a block over the way
    L.turret(78.5, G + 7, 44, 80, G, G + 12)
    # The gallery: four axes out of step under a roof of ice bricks; the roof for the bold.
    L.put("Checkpoint", 81, G + 2 + STAND, name="Checkpoint1")
    for x in (82.5, 83.5):
        L.put("Apple", x, G + 3.8)
    L.ground(88, 128, G + 2)
    L.ground(84, 87, G + 5, bottom=G + 4)
    L.stones(88, 124, G + 6, G + 8)
    L.cave_back(88, 124, G + 2, G + 6)
    for i, x in enumerate((92.5, 100.5, 108.5, 116.5)):
        L.axe(x, G + 6, turn=-60 if i % 2 else 0)
    L.coins(96, G + 2.6, 2)
    L.coins(104, G + 2.6, 2)
    L.coins(112, G + 2.6, 2)
    L.coins(90, G + 8.6, 8, step=4)
    L.put("batsix", 122, G + 10)
    # The glacier: ledges up to its face, steps up it under icicles and bats; a hidden room
    # in its foot.
    L.ground(124, 140, G + 2)
    L.ledges([(128, 131, G + 4), (132, 135, G + 6), (136, 139, G + 8)])
    L.ground(140, 146, G + 10)
    L.ground(146, 150, G + 12)
    L.ground(150, 154, G + 14)
    L.ground(154, 177, G + 16)
    L.hidden_room(140, 146, G + 2, G + 4, 145)
    L.ground(146, 157, G + 19, bottom=G + 18)
    L.icicle(148, G + 18)
    L.icicle(152, G + 18)
    L.put("batten", 150, G + 17.2)            # over the top steps, under the icicles
    L.coins(142, G + 10.6, 3)
    L.crystal(143, G + 10, 3)
    # The ridge: birds cross it now and then; a turret watches from a block, a rat runs on it.
    L.put("Checkpoint", 158, G + 16 + STAND, name="Checkpoint2")
    L.put("HeartPick", 160, G + 16.6)
    sign(L, 162, G + 16.62, "Birds cross up here: {Jump} onto them, or let them pass")
    for x in (320, 390, 460):
        L.put("eagle 1", x, G + 17.6)
    L.ground(180, 232, G + 16, bottom=G + 13)
    L.hole(180, 183, G + 13, G + 14)            # room to walk in off the ledge
    L.ground(177, 180, G + 12, bottom=G + 11)   # down into the cave, below the gap
    L.put("SpawnRat3", 205, G + 16 + RAT_Y)
    L.stones(214, 215, G + 19, G + 20)
    L.turret(214.5, G + 20, 196, 232, G + 14, G + 22)
    L.coins(183, G + 16.6, 4, step=2)
    L.coins(220, G + 16.6, 4, step=2)
    # The cave under the ridge: icicles, a walker, a rat.
    L.ground(177, 240, G + 8)
    L.cave_back(180, 232, G + 8, G + 13)
    for x in (186, 198, 222):
        L.icicle(x, G + 13)
    for x in (190.5, 191.5):
        L.put("Apple", x, G + 9.8)
    L.ground(200, 226, G + 9)                  # a bank the walker keeps to
    L.put("EnemyIcee", 212, G + 9 + ICE_Y)
    L.coins(194, G + 8.6, 3, step=2)
    L.coins(215, G + 9.6, 4, step=2)
    # Where the ways meet, and down to the door.
    L.ground(232, 236, G + 12, bottom=G + 11)
    L.put("Checkpoint", 240, G + 8 + STAND, name="Checkpoint3")
    L.ground(240, 244, G + 8)
    L.ground(244, 276, G + 4)
    L.coins(248, G + 4.6, 5, step=2)
    L.put("ExitDoor_BossDoor3", 268, G + 4 + STAND, **door_props("BossDoor3"))
    L.crystal(271, G + 4, 4)
    L.crystal(258, G + 4, 3)
    L.write()


# The skull patrols between fixed x of the world, -13.78 and 2.09; the boss level's scene stands
# its map's corner at x = BOSS_ORIGIN, so the arena's middle (-5.85) is at x 42.15 of the map.
BOSS_ORIGIN = -48
SKULL_MIDDLE = -5.85 - BOSS_ORIGIN


def boss_level_3():
    """3-Boss: down from a high shelf by steps (a tunnel under them to a hidden room with the life
    token), apples and a heart, then the skull's arena, twenty-six units between the gates that
    rise behind the character, with room at each end that the skull never flies over and where
    its apples drop; past it the door back to the map."""
    G = 4
    L = Ice("Boss_level_3", width=72, height=28)
    L.walls()
    L.ground(1, 11, G + 9)                     # the shelf the level starts on
    L.start(3, G + 9 + STAND)
    sign(L, 5.5, G + 9.62, "The skull flies out of reach: {Jump}, and {Fire3} in the air")
    L.crystal(9, G + 9, 3)
    L.ground(11, 15, G + 6)
    L.ground(15, 19, G + 3)
    L.ground(19, 72, G)
    for x in (12.5, 13.5):                     # on the steps (no walker comes here)
        L.put("Apple", x, G + 6.5)
    for x in (16.5, 17.5):
        L.put("Apple", x, G + 3.5)
    L.coins(2, G + 9.6, 3, step=1.5)
    # Under the shelf and the steps: a low tunnel from the floor to a hidden room.
    L.hole(2, 19, G, G + 2)
    L.cave_back(2, 19, G, G + 2)
    L.alcove(2, 10, G, G + 4)
    L.put("LifeToken", 3.5, G + 0.9)
    L.coins(5, G + 0.6, 4, step=1.2)
    L.coins(11.5, G + 0.6, 4, step=1.5)
    # Before the arena: a heart, more apples.
    L.put("HeartPick", 24, G + 0.6)
    for x in (26.5, 27.5):
        L.put("Apple", x, G + 0.5)
    # The arena: the gates rise at 28.65 and 55.65 when the skull comes, wider than its sweep;
    # its checkpoint is inside them, so a character lost in the fight comes back to it and is
    # not shut out. Apples drop at either end, where the skull does not fly.
    L.put("BossArena_skull", SKULL_MIDDLE, G + 4, name="arena")
    L.put("Checkpoint", 30, G + STAND, name="Checkpoint1")
    L.coins(33, G + 2.6, 9, step=2.5)
    # Past it: the door, and crystals.
    L.coins(58, G + 0.6, 3, step=1.5)
    L.put("ExitDoor_door8", 64, G + STAND, **door_props("door8"), **{"door8.levelTag": "Level4"})
    L.crystal(61, G, 3)
    L.crystal(68, G, 4)
    L.write()


LEVELS = {"level_3-1": level_3_1, "level_3-2": level_3_2, "level_3-3": level_3_3,
          "Boss_level_3": boss_level_3}

if __name__ == "__main__":
    draft(LEVELS)
