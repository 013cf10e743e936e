/*
 * Names effects, gives the horns their frequency pairs and renders any effect to mono samples.
 * renderEffect passes the effect to one of three family renderers, then finishes what comes back
 * in the same way for all of them. Nothing is kept between calls, so a caller that wants a buffer
 * again has to store it.
 */
#include "frontend/audio/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wh::frontend::audio {

namespace {
// clang-format off
constexpr std::array<std::string_view, static_cast<size_t>(Effect::Count)> kNames{
    "click",        "switch",          "indicator_tick", "horn_low",     "horn_high", "horn_double", "air_brake",
    "reverse_beep", "wiper",           "radio_chatter",  "checkpoint_chime", "park_chime", "announcement",
    "thunder",      "roar",            "growl",          "bray",         "grunt",     "trumpet",     "chirp",
    "howl",         "door_open",       "door_close",     "bus_door",     "gate_open", "gate_close",
    "sensor_beep"};
// clang-format on
}  // namespace

std::string_view effectName(Effect e) {
  const auto i = static_cast<size_t>(e);
  // The table follows the enum's order, so a new effect needs its name at the same position; Count
  // and anything beyond it give "none".
  return i < kNames.size() ? kNames[i] : std::string_view("none");
}

HornPair hornPair(Effect e) {
  switch (e) {
    case Effect::HornLow: return {185.0f, 233.0f};
    case Effect::HornHigh:
    case Effect::HornDouble: return {311.0f, 370.0f};
    default: return {};
  }
}

Pcm renderEffect(Effect e, double seconds, uint32_t variant) {
  Pcm out;
  switch (e) {
    case Effect::CheckpointChime:
    case Effect::ParkChime:
    case Effect::Announcement: out = renderChimeEffect(e, seconds, variant); break;
    case Effect::Thunder:
    case Effect::Roar:
    case Effect::Growl:
    case Effect::Bray:
    case Effect::Grunt:
    case Effect::Trumpet:
    case Effect::Chirp:
    case Effect::Howl:
    case Effect::DoorOpen:
    case Effect::DoorClose:
    case Effect::BusDoor:
    case Effect::GateOpen:
    case Effect::GateClose: out = renderWorldEffect(e, seconds, variant); break;
    default: out = renderVehicleEffect(e, seconds, variant); break;
  }
  // Never louder than full scale; a short fade-out keeps a cut-off tail from clicking.
  const size_t fade = std::min<size_t>(out.size(), 256);
  // Runs backwards from the end: with a fade of 256 the last sample is multiplied by 0, the one
  // before by 1/256. An empty buffer skips the loop.
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

}  // namespace wh::frontend::audio
