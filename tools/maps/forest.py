#!/usr/bin/env python3
"""First drafts of the forest planet's four levels (see sketch.py): run it to write their maps.
Running it again overwrites them, and tools/generate.sh runs it: while a level is in LEVELS its
map is written from here. To go on with a level in Tiled, take it out of LEVELS first.

    python3 tools/maps/forest.py [scene ...]

Heights: the ground's top is at y = 4; things that stand (the start, checkpoints, the door,
the character) are placed 0.76 above what they stand on, as the character's centre is.
"""

from sketch import LEAVES, TRUNK, Level, Ref, draft

STAND = 0.76  # the character's centre above its feet
DOOR_PROPS = {"door.black": "Level/Fade", "door.animator": "Level/Fade",
              "door.customimage": "Level/PromptIcon"}


def sign(L, x, y, message):
    """A sign saying what the level teaches there; {Jump} and the like name the player's
    controls (engine/input/input_labels.h)."""
    L.put("Sign", x, y, **{"Sign.message": message})


def door_props(cls):
    return {k.replace("door.", cls + "."): v for k, v in DOOR_PROPS.items()}


def main_level():
    """1-1: run, jump, air jump, crouch, stomp, throw, in that order; then a ride and a secret."""
    G = 4
    L = Level("main", width=200, height=20)
    L.ground(0, 1, 20)                       # the left wall
    # Run: flat ground, a sign, coins to follow.
    L.ground(1, 22, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 6, G + 0.62, "Run with {Horizontal}, jump with {Jump}")
    L.coins(9, G + 0.6, 6, step=2)
    L.tree(4, G, 4)
    L.bush(13, G)
    # Jump: a step up, a gap, a block to climb.
    L.ground(22, 30, G + 1)
    L.pit(30, 33)
    L.ground(33, 50, G + 1)
    L.arc(29.5, 33.5, G + 2.2, 2.0, 4)
    L.ground(39, 43, G + 3)
    L.coins(40, G + 3.6, 3)
    L.tree(46, G + 1, 3)
    # Air jump: a wall too high for one jump, then a gap too wide for one.
    sign(L, 45.5, G + 1.62, "Too high? Press {Jump} again in the air")
    L.put("Checkpoint", 48, G + 1 + STAND, name="Checkpoint1")
    L.ground(50, 58, G + 5)
    L.coins(51.5, G + 5.6, 4, step=1.5)
    L.ground(58, 64, G + 1)
    L.pit(64, 70)
    L.arc(63.5, 70.5, G + 3.5, 3.0, 6)
    L.ground(70, 82, G + 1)
    # Crouch: a long low tunnel under a hill.
    sign(L, 78, G + 1.62, "Hold {Vertical-} to crouch through the tunnel")
    L.ground(82, 92, G + 1)
    L.ground(82, 92, G + 9, bottom=G + 2)     # the tunnel's roof, one unit above the floor
    L.cave_back(82, 92, G + 1, G + 2)
    L.coins(83.5, G + 1.5, 4, step=2)
    L.tree(86, G + 9, 3)
    # Stomp: a slime alone on flat ground between two bumps.
    L.ground(92, 114, G + 1)
    L.ground(94, 95, G + 2)
    L.ground(112, 114, G + 2)
    sign(L, 97, G + 1.62, "Press {Jump} to land on the slime and stomp it")
    L.put("slimeenemy", 104, G + 1.4)
    L.arc(101, 107, G + 3, 1.0, 4)
    L.put("Checkpoint", 109.5, G + 1 + STAND, name="Checkpoint2")
    L.bush(108, G + 1)
    # Throw: apples, then a goblin that takes two hits, walking between two bumps.
    L.ground(114, 136, G + 1)
    L.ground(134, 136, G + 2)               # the goblin's bump at the pit
    sign(L, 115.5, G + 1.62, "Take the apples, then press {Fire3} to throw one")
    L.put("Apple", 113, G + 2.3)            # on the bump: walkers would stop at it
    L.put("Enemyman", 130, G + 1.6)
    L.coins(131.5, G + 1.6, 2, step=1.5)   # past the goblin: nothing in the way of the apples
    L.put("coin", 135, G + 2.6)            # on the bump, not in it
    L.tree(128, G + 1, 4)
    # Ride: a pit too wide to jump, crossed on a shuttle.
    L.pit(136, 150)
    end = L.mark(147, G + 0.75, name="shuttleEnd")
    L.put("ShuttlePlatform", 137, G + 0.75, **{"end/position": Ref(end)})
    L.coins(139, G + 2.2, 4, step=2)
    # Mixed: a heart, spikes, a beetle, a ledge up, and a hill with a hidden alcove.
    L.ground(150, 200, G)
    L.put("Checkpoint", 157, G + STAND, name="Checkpoint3")
    L.put("HeartPick", 152.5, G + 0.6)
    L.put("Spikes", 161, G + 0.19)
    L.put("Spikes", 162, G + 0.19)
    L.put("Apple", 165.5, G + 1.8)            # up in the air: walkers would stop at it
    L.put("Enemyy", 168, G + 0.6)
    L.ground(174, 186, G + 4)                # the hill
    # An alcove in it, a step up so that walkers turn away, behind a false wall of earth.
    L.alcove(174, 180, G + 1, G + 3)
    L.put("LifeToken", 179, G + 1.9)
    L.coins(176.5, G + 1.6, 3)
    L.coins(175, G + 4.6, 5, step=2)
    L.put("Spikes", 184, G + 4.19)
    # The end: flat, nothing hurts near the door.
    sign(L, 187.2, G + 0.62, "At the door, press {Fire2} to go in")
    L.put("ExitDoor_door", 194, G + STAND, **door_props("door"))
    L.coins(188, G + 0.6, 4)
    L.tree(197, G, 5)
    L.ground(199, 200, 20)                   # the right wall
    L.write()


def level_1_2():
    """1-2: slimes and frogs among wider gaps, ledges over a long pit, a saw, a shuttle, bats
    overhead and an eagle crossing; a hidden room over the end."""
    G = 4
    L = Level("level_1-2", width=220, height=20)
    L.ground(0, 1, 20)
    L.ground(1, 20, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 6, G + 0.62, "Gaps and ledges ahead: run, and {Jump} at the edge")
    L.coins(9, G + 0.6, 5, step=2)
    L.tree(14, G, 4)
    L.put("Apple", 17, G + 1.8)
    # A gap, then slimes and spikes on flat ground.
    L.pit(20, 23)
    L.arc(19.5, 23.5, G + 2.2, 2.0, 4)
    L.ground(23, 46, G)
    L.put("slimeenemy", 31, G + 0.4, name="slimeA")
    L.put("Spikes", 35, G + 0.19)
    L.put("Spikes", 36, G + 0.19)
    L.put("slimeenemy", 40, G + 0.4, name="slimeB")
    L.bush(43, G)
    # Ledges over a long pit.
    L.pit(46, 70)
    L.ground(48, 53, G + 2, bottom=G + 1)
    L.ground(56, 60, G + 3, bottom=G + 2)
    L.ground(63, 67, G + 2, bottom=G + 1)
    L.coins(50.5, G + 2.6, 2)
    L.coins(57.5, G + 3.6, 2)
    L.coins(64.5, G + 2.6, 2)
    L.ground(70, 100, G)
    L.put("Checkpoint", 72, G + STAND, name="Checkpoint1")
    # A frog hopping in place, a saw to jump, a mushroom that comes back after a death.
    L.put("Apple", 75, G + 1.8)
    L.put("frog", 80, G + 0.45)
    L.put("Saw", 87, G + 0.15)
    L.coins(85.5, G + 2.5, 4)
    L.ground(91, 92, G + 1)                 # keeps the mushroom away from the frog
    L.put("SpawnMushroom", 96, G + 0.6)
    L.tree(94, G, 5)
    # A shuttle over a wide pit.
    L.pit(100, 116)
    L.put("ShuttlePlatform", 101, G - 0.25)
    L.coins(103, G + 1.2, 5, step=2)
    L.ground(116, 150, G)
    L.put("Checkpoint", 119, G + STAND, name="Checkpoint2")
    L.put("HeartPick", 121, G + 0.6)
    # Bats sweep overhead, out of reach unless one jumps into them; a goblin below.
    L.put("batsix", 124, G + 2.6)
    L.coins(120.5, G + 0.6, 3)
    L.put("Apple", 132, G + 1.3)
    L.put("Enemyman", 138, G + 0.6)
    L.ground(131, 133, G + 1)
    L.ground(145, 147, G + 1)
    sign(L, 134.5, G + 0.62, "A goblin takes two apples: {Fire3}, and {Fire3} again")
    L.tree(141, G, 4)
    L.bush(153, G + 2)
    L.tree(167, G + 4, 3)
    L.bush(187, G)
    # Steps up to a ridge; an eagle crosses from the right now and then.
    L.ground(150, 160, G + 2)
    L.ground(160, 175, G + 4)
    for x in (330, 390, 450):                # eagles crossing from the right, now and then
        L.put("eagle 1", x, G + 5.4)
    L.coins(152, G + 2.6, 4, step=2)
    L.coins(162, G + 4.6, 6, step=2)
    L.put("SpawnHedgehog", 170, G + 4.5)
    L.pit(175, 180)
    L.ground(180, 220, G)
    L.arc(174.5, 180.5, G + 5, 2.0, 5)
    L.put("Checkpoint", 184, G + STAND, name="Checkpoint3")
    L.put("Saw", 190, G + 0.15)
    L.put("Saw", 196, G + 0.15)
    L.put("Apple", 193, G + 2.4)
    # The hidden room: a false wall in the cliff at the end, a ledge up to it.
    L.ground(200, 219, G + 7)
    L.hole(200, 210, G, G + 3)               # the way out, a cave under the cliff
    L.put("ExitDoor_Door2", 206, G + STAND, **door_props("Door2"))
    L.ground(197, 199, G + 3, bottom=G + 2)
    L.cave_back(200, 210, G, G + 3)
    L.alcove(200, 212, G + 4, G + 6)
    L.put("LifeToken", 210, G + 4.9)
    L.coins(205, G + 4.6, 4)
    L.ground(219, 220, 20)
    L.write()


def level_1_3():
    """1-3, the longest and hardest: a boar's pen, a snail round a block, a circling platform
    over a pit, bats over spikes, a shuttle, ledges under bats, a crate, and a hidden ledge
    above the last stretch of saws and spikes."""
    G = 4
    L = Level("level_1-3", width=250, height=20)
    L.ground(0, 1, 20)
    L.ground(1, 18, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 6, G + 0.62, "A boar charges: {Jump} as it comes, and land on it")
    L.coins(8, G + 0.6, 4, step=2)
    L.put("Apple", 15, G + 1.8)
    L.tree(11, G, 4)
    L.pit(18, 21)
    L.arc(17.5, 21.5, G + 2.2, 2.0, 4)
    # A bunny hopping in place, then a boar charging up and down its pen.
    L.ground(21, 60, G)
    L.put("Enemyseven", 26, G + 0.55, name="bunny")
    L.stones(30, 32, G, G + 2)               # a snail round a stone block
    L.put("Enemysix", 31, G + 1, name="snail")
    L.ground(36, 37, G + 1)
    L.put("enemynine", 46, G + 0.45, name="boar")
    L.ground(55, 56, G + 1)
    L.coins(40, G + 2.6, 6, step=2)
    L.bush(51, G)
    # A circling platform over a pit too wide to jump.
    L.pit(60, 72)
    L.put("CirclePlatform", 66, G + 2.5, name="circle",
          **{"platform/SpriteRenderer.sprite": "hazards/platform_forest",
             "platform/platformCircle.radius": 3.0})
    L.coins(64.5, G + 5.6, 4)
    L.ground(72, 100, G)
    L.put("Checkpoint", 74.5, G + STAND, name="Checkpoint1")
    # Two bats over a patch of spikes.
    L.put("batfour", 80, G + 3.0)
    L.put("batpatrol", 92, G + 5.6)
    L.put("Spikes", 85, G + 0.19)
    L.put("Spikes", 86, G + 0.19)
    L.put("Spikes", 91, G + 0.19)
    L.put("Spikes", 92, G + 0.19)
    L.coins(78, G + 0.6, 3)
    L.coins(88, G + 0.6, 2)
    L.put("Apple", 96, G + 1.8)
    L.tree(98, G, 4)
    # A shuttle with a saw under its path.
    L.pit(100, 116)
    L.put("ShuttlePlatform", 101, G - 0.25)
    L.put("Saw", 108, G - 1.2)
    L.coins(104, G + 1.4, 4, step=2)
    L.ground(116, 134, G)
    L.put("slimeenemy", 121, G + 0.4, name="slimeA")
    L.ground(125, 126, G + 1)               # walkers keep to their side
    L.put("SpawnMushroom", 129, G + 0.6)
    L.put("Checkpoint", 132, G + STAND, name="Checkpoint2")
    # Ledges over a long pit, a bat sweeping above them.
    L.pit(134, 158)
    L.ground(137, 141, G + 1, bottom=G)
    L.ground(144, 148, G + 2, bottom=G + 1)
    L.ground(151, 155, G + 1, bottom=G)
    L.put("batten", 146, G + 7.2)            # out of reach but of an air jump
    L.coins(138.5, G + 1.6, 2)
    L.coins(145.5, G + 2.6, 2)
    L.coins(152.5, G + 1.6, 2)
    L.ground(158, 200, G)
    L.put("HeartPick", 161, G + 0.6)
    L.put("Crate", 165, G + 0.5)
    L.put("frog", 172, G + 0.45, name="frogA")
    L.ground(176, 177, G + 1)
    L.put("Enemyman", 186, G + 0.6, name="goblin")
    L.ground(195, 196, G + 1)
    # not where apples are thrown: it would stop them
    sign(L, 168, G + 0.62, "Frogs hop: {Jump} over them while they are down")
    for x in (380, 450):                     # eagles crossing from the right now and then
        L.put("eagle 1", x, G + 1.6)
    L.tree(190, G, 5)
    # The last stretch: saws and spikes; a hidden ledge above it holds the life token.
    L.pit(200, 203)
    L.ground(203, 240, G)
    L.put("Checkpoint", 206, G + STAND, name="Checkpoint3")
    L.put("Apple", 209, G + 1.8)
    L.put("Saw", 213, G + 0.15)
    L.put("Spikes", 218, G + 0.19)
    L.put("Spikes", 219, G + 0.19)
    L.put("Saw", 224, G + 0.15)
    L.put("SpawnHedgehog", 229, G + 0.5)
    L.coins(211, G + 2.6, 3)                 # over the saw, clear of the step
    L.coins(223, G + 2.6, 3)
    L.ground(214, 216, G + 3, bottom=G + 2)   # a step up ...
    L.ground(219, 227, G + 6, bottom=G + 5)   # ... to a long ledge hidden in a canopy
    L.false_wall(218, 228, G + 5, G + 8, leaves=True)
    for y in range(G, G + 5):                 # the canopy's trunk, and leaves round it
        L.back_tile(223, y, TRUNK)
    for x in range(217, 230):
        L.back_tile(x, G + 8, LEAVES)
    for y in range(G + 5, G + 8):
        L.back_tile(217, y, LEAVES)
        L.back_tile(228, y, LEAVES)
    L.put("SecretArea", 223, G + 7, size=(8, 2), **{"SecterArea.wallElements[0]": "secret"})
    L.put("LifeToken", 226, G + 6.9)
    L.coins(220.5, G + 6.6, 4)
    L.put("ExitDoor_door3", 236, G + STAND, **door_props("door3"))
    L.tree(243, G, 5)
    L.ground(240, 250, G + 6)
    L.ground(249, 250, 20)
    L.write()


def boss_level_1():
    """1-Boss: a short approach (a slime, a circling platform over a pit, apples), then the
    arena of the slime king, twenty units between the gates that close behind the character;
    past it the door back to the map, and an alcove in the last cliff."""
    G = 4
    L = Level("boss_level_1", width=72, height=20)
    L.ground(0, 1, 20)
    L.ground(1, 13, G)
    L.put("Start", 3, G + STAND, name="Start")
    L.put("player", 3, G + STAND)
    sign(L, 5, G + 0.62, "The king splits in two: {Fire3} apples, air jump over it")
    for x in (6.5, 7.5, 8.5):                  # in the air: walkers would stop at them
        L.put("Apple", x, G + 1.8)
    L.put("slimeenemy", 11.5, G + 0.4, name="slimeA")
    L.put("Checkpoint", 11, G + STAND, name="Checkpoint1")
    # A circling platform over a pit.
    L.pit(13, 22)                              # its circle meets the edge at ground level
    L.put("CirclePlatform", 16.5, G - 0.25, name="circle",
          **{"platform/SpriteRenderer.sprite": "hazards/platform_forest",
             "platform/platformCircle.radius": 2.5})
    L.coins(14.5, G + 3.4, 5, step=1.5)
    L.ground(22, 72, G)                        # a short hop from the platform's far end
    L.put("Checkpoint", 26, G + STAND, name="Checkpoint2")
    L.put("HeartPick", 27.5, G + 0.6)
    L.coins(24.5, G + 0.6, 3)
    L.coins(52, G + 0.6, 3, step=3)
    L.coins(10, G + 0.6, 4, step=0.8)
    for x in (25, 28.5):
        L.put("Apple", x, G + 1.8)
    for x in (2, 4.2, 9.4, 10.4, 26.8, 27.8):     # the king takes many apples
        L.put("Apple", x, G + 2.6 if x > 20 else G + 1.8)
    # The arena: the gates close at 29.5 and 50.5 when the king comes down. Its checkpoint stands
    # inside them, so a death in the fight comes back to the fight, not to a closed gate.
    L.put("BossArena_slime", 40, G + 4, name="arena")
    L.put("Checkpoint", 31, G + STAND, name="Checkpoint3")
    L.coins(33, G + 2.8, 6, step=2.5)
    L.coins(32, G + 5.2, 8, step=2.3)           # for air jumps over the king
    L.coins(2, G + 2.6, 5, step=2)
    L.put("Spikes", 53, G + 0.19)
    L.put("ExitDoor_BossDoor", 58, G + STAND, **door_props("BossDoor"),
          **{"BossDoor.levelTag": "Level2"})
    L.coins(54.5, G + 2, 3)
    # The last cliff, and an alcove in it behind a false wall.
    L.ground(62, 72, G + 6)
    L.alcove(62, 68, G, G + 2)
    L.put("LifeToken", 67, G + 0.9)
    L.coins(63.5, G + 0.6, 3)
    L.tree(8, G, 5)
    L.bush(55, G)
    L.ground(71, 72, 20)
    L.write()


LEVELS = {"main": main_level, "level_1-2": level_1_2, "level_1-3": level_1_3,
          "boss_level_1": boss_level_1}

if __name__ == "__main__":
    draft(LEVELS)
