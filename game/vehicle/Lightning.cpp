/*
 * Loops for as long as the routine runs: wait a random gap, show the flash, hide it after a random
 * moment. Each flash starts the thunder as a separate routine, so the sound's own delay doesn't
 * lengthen the flash.
 */
#include "game/vehicle/Lightning.h"

#include <random>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh {

// Drawn from the run's seeded source, so a storm repeats with the seed.
double Lightning::uniform(double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(engine().random());
}

void Lightning::Start() { startRoutine(light()); }

Routine Lightning::light() {
  for (;;) {
    co_await wait::seconds(uniform(offMin, offMax));
    Lightning->setActive(true);
    startRoutine(soundfx());
    co_await wait::seconds(uniform(onMin, onMax));
    Lightning->setActive(false);
  }
}

Routine Lightning::soundfx() {
  co_await wait::seconds(uniform(0.25, 2.0));
  if (!Thunder.empty()) {
    const auto n = static_cast<long long>(Thunder.size());
    // Both ends are inclusive, so n - 1 is the last valid index; the empty check keeps it from
    // being -1.
    const auto i = std::uniform_int_distribution<long long>(0, n - 1)(engine().random());
    if (auto* source = gameObject().getComponent<AudioSource>()) source->PlayOneShot(Thunder[static_cast<size_t>(i)]);
  }
  co_await wait::frame();
}

}  // namespace wh
