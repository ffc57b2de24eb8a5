"""The ice planet's levels: slow and glassy, B minor in three-four at 72 beats a minute. Warm
and choir pads hold the chords in a wide, long room; a music box and a celesta ring the tune,
a vibraphone the middle, tubular bells toll the start of each phrase, and in the ice caves
the harmony turns to C, a step above home."""

from kit import Key, Song, arpeggio, bassline, chords, double, pad

KEY = Key("B", "minor")
INTRO = "Bmadd9:3 Gmaj7:3 D/F#:3 A:3"
VERSE = "Bm:3 Gmaj7:3 D/F#:3 A:3 Bm:3 Gmaj7:3 Em7:3 F#sus4:3/2 F#:3/2"
MIDDLE = "Gmaj7:3 A:3 F#m7:3 Bm:3 Em7:3 A:3 Dmaj7:3 F#7:3"
CAVES = "Em:3 Cmaj7:3 G:3 F#m:3 Em:3 Cmaj7:3 A:3 F#sus4:3/2 F#:3/2"
OUTRO = "Bm:3 Gmaj7:3 Em7:3 F#sus4:3/2 F#:3/2"

TUNE = """
    F#5:3/2 E5:1/2 D5:1 | B4:3 | A4:1 D5 F#5 | E5:3 |
    F#5:1 A5 B5 | G5:3/2 F#5:1/2 D5:1 | E5:1 G5 B5 | B5:3/2 A#5 |
"""
MIDDLE_TUNE = """
    D5:1 F#5 B5 | C#6:3 | A5:1 F#5 C#5 | D5:3 |
    E5:1 G5 B5 | A5:3/2 G5:1/2 E5:1 | F#5:1 A5 C#6 | A#5:3 |
"""
CAVE_BELLS = "E6:3 | G6:3 | D6:3 | C#6:3 | B5:3 | E6:3 | C#6:3 | A#5:3 |"
OUTRO_TUNE = "F#5:3/2 E5:1/2 D5:1 | B4:3 | G5:3/2 F#5:1/2 E5:1 | C#5:3 |"


def build():
    song = Song("music_ice", bpm=72, bars=40, beats_per_bar=3, reverb=(0.92, 0.2, 1, 0.9),
                chorus=(3, 1.2, 0.25, 6.0), tail=9.0)
    b = song.bar
    musicbox = song.part("music box", 10, volume=118, pan=54, reverb=90)
    celesta = song.part("celesta", 8, volume=112, pan=84, reverb=95)
    glock = song.part("glockenspiel", 9, volume=90, pan=96, reverb=100)
    vibes = song.part("vibraphone", 11, volume=124, pan=44, reverb=90)
    bells = song.part("tubular bells", 14, volume=80, pan=64, reverb=110)
    warm = song.part("warm pad", 89, volume=68, pan=64, reverb=100, chorus=80)
    choir = song.part("choir pad", 91, volume=62, pan=64, reverb=110, chorus=60)
    bowed = song.part("bowed pad", 92, volume=64, pan=64, reverb=110, chorus=40)
    bass = song.part("bass", 35, volume=90, pan=64, reverb=50)

    musicbox.play(b(5), TUNE, velocity=90)
    vibes.play(b(13), MIDDLE_TUNE, velocity=100)
    celesta.play(b(21), TUNE, velocity=92)
    double(glock, celesta, b(21), b(29), octave=0, velocity=64)
    celesta.play(b(29), CAVE_BELLS, velocity=70)
    musicbox.play(b(37), OUTRO_TUNE, velocity=82)

    plan = [(1, INTRO), (5, VERSE), (13, MIDDLE), (21, VERSE), (29, CAVES), (37, OUTRO)]
    for start, progression in plan:
        prog = chords(progression)
        pad(warm, b(start), prog, center=60, voices=4, velocity=70, overlap=0.15)
        if start in (13, 21, 37):
            pad(choir, b(start), prog, center=67, voices=3, velocity=64, overlap=0.15)
        if start == 29:
            pad(bowed, b(start), prog, center=55, voices=3, velocity=72, overlap=0.15)
        if start != 1:
            bassline(bass, b(start), prog, [(0, 2.9, "R")], low=35, velocity=74)
        if start in (5, 21):
            arpeggio(celesta if start == 5 else musicbox, b(start), prog, [0, 1, 2, 3, 2, 1],
                     step=0.5, center=74, voices=4, velocity=50, accent=6)
        if start == 13:
            arpeggio(celesta, b(start), prog, [0, 2, 1, 3, 1, 2], step=0.5, center=79,
                     voices=4, velocity=46, accent=4)
    # The pads breathe: each phrase swells in and settles.
    for start in range(1, 41, 4):
        warm.swell(b(start), 6, 90, 127, steps=12)
        warm.swell(b(start) + 6, 6, 127, 100, steps=12)
    # A toll at each phrase, low in the caves.
    for start in (1, 5, 9, 13, 17, 21, 25, 37):
        bells.note(b(start), 3, 59 if start % 8 == 5 else 54, 70)
    for start in (29, 33):
        bells.note(b(start), 3, 52, 64)
    return song
