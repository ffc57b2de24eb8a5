"""The completion screen, short because the screen is (its text types for about seventeen
seconds): the four planets remembered and resolved at 112 beats a minute. The forest's flute in
G, the desert's shanai in E, the ice's celesta in B minor and the lava's brass in C minor each
recall their tune for a bar, every change of key prepared by its dominant; then the whole band
plays the game's tune in C major, every planet's voice in it, and holds the last chord."""

from kit import Song, arpeggio, bassline, chords, double, pad

PLAN = [  # bar, chords, tune, lead program
    (1, "G:2 B7:2", "D5:1/2 G5 B5:1 A5:1/2 F#5 D#5:1 |", 73),
    (2, "E:2 F#7:2", "B4:3/4 C5:1/4 B4:1/2 A4 G#4 F4 E4:1 |", 111),
    (3, "Bm:2 G7:2", "F#5:1 E5:1/2 D5 B4:1 G4 |", 8),
    (4, "Cm:2 G7:2", "G4:1/2 C5 D5 Eb5 F5:1 D5 |", 61),
]
FINALE = "C:4 Am:4 F:2 G:2 C:12"
TUNE = """
    G4:1/2 C5 G5:3/2 F5:1/2 E5 D5 | E5:1/2 A5 C6:3/2 B5:1/2 A5:1 |
    A5:1 F5:1/2 A5 G5:1 D6 | E6:12 |
"""


def build():
    song = Song("music_gamedone", bpm=112, bars=10, reverb=(0.7, 0.3, 0.9, 0.65), tail=6.0)
    b = song.bar
    leads = {program: song.part("lead %d" % program, program, volume=104, pan=50 + 8 * i,
                                reverb=60)
             for i, program in enumerate((73, 111, 8, 61))}
    trumpet = song.part("trumpet", 56, volume=108, pan=70, reverb=60)
    strings = song.part("strings", 48, volume=90, pan=64, reverb=70)
    harp = song.part("harp", 46, volume=84, pan=40, reverb=60)
    bass = song.part("contrabass", 43, volume=78, pan=64, reverb=40)
    timpani = song.part("timpani", 47, volume=100, pan=64, reverb=50)
    drums = song.part("drums", 0, volume=76, reverb=50, kit=48)

    for bar, progression, tune, program in PLAN:
        leads[program].play(b(bar), tune, velocity=96)
        prog = chords(progression)
        pad(strings, b(bar), prog, center=60, voices=4, velocity=64)
        arpeggio(harp, b(bar), prog, [0, 1, 2, 3], step=0.5, center=64, voices=4, velocity=62)
        bassline(bass, b(bar), prog, [(0, 1.9, "R")], low=36, velocity=84)
    # The tune in C for everyone, each planet's voice an octave from the trumpet's, and the
    # last chord held: the pieces come home.
    trumpet.play(b(5), TUNE, velocity=104)
    for program, octave in ((73, 1), (111, 0), (8, 1), (61, -1)):
        double(leads[program], trumpet, b(5), b(11), octave=octave, velocity=84)
    prog = chords(FINALE)
    pad(strings, b(5), prog, center=62, voices=4, velocity=80)
    arpeggio(harp, b(5), prog, [0, 1, 2, 3, 4, 3, 2, 1], step=0.5, center=67, voices=5,
             velocity=68)
    bassline(bass, b(5), prog, [(0, 1.9, "R"), (2, 1.9, "R")], low=36, velocity=90)
    for bar in (1, 3, 5):
        drums.note(b(bar), 2, 49, 84)
    for bar in range(5, 9):
        timpani.note(b(bar), 1, 36 if bar % 2 else 43, 96)
    for i in range(28):  # a roll swelling under the last chord
        timpani.note(b(8) + 1 + i * 0.25, 0.25, 36, 48 + 2 * i)
    timpani.note(b(10), 2, 36, 110)
    drums.note(b(10), 3, 49, 104)
    return song
