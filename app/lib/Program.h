#pragma once
// The wildhaul program: its command line, the session it asks for and the run loop that plays it.

namespace wh {

class Engine;

/// Runs the program; returns its exit status (0 normal end, 1 internal failure, 2 bad arguments or script,
/// 3 a script's click found no such button).
int runProgram(int argc, char** argv);

/// The keyboard and gamepad focus every run of the program has, with its single keys for the HUD's buttons; for
/// tests that play in-process with the keys a player has.
void addKeyFocus(Engine& engine);
/// A script's `autopilot on|off`: the built-in driver takes the wheel (and stays once the level ends) or lets go.
void setBuiltInDriver(Engine& engine, bool on);

}  // namespace wh
