// Music: what a level's music adds to entering it, and what the software mixer costs while music
// plays. Entering a level reads the clip's header (the loader checks it) and opens its stream
// (the window's SDL back end does that on the main thread as the music starts, decoding after
// that on the audio thread); the mixer then decodes and mixes a second of audio per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/pcm_reader.h"
#include "engine/audio/software_mixer.h"
#include "game_world.h"

namespace {

const std::filesystem::path kSounds = ORBIT_ASSETS_DIR "/sounds";

// Loading planet 1's first level and running its first frame, in a world whose audio is silent
// (music only recorded as played) or mixed in software (the stream opened, its first frame of
// audio decoded): the difference is what the music costs on entering.
void BM_EnterLevel(benchmark::State& state, bool mixed) {
  register_game_once();
  for (auto _ : state) {
    engine::process().reset();
    auto world = std::make_unique<engine::World>(ORBIT_ASSETS_DIR);
    if (mixed)
      world->add_system(std::make_unique<engine::AudioSystem>(
          *world, engine::make_recording_backend(true, true, {})));
    engine::install_systems(*world, engine::WorldSetup{});
    world->load_scene_now("main");
    world->step(1.0f / 60);
    benchmark::DoNotOptimize(world->clock().frame());
  }
}
BENCHMARK_CAPTURE(BM_EnterLevel, silent, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EnterLevel, mixed, true)->Unit(benchmark::kMillisecond);

// The music's parts of entering: reading the clip's header, opening the stream, decoding the
// first block the sound device asks for.
void BM_ReadMusicHeader(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::read_clip_info(kSounds, "music_forest"));
}
BENCHMARK(BM_ReadMusicHeader)->Unit(benchmark::kMicrosecond);

void BM_OpenMusicStream(benchmark::State& state) {
  const engine::ClipInfo clip = engine::read_clip_info(kSounds, "music_forest");
  std::vector<float> block(2 * 1024);
  for (auto _ : state) {
    engine::ClipDecoder decoder;
    auto reader = decoder.open(clip);
    benchmark::DoNotOptimize(reader->read(block.data(), 1024));
  }
}
BENCHMARK(BM_OpenMusicStream)->Unit(benchmark::kMicrosecond);

// One second of audio mixed: a level's music and n effects playing over it. The time per
// iteration over one second is the share of one core the mixer takes.
void BM_MixOneSecond(benchmark::State& state) {
  const int effects = int(state.range(0));
  const engine::ClipInfo music = engine::read_clip_info(kSounds, "music_forest");
  const engine::ClipInfo hit = engine::read_clip_info(kSounds, "hIT");
  engine::ClipDecoder decoder;
  engine::SoftwareMixer mixer;
  mixer.start(1, decoder.open(music), 1.0f, true);
  std::vector<float> block(2 * 1024);
  for (auto _ : state) {
    for (int e = 0; e < effects; ++e)
      mixer.start(engine::VoiceId(10 + e), decoder.open(hit), 0.5f, true);
    for (int done = 0; done < engine::kMixRate; done += 1024)
      mixer.render(block.data(), size_t(std::min(1024, engine::kMixRate - done)));
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_MixOneSecond)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
