#!/usr/bin/env python3
"""Renders the game's music to assets/sounds/<name>.ogg.

Each piece (tools/music/pieces/) is written as notes and patterns and becomes a MIDI file;
FluidSynth plays it with the FluidR3 General MIDI soundfont into 32-bit float samples, running
a few seconds past the loop's end so that held notes and the reverb die away. That tail is then
added back onto the start of the loop, which is what the start sounds like when the loop comes
round again, so the join has no click. The loop is levelled to a common loudness (capped below
full scale) and encoded as Ogg Vorbis, 44.1 kHz stereo, with a fixed stream serial number.
FluidSynth renders the same samples every time and the Vorbis encoder is deterministic, so
running this twice writes the same bytes.

    python3 tools/music/render.py [--out assets/sounds] [--only NAME ...] [--keep DIR]
"""

import argparse
import array
import math
import os
import struct
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from pieces import PIECES  # noqa: E402

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TARGET_RMS_DB = -18.0  # every loop's loudness over its whole length
PEAK_DB = -1.0         # and never louder than this anywhere
QUALITY = "2"          # oggenc's -q: about 96 kbit/s for stereo at 44.1 kHz


def read_float_wav(path):
    """Interleaved stereo float samples of a WAV file that FluidSynth wrote."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise SystemExit("%s: not a WAV file" % path)
    pos, fmt, samples = 12, None, None
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif cid == b"data":
            samples = array.array("f")
            samples.frombytes(body[:len(body) // 4 * 4])
        pos += 8 + size + (size & 1)
    if not fmt or fmt[0] != 3 or fmt[1] != 2 or fmt[2] != RATE or samples is None:
        raise SystemExit("%s: expected 32-bit float stereo at %d Hz" % (path, RATE))
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def write_pcm16_wav(path, samples):
    pcm = array.array("h", samples)
    if sys.byteorder != "little":
        pcm.byteswap()
    body = pcm.tobytes()
    header = b"RIFF" + struct.pack("<I", 36 + len(body)) + b"WAVEfmt " + struct.pack(
        "<IHHIIHH", 16, 1, 2, RATE, RATE * 4, 4, 16) + b"data" + struct.pack("<I", len(body))
    with open(path, "wb") as f:
        f.write(header + body)


def fold(rendered, frames, tail_frames):
    """The loop of `frames` frames with the render's tail past its end added onto its start."""
    need = 2 * (frames + tail_frames)
    if len(rendered) < need:
        rendered.extend([0.0] * (need - len(rendered)))
    loop = rendered[:2 * frames]
    for i in range(2 * tail_frames):
        loop[i] += rendered[2 * frames + i]
    return loop


def level(loop):
    """16-bit samples of the loop at the common loudness, peaks kept under PEAK_DB."""
    peak = max(max(loop), -min(loop))
    rms = math.sqrt(math.fsum(s * s for s in loop) / len(loop))
    if peak <= 0 or rms <= 0:
        raise SystemExit("the loop is silent")
    gain = min(10 ** (TARGET_RMS_DB / 20) / rms, 10 ** (PEAK_DB / 20) / peak)
    scale = gain * 32767
    return [int(math.floor(s * scale + 0.5)) for s in loop], 20 * math.log10(rms * gain)


def render(name, out_dir, keep_dir):
    song = PIECES[name]()
    with tempfile.TemporaryDirectory() as tmp:
        work = keep_dir or tmp
        mid = os.path.join(work, name + ".mid")
        raw = os.path.join(work, name + ".float.wav")
        wav = os.path.join(work, name + ".wav")
        tail = song.tail
        song.write_midi(mid, tail)
        room, damp, width, rev_level = song.reverb
        voices, chorus_level, speed, depth = song.chorus
        settings = {
            "synth.sample-rate": RATE, "synth.cpu-cores": 1, "synth.polyphony": 512,
            "synth.gain": 0.4, "synth.reverb.room-size": room, "synth.reverb.damp": damp,
            "synth.reverb.width": width, "synth.reverb.level": rev_level,
            "synth.chorus.nr": voices, "synth.chorus.level": chorus_level,
            "synth.chorus.speed": speed, "synth.chorus.depth": depth,
            "audio.file.format": "float", "audio.file.type": "wav",
            "player.reset-synth": 0,
        }
        cmd = ["fluidsynth", "-n", "-i", "-q", "-F", raw, "-r", str(RATE)]
        for k, v in settings.items():
            cmd += ["-o", "%s=%s" % (k, v)]
        subprocess.run(cmd + [SOUNDFONT, mid], check=True, stdout=subprocess.DEVNULL)
        frames = int(round(song.seconds * RATE))
        loop = fold(read_float_wav(raw), frames, int(round(tail * RATE)))
        pcm, loudness = level(loop)
        write_pcm16_wav(wav, pcm)
        ogg = os.path.join(out_dir, name + ".ogg")
        serial = str(zlib.crc32(name.encode()) & 0x7FFFFFFF)
        subprocess.run(["oggenc", "-Q", "-q", QUALITY, "-s", serial, "-o", ogg, wav],
                       check=True)
    return "%-18s %6.2f s  %5.1f dB RMS  %s" % (name, frames / RATE, loudness,
                                                 os.path.normpath(ogg))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets", "sounds"))
    parser.add_argument("--only", nargs="*", help="piece names to render (default: all)")
    parser.add_argument("--keep", help="keep the MIDI and WAV files in this folder")
    parser.add_argument("--jobs", type=int, default=4, help="pieces rendered at once")
    args = parser.parse_args(argv)
    names = args.only or list(PIECES)
    unknown = [n for n in names if n not in PIECES]
    if unknown:
        parser.error("unknown pieces: " + ", ".join(unknown))
    if not os.path.exists(SOUNDFONT):
        raise SystemExit("%s is missing: install fluid-soundfont-gm" % SOUNDFONT)
    os.makedirs(args.out, exist_ok=True)
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for line in pool.map(render, names, [args.out] * len(names), [args.keep] * len(names)):
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
