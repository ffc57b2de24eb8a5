"""The game's pieces by clip name: each module's build() returns its Song."""

from pieces import boss, desert, forest, gamedone, ice, lava, map, title

PIECES = {
    "music_title": title.build,
    "music_map": map.build,
    "music_forest": forest.build,
    "music_desert": desert.build,
    "music_ice": ice.build,
    "music_lava": lava.build,
    "music_boss_forest": boss.forest,
    "music_boss_desert": boss.desert,
    "music_boss_ice": boss.ice,
    "music_boss_lava": boss.lava,
    "music_gamedone": gamedone.build,
}
