/*
 * Turns a clip name into a synthesised effect or a tune by trying ever looser matches: the exact
 * name, the name without its trailing number, then words found anywhere in the lower-cased name.
 * The first match wins, and a name that fits nothing comes back silent. Both tables are
 * compile-time constants, so lookups share no changing state and can run in any order.
 */
#include "frontend/audio/ClipTable.h"

#include <array>
#include <cctype>
#include <string>

namespace wh::frontend::audio {

namespace {

// The tune here is only a filler, as the effect is in music() below; read `kind` before using
// either field.
constexpr ClipSound fx(Effect e, uint32_t variant = 0) { return {ClipSound::Kind::Effect, e, Tune::Menu, variant}; }
constexpr ClipSound music(Tune t) { return {ClipSound::Kind::Music, Effect::Click, t, 0}; }

// Every clip name used in content/ and game/, plus the names the animal, weather and door scenes are built with.
constexpr std::array kTable{
    ClipEntry{"button_click", fx(Effect::Click)},
    ClipEntry{"light_switch", fx(Effect::Switch)},
    ClipEntry{"indicator_tick", fx(Effect::IndicatorTick)},
    ClipEntry{"horn", fx(Effect::HornHigh)},
    ClipEntry{"horn_low", fx(Effect::HornLow)},
    ClipEntry{"horn_high", fx(Effect::HornHigh)},
    ClipEntry{"horn_double", fx(Effect::HornDouble)},
    ClipEntry{"air_brake", fx(Effect::AirBrake)},
    ClipEntry{"reverse_beep", fx(Effect::ReverseBeep)},
    ClipEntry{"parking_sensor_beep", fx(Effect::SensorBeep)},
    ClipEntry{"wiper_loop", fx(Effect::Wiper)},
    ClipEntry{"radio_chatter_1", fx(Effect::RadioChatter, 1)},
    ClipEntry{"radio_chatter_2", fx(Effect::RadioChatter, 2)},
    ClipEntry{"radio_chatter_3", fx(Effect::RadioChatter, 3)},
    ClipEntry{"radio_chatter_4", fx(Effect::RadioChatter, 4)},
    ClipEntry{"radio_chatter_5", fx(Effect::RadioChatter, 5)},
    ClipEntry{"checkpoint_chime", fx(Effect::CheckpointChime)},
    ClipEntry{"park_chime", fx(Effect::ParkChime)},
    ClipEntry{"instructions_level", fx(Effect::Announcement)},
    ClipEntry{"menu_music", music(Tune::Menu)},
    ClipEntry{"background_music", music(Tune::Level)},
    ClipEntry{"level_win", music(Tune::Win)},
    ClipEntry{"thunder", fx(Effect::Thunder)},
    ClipEntry{"lion_roar", fx(Effect::Roar)},
    ClipEntry{"tiger_roar", fx(Effect::Roar, 1)},
    ClipEntry{"bear_growl", fx(Effect::Growl)},
    ClipEntry{"zebra_call", fx(Effect::Bray)},
    ClipEntry{"horse_neigh", fx(Effect::Bray, 1)},
    ClipEntry{"hippo_grunt", fx(Effect::Grunt)},
    ClipEntry{"rhino_grunt", fx(Effect::Grunt, 1)},
    ClipEntry{"elephant_trumpet", fx(Effect::Trumpet)},
    ClipEntry{"bird_call", fx(Effect::Chirp)},
    ClipEntry{"wolf_howl", fx(Effect::Howl)},
    ClipEntry{"door_open", fx(Effect::DoorOpen)},
    ClipEntry{"door_close", fx(Effect::DoorClose)},
    ClipEntry{"bus_door", fx(Effect::BusDoor)},
    ClipEntry{"gate_open", fx(Effect::GateOpen)},
    ClipEntry{"gate_close", fx(Effect::GateClose)},
};

// Words in a name, tried in order: more specific words first ("gate_close" before "gate").
struct WordRule {
  // Both are plain substrings, found in any position or order, and must be lower case because the
  // name is lowered before the search.
  std::string_view word, also;  // `also` empty: the word alone decides
  ClipSound sound;
};
// Order also settles names that fit several rules: "bus_door_close" is a BusDoor, since that rule
// stands before the one for "door" with "close".
constexpr std::array kWords{
    WordRule{"horn", "", fx(Effect::HornHigh)},
    WordRule{"lightning", "", fx(Effect::Thunder)},
    WordRule{"click", "", fx(Effect::Click)},
    WordRule{"button", "", fx(Effect::Click)},
    WordRule{"thunder", "", fx(Effect::Thunder)},
    WordRule{"lion", "", fx(Effect::Roar)},
    WordRule{"tiger", "", fx(Effect::Roar, 1)},
    WordRule{"roar", "", fx(Effect::Roar)},
    WordRule{"bear", "", fx(Effect::Growl)},
    WordRule{"growl", "", fx(Effect::Growl)},
    WordRule{"zebra", "", fx(Effect::Bray)},
    WordRule{"donkey", "", fx(Effect::Bray, 2)},
    WordRule{"horse", "", fx(Effect::Bray, 1)},
    WordRule{"giraffe", "", fx(Effect::Grunt, 3)},
    WordRule{"hippo", "", fx(Effect::Grunt)},
    WordRule{"rhino", "", fx(Effect::Grunt, 1)},
    WordRule{"buffalo", "", fx(Effect::Grunt, 2)},
    WordRule{"cow", "", fx(Effect::Grunt, 4)},
    WordRule{"grunt", "", fx(Effect::Grunt)},
    WordRule{"elephant", "", fx(Effect::Trumpet)},
    WordRule{"bird", "", fx(Effect::Chirp)},
    WordRule{"wolf", "", fx(Effect::Howl)},
    WordRule{"dog", "", fx(Effect::Howl, 1)},
    WordRule{"howl", "", fx(Effect::Howl)},
    WordRule{"animal", "", fx(Effect::Roar, 2)},
    WordRule{"gate", "close", fx(Effect::GateClose)},
    WordRule{"gate", "", fx(Effect::GateOpen)},
    WordRule{"bus", "door", fx(Effect::BusDoor)},
    WordRule{"door", "close", fx(Effect::DoorClose)},
    WordRule{"door", "", fx(Effect::DoorOpen)},
    WordRule{"park", "", fx(Effect::ParkChime)},
    WordRule{"chime", "", fx(Effect::CheckpointChime)},
    WordRule{"checkpoint", "", fx(Effect::CheckpointChime)},
    WordRule{"menu", "music", music(Tune::Menu)},
    WordRule{"win", "level", music(Tune::Win)},
    WordRule{"victory", "", music(Tune::Win)},
    WordRule{"cheer", "", music(Tune::Win)},  // a cheering crowd: the win fanfare until there is a crowd voice
    WordRule{"music", "", music(Tune::Level)},
    WordRule{"instruction", "", fx(Effect::Announcement)},
    WordRule{"radio", "", fx(Effect::RadioChatter)},
    WordRule{"brake", "", fx(Effect::AirBrake)},
    WordRule{"reverse", "", fx(Effect::ReverseBeep)},
    WordRule{"indicator", "", fx(Effect::IndicatorTick)},
    WordRule{"wiper", "", fx(Effect::Wiper)},
    WordRule{"light", "", fx(Effect::Switch)},
};

// "radio_chatter_3" -> {"radio_chatter", 3}; a name without a trailing number is returned whole.
std::pair<std::string_view, uint32_t> splitNumber(std::string_view name) {
  // Ends up just past the last character that is not a digit.
  size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  // Covers names without trailing digits and names made of digits alone, which would leave no
  // stem.
  if (end == name.size() || end == 0) return {name, 0};
  uint32_t n = 0;
  // Reads at most six digits, so n stays at or below 999999 and cannot overflow; "horn_12345678"
  // gives 123456.
  for (size_t i = end; i < name.size() && i < end + 6; ++i) n = n * 10 + static_cast<uint32_t>(name[i] - '0');
  // Separators before the number go too, however many there are, so "horn_2" and "horn2" share the
  // stem "horn".
  std::string_view stem = name.substr(0, end);
  while (!stem.empty() && (stem.back() == '_' || stem.back() == ' ' || stem.back() == '-')) stem.remove_suffix(1);
  return {stem, n};
}

// Case-sensitive linear search. The pointer refers to the static table, so it stays valid; null
// means no entry has this name.
const ClipEntry* exact(std::string_view name) {
  for (const ClipEntry& e : kTable)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

// The default branch gives Count, which is no tune, an empty name.
std::string_view tuneName(Tune t) {
  switch (t) {
    case Tune::Menu: return "menu";
    case Tune::Level: return "level";
    case Tune::Win: return "win";
    default: return "";
  }
}

std::span<const ClipEntry> clipTable() { return kTable; }

// Numbered names with their own entry, such as "radio_chatter_3", stop at the first lookup and
// keep the variant stored there.
ClipSound soundForClip(std::string_view name) {
  if (const ClipEntry* e = exact(name)) return e->sound;
  const auto [stem, number] = splitNumber(name);
  if (const ClipEntry* e = exact(stem)) {
    ClipSound s = e->sound;
    // The number replaces the entry's variant: "tiger_roar_3" becomes variant 3, although
    // "tiger_roar" itself is 1.
    s.variant = number;
    return s;
  }
  // Works on the whole name, number included, and is the first step that ignores case, so "Horn"
  // is matched only here.
  std::string lower(name);
  // The cast to unsigned char matters because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const WordRule& r : kWords) {
    if (lower.find(r.word) == std::string::npos) continue;
    if (!r.also.empty() && lower.find(r.also) == std::string::npos) continue;
    ClipSound s = r.sound;
    // Here the number is added, so the rule's variant still counts: "Tiger_2" gives 1 + 2 = 3.
    // "radio_chatter_7" also lands here, as the table has no plain "radio_chatter", and gets 0 + 7
    // = 7.
    s.variant += number;
    return s;
  }
  // A default ClipSound has kind Silent; an empty name ends here as well.
  return {};
}

}  // namespace wh::frontend::audio
