"""The desert planet's levels: modal and dry, E in the hijaz mode (E F G# A B C D) at 96 beats a
minute. Hand drums play a maqsum under a drone; a shanai, the double-reed, sings the tune and an
oboe answers it; a sitar runs the mode between verses. Almost no room: the desert is open."""

from kit import Key, Song, chords, harmony, pad

KEY = Key("E", "hijaz")

TUNE = """
    B4:3/2 C5:1/2 B4 A4 G#4:1 | A4:1/2 B4 A4 G#4 F4:1 E4 |
    E4:1/2 F4 G#4 A4 B4:1 C5:1/2 D5 | E5:3 -:1 |
    E5:1 D5:1/2 C5 B4:1 C5:1/2 B4 | A4:1 G#4:1/2 A4 B4:2 |
    C5:1/2 B4 A4 G#4 F4 G#4 F4 E4 | E4:3 -:1 |
"""
CALL = """
    A4:1 C5 E5:3/2 D5:1/2 | D5:1 B4 G4:3/2 B4:1/2 | C5:1 A4 F4 A4 | G#4:2 B4 |
"""
ANSWER = """
    A4:1/2 B4 C5 D5 E5:2 | D5:1/2 C5 B4 A4 G4:2 | F4:1/2 G4 A4 B4 C5:1 B4:1/2 A4 | G#4:3 -:1 |
"""
RUN = """
    E4:1/4 F4 G#4 A4 B4 A4 G#4 F4 E4:1/2 B3 E4:1 |
    F4:1/4 G#4 A4 B4 C5 B4 A4 G#4 F4:1/2 E4 F4:1 |
    G#4:1/4 A4 B4 C5 D5 C5 B4 A4 G#4:1/2 F4 E4:1 |
    F4:1/4 E4 F4 G#4 A4 G#4 F4 E4 E4:2 |
"""
OSTINATO = "E3:1/2 F3 G#3 E3 A3 G#3 F3 E3"
DRONE = "E:4"
# Doum on the low conga, tek on the high bongo, ka (soft) on the muted conga.
MAQSUM = {
    "E4": "x.....x.x.......",   # low conga: the doum
    "C4": "..x.....x...x...",   # high bongo: the tek
    "D4": ".g.g.g...g.g.g.g",   # muted high conga: the ka
    "F#3": "....o.......o...",  # tambourine
}
FILL = {"C4": "x.x.x.xxx.x.xxxx", "C#4": "....o...o.o.o..."}


def build():
    song = Song("music_desert", bpm=96, bars=32, reverb=(0.15, 0.6, 0.4, 0.25),
                chorus=(2, 0.5, 0.2, 3.0))
    b = song.bar
    shanai = song.part("shanai", 111, volume=100, pan=60, reverb=25)
    oboe = song.part("oboe", 68, volume=94, pan=74, reverb=25)
    sitar = song.part("sitar", 104, volume=92, pan=42, reverb=20)
    drone = song.part("drone", 42, volume=70, pan=64, reverb=30)
    bass = song.part("bass", 35, volume=74, pan=64, reverb=15)
    drums = song.part("hand drums", 0, volume=100, reverb=15, kit=0)

    # Intro (bars 1-4): the sitar alone over the drums. A (5-12): the shanai's tune. B (13-20):
    # the shanai calls over A minor to F, the oboe answers. C (21-24): the sitar's runs. A'
    # (25-32): the tune again with the oboe a fourth below.
    sitar.play(b(1), (OSTINATO + " | ") * 4, velocity=78)
    shanai.play(b(5), TUNE, velocity=96)
    shanai.play(b(13), CALL, velocity=94)
    oboe.play(b(17), ANSWER, velocity=90)
    sitar.play(b(21), RUN, velocity=88)
    shanai.play(b(25), TUNE, velocity=100)
    harmony(oboe, shanai, KEY, -3, b(25), b(33), velocity=80, progression="E:32")
    for start in (5, 25):
        sitar.play(b(start), (OSTINATO + " | ") * 8, transpose=-12, velocity=64)
    middle = ("A2:1/2 E3 A3 C4 E4 C4 A3 E3 | G2:1/2 D3 G3 B3 D4 B3 G3 D3 | "
              "F2:1/2 C3 F3 A3 C4 A3 F3 C3 | E2:1/2 B2 E3 G#3 B3 G#3 E3 B2 | ")
    sitar.play(b(13), middle * 2, velocity=66)

    # The drone holds the tonic and fifth; it moves with the middle's chords.
    pad(drone, b(1), chords("E5:16"), center=52, velocity=60)
    pad(drone, b(5), chords("E5:32"), center=52, velocity=64)
    pad(drone, b(13), chords("Am G F E Am G F E"), center=52, voices=3, velocity=64)
    pad(drone, b(21), chords("E5:16"), center=52, velocity=60)
    pad(drone, b(25), chords("E5:32"), center=52, velocity=64)
    bass_line = "E2:3/2 E2:1/2 B1:1 E2:1 | "
    bass.play(b(5), bass_line * 8, velocity=88)
    bass.play(b(13), "A1:3/2 A1:1/2 E2:1 A1 | G1:3/2 G1:1/2 D2:1 G1 | F1:3/2 F1:1/2 C2:1 F1 | "
              "E1:3/2 E1:1/2 B1:1 E2 | A1:2 A1 | G1:2 G1 | F1:2 F1 | E1:2 E2 |", velocity=88)
    bass.play(b(25), bass_line * 8, velocity=88)

    drums.hits(b(1), 3, MAQSUM)
    drums.hits(b(4), 1, FILL)
    drums.hits(b(5), 15, MAQSUM)
    drums.hits(b(20), 1, FILL)
    drums.hits(b(21), 3, {k: v for k, v in MAQSUM.items() if k != "F#3"})
    drums.hits(b(24), 1, FILL)
    drums.hits(b(25), 7, MAQSUM)
    drums.hits(b(32), 1, FILL)
    for start in (5, 13, 25):
        drums.note(b(start), 2, 52, 70)  # a splash of the Chinese cymbal, the finger bells' cousin
    return song
