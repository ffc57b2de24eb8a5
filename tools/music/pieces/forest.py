"""The forest planet's levels: bright and bouncy, G major at 132 beats a minute. A nylon guitar
picks, pizzicato strings bounce on the off-beats, a flute carries the tune with a clarinet
under it, over an acoustic bass and a light kit with shakers."""

from kit import Key, Song, arpeggio, bassline, chords, comp, double, harmony

KEY = Key("G", "major")

INTRO = "G C G D"
VERSE = "G D/F# Em C G C:2 D:2 G:4 D"
VERSE_END = "G D/F# Em C G C:2 D:2 G:2 D:2 G:4"
MIDDLE = "C D Bm Em Am D G D7"
BRIDGE = "Em C G D Em C A7 D"
OUTRO = "C D G D"

TUNE = """
    D5:1/2 G5 B5:1 A5:1/2 G5 D5:1 | F#5:1/2 A5 D6:1 C6:1/2 B5 A5:1 |
    G5:1/2 B5 E6:1 D6:1/2 B5 G5:1 | E5:1/2 G5 C6:3/2 B5:1/2 A5:1 |
    B5:3/4 A5:1/4 G5:1/2 B5 D6:1 B5 | C6:1/2 B5 A5 G5 F#5 G5 A5:1 |
    B5:1/2 G5 D5 G5 B5:1 A5:1/2 G5 | A5:2 -:1 A5:1/2 F#5 |
"""
TUNE_HIGH = """
    G5:1/2 B5 D6:1 C6:1/2 B5 G5:1 | A5:1/2 D6 F#6:1 E6:1/2 D6 A5:1 |
    B5:1/2 E6 G6:1 F#6:1/2 E6 B5:1 | C6:1/2 E6 G6:3/2 F#6:1/2 E6:1 |
    D6:3/4 C6:1/4 B5:1/2 D6 G6:1 D6 | E6:1/2 D6 C6 B5 A5 B5 C6:1 |
    B5:1/2 D6 G5 B5 A5:1 F#5 | G5:3 -:1 |
"""
MIDDLE_TUNE = """
    E5:3/2 D5:1/2 C5:1 G4 | F#4:1 A4 D5:3/2 C5:1/2 | B4:3/2 A4:1/2 B4:1 D5 | E5:3 -:1 |
    C5:1 E5 A5:3/2 G5:1/2 | F#5:1 E5:1/2 D5 A4:2 | B4:1 D5 G5 B4 | A4:1 C5 F#5 D5 |
"""
MIDDLE_ANSWERS = "-:14 B5:1/2 A5 G5 F#5 | -:14 A5:1/2 B5 C6 D6 |"
BRIDGE_TUNE = """
    B5:2 E6 | E6:3/2 D6:1/2 C6:2 | B5:1 D6 G6:2 | F#6:2 -:1 A5 |
    B5:1 E6 G6:3/2 F#6:1/2 | E6:1 G6 E6 C6 | C#6:1 E6 G6 E6 | F#6:2 E6:1/2 D6 C6 A5 |
"""
BRIDGE_COUNTER = """
    G4:2 B4 | C5:2 G4 | D5:2 B4 | A4:4 | G4:2 B4 | C5:2 E5 | E5:2 C#5 | D5:2 F#5 |
"""
OUTRO_TUNE = "G5:1 E5 C5 E5 | F#5:1 D5 A4 D5 | B4:2 D5:1 G5 | F#5:2 A4:1 C5 |"

GROOVE = {
    "C2": "x.......x.....x.",    # kick
    "C#2": "....x.......x...",   # side stick
    "F#2": "o.o.o.o.o.o.o.o.",   # closed hat
    "A#4": "gogogogogogogogo",   # maracas
}
BRIDGE_GROOVE = {
    "C2": "x..x..x.x.......",
    "D2": "....x.......x...",    # snare
    "F#3": "....o.......o...",   # tambourine
    "F#2": "o.o.o.o.o.o.o.o.",
}
FILL = {"D3": "........x.......", "C3": "..........x.....",
        "B2": "............x...", "A2": "..............x."}


def build():
    song = Song("music_forest", bpm=132, bars=48, reverb=(0.45, 0.4, 0.8, 0.5),
                chorus=(3, 1.2, 0.4, 5.0))
    b = song.bar
    flute = song.part("flute", 73, volume=108, pan=72, reverb=50, chorus=10)
    clarinet = song.part("clarinet", 71, volume=96, pan=52, reverb=45)
    guitar = song.part("guitar", 24, volume=100, pan=44, reverb=40, chorus=20)
    pizz = song.part("pizzicato", 45, volume=84, pan=88, reverb=45)
    bass = song.part("bass", 32, volume=108, pan=64, reverb=20)
    glock = song.part("glockenspiel", 9, volume=96, pan=80, reverb=60)
    drums = song.part("drums", 0, volume=88, reverb=30, kit=0)

    # The tune: the verse, the verse an octave up with the clarinet a tenth below, the
    # clarinet's middle with the flute answering, the soaring bridge, the high verse again with
    # the glockenspiel over it, and the clarinet's outro.
    flute.play(b(5), TUNE, velocity=96)
    flute.play(b(13), TUNE_HIGH, velocity=94)
    harmony(clarinet, flute, KEY, -2, b(13), b(21), velocity=80, transpose=-12,
            progression=VERSE_END)
    clarinet.play(b(21), MIDDLE_TUNE, velocity=88)
    flute.play(b(21), MIDDLE_ANSWERS, velocity=84)
    flute.play(b(29), BRIDGE_TUNE, velocity=98, legato=1.0)
    clarinet.play(b(29), BRIDGE_COUNTER, velocity=72, legato=1.0)
    flute.play(b(37), TUNE_HIGH, velocity=98)
    harmony(clarinet, flute, KEY, -2, b(37), b(45), velocity=82, transpose=-12,
            progression=VERSE_END)
    double(glock, flute, b(37), b(45), octave=0, velocity=84)
    clarinet.play(b(45), OUTRO_TUNE, velocity=84)

    # The band.
    plan = [(1, INTRO), (5, VERSE), (13, VERSE_END), (21, MIDDLE), (29, BRIDGE), (37, VERSE_END),
            (45, OUTRO)]
    bounce = [(0, 0.8, "R"), (1, 0.45, "5"), (1.5, 0.45, "R"), (2, 0.8, "8"), (3, 0.45, "5"),
              (3.5, 0.45, "<")]
    offbeats = [(0.5, 0.3), (1.5, 0.3), (2.5, 0.3), (3.5, 0.3)]
    strums = [(0, 1), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)]
    for start, progression in plan:
        prog = chords(progression)
        if start == 29:
            comp(guitar, b(start), prog, strums, center=57, voices=4, velocity=72, strum=0.03)
        else:
            arpeggio(guitar, b(start), prog, [0, 2, 1, 2, 3, 2, 1, 2], step=0.5, center=57,
                     voices=4, velocity=68, accent=10)
        if start != 1:
            comp(pizz, b(start), prog, offbeats, center=67, voices=3, velocity=64)
    bassline(bass, b(3), chords("G D"), bounce, low=38, velocity=90)
    for start, progression in plan[1:]:
        bassline(bass, b(start), chords(progression), bounce, low=38, velocity=90)

    drums.hits(b(1), 2, {"A#4": GROOVE["A#4"]})
    drums.hits(b(3), 2, GROOVE)
    for start in (5, 13, 21, 37, 45):
        bars = 4 if start == 45 else 8
        drums.hits(b(start), bars, GROOVE)
    drums.hits(b(29), 8, BRIDGE_GROOVE)
    for start in (5, 13, 21, 29, 37):
        drums.note(b(start), 1.5, 49, 100)  # crash on each section
    for end in (12, 20, 28, 36, 48):
        drums.hits(b(end), 1, FILL)
    return song
