/*
 * Reads and writes the game's saved settings through typed key declarations, and copes with values
 * stored as another kind. A read first asks the store which kind it holds: the declared kind is
 * returned as stored, an unwritten key gives its absent value, and another kind is converted and
 * logged. Numeric keys convert by their own reading or the general rule, then check the range.
 * Reads never write the converted value back. Forms without a store argument forward to the
 * current engine's store.
 */
#include "game/PrefKeys.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"

namespace wh::prefs {

namespace {

Store& running() { return Engine::current().store(); }

const char* kindWords(StoreKind k) {
  switch (k) {
    case StoreKind::Int: return "a whole number";
    case StoreKind::Float: return "a decimal number";
    case StoreKind::Text: return "a text";
    case StoreKind::None: break;
  }
  return "nothing";
}

// Decimals go through %g, which keeps six significant digits: 0.12345678 gives 0.123457.
// TextKey::get hands this rendering to its caller, so changing the format changes what the game
// reads as well as the log.
std::string shown(StoreKind kind, int32_t i, float f, const std::string& s) {
  if (kind == StoreKind::Int) return std::to_string(i);
  if (kind == StoreKind::Float) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
  }
  return "\"" + s + "\"";
}

// One line per key per run: an old save is read the same way every time, and saying so once is enough.
void sayConverted(std::string_view name, StoreKind was, StoreKind declared, const std::string& value,
                  const std::string& readAs) {
  // A store can be read while no engine exists; the converted value is still returned, just not
  // logged.
  Engine* e = Engine::currentOrNull();
  if (!e) return;
  const std::string key(name);
  // A decimal 0.7 under "Sound" is reported as a decimal number (0.7) where the game keeps a whole
  // number, read as 0.
  e->log().writeOnce("stored setting " + key, "Stored setting \"" + key + "\" holds " + kindWords(was) + " (" + value +
                                                  ") where the game keeps " + kindWords(declared) + "; read as " +
                                                  readAs);
}

// A value of the right kind outside the key's range (a hand-edited save, a damaged one) is read as stored: each
// reader already knows what to do with one (the level places vehicle 0 for a vehicle it lacks, an unknown control
// type steers by the buttons). It is said once per key per run, so a strange play can be traced to the save.
template <class T>
T noticedIfOutOfRange(std::string_view name, T v, T lo, T hi) {
  // A whole number 120 under "Assist.LimitKmh" (20 to 90) is logged and still returned as 120.
  if (!(v < lo) && !(v > hi)) return v;
  if (Engine* e = Engine::currentOrNull()) {
    const std::string key(name);
    char was[32], from[32], to[32];
    std::snprintf(was, sizeof was, "%g", static_cast<double>(v));
    std::snprintf(from, sizeof from, "%g", static_cast<double>(lo));
    std::snprintf(to, sizeof to, "%g", static_cast<double>(hi));
    e->log().writeOnce("stored setting range " + key, "Stored setting \"" + key + "\" holds " + was + ", outside " +
                                                          from + " to " + to + "; read as it is");
  }
  return v;
}

template <class T>
std::optional<T> parseNumber(std::string_view s) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be the number: for an int, "12" gives 12, while "12.5", "12 " and an empty
  // text give nothing.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<int> intByGeneralRule(const Found& f) {
  if (f.kind == StoreKind::Float) {
    // NaN would slip past the limit, since comparisons with it are false, so it needs its own
    // test. The limit keeps the rounded result inside int's range. Halves round away from zero:
    // 2.5 gives 3, -2.5 gives -3.
    if (!std::isfinite(f.f) || std::fabs(f.f) > 2.0e9f) return std::nullopt;
    return static_cast<int>(std::lround(f.f));
  }
  if (f.kind == StoreKind::Text) return parseNumber<int>(f.s);
  return std::nullopt;
}

std::optional<float> floatByGeneralRule(const Found& f) {
  if (f.kind == StoreKind::Int) return static_cast<float>(f.i);
  if (f.kind == StoreKind::Text) {
    auto v = parseNumber<float>(f.s);
    // from_chars also accepts "inf" and "nan", which must not come out as a setting.
    if (v && std::isfinite(*v)) return v;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> switchFromOther(const Found& f) {
  // A decimal was the menu slider's volume: the switch had never been touched, so it is on.
  if (f.kind == StoreKind::Float) return 0;
  if (f.kind == StoreKind::Text) {
    // The match is exact: "false" in small letters yields nothing, so the key reads as its absent
    // value.
    if (f.s == "FALSE") return 1;
    if (f.s == "TRUE" || f.s.empty()) return 0;
  }
  return std::nullopt;
}

// Whole numbers --------------------------------------------------------------------------------------------------

int IntKey::get() const { return get(running()); }
int IntKey::get(const Store& store) const {
  const StoreKind kind = store.kindOf(name);
  if (kind == StoreKind::Int) return noticedIfOutOfRange(name, store.getInt(name), min, max);
  if (kind == StoreKind::None) return absent;
  const std::string text = kind == StoreKind::Text ? store.getString(name) : std::string();
  // f.s is a view into text, so text has to outlive f.
  const Found f{.kind = kind, .f = store.getFloat(name), .s = text};
  std::optional<int> v = fromOther ? fromOther(f) : intByGeneralRule(f);
  // Unlike a stored whole number, a converted value must fit the range: under "Assist.LimitKmh" a
  // decimal 59.6 gives 60, but a decimal 120 gives the absent 50.
  if (v && (*v < min || *v > max)) v.reset();
  const int out = v.value_or(absent);
  sayConverted(name, kind, StoreKind::Int, shown(kind, 0, f.f, text),
               std::to_string(out) + (v ? "" : " (what a key never written reads)"));
  return out;
}
bool IntKey::set(int v) const { return set(running(), v); }
// Nothing is checked or clamped here; keeping v between min and max is up to the caller.
bool IntKey::set(Store& store, int v) const { return store.setInt(name, v); }
bool IntKey::exists() const { return exists(running()); }
bool IntKey::exists(const Store& store) const { return store.hasKey(name); }

// Decimal numbers ------------------------------------------------------------------------------------------------

float FloatKey::get() const { return get(running()); }
float FloatKey::get(const Store& store) const {
  const StoreKind kind = store.kindOf(name);
  if (kind == StoreKind::Float) return noticedIfOutOfRange(name, store.getFloat(name), min, max);
  if (kind == StoreKind::None) return absent;
  const std::string text = kind == StoreKind::Text ? store.getString(name) : std::string();
  const Found f{.kind = kind, .i = store.getInt(name), .s = text};
  std::optional<float> v = fromOther ? fromOther(f) : floatByGeneralRule(f);
  // A text "5" under "Graphics" parses to 5, lies above 2 and so reads as the absent 0.
  if (v && (*v < min || *v > max)) v.reset();
  const float out = v.value_or(absent);
  sayConverted(name, kind, StoreKind::Float, shown(kind, f.i, 0, text),
               shown(StoreKind::Float, 0, out, {}) + (v ? "" : " (what a key never written reads)"));
  return out;
}
bool FloatKey::set(float v) const { return set(running(), v); }
bool FloatKey::set(Store& store, float v) const { return store.setFloat(name, v); }
bool FloatKey::exists() const { return exists(running()); }
bool FloatKey::exists(const Store& store) const { return store.hasKey(name); }

// Texts ----------------------------------------------------------------------------------------------------------

std::string TextKey::get() const { return get(running()); }
std::string TextKey::get(const Store& store) const {
  const StoreKind kind = store.kindOf(name);
  if (kind == StoreKind::Text) return store.getString(name);
  if (kind == StoreKind::None) return std::string(absent);
  // A number of either kind has a text form, so this conversion has no fallback to absent.
  const std::string out = shown(kind, store.getInt(name), store.getFloat(name), {});
  sayConverted(name, kind, StoreKind::Text, out, "\"" + out + "\"");
  return out;
}
bool TextKey::set(std::string_view v) const { return set(running(), v); }
bool TextKey::set(Store& store, std::string_view v) const { return store.setString(name, v); }
bool TextKey::exists() const { return running().hasKey(name); }

// The catalogue as lists -----------------------------------------------------------------------------------------

namespace {
// clang-format off
constexpr std::array kInts{&LevelsCleared, &LoadLevel, &Cash, &Score, &SelectedVehicle, &Sound, &Music,
                           &ControlSelected, &Language, &WindowFullscreen, &Ghost, &KitAids, &KitRearView,
                           &AccessTextSize, &AccessPalette, &AccessNoShake, &AccessCaptions, &AssistAutoBrake,
                           &AssistSteering, &AssistLimiter, &AssistLimitKmh, &FirstTime, &FirstTimeUser, &OneTime,
                           &ScreenHeight, &ScreenWidth, &Tutorial, &AlreadyRated, &Freeroam, &Pause, &GameOver,
                           &LevelClear, &Finished, &AdssClear, &AdssPause, &AdssGameOver, &AdssRewardVideo,
                           &Controls, &Metrics, &VeloraGraphicsQuality, &Sensitivity, &DriveMode, &Stars,
                           // clang-format on
                           &SelectedVehicleOfManager};
// These lists are kept by hand: a new plain key must be added to the one for its kind. Families
// are left out because their names are built from a number at run time.
constexpr std::array kFloats{&SoundVolume,  &MusicVolume, &Graphics,     &AssistKeyboardSteer,
                             &MasterVolume, &TimePlayed,  &DistanceTotal};
constexpr std::array kTexts{&Banner, &Inter, &Reward};
}  // namespace

std::span<const IntKey* const> intKeys() { return kInts; }
std::span<const FloatKey* const> floatKeys() { return kFloats; }
std::span<const TextKey* const> textKeys() { return kTexts; }

// Searches the whole-number list only. A name not in it, even a family member such as "Vehicle 3",
// gets a default IntKey: absent 0 and the full int range. The result owns a copy of the name, so
// the caller's text may go away afterwards.
Named<IntKey> configuredInt(std::string_view name) {
  for (const IntKey* k : kInts)
    if (std::string_view(k->name) == name) return {std::string(name), *k};
  return {std::string(name), IntKey{}};
}

}  // namespace wh::prefs
