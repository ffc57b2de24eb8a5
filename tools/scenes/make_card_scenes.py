#!/usr/bin/env python3
"""Writes the sixteen title card scenes (assets/scenes/Level_Screen_*.json): the planet of the
coming level on a dark sky, and the label its card class types the title into. Running it again
writes the same files.

    python3 tools/scenes/make_card_scenes.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "assets", "scenes")

# scene, card class, planet theme; the first level of each planet is entered from the map.
CARDS = [
    ("Level_Screen_1-1", "startlevelScreen", "forest"),
    ("Level_Screen_1-2", "Screen2", "forest"),
    ("Level_Screen_1-3", "Screen3", "forest"),
    ("Level_Screen_Boss", "ScreenBoss", "forest"),
    ("Level_Screen_2-1", "startlevel2", "desert"),
    ("Level_Screen_2-2", "ScreenLevel2", "desert"),
    ("Level_Screen_2-3", "ScreenLevel3", "desert"),
    ("Level_Screen_Boss2", "boss_screen2", "desert"),
    ("Level_Screen_3-1", "levelscreen3", "ice"),
    ("Level_Screen_3-2", "level3screen2", "ice"),
    ("Level_Screen_3-3", "Level3Screen3", "ice"),
    ("Level_Screen_Boss3", "boss_screen_3", "ice"),
    ("Level_Screen_4-1", "screen4", "lava"),
    ("Level_Screen_4-2", "screen42", "lava"),
    ("Level_Screen_4-3", "screen43", "lava"),
    ("Level_Screen_Boss4", "lastboss", "lava"),
]

SKY = {"forest": [0.06, 0.1, 0.1], "desert": [0.12, 0.08, 0.06], "ice": [0.06, 0.08, 0.14],
       "lava": [0.1, 0.04, 0.06]}

SECONDS_BEFORE_THE_LEVEL = 4.5  # the longest title (13 characters) is typed in 3.6 s


def card(cls, theme):
    return {"objects": [
        {"name": "camera", "position": [0, 0, -10],
         "components": [{"class": "Camera", "size": 5, "background": SKY[theme]}]},
        # A panel: the on-screen game controls stay hidden. Its one button covers the screen:
        # a tap anywhere, Start or Jump (which the panel gives to the button) shows the whole
        # title at once.
        {"name": "screen", "components": [
            {"class": "Panel"},
            {"class": "Button", "target": "title", "method": "ShowWhole", "anchor": "stretch"}]},
        {"name": "stars", "components": [
            {"class": "SpriteRenderer", "sprite": "map/space", "size": [20, 11.25],
             "color": [1, 1, 1, 0.6], "sortingOrder": -30}]},
        {"name": "planet", "components": [
            {"class": "Image", "sprite": "map/planet_" + theme, "anchor": "center",
             "offset": [0, 120], "size": [192, 192]}]},
        {"name": "title", "components": [
            {"class": "Label", "text": "", "fontSize": 72, "alignment": "center",
             "anchor": "center", "offset": [0, -90], "size": [1000, 110],
             "color": [1, 0.92, 0.7, 1]},
            {"class": cls, "respawnDelay": SECONDS_BEFORE_THE_LEVEL}]},
    ]}


def write(scene, data):
    objects = ",\n    ".join(json.dumps(o) for o in data["objects"])
    with open(os.path.join(SCENES, scene + ".json"), "w") as f:
        f.write('{\n  "objects": [\n    ' + objects + "\n  ]\n}\n")


def main():
    for scene, cls, theme in CARDS:
        write(scene, card(cls, theme))


if __name__ == "__main__":
    main()
