/*
 * Checks a level's optional luggage object and fills a LuggageSpec from it, reporting a bad value
 * under its path in the file, such as luggage.drop. Without that object the spec keeps its
 * defaults and has no points, so present() is false.
 */
#include "content/levels/luggage/LuggageReader.h"

#include <string>
#include <nlohmann/json.hpp>

namespace wh {

LuggageSpec readLuggage(const LevelReader& r, const nlohmann::json& doc) {
  LuggageSpec s;
  if (!doc.contains("luggage")) return s;
  const auto& l = doc["luggage"];
  if (!l.is_object()) r.fail("luggage", "expected an object");
  const auto& points = r.need(l, "points", "luggage");
  // An empty list is refused, so a luggage object that passes always gives a spec whose present()
  // is true.
  if (!points.is_array() || points.empty() || points.size() > kMaxLuggageItems)
    r.fail("luggage.points", "expected a list of 1 to " + std::to_string(kMaxLuggageItems) + " points [x, y, z]");
  for (size_t i = 0; i < points.size(); ++i)
    s.points.push_back(r.vec3(points[i], LevelReader::at("luggage.points", i)));
  for (const char* key : {"drop", "return"}) {
    if (!l.contains(key)) continue;
    const std::string p = std::string("luggage.") + key;
    if (!l[key].is_array() || l[key].size() > kMaxLuggageVolumes)
      r.fail(p, "expected a list of at most " + std::to_string(kMaxLuggageVolumes) + " volumes");
    // The "return" volumes go into back, since return is a C++ keyword and can't name a field.
    auto& out = std::string(key) == "drop" ? s.drop : s.back;
    for (size_t i = 0; i < l[key].size(); ++i) out.push_back(r.box(l[key][i], LevelReader::at(p, i), {2, 2, 2}));
  }
  if (l.contains("itemSize")) s.itemSize = r.vec3(l["itemSize"], "luggage.itemSize", true);
  s.placeAtStart = r.boolOr(l, "placeAtStart", "luggage", false);
  s.onRack = r.boolOr(l, "onRack", "luggage", false);
  return s;
}

}  // namespace wh
