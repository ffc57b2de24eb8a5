#pragma once
// Game time and real time. Game time is scaled by the time scale (0 stops it, and with it the
// physics steps, but not the frames); real time always runs.

#include <cstdint>

namespace engine {

// Waits compare times given as floats against a double clock; this absorbs the float rounding
// (0.1f is not 0.1) so a 0.1 s wait at 50 frames a second ends on the fifth frame.
constexpr double kTimeTolerance = 1e-5;

class Clock {
 public:
  static constexpr float kPhysicsStep = 0.02f;  // seconds of game time per physics step
  static constexpr int kMaxStepsPerFrame = 8;
  static constexpr float kMaxFrameDelta = 0.25f;  // seconds; longer stalls are cut to this

  // Seconds of game time this frame (scaled, clamped).
  float delta() const { return delta_; }
  // Seconds of real time this frame (clamped).
  float unscaled_delta() const { return unscaled_delta_; }
  float physics_delta() const { return kPhysicsStep; }
  // Seconds since the start, game time and real time.
  double time() const { return time_; }
  double real_time() const { return real_time_; }
  float time_scale() const { return time_scale_; }
  // Negative scales are treated as 0.
  void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }
  // Frames begun since the start; the first frame is 1.
  uint64_t frame() const { return frame_; }

  // Starts a frame of real_delta seconds; returns how many physics steps it holds.
  int begin_frame(float real_delta);
  // Game time inside the current physics step loop advances step by step.
  void reset();
  // Counts the physics steps afresh from now, as a new scene starts: the scene's first step
  // comes a whole step of game time after it, however the frames fell in the scene before, so
  // a level plays the same whichever way it was entered.
  void restart_physics_steps() { accumulator_ = 0; }

 private:
  float delta_ = 0;
  float unscaled_delta_ = 0;
  double time_ = 0;
  double real_time_ = 0;
  float time_scale_ = 1;
  double accumulator_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine
