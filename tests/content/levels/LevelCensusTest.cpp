// The level census: every level file built into its scene as the game builds it (headless), counted against what
// the level plan gives that level: its components, its named objects and how long its roads are. A row of the
// table that the scene does not hold names the level and what is missing.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/GameScenes.h"
#include "content/levels/LevelData.h"
#include "content/levels/LevelScene.h"
#include "content/levels/effects/FallingFlakes.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/Render.h"
#include "engine/physics/Collider.h"
#include "game/mission/ZooOncube.h"
#include "game/mission/loinWalking.h"
#include "game/mission/roadAnimals.h"
#include "game/mission/scriptforCutscene.h"
#include "game/mission/weatherEffects.h"
#include "game/mission/zooApproach.h"
#include "game/play/Checkpoint.h"
#include "packages/cutscene/ActorTrackGroup.h"
#include "packages/cutscene/Cutscene.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// What the plan gives a level beyond the base kit: components by class name, each at least once, and the road's
// length in metres.
struct CensusRow {
  int level;
  // Names are compared whole with what className returns, so they are written without a namespace.
  std::vector<std::string> components;
  // Both ends are allowed. The length compared is the sum of the straight from-to distances of the
  // level file's roads.
  float roadMin, roadMax;
  /// What the plan asks beyond a component's presence, by the names of kChecks below.
  std::vector<std::string> checks = {};
};

// The base kit every level holds: the chain, the bay's marker and arrows, the pointer to the goal, the player's marker.
const std::vector<std::string> kBaseKit = {
    "Checkpoint", "ObjectiveProjectorScript", "PlayArrowAnimation", "PlayParkAnimation", "parkingSpot", "lookAtDest",
    "ProjectorScript"};

const std::vector<CensusRow> kPlan = {
    {1, {"scriptForGameobjects", "CrowFlyingPatterns"}, 250, 340},
    {2,
     {"scriptForGameobjects", "ZooOncube", "ZooOffONCube", "road1ON", "road2ON", "road3ON", "road4ON"},
     280,
     360,
     {"zoo entrance", "road herds"}},
    {3, {"scriptForGameobjects", "ZebraSound", "waterCollision", "CrowFlyingPatterns"}, 330, 400},
    {4, {"scriptForGameobjects", "distanceChecker"}, 280, 360},
    {5,
     {"Level5_Rounds", "Arena_CubeControls", "textDeactivate", "checkPercentage", "cheeringSound", "cheeringSoundOff",
      "toggleActivation", "RotateGlow", "rotate", "shineEffectManager"},
     200,
     320},
    {6,
     {"scriptForGameobjects", "loinWalking", "truckToAnimalChange", "truckCubeScript", "ChangePositionAnimal",
      "OpenGate", "closeGate", "LevelClearAnimal"},
     380,
     460,
     {"opening lion"}},
    {7,
     {"scriptForGameobjects", "Traffic", "Load", "ChangePositionAnimal", "truckCubeScript", "zebraGate", "ZebraSound",
      "LevelClearAnimal"},
     500,
     600},
    {8,
     {"scriptForGameobjects", "animalDestroy", "animalParking", "rotate", "FinalDestination1"},
     300,
     450,
     {"horse gates"}},
    {9,
     {"scriptForGameobjects", "animalDestroy", "animalParking", "effect_activate", "CrowFlyingPatterns",
      "ExternalCubeForest"},
     650,
     760,
     {"leaves", "approach herds", "approach on the way"}},
    {10,
     {"scriptForGameobjects", "Lightning", "CameraShake", "lightChange", "waterCollision", "truckparkingAnimation",
      "BearGate", "LevelClearAnimal"},
     850,
     1100},
    {11,
     {"Traffic", "Load", "PeopleActive", "subObjective", "luggageController", "luggageDetect", "luggageReturn",
      "finalParking"},
     850,
     1000},
    {12,
     {"effect_deactivate", "triggerStone", "DayToNight", "FinalDestinationhilliBus", "CameraShake"},
     750,
     1100,
     {"snow"}},
    {13,
     {"scriptForGameobjects", "FinalDestinationCheck", "waterCollision", "Traffic", "ChangePositionAnimal",
      "truckCubeScript", "hippoGate", "LevelClearAnimal"},
     700,
     900},
    {14,
     {"scriptForGameobjects", "Traffic", "ExternalCubecity", "waterCollision", "road1ON", "road2ON", "road3ON",
      "road4ON", "road4off", "ZooOncube", "ZooOffONCube", "scriptforCutscene", "toggleActivation",
      "shineEffectManager"},
     1000,
     1500,
     {"zoo entrance", "road herds", "welcome cutscene", "approach herds", "approach on the way"}},
    {15, {"subObjective", "PeopleActive", "cheeringSound", "finalParking"}, 650, 800},
    {16,
     {"scriptForGameobjects", "DayToNight", "lightChange", "blinkidicator", "Traffic", "distanceChecker"},
     850,
     1000},
    {17, {"Lightning", "CameraShake", "waterCollision", "FinalDestinationCheck", "FinalDestination1"}, 850, 1100},
    {18, {"triggerStone", "effect_deactivate", "FinalDestinationhilliBus", "CameraShake"}, 1000, 1200, {"snow"}},
    {19,
     {"scriptForGameobjects", "animalDestroy", "animalParking", "BearGate", "zebraGate", "hippoGate",
      "ChangePositionAnimal", "truckCubeScript", "OpenGate", "closeGate", "LevelClearAnimal"},
     750,
     900,
     {"loop"}},
    {20,
     {"Level5_Rounds", "Arena_CubeControls", "textDeactivate", "checkPercentage", "Traffic", "cheeringSound"},
     300,
     450},
    {21, {"Traffic", "waterCollision", "triggerStone", "cheeringSound", "CameraShake"}, 3800, 5000},
};

// The plan's asks that a count of components does not show. Each says what is wrong, or nothing.
using Check = std::function<std::string(Engine&, const LevelData&)>;

// A herd is drawn animals, not stand-in boxes.
bool isHerd(const Object* group) {
  // A null or empty group fails. Only the direct children are looked at, and each needs a Renderer
  // of its own with a mesh, so one box among the animals fails the whole group.
  if (!group || group->children().empty()) return false;
  for (const Object* a : group->children()) {
    const auto* r = a->getComponent<Renderer>();
    if (!r || !r->mesh) return false;
  }
  return true;
}

// Measures in the ground plane only: x and z are compared and heights ignored. A path of fewer
// than two points has no segment and gives 1e9, which reads as far away to the callers.
float distanceToPath(const Vec3& p, const std::vector<Vec3>& path) {
  float best = 1e9f;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 a(path[i].x, path[i].z), b(path[i + 1].x, path[i + 1].z), q(p.x, p.z);
    // The clamp keeps the nearest point on the segment. With a = (0, 0), b = (10, 0) and q = (12,
    // 3), the raw value is 120 / 100 = 1.2, clamped to 1, so the distance is taken to b and comes
    // to about 3.6.
    const float t = glm::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    best = std::min(best, glm::length(q - (a + t * (b - a))));
  }
  return best;
}

// True when `p` (on the ground) lies inside the footprint of `box`, grown by `margin` on every side.
bool inFootprint(const Object& o, const BoxCollider& box, const Vec3& p, float margin) {
  // The point is moved to the box's own height and into its local frame, so a turned box is tested
  // along its own sides. The box is taken as centred on its object. A box 4 m wide with a margin
  // of 0.35 holds local x from -2.35 to 2.35.
  const Vec3 local = o.transform().inverseTransformPoint({p.x, o.transform().position().y, p.z});
  return std::abs(local.x) <= box.size().x / 2 + margin && std::abs(local.z) <= box.size().z / 2 + margin;
}

// Whether an animal as wide as `halfWidth` either side can walk on the ground from `from` to within 10 m of `to`
// without a step into any of the `closed` volumes, between the level's solid obstacles: a walk over a grid of
// 0.25 m cells round the two.
bool walksTo(Engine& e, const Vec3& from, const Vec3& to, const std::vector<const Object*>& closed, float halfWidth) {
  // Objects tagged "obs" block the walk only if they have a BoxCollider. Each object in `closed`
  // must have one, because its collider is used without a null test.
  std::vector<std::pair<const Object*, const BoxCollider*>> walls, shut;
  for (Object* o : e.liveObjects())
    if (o->compareTag("obs"))
      if (auto* c = o->getComponent<BoxCollider>()) walls.push_back({o, c});
  for (const Object* o : closed) shut.push_back({o, o->getComponent<BoxCollider>()});
  constexpr float kCell = 0.25f;
  // The grid is a square centred on `from`, large enough to hold the whole 10 m circle round `to`.
  // For points 30 m apart, reach is 40 and n is 320, so cell (160, 160) lies exactly on `from`.
  const float reach = glm::length(Vec2(to.x - from.x, to.z - from.z)) + 10;
  const int n = static_cast<int>(2 * reach / kCell);
  auto cellAt = [&](int i, int j) { return Vec3(from.x - reach + i * kCell, 0, from.z - reach + j * kCell); };
  auto open = [&](const Vec3& p) {
    // Solid obstacles are grown by the half width, which lets the rest of the search treat the
    // animal as a point. Closed volumes are not grown: they stop the walk only where the animal's
    // centre would enter them.
    for (auto& [o, c] : walls)
      if (inFootprint(*o, *c, p, halfWidth)) return false;
    for (auto& [o, c] : shut)
      if (inFootprint(*o, *c, p, 0)) return false;
    return true;
  };
  std::vector<char> seen(static_cast<size_t>(n * n), 0);
  // Used as a stack, so the search runs depth first. It answers whether a way exists, not how long
  // it is.
  std::vector<std::pair<int, int>> todo = {{n / 2, n / 2}};
  while (!todo.empty()) {
    auto [i, j] = todo.back();
    todo.pop_back();
    // The bounds are tested before `seen` is read, since neighbours are pushed without looking at
    // the edge. A cell can be pushed several times but is handled once.
    if (i < 0 || j < 0 || i >= n || j >= n || seen[static_cast<size_t>(i * n + j)]) continue;
    // Marked before the obstacle test, so a blocked cell is not measured against every box again
    // from its other neighbours.
    seen[static_cast<size_t>(i * n + j)] = 1;
    const Vec3 p = cellAt(i, j);
    if (!open(p)) continue;
    if (glm::length(Vec2(p.x - to.x, p.z - to.z)) < 10) return true;
    // Only the four side neighbours are added. A diagonal step could slip between two blocked
    // cells that touch at a corner.
    todo.insert(todo.end(), {{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}});
  }
  return false;
}

// Keys are the names used in CensusRow::checks. An empty string means the check passed, and each
// check returns at the first thing it finds wrong. Those that loop over the components of a type
// pass when there are none, so presence has to come from the row's component list.
const std::map<std::string, Check> kChecks = {
    {"zoo entrance",
     [](Engine& e, const LevelData&) -> std::string {
       auto* on = e.findObjectOfType<ZooOncube>(true);
       // The zoo object has to have children as well: a reference to an empty object would show
       // nothing.
       if (!on || !on->zoo || on->zoo->children().empty()) return "the zoo entrance shows no zoo";
       return "";
     }},
    {"road herds",
     [](Engine& e, const LevelData&) -> std::string {
       for (auto* r : e.findObjectsOfType<roadAnimalsVolume>(true))
         for (const ObjectRef* g : {&r->road_1_animals, &r->road_2_animals, &r->road_3_animals, &r->road_4_animals})
           if (!isHerd(g->get())) return "a road group is not a herd of animals";
       return "";
     }},
    {"approach herds",
     [](Engine& e, const LevelData&) -> std::string {
       for (auto* a : e.findObjectsOfType<ExternalCubeForest>(true))
         for (const ObjectRef* g : {&a->road_1_animals, &a->road_2_animals, &a->road_3_animals, &a->road_4_animals})
           if (!isHerd(g->get())) return "the zoo approach shows an empty group";
       return "";
     }},
    {"welcome cutscene",
     [](Engine& e, const LevelData&) -> std::string {
       // Both cutscenes of a spot are held to the same rule: a positive duration and at least one
       // track group that has an actor and two or more keys. A single key gives only one pose,
       // which is no movement.
       for (auto* spot : e.findObjectsOfType<scriptforCutscene>(true))
         for (const auto* cut : {spot->cutscene.get(), spot->close.get()}) {
           if (!cut || cut->duration <= 0) return "a cutscene spot plays nothing";
           bool moves = false;
           for (const auto& t : cut->trackGroups) moves |= t && !t->actors.empty() && t->keys.size() >= 2;
           if (!moves) return "a cutscene of the spot moves nothing";
         }
       return "";
     }},
    {"opening lion",
     [](Engine& e, const LevelData&) -> std::string {
       auto* gc = e.findObjectOfType<GameControllerScript>(true);
       if (!gc || !gc->isCutSceneToPlay || !gc->startCutscene) return "no opening cutscene";
       auto* lion = e.findObjectOfType<loinWalking>();
       if (!lion || !lion->gameObject().getComponent<Renderer>() || !lion->gameObject().getComponent<Renderer>()->mesh)
         return "no lion walks in the opening";
       return "";
     }},
    {"horse gates",
     [](Engine& e, const LevelData& L) -> std::string {
       // The first two checkpoints stand on the horse's walk to the trailer, and across it: from its start the
       // horse leaves the paddock only through them, so the truck never has to drive in after one it missed.
       auto* gc = e.findObjectOfType<GameControllerScript>(true);
       // Three checkpoints are required although only the first two are examined, so that the
       // chain goes on after the horse's gates.
       if (!gc || !gc->checkPointParent || gc->checkPointParent->CPArray.size() < 3) return "no chain";
       if (!L.animals.start) return "no horse start";
       // The walk is the horse's start followed by the load path, so the stretch from the start to
       // the first path point counts too.
       std::vector<Vec3> path = {L.animals.start->position};
       path.insert(path.end(), L.animals.loadPath.begin(), L.animals.loadPath.end());
       std::vector<const Object*> gates;
       for (size_t i = 0; i < 2; ++i) {
         const Object& gate = *gc->checkPointParent->CPArray[i];
         // This tests only that the gate stands on the intended walk. Whether the horse could
         // avoid it is settled by the searches below.
         if (distanceToPath(gate.transform().position(), path) > 1.5f)
           return "checkpoint " + std::to_string(i + 1) + " is off the horse's path";
         gates.push_back(&gate);
       }
       const float halfWidth = 0.35f;  // the horse's body, 0.7 m across
       const Vec3 start = L.animals.start->position, truck = L.spawn.position;
       // Run first with nothing closed. If the horse were walled in, the searches below would find
       // no way round either gate and the check would pass for the wrong reason.
       if (!walksTo(e, start, truck, {}, halfWidth)) return "the horse cannot reach the truck";
       // Each gate is closed on its own. If no way is left with just that one shut, every route
       // passes through it, and with both results every route passes through both. Closing the two
       // together would not show that.
       for (size_t i = 0; i < 2; ++i)
         if (walksTo(e, start, truck, {gates[i]}, halfWidth))
           return "the horse can walk round checkpoint " + std::to_string(i + 1);
       return "";
     }},
    {"snow",
     [](Engine& e, const LevelData& L) -> std::string {
       Object* snow = e.find("Snowfall");
       auto* fall = snow ? snow->getComponent<FallingFlakes>() : nullptr;
       if (!fall || fall->flakes().size() < 100) return "no snow falls at the start";
       // It falls round the vehicle's start and comes down.
       float before = 0, after = 0;
       // Heights are summed over all flakes, so the test is on the whole fall: one flake that ends
       // higher does not fail it as long as the total goes down.
       for (const ObjectRef& f : fall->flakes()) before += f->transform().position().y;
       // This moves the scene on by half a second, so a check listed after "snow" in a row would
       // see the later state.
       e.runFor(0.5);
       for (const ObjectRef& f : fall->flakes()) {
         after += f->transform().position().y;
         const Vec3 off = f->transform().position() - L.spawn.position;
         // The flakes are held to a square round the spawn point, measured after the half second,
         // with one metre of slack beyond the radius on each side.
         if (std::abs(off.x) > fall->radius + 1 || std::abs(off.z) > fall->radius + 1)
           return "a flake far from the vehicle";
       }
       if (after >= before) return "the snow does not fall";
       auto* end = e.findObjectOfType<effect_deactivate>(true);
       // The zone has to refer to this very object. Another snow object in its place would leave
       // the one that falls at the start running.
       if (!end || end->snow.get() != snow) return "no zone ends the snow";
       return "";
     }},
    {"leaves",
     [](Engine& e, const LevelData&) -> std::string {
       auto* start = e.findObjectOfType<effect_activate>(true);
       if (!start || !start->leaves || !start->leaves->getComponent<FallingFlakes>()) return "no leaves fall";
       return "";
     }},
    {"approach on the way",
     [](Engine& e, const LevelData&) -> std::string {
       // The built-in driver heads straight for each next gate: the line from gate to gate must cross the
       // approach's volume, or a corner cut misses the zoo.
       auto* gc = e.findObjectOfType<GameControllerScript>(true);
       if (!gc || !gc->checkPointParent) return "no chain";
       const auto& gates = gc->checkPointParent->CPArray;
       for (auto* a : e.findObjectsOfType<ExternalCubeForest>(true)) {
         const Transform& v = a->transform();
         // The collider is used without a null test, so each approach needs a BoxCollider on its
         // own object.
         const Vec3 half = a->gameObject().getComponent<BoxCollider>()->size() * 0.5f;
         bool crossed = false;
         for (size_t i = 0; i + 1 < gates.size() && !crossed; ++i)
           for (float t = 0; t <= 1 && !crossed; t += 0.005f) {
             const Vec3 p = glm::mix(gates[i]->transform().position(), gates[i + 1]->transform().position(), t);
             // Brings the sample into the volume's own frame, so a turned volume is tested along
             // its sides. Only x and z are compared, so the height of the gates does not matter.
             const Vec3 local = glm::inverse(v.rotation()) * (p - v.position());
             crossed = std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
           }
         if (!crossed) return "the way from gate to gate misses " + a->gameObject().name();
       }
       return "";
     }},
    {"own objective",
     [](Engine& e, const LevelData& L) -> std::string {
       // Not named in any row: the test below adds it for every level. A missing controller,
       // panel, text or component leaves `words` null and gives the same message as a wrong term.
       auto* gc = e.findObjectOfType<GameControllerScript>(true);
       Object* panel = gc && !gc->objectiveElements.empty() ? gc->objectiveElements.front().get() : nullptr;
       Object* text = panel ? panel->findChild("ObjectiveText") : nullptr;
       auto* words = text ? text->getComponent<LocalizedText>() : nullptr;
       // Level 7, for example, must show the term "menu2.mission_7".
       const std::string want = "menu2.mission_" + std::to_string(L.level);
       return words && words->term == want ? "" : "the objective panel does not say the level's objective";
     }},
    {"loop",
     [](Engine&, const LevelData& L) -> std::string {
       // The round comes back to the road it set out on.
       const Vec2 end = L.roads.back().to;
       // Compares the end of the last road with the first road's whole length, not just its start,
       // so the round may rejoin anywhere along it. The order of roads in the file matters here,
       // and there must be at least one.
       const RoadSpec& first = L.roads.front();
       const float d = distanceToPath(Vec3(end.x, 0, end.y),
                                      {Vec3(first.from.x, 0, first.from.y), Vec3(first.to.x, 0, first.to.y)});
       return d < 8 ? "" : "the road does not come round";
     }},
};

// Gives the class of the object itself, not of the type it is held by, since typeid looks through
// the reference to a polymorphic object.
std::string className(const Component& c) {
  int status = 0;
  char* raw = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : typeid(c).name();
  // __cxa_demangle allocates its result with malloc, so it has to be freed here, after the copy
  // into `name`. On failure `raw` is null, which free accepts.
  std::free(raw);
  const size_t colon = name.rfind("::");
  // Keeps what follows the last "::", so "wh::Checkpoint" becomes "Checkpoint". The 2 skips both
  // colons.
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of CensusRow.
// Failures then say "level 7" instead of printing the row's bytes.
void PrintTo(const CensusRow& r, std::ostream* os) { *os << "level " << r.level; }

// The level's file built into a level scene, its objects counted by component class (inactive ones too).
class LevelCensus : public test::LevelFixture, public ::testing::WithParamInterface<CensusRow> {
 protected:
  // Must run before `census` is read. The reference returned belongs to the fixture and must not
  // outlive it.
  const LevelData& build(int n) {
    loadShippedLevel(n);
    for (Object* o : engine.liveObjects())
      for (const auto& c : o->components()) ++census[className(*c)];
    return *shipped;
  }
  // Each test gets a new fixture, so counts start empty for every level. Reading an absent name
  // gives 0.
  std::map<std::string, int> census;
};

TEST_P(LevelCensus, HoldsWhatThePlanGivesIt) {
  const CensusRow& row = GetParam();
  const LevelData& L = build(row.level);
  SCOPED_TRACE("level " + std::to_string(row.level) + " " + L.name);
  std::vector<std::string> want = kBaseKit;
  want.insert(want.end(), row.components.begin(), row.components.end());
  // Gathers every missing name first, so one failure lists them all.
  std::string missing;
  for (const std::string& c : want)
    if (census[c] == 0) missing += " " + c;
  EXPECT_EQ(missing, "") << "components the plan places here and the scene lacks";

  std::vector<std::string> checks = {"own objective"};
  checks.insert(checks.end(), row.checks.begin(), row.checks.end());
  for (const std::string& c : checks) {
    // Catches a check name misspelt in the plan and names it, where at() would throw.
    ASSERT_TRUE(kChecks.count(c)) << c;
    EXPECT_EQ(kChecks.at(c)(engine, L), "") << c;
  }

  float metres = 0;
  for (const RoadSpec& r : L.roads) metres += glm::length(r.to - r.from);
  EXPECT_GE(metres, row.roadMin) << "road metres";
  EXPECT_LE(metres, row.roadMax) << "road metres";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCensus, ::testing::ValuesIn(kPlan),
                         [](const ::testing::TestParamInfo<CensusRow>& info) {
                           // The suffix has to be unique within the suite, so two rows for one
                           // level would clash.
                           return "Level" + std::to_string(info.param.level);
                         });

TEST(LevelCensusPlan, HasARowForEveryLevel) {
  std::set<int> rows;
  for (const CensusRow& r : kPlan) rows.insert(r.level);
  for (int n = 1; n < SceneIndex::MainMenu; ++n) {
    // The tutorial has no row by design, and a number without a level file asks for none.
    if (n == SceneIndex::Tutorial || !std::filesystem::exists(levelFileOf(n))) continue;
    EXPECT_TRUE(rows.count(n)) << "level " << n << " has no census row";
  }
  // The set drops repeated levels, so a row copied without changing its number makes the count
  // fall short.
  EXPECT_EQ(rows.size(), 21u);
}

}  // namespace
