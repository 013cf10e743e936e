#include "content/environment/EnvironmentScene.h"

#include <random>

#include "content/Materials.h"
#include "engine/Render.h"
#include "game/vehicle/CrowFlyingPatterns.h"
#include "game/vehicle/LoadTerrainLayer.h"
#include "game/vehicle/TimeControl.h"
#include "packages/terrain/TerrainArea.h"
#include "packages/terrain/TerrainBuilder.h"
#include "packages/terrain/TerrainCollider.h"
#include "packages/terrain/TerrainGenerator.h"
#include "packages/terrain/TerrainLayer.h"

namespace wh {

namespace {

// Trees stand on the relief, never on a road, a flat or their clearance. They are scenery only: hundreds of
// static colliders would cost every physics step more than all the traffic, and nobody drives off the road.
void plantForest(Engine& e, Object& parent, const ForestSpec& f, const terrain::TerrainBuilder& ground,
                 const terrain::TerrainSpec& desc, float clearance, std::mt19937_64& rng) {
  const MaterialRef bark = material("bark", {0.35f, 0.24f, 0.14f, 1});
  const MaterialRef leaves[] = {material("leaves_dark", {0.16f, 0.36f, 0.14f, 1}),
                                material("leaves", {0.24f, 0.46f, 0.18f, 1})};
  std::uniform_real_distribution<float> ux(f.min.x, f.max.x), uz(f.min.y, f.max.y), uh(0.8f, 1.3f);
  int planted = 0;
  for (int tries = 0; planted < f.count && tries < f.count * 8; ++tries) {
    const float x = ux(rng), z = uz(rng), scale = uh(rng);
    if (ground.roadDistance(x, z) < clearance) continue;
    bool clear = true;
    for (const terrain::FlatArea& a : desc.flats)
      if (x > a.min.x - clearance && x < a.max.x + clearance && z > a.min.y - clearance && z < a.max.y + clearance)
        clear = false;
    if (!clear) continue;
    Object& tree = e.createObject("Tree", &parent);
    tree.transform().setPosition({x, ground.heightAt(x, z), z});
    tree.transform().setLocalScale(Vec3(scale));
    shapePart(e, tree, "Trunk", Shape::Cylinder, {0, 1.5f, 0}, {0.5f, 3, 0.5f}, bark);
    shapePart(e, tree, "Crown", Shape::Sphere, {0, 4.2f, 0}, {3.2f, 3.6f, 3.2f}, leaves[planted % 2]);
    ++planted;
  }
}

}  // namespace

void buildEnvironment(Engine& e, const EnvironmentData& env) {
  Object& root = e.createObject("Environment");

  // Terrain: the area and its collider here; LoadTerrainLayer gives it its layer and generates it at start.
  Object& ground = e.createObject("Terrain", &root);
  auto& area = ground.addComponent<terrain::TerrainArea>();
  area.desc = env.terrain;
  ground.addComponent<terrain::TerrainCollider>();
  ground.addComponent<terrain::TerrainGenerator>();
  auto& loader = e.createObject("TerrainSetup", &root).addComponent<LoadTerrainLayer>();
  const float snowLine = env.snowLine;
  loader.terrainLayer = [snowLine](Engine& en) -> Object& {
    Object& layer = en.createObject("TerrainLayer");
    terrain::addStandardLayerItems(layer, snowLine);
    layer.addComponent<terrain::TerrainLayer>();
    return layer;
  };
  loader.generateOnStart = true;
  loader.instantGenerate = env.instantGenerate;

  // The developer key (F2, on no player's control) runs the traffic's clock backwards.
  e.createObject("TimeControl", &root).addComponent<TimeControl>();

  // The sun: a directional light's object, pitched down toward the world.
  Object& sun = e.createObject("Sun", &root);
  sun.transform().setEulerAngles({env.sunPitch, env.sunYaw, 0});

  // Scenery from the file's seed: the same world on every run.
  std::mt19937_64 rng(env.scenerySeed);
  const terrain::TerrainBuilder shapeOfGround(env.terrain, nullptr);
  Object& trees = e.createObject("Trees", &root);
  for (const ForestSpec& f : env.forests) {
    Object* parent = &trees;
    if (f.extra) {
      parent = &e.createObject("ExtraTrees", &root);
      parent->setTag("ExtraTrees");
    }
    plantForest(e, *parent, f, shapeOfGround, env.terrain, env.treeClearance, rng);
  }

  const MaterialRef feathers = material("crow", {0.05f, 0.05f, 0.07f, 1});
  for (const std::vector<Vec3>& path : env.crows) {
    Object& flock = e.createObject("Crows", &root);
    std::vector<ObjectRef> points;
    for (const Vec3& p : path) {
      Object& w = e.createObject("CrowWayPoint", &flock);
      w.transform().setPosition(p);
      points.emplace_back(&w);
    }
    Object& crow = e.createObject("Crow", &flock);
    crow.transform().setPosition(path.back());
    shapePart(e, crow, "Wings", Shape::Box, {0, 0, 0}, {1.0f, 0.12f, 0.4f}, feathers);
    auto& fly = crow.addComponent<CrowFlyingPatterns>();
    fly.TravelLocations = points;
    fly.speed = 0.5f;
    fly.reachDist = 4;
  }
}

}  // namespace wh
