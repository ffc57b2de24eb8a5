"""The game's own tune, heard on the title, on the planet map and at the end: a hop up a fifth
and a step back down, eight bars in C major (transposed where it is used)."""

CHORDS = "C Am F G C E/G# F:2 G:2 C:4"
TUNE = """
    G4:1/2 C5 G5:3/2 F5:1/2 E5 D5 | E5:1/2 A5 C6:3/2 B5:1/2 A5:1 |
    A5:1/2 G5 F5 E5 F5:1 A5 | G5:3 -:1/2 G4 |
    G4:1/2 C5 G5:3/2 F5:1/2 E5 D5 | E5:1/2 G#5 B5:3/2 A5:1/2 G#5:1 |
    A5:1 F5:1/2 A5 G5:1 D6 | C6:3 -:1 |
"""
