#pragma once
// The frame's renderers as draw items with world bounds, and the batched, sorted passes drawn from them.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"
#include "frontend/render/InstanceData.h"
#include "frontend/render/MeshCache.h"

namespace wh {
class Engine;
class Transform;
}  // namespace wh

namespace wh::frontend {

/// One renderer this frame.
struct DrawItem {
  const GpuMesh* mesh = nullptr;
  Instance instance;
  Vec3 centre{0, 0, 0};  ///< world bounding sphere
  float radius = 0;
  bool allSeeThrough = false;  ///< a see-through material on a painted mesh: the whole mesh is blended
  bool castsShadow = false;    ///< tall enough to matter to the sun (flat roads and markings are not)
  bool water = false;          ///< a "water" surface: drawn whole by the water's own program, never in the lit passes
};

/// Colour component from the sRGB curve to linear light (materials are picked as on screen).
float srgbToLinear(float c);

/// Collects the renderers of a frame and plans what each view draws.
class DrawList {
 public:
  /// The GPU mesh of a renderer (its model, or its shape at that world scale).
  using MeshFor = std::function<const GpuMesh*(const Renderer&, const Vec3& worldScale)>;

  /// Every enabled, visible renderer on an active object.
  void gather(const Engine& engine, const MeshFor& meshFor);
  /// Adds one item directly (tests, and the gather).
  void add(const DrawItem& item) { items_.push_back(item); }
  const std::vector<DrawItem>& items() const { return items_; }

  /// Starts a frame's instance data (shared by every pass planned after this).
  void clearInstances() { instances_.clear(); }
  const std::vector<Instance>& instances() const { return instances_; }

  /// The batches seen through `viewProjection` from `eye` no farther than `drawDistance`: opaque ones grouped
  /// by mesh, batches ordered by their nearest instance and instances nearest first; see-through ones one by
  /// one, farthest first; water surfaces one by one, in the order gathered.
  void planView(const glm::mat4& viewProjection, const Vec3& eye, float drawDistance, Pass& out);
  /// The shadow casters touching the sphere at `centre` with `radius`, grouped by mesh.
  void planShadow(const Vec3& centre, float radius, Pass& out);

 private:
  struct World {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  const World& world(const Transform& t);
  void batchOpaque(std::vector<std::pair<float, const DrawItem*>>& picked, Pass& out);

  std::vector<DrawItem> items_;
  std::vector<Instance> instances_;
  std::unordered_map<const Transform*, World> worlds_;  // this frame's world transforms, parents shared
  std::vector<std::pair<float, const DrawItem*>> scratch_;
};

}  // namespace wh::frontend
