"""The lava planet's levels: low and driving, C minor at 160 beats a minute. A distorted bass
and a palm-muted guitar chug sixteenths, a power kit drives double-time, trombones and tuba
growl the riff, the brass section and horns blare the tune, and the timpani pound the
breakdown. Its colour is the flat second, D flat, leaning on home."""

from kit import Key, Song, bassline, chords, comp, harmony

KEY = Key("C", "minor")
VERSE = "Cm Cm Ab Bb Cm Cm Db Bb"
CLIMB = "Ab Bb Cm Cm Ab Bb G G"
BREAK = "Cm Db Cm Db Ab Bb G G"

RIFF = """
    C3:1/2 C3 Eb3:1 C3:1/2 G3:1 F3:1/2 | Eb3:1/2 D3 C3:1 G2:1 Bb2:1 |
    Ab2:1/2 Ab2 C3:1 Eb3:1 Ab3:1 | Bb2:1/2 Bb2 D3:1 F3:1 Bb3:1 |
    C3:1/2 C3 Eb3:1 C3:1/2 G3:1 F3:1/2 | Eb3:1/2 D3 C3:1 G2:1 Bb2:1 |
    Db3:1/2 Db3 F3:1 Ab3:1 Db4:1 | Bb2:1/2 D3 F3:1 Bb3:2 |
"""
TUNE = """
    G4:1 C5:1/2 D5 Eb5:1 D5:1/2 C5 | D5:1/2 Eb5 F5:1 G5:2 |
    Ab5:1 G5:1/2 F5 Eb5:1 C5 | D5:1/2 Eb5 F5:1 D5:2 |
    G4:1 C5:1/2 D5 Eb5:1 G5 | Ab5:1/2 G5 F5 Eb5 F5:1 Db5 |
    Db5:1 Eb5:1/2 F5 Ab5:1 G5:1/2 F5 | F5:1 D5 Bb4:2 |
"""
CLIMB_TUNE = """
    C5:1 Eb5 Ab5:2 | D5:1 F5 Bb5:2 | G5:1/2 Ab5 G5 F5 Eb5:1 G5 | C6:4 |
    Eb5:1 Ab5 C6:2 | F5:1 Bb5 D6:2 | B5:1 D6 G6:1 F6:1/2 D6 | B5:2 G5:2 |
"""
DRIVE = {
    "C2": "x.x...x.x.x...x.",
    "D2": "....X.......X...",
    "F#2": "xoxoxoxoxoxoxoxo",
}
HALF = {"C2": "x.......x..x....", "D2": "........X.......", "A#2": "o.o.o.o.o.o.o.o."}
FILL = {"D2": "........x.x.xxxx", "C3": "........x.......", "A2": "..........x.....",
        "F2": "............x.x."}


def build():
    song = Song("music_lava", bpm=160, bars=52, reverb=(0.5, 0.5, 0.7, 0.4),
                chorus=(2, 0.8, 0.3, 4.0))
    b = song.bar
    brass = song.part("brass", 61, volume=124, pan=70, reverb=45)
    horns = song.part("horns", 60, volume=92, pan=50, reverb=45)
    trombones = song.part("trombones", 57, volume=110, pan=40, reverb=40)
    tuba = song.part("tuba", 58, volume=96, pan=64, reverb=35)
    dist_bass = song.part("distorted bass", 30, volume=84, pan=64, reverb=20)
    synth_bass = song.part("synth bass", 39, volume=80, pan=64, reverb=15)
    chug = song.part("guitar", 29, volume=96, pan=24, reverb=25)
    timpani = song.part("timpani", 47, volume=100, pan=64, reverb=50)
    drums = song.part("drums", 0, volume=100, reverb=30, kit=16)

    # Intro (1-4): bass and drums. A (5-12): the riff low in the trombones and tuba. A' (13-20):
    # the brass's tune over the riff. B (21-28): the climb to G. C (29-36): the breakdown at
    # half time. A'' (37-44): the tune with horns a third under. Out (45-52): the riff alone.
    trombones.play(b(5), RIFF, velocity=96)
    tuba.play(b(5), RIFF, transpose=-12, velocity=90)
    brass.play(b(13), TUNE, velocity=100)
    trombones.play(b(13), RIFF, velocity=84)
    brass.play(b(21), CLIMB_TUNE, velocity=104)
    horns.play(b(21), CLIMB_TUNE, transpose=-12, velocity=90)
    horns.play(b(29), "C4:4 | Db4:4 | C4:4 | Db4:4 | Eb4:4 | F4:4 | D4:4 | B3:4 |",
               velocity=84, legato=1.0)
    tuba.play(b(29), "C2:4 | Db2:4 | C2:4 | Db2:4 | Ab1:4 | Bb1:4 | G1:4 | G1:4 |", velocity=90)
    brass.play(b(37), TUNE, velocity=108)
    harmony(horns, brass, KEY, -2, b(37), b(45), velocity=92, progression=VERSE)
    trombones.play(b(37), RIFF, velocity=92)
    trombones.play(b(45), RIFF, velocity=92)
    tuba.play(b(45), RIFF, transpose=-12, velocity=86)

    plan = [(1, "Cm Cm Cm Bb"), (5, VERSE), (13, VERSE), (21, CLIMB), (29, BREAK), (37, VERSE),
            (45, VERSE)]
    sixteenths = [(i * 0.25, 0.2, "R") for i in range(16)]
    sixteenths[6] = (1.5, 0.2, "8")
    sixteenths[14] = (3.5, 0.2, "8")
    eighths = [(i * 0.5, 0.4, "R") for i in range(8)]
    for start, progression in plan:
        prog = chords(progression)
        if start == 29:
            bassline(synth_bass, b(start), prog, [(0, 3.8, "R")], low=24, velocity=100)
            bassline(dist_bass, b(start), prog, [(0, 1.8, "R"), (2, 1.8, "5^")], low=36,
                     velocity=86)
            continue
        bassline(synth_bass, b(start), prog, sixteenths, low=24, velocity=96)
        bassline(dist_bass, b(start), prog, eighths, low=36, velocity=88)
        if start != 1:
            # Power chords: root and fifth (and the octave), whatever the chord's third.
            power = " ".join(c.split(":")[0].rstrip("m") + "5" for c in progression.split())
            comp(chug, b(start), chords(power), [(i * 0.5, 0.3) for i in range(8)], center=50,
                 velocity=70)

    drums.hits(b(1), 3, DRIVE)
    drums.hits(b(4), 1, FILL)
    for start in (5, 13, 21, 37):
        drums.hits(b(start), 7, DRIVE)
        drums.hits(b(start + 7), 1, FILL)
        drums.note(b(start), 2, 49, 110)
    drums.hits(b(29), 8, HALF)
    drums.hits(b(45), 7, DRIVE)
    drums.hits(b(52), 1, FILL)
    # The breakdown's timpani on each chord's root and fifth, then a roll into the last verse.
    bassline(timpani, b(29), chords(BREAK), [(0, 1, "R"), (2, 1, "5^")], low=36, velocity=106)
    for i in range(16):
        timpani.note(b(36) + i * 0.25, 0.25, 43, 60 + 3 * i)
    return song
