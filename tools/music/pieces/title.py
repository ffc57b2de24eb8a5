"""The title and the menus: the game's tune for an orchestra in space, C major at 112 beats a
minute. A shimmering pad and celesta open, horns state the tune over strings and harp, trumpets
take it up over a marching snare, the strings sing a middle in A minor, and everyone plays the
tune to close."""

from kit import Key, Song, arpeggio, bassline, chords, comp, double, harmony, pad
from pieces import theme

KEY = Key("C", "major")
INTRO = "C Am F G"
MIDDLE = "Am F C G Am F Dm7 G:2 G7:2"
MIDDLE_TUNE = """
    E5:2 A5:1 B5 | C6:2 A5:1 F5 | G5:2 E5:1 G5 | D5:3 -:1 |
    E5:2 A5:1 B5 | C6:1 D6 E6:2 | F6:1 E6 D6 C6 | B5:2 D6:2 |
"""
SNARE = {"D2": "x..ox..ox..ox.o.", "C2": "x.......x......."}


def build():
    song = Song("music_title", bpm=112, bars=36, reverb=(0.7, 0.3, 0.9, 0.7), tail=6.0)
    b = song.bar
    horns = song.part("horns", 60, volume=104, pan=54, reverb=60)
    trumpet = song.part("trumpet", 56, volume=112, pan=74, reverb=55)
    strings = song.part("strings", 48, volume=92, pan=64, reverb=70)
    violins = song.part("violins", 48, volume=100, pan=80, reverb=70)
    harp = song.part("harp", 46, volume=84, pan=40, reverb=60)
    bass = song.part("contrabass", 43, volume=80, pan=60, reverb=40)
    space = song.part("space pad", 94, volume=80, pan=64, reverb=90, chorus=40)
    celesta = song.part("celesta", 8, volume=104, pan=90, reverb=80)
    flute = song.part("flute", 73, volume=84, pan=70, reverb=70)
    timpani = song.part("timpani", 47, volume=100, pan=64, reverb=50)
    drums = song.part("drums", 0, volume=70, reverb=50, kit=48)

    # The tune: horns, then trumpets with the horns a third below, the violins' middle with the
    # flute an octave up, then everyone.
    horns.play(b(5), theme.TUNE, transpose=-12, velocity=96)
    trumpet.play(b(13), theme.TUNE, velocity=92)
    harmony(horns, trumpet, KEY, -2, b(13), b(21), velocity=82, transpose=-12,
            progression=theme.CHORDS)
    violins.play(b(21), MIDDLE_TUNE, velocity=90, legato=1.0)
    double(flute, violins, b(21), b(29), octave=0, velocity=70)
    trumpet.play(b(29), theme.TUNE, velocity=100)
    horns.play(b(29), theme.TUNE, transpose=-12, velocity=96)
    double(violins, trumpet, b(29), b(37), octave=1, velocity=80)

    plan = [(1, INTRO), (5, theme.CHORDS), (13, theme.CHORDS), (21, MIDDLE), (29, theme.CHORDS)]
    for start, progression in plan:
        prog = chords(progression)
        pad(strings, b(start), prog, center=60, voices=4, velocity=70 if start > 1 else 50)
        arpeggio(harp, b(start), prog, [0, 1, 2, 3, 4, 3, 2, 1], step=0.5, center=64,
                 voices=5, velocity=66, accent=8)
        bassline(bass, b(start), prog, [(0, 1.9, "R"), (2, 1.9, "R")], low=36, velocity=88)
    pad(space, b(1), chords(INTRO), center=67, voices=4, velocity=80)
    pad(space, b(33), chords("C E/G# F:2 G:2 C:4"), center=67, voices=4, velocity=56)
    arpeggio(celesta, b(1), chords(INTRO), [0, 2, 4, 2, 1, 3, 5, 3], step=0.5, center=79,
             voices=4, velocity=60, accent=6)
    # The second verse marches: strings on the off-beats and a snare.
    comp(strings, b(13), chords(theme.CHORDS), [(1.5, 0.3), (3.5, 0.3)], center=67, voices=3,
         velocity=60)
    drums.hits(b(13), 8, SNARE, velocities={"x": 80, "o": 52})
    drums.hits(b(29), 8, SNARE, velocities={"x": 90, "o": 60})
    for start in (5, 13, 29):
        drums.note(b(start), 2, 49, 96)
        drums.note(b(start + 4), 2, 57, 84)

    # Timpani: a roll into the tune, then the downbeats of the tune's four-bar halves.
    for i in range(16):
        timpani.note(b(4) + i * 0.25, 0.25, 43, 40 + 4 * i)
    for start in (5, 13, 29):
        for half in (0, 4):
            timpani.note(b(start + half), 1, 36 if half == 0 else 43, 100)
        timpani.note(b(start + 7), 0.5, 43, 90)
        timpani.note(b(start + 7) + 0.5, 0.5, 36, 100)
    return song
