// FramePacer: how long a windowed loop may sleep before its next frame.
//
// Stepping sixty times a second while the screen sits still is most of
// what the game costs at rest, so a quiet game steps at the idle rate and
// sleeps in between. The sleep is a wait for the window's next event, so a
// tap, a key or a wake-up posted by another thread (a picture finished
// decoding) ends it at once; timed work (a routine waiting for seconds, a
// delayed call) ends it when due. What runs every frame without a timer (an
// Update that breathes, a routine polling a condition) is sampled at the
// idle rate until the screen changes; then the next frame comes at the full
// rate, and while changes come closer together than `busyWindow` (a mouth
// talking, text typing, a tween) every frame does, until they stop.
// Something that moves a pixel now and then (her breath) stays at the idle
// rate; it can ask for a frame at the moment it will change (Engine::WakeAt).
//
// The rule, after each frame:
//   busy  input arrived within `idleAfter`; the frame changed the screen;
//         two changes came within `busyWindow` and the second is less than
//         `busyWindow` ago; or the caller says frames are wanted (a
//         scenario step acting): wait for the rest of the full period
//   quiet the rest of the idle period, or less when timed work is due sooner
// Times are real seconds on the caller's clock, so tests drive it by hand.
#pragma once

namespace pouty {

class FramePacer {
 public:
  double period = 1.0 / 60.0;   // busy frames
  double idlePeriod = 0.05;     // quiet frames
  double idleAfter = 1.0;       // seconds after the last input before frames may slow
  double busyWindow = 0.1;      // changes this close together keep the full rate

  // After each frame that began at `frameStart`: whether input was queued
  // for it and whether it changed what is on screen.
  void FrameDone(double frameStart, bool hadInput, bool changedScreen);
  // Seconds to wait at `now` before the next frame. `dueIn`: seconds from
  // the last frame's start until the engine's next timed work (the engine's
  // clock moves on by the real time between frame starts; infinity: none);
  // `framesWanted`: the caller needs frames at the full rate regardless.
  double WaitSeconds(double now, double dueIn, bool framesWanted = false) const;
  // Whether the last frame counted as quiet.
  bool quiet() const;

 private:
  double frameStart_ = 0;
  double lastInput_ = -1e300;
  double lastChange_ = -1e300, busyUntil_ = -1e300;
  bool changed_ = true;
};

}  // namespace pouty
