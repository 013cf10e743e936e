#pragma once
// Materials, renderers and animators as data: the game sets them, the frontend draws them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Mesh.h"

namespace wh {

/// A material: a colour, a texture offset and named shader properties.
struct Material {
  std::string name;
  Color color;
  Vec2 textureOffset{0, 0};
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  /// Emission on/off (headlight and indicator lamps use it).
  bool emission = false;
  /// A procedural surface laid over the colour in world space, 4 m a tile: "grass", "dirt", "sand", "asphalt"
  /// (ground and roads); "water" for a moving water surface (a flat grid of cells, lifted and lit by the renderer);
  /// empty for a plain colour.
  std::string texture;
  /// The whole surface drawn see-through at this opacity, painted parts included (the best-run ghost); 1 for the
  /// material's own colour alone to decide.
  float opacity = 1;
};
using MaterialRef = std::shared_ptr<Material>;

/// Basic shapes the frontend knows how to draw.
enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

/// Draws the object with a shape and a material.
class Renderer : public Component {
 public:
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};
  /// A model drawn instead of `shape`, in the object's own space (`size` does not scale it).
  MeshRef mesh;
  MaterialRef material;
  std::vector<MaterialRef> materials;  ///< extra materials of multi-part meshes
  bool visible = true;                 ///< the renderer's own enabled flag
};

/// Throws the player's marker straight along its object's forward axis, as a slide projector throws a picture: a
/// soft ring with a pointer toward the picture's top (the object's up axis). It lands on the ground and the roads
/// within its reach, never on vehicles or animals; the frontend draws the first active, enabled one.
class Projector : public Component {
 public:
  float orthographicSize = 6;  ///< half the side of the square it lights, metres
  float nearClipPlane = 0.1f;  ///< where its reach starts along its axis, metres
  float farClipPlane = 500;    ///< where its reach ends, metres
  Color color{0.2f, 0.6f, 1, 0.65f};  ///< the marker's colour; alpha is its strength
  /// Thrown only on the minimap's picture. The player's marker steps five times a second, as the map's own
  /// camera does: on the map the two keep time, while in the chase view the ring would trail the vehicle.
  bool mapOnly = false;
};

/// Text drawn in the 3D scene (signs, labels on objects), facing along the object's forward axis.
class TextMesh : public Component {
 public:
  std::string text;
  Color color{1, 1, 1, 1};
  float characterSize = 1;
};

/// Animation state machine as data: bool parameters and a speed.
class Animator : public Component {
 public:
  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  bool GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  void SetTrigger(const std::string& name) { ++triggers_[name]; }
  int triggerCount(const std::string& name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
  }
  float speed = 1;

 private:
  std::map<std::string, bool> bools_;
  std::map<std::string, int> triggers_;
};

/// Legacy animation clips by name; Play starts one.
class Animation : public Component {
 public:
  std::vector<std::string> clips;
  bool Play(const std::string& name);
  bool Play() { return clips.empty() ? false : Play(clips.front()); }
  void Stop() {
    current_.clear();
    ++changes_;
  }
  bool isPlaying() const { return !current_.empty(); }
  const std::string& current() const { return current_; }
  /// Playback speed of a clip (1 unless set).
  float speed(const std::string& clip) const {
    auto it = speeds_.find(clip);
    return it == speeds_.end() ? 1.0f : it->second;
  }
  void setSpeed(const std::string& clip, float s) {
    speeds_[clip] = s;
    ++changes_;
  }
  /// Changes whenever the playing clip or a clip's speed may have changed (lets a per-frame reader keep its answers).
  uint32_t changes() const { return changes_; }

 private:
  uint32_t changes_ = 0;
  std::string current_;
  std::map<std::string, float> speeds_;
};

}  // namespace wh
