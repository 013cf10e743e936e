#pragma once
// The wildhaul program: options, data directory, the engine and its scenes, headless play and scripts.

namespace wh {

/// Runs the program; returns its exit status (0 normal end, 1 internal failure, 2 bad arguments or script,
/// 3 a script's click found no such button).
int runProgram(int argc, char** argv);

}  // namespace wh
