#include "app/lib/Program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/lib/CommandLine.h"
#include "app/lib/EventSource.h"
#include "app/lib/ReplayViewer.h"
#include "app/lib/RunLoop.h"
#include "app/lib/Session.h"
#include "content/levels/LevelData.h"
#include "engine/Store.h"

namespace wh {

namespace {

// One run of the program: the command line, the session it asks for, and the run loop fed by a script or a
// recording; `restart` is set when the replay viewer asked to play the recording again (at `speed`).
int runOnce(int argc, char** argv, bool& restart, double& speed) {
  CommandLine commandLine;
  if (const auto rc = readCommandLine(argc, argv, commandLine)) return *rc;
  const Options& opt = commandLine.options;
  Session session(commandLine);
  if (const auto rc = session.prepare()) return *rc;
  try {
    if (const auto rc = session.start()) return *rc;
    RunLoop loop(session.engine(), session.feed(), session.window());
    if (!opt.record.empty()) loop.recordInto(commandLine.replay);
    int rc = 0;
    if (opt.replay.empty()) {
      ScriptSource script(std::move(commandLine.commands), opt.maxSeconds, !opt.script.empty());
      rc = loop.run(script);
    } else {
      ReplaySource recording(commandLine.replay);
      rc = session.viewer() ? loop.watch(recording, *session.viewer()) : loop.run(recording);
    }
    if (rc == RunLoop::kRestart) {
      restart = true;
      speed = session.viewer()->speed();
      rc = 0;
    }
    return session.finish(rc, loop.frames());
  } catch (const LevelFileError& e) {
    std::cerr << "wildhaul: bad level file: " << e.what() << "\n";
    return 1;
  } catch (const StoreError& e) {
    std::cerr << "wildhaul: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "wildhaul: internal failure: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

int runProgram(int argc, char** argv) {
  bool restart = false;
  double speed = 1;
  const int rc = runOnce(argc, argv, restart, speed);
  if (!restart) return rc;
  // The game's class-wide fields keep their values for a whole run, so playing the recording again in this process
  // would not be the recorded run: the program starts afresh with the same options instead. A --data-dir now holds
  // the first playing's save, which a replay refuses to overwrite: the new one plays in a scratch directory.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool dataDir = a == "--data-dir" || a.rfind("--data-dir=", 0) == 0;
    if (dataDir)
      std::cerr << "wildhaul: the replay starts again in a scratch data directory; "
                << (a == "--data-dir" && i + 1 < argc ? argv[i + 1] : a.substr(11).c_str())
                << " keeps what the first playing saved\n";
    if (a == "--data-dir" || a == "--replay-speed") {
      ++i;
      continue;
    }
    if (dataDir || a.rfind("--replay-speed=", 0) == 0) continue;
    args.push_back(a);
  }
  args.push_back("--replay-speed");
  char buf[16];
  std::snprintf(buf, sizeof buf, "%g", speed);
  args.push_back(buf);
  std::vector<char*> av{argv[0]};
  for (std::string& a : args) av.push_back(a.data());
  av.push_back(nullptr);
  std::cout.flush();
  std::cerr.flush();
  ::execv("/proc/self/exe", av.data());
  std::cerr << "wildhaul: cannot start the replay again: " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace wh
