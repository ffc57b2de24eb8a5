"""A small writer of standard MIDI files (format 1): notes, programs, controllers, pitch bends
and the tempo, on a fixed number of ticks a quarter note. Enough for FluidSynth to play the
game's music from; nothing here reads MIDI."""

import struct

TICKS_PER_QUARTER = 480


def _varlen(value):
    """A MIDI variable-length quantity: seven bits a byte, the high bit set on all but the last."""
    if value < 0:
        raise ValueError("negative delta time")
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """One track of timed events. Events at the same tick keep the order of their kind
    (tempo and programs first, then note-offs, then note-ons) and then the order they came in,
    so a note that ends where the next one starts is released before it is struck again."""

    # Sort order of event kinds at one tick.
    META, SETUP, OFF, ON = 0, 1, 2, 3

    def __init__(self, name=""):
        self.name = name
        self.events = []  # (tick, kind, sequence, bytes)

    def _add(self, tick, kind, data):
        self.events.append((int(tick), kind, len(self.events), bytes(data)))

    def tempo(self, tick, bpm):
        micros = int(round(60_000_000 / bpm))
        self._add(tick, self.META, b"\xff\x51\x03" + micros.to_bytes(3, "big"))

    def time_signature(self, tick, beats, unit=4):
        power = {1: 0, 2: 1, 4: 2, 8: 3, 16: 4}[unit]
        self._add(tick, self.META, bytes([0xFF, 0x58, 0x04, beats, power, 24, 8]))

    def program(self, tick, channel, program):
        self._add(tick, self.SETUP, [0xC0 | channel, program & 0x7F])

    def control(self, tick, channel, number, value):
        self._add(tick, self.SETUP, [0xB0 | channel, number & 0x7F, max(0, min(127, value))])

    def pitch_bend(self, tick, channel, value):
        """value: -8192 to 8191, 0 in the middle."""
        v = max(0, min(16383, value + 8192))
        self._add(tick, self.SETUP, [0xE0 | channel, v & 0x7F, v >> 7])

    def note(self, tick, length, channel, pitch, velocity):
        if not 0 <= pitch <= 127:
            raise ValueError("pitch %d is outside MIDI's range" % pitch)
        length = max(1, int(length))
        velocity = max(1, min(127, int(velocity)))
        self._add(tick, self.ON, [0x90 | channel, pitch, velocity])
        self._add(tick + length, self.OFF, [0x80 | channel, pitch, 0])

    def marker(self, tick):
        """An empty text event: makes the file last until tick (the players stop at the last
        event, and the render needs the reverb's tail)."""
        self._add(tick, self.SETUP, b"\xff\x01\x00")

    def encode(self):
        body = bytearray()
        if self.name:
            name = self.name.encode("ascii")
            body += _varlen(0) + b"\xff\x03" + _varlen(len(name)) + name
        now = 0
        for tick, _, _, data in sorted(self.events):
            body += _varlen(tick - now) + data
            now = tick
        body += _varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_QUARTER)
    with open(path, "wb") as f:
        f.write(header)
        for t in tracks:
            f.write(t.encode())
