/*
 * Turns the text of the environment file into an EnvironmentData, checking values as it reads
 * them. The loader reads the whole file and passes its text to the parser, which makes its reads
 * through one LevelReader that holds the file name for messages. The first failure throws, so a
 * caller gets a complete result or none. The terrain block must be present, while sun, scenery and
 * crows may be left out and then keep the struct's defaults.
 */
#include "content/environment/EnvironmentData.h"

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "content/levels/LevelReader.h"

namespace wh {

namespace {
using nlohmann::json;
}

EnvironmentData parseEnvironment(const std::string& text, const std::string& fileName) {
  LevelReader r(fileName);
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    // The parser's exception becomes a LevelFileError, so callers have one type to catch. As fail
    // throws, the code below never runs on a document that did not parse.
    r.fail("(file)", std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) r.fail("(file)", "expected a JSON object");
  EnvironmentData E;
  E.file = fileName;
  const json& t = r.need(doc, "terrain", "");
  terrain::TerrainSpec& s = E.terrain;
  s.seed = static_cast<uint64_t>(r.numberOr(t, "seed", "terrain", 1, 0, 1e9f));
  s.cellSize = r.numberOr(t, "cellSize", "terrain", 8, 1, 64);
  const float size = r.numberOr(t, "size", "terrain", 2048, 100, 16384);
  // Samples stand at both ends of a row of cells, hence one more than the cells: 2048 / 8 gives
  // 256 cells and 257 samples. A size of 16384 passes at cell size 8 (2049 samples) but not at 4
  // (4097).
  s.resolution = static_cast<int>(size / s.cellSize) + 1;
  if (s.resolution > 2049) r.fail("terrain.size", "too many samples for the cell size (at most 2049 a side)");
  s.relief = r.numberOr(t, "relief", "terrain", 3, 0, 100);
  s.reliefScale = r.numberOr(t, "reliefScale", "terrain", 160, 10, 5000);
  s.edgeHeight = r.numberOr(t, "edgeHeight", "terrain", 60, 0, 500);
  s.edgeWidth = r.numberOr(t, "edgeWidth", "terrain", 200, 1, size / 2);
  E.snowLine = r.numberOr(t, "snowLine", "terrain", 45, -100, 1000);
  E.instantGenerate = r.boolOr(t, "instant", "terrain", true);
  if (doc.contains("sun")) {
    E.sunPitch = r.numberOr(doc["sun"], "pitch", "sun", 50, -90, 90);
    E.sunYaw = r.numberOr(doc["sun"], "yaw", "sun", 30, -360, 360);
  }
  if (doc.contains("scenery")) {
    const json& sc = doc["scenery"];
    E.scenerySeed = static_cast<uint64_t>(r.numberOr(sc, "seed", "scenery", 1, 0, 1e9f));
    E.treeClearance = r.numberOr(sc, "clearance", "scenery", 9, 0, 100);
    if (sc.contains("forests")) {
      if (!sc["forests"].is_array()) r.fail("scenery.forests", "expected a list");
      for (size_t i = 0; i < sc["forests"].size(); ++i) {
        const std::string p = LevelReader::at("scenery.forests", i);
        const json& f = sc["forests"][i];
        ForestSpec fs;
        fs.min = r.vec2(r.need(f, "min", p), p + ".min");
        fs.max = r.vec2(r.need(f, "max", p), p + ".max");
        // Strictly greater on both axes, so the rectangle the trees are drawn from has an area; y
        // holds the world's z here.
        if (fs.max.x <= fs.min.x || fs.max.y <= fs.min.y) r.fail(p, "max must lie beyond min");
        fs.count = static_cast<int>(r.numberOr(f, "count", p, 40, 0, 5000));
        fs.extra = r.boolOr(f, "extraTrees", p, false);
        E.forests.push_back(fs);
      }
    }
  }
  if (doc.contains("crows")) {
    if (!doc["crows"].is_array()) r.fail("crows", "expected a list");
    for (size_t i = 0; i < doc["crows"].size(); ++i) {
      const std::string p = LevelReader::at("crows", i);
      const json& c = doc["crows"][i];
      // An empty path is refused because buildEnvironment starts the crow at path.back(), which
      // needs at least one point.
      if (!c.is_array() || c.empty()) r.fail(p, "expected a list of way points [x, y, z]");
      std::vector<Vec3> pts;
      for (size_t k = 0; k < c.size(); ++k) pts.push_back(r.vec3(c[k], LevelReader::at(p, k)));
      E.crows.push_back(pts);
    }
  }
  return E;
}

EnvironmentData loadEnvironmentFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw LevelFileError(file.string(), "(file)", "cannot be read");
  std::stringstream s;
  // An empty file leaves the text empty, which the parser then reports as invalid JSON.
  s << in.rdbuf();
  return parseEnvironment(s.str(), file.string());
}

std::filesystem::path environmentFilePath() {
#ifdef WILDHAUL_ASSETS_DIR
  const std::filesystem::path assets = WILDHAUL_ASSETS_DIR;
#else
  const std::filesystem::path assets = "assets";
#endif
  return assets / "world" / "environment.json";
}

}  // namespace wh
