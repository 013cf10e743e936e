// Writes settings frame after frame until killed; after every successful flush prints the counter value that
// is now committed, so a parent that kills it at a random moment knows what must have survived.
// Usage: store_writer DATA_DIR [MAX_FRAMES]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Store.h"

namespace {

/// The text value of frame `n`: long enough to span several database pages, so a kill can land mid-frame.
std::string payload(int32_t n) { return std::to_string(n) + ":" + std::string(6000 + n % 3000, char('a' + n % 26)); }

void report(int32_t n) {
  const std::string line = std::to_string(n) + "\n";
  // write(2) rather than stdio: nothing may sit in a buffer when the kill comes.
  if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: store_writer DATA_DIR [MAX_FRAMES]\n");
    return 2;
  }
  const long maxFrames = argc > 2 ? std::atol(argv[2]) : 1000000;
  try {
    auto store = wh::Store::open(argv[1]);
    int32_t n = store->getInt("counter");
    for (long frame = 0; frame < maxFrames; ++frame) {
      ++n;
      // a and b are set before and after the rest: a torn frame would show them different.
      store->setInt("a", n);
      store->setString("c", payload(n));
      store->setFloat("f", float(n));
      store->setInt("counter", n);
      store->setInt("b", n);
      store->endFrame();
      // Frames in between are not flushed, so some reach the writer while it is busy and share a transaction.
      if (frame % 3 == 0 && store->flush()) report(n);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "store_writer: %s\n", e.what());
    return 1;
  }
  return 0;
}
