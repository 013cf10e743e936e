#pragma once
// A private X server for window tests, environment variables set for one test, and child-process results.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace wh::test {

/// In a forked child before exec: its stdout and stderr go to /dev/null (the test's own output stays readable).
inline void silenceChildOutput() {
  const int null = ::open("/dev/null", O_WRONLY);
  if (null < 0) return;
  ::dup2(null, STDOUT_FILENO);
  ::dup2(null, STDERR_FILENO);
  ::close(null);
}

// Sets an environment variable for the length of a test and puts the old value back.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A private X server (Xvfb) on a display number it picks itself; `display` is empty when none could start.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const char* screen = "1024x768x24") {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the test
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      silenceChildOutput();
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
      close(fds[0]);
      return;
    }
    // Xvfb writes the display number once it accepts clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
      char buf[16];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    // Built in place: GCC 12 at -O3 takes ":" + substr for an overlapping copy (-Wrestrict).
    if (const size_t end = number.find('\n'); end != std::string::npos) {
      display = ':';
      display.append(number, 0, end);
    }
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  std::string display;

 private:
  pid_t pid_ = -1;
};

// Starts a private X server for each test (skipped where none can start) and points SDL at it.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_.emplace();
    if (xvfb_->display.empty()) GTEST_SKIP() << "no X server (Xvfb) can be started here";
    display_.emplace("DISPLAY", xvfb_->display.c_str());
    driver_.emplace("SDL_VIDEODRIVER", "x11");
  }
  void TearDown() override {
    driver_.reset();
    display_.reset();
    xvfb_.reset();
  }

  std::optional<VirtualDisplay> xvfb_;
  std::optional<EnvVar> display_, driver_;
};

// Ends a child process with its test's failures on standard error, where the parent shows them.
[[noreturn]] inline void exitWithFailures() {
  const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int i = 0; i < r->total_part_count(); ++i)
    if (const auto& part = r->GetTestPartResult(i); part.failed())
      std::cerr << (part.file_name() ? part.file_name() : "?") << ":" << part.line_number() << ": " << part.message()
                << "\n";
  std::_Exit(r->Failed() ? 1 : 0);
}

}  // namespace wh::test
