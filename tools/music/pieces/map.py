"""The planet map: a light, wandering walk in F major at 100 beats a minute. A marimba ticks
along over pizzicato and a soft bass, an ocarina hums the game's tune, the vibraphone wonders
which planet is next, and the flute brings the tune home."""

from kit import Key, Song, arpeggio, bassline, chords, comp, harmony, pad
from pieces import theme

KEY = Key("F", "major")
UP = 5  # the tune, written in C, a fourth up in F
INTRO = "F Bb F C"
TUNE_CHORDS = "F Dm Bb C F A/C# Bb:2 C:2 F:4"  # the tune's, a fourth up
WANDER = "Dm Bb C7 F Dm Bb C:2 C7:2 F:4"
WANDER_TUNE = """
    D5:1 F5 A5:2 | Bb4:1 D5 F5:2 | C5:1 E5 G5 Bb5 | A5:3 -:1 |
    D5:1 F5 A5 D6 | Bb5:1 A5 G5 F5 | G5:2 E5:1 C5 | F5:4 |
"""
OUTRO_TUNE = "C6:1 A5 F5 A5 | Bb5:1 F5 D5 F5 | A5:2 G5:1 F5 | E5:2 C5:2 |"
BRUSHES = {
    "C2": "x.......o.......",
    "D#2": "....o.......o...",   # brushed snare (the brush kit's electric snare)
    "F#2": "o.g.o.g.o.g.o.g.",
    "A#4": "g.g.g.g.g.g.g.g.",
}


def build():
    song = Song("music_map", bpm=100, bars=32, reverb=(0.5, 0.4, 0.7, 0.55))
    b = song.bar
    ocarina = song.part("ocarina", 79, volume=100, pan=60, reverb=60)
    flute = song.part("flute", 73, volume=96, pan=70, reverb=55)
    clarinet = song.part("clarinet", 71, volume=80, pan=50, reverb=50)
    vibes = song.part("vibraphone", 11, volume=122, pan=76, reverb=60)
    marimba = song.part("marimba", 12, volume=90, pan=44, reverb=45)
    pizz = song.part("pizzicato", 45, volume=80, pan=88, reverb=50)
    bass = song.part("bass", 32, volume=82, pan=64, reverb=25)
    strings = song.part("strings", 49, volume=62, pan=64, reverb=70)
    drums = song.part("drums", 0, volume=74, reverb=35, kit=40)

    ocarina.play(b(5), theme.TUNE, transpose=UP - 12, velocity=92)
    vibes.play(b(13), WANDER_TUNE, velocity=100)
    flute.play(b(21), theme.TUNE, transpose=UP, velocity=92)
    harmony(clarinet, flute, KEY, -2, b(21), b(29), velocity=74, transpose=-12,
            progression=TUNE_CHORDS)
    ocarina.play(b(29), OUTRO_TUNE, transpose=-12, velocity=86)

    plan = [(1, INTRO), (5, TUNE_CHORDS), (13, WANDER), (21, TUNE_CHORDS), (29, INTRO)]
    walk = [(0, 0.9, "R"), (1, 0.9, "5^"), (2, 0.9, "8"), (3, 0.9, "5^")]
    for start, progression in plan:
        prog = chords(progression)
        arpeggio(marimba, b(start), prog, [0, 2, 1, 3, 2, 1, 3, 2], step=0.5, center=62,
                 voices=4, velocity=64, accent=10)
        bassline(bass, b(start), prog, walk, low=36, velocity=84)
        if start != 1:
            comp(pizz, b(start), prog, [(0.5, 0.3), (2.5, 0.3)], center=65, voices=3,
                 velocity=58)
        if start in (13, 21):
            pad(strings, b(start), prog, center=62, voices=3, velocity=60)
    drums.hits(b(5), 24, BRUSHES)
    drums.hits(b(29), 4, {"A#4": BRUSHES["A#4"], "C2": BRUSHES["C2"]})
    return song
