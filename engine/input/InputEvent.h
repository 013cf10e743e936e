#pragma once
// One thing fed to the game before a frame, whoever made it: the window (a person's keys, mouse, wheel, pads and
// tilt), a script, the built-in driver or a recording. Recordings store these, one a line.
#include <string>

namespace wh {

/// One input. New kinds go at the end: recordings name kinds by word, and old recordings keep their meaning.
struct InputEvent {
  enum class Kind {
    Key,           ///< arg: key name; pressed (down this frame)
    KeyDown,       ///< arg: key name; held from now
    KeyUp,         ///< arg: key name; let go
    Click,         ///< arg: button name; tapped at its centre through the hit test
    Tap,           ///< x, y: a press and release there
    Press,         ///< x, y: the pointer went down
    Move,          ///< x, y: the pointer moved
    Release,       ///< x, y: the pointer came up
    Cancel,        ///< the pointer's gesture dropped (the window lost the focus)
    HoldDown,      ///< arg: a control held by a finger of its own (pedal, steering button, an animal's button)
    HoldUp,        ///< arg: that finger lifted
    Autopilot,     ///< arg: on / off
    Network,       ///< arg: on / off
    Ads,           ///< arg: ready / none, or "result" with arg2 the result
    FrameTime,     ///< seconds: the frame time from this frame on
    Sensor,        ///< arg: on / off, the device has a tilt sensor
    Acceleration,  ///< x, y, z: the tilt sensor's reading, m/s² along the screen
    Wheel,         ///< x, y: where the pointer is; z: notches, positive toward a list's start
    PadDown,       ///< arg: pad button name; pressed
    PadUp,         ///< arg: pad button name; let go
    PadAxis,       ///< arg: pad axis name; x: its raw position
  };
  Kind kind = Kind::Key;
  std::string arg{}, arg2{};
  float x = 0, y = 0;
  float z = 0;
  double seconds = 0;
};

}  // namespace wh
