#include "content/levels/cutscenes/OpeningCutscene.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/levels/LevelBuild.h"
#include "content/ui/UiBuilder.h"
#include "engine/Camera.h"
#include "packages/cutscene/Cutscene.h"

namespace wh {

std::optional<OpeningCutsceneSpec> readOpeningCutscene(const LevelReader& r, const nlohmann::json& doc) {
  if (!doc.contains("openingCutscene")) return std::nullopt;
  const std::string path = "openingCutscene";
  const auto& c = doc["openingCutscene"];
  OpeningCutsceneSpec s;
  s.duration = r.number(r.need(c, "duration", path), path + ".duration", 1, 60);
  const auto& shots = r.need(c, "shots", path);
  // The builder takes the first shot without a check, so an empty list has to be stopped here.
  if (!shots.is_array() || shots.empty() || shots.size() > 32) r.fail(path + ".shots", "expected 1 to 32 shots");
  for (size_t i = 0; i < shots.size(); ++i) {
    const std::string at = LevelReader::at(path + ".shots", i);
    CameraShot shot;
    // The duration is read first because it is the upper bound for each shot's time.
    shot.time = r.number(r.need(shots[i], "time", at), at + ".time", 0, static_cast<float>(s.duration));
    shot.position = r.vec3(r.need(shots[i], "position", at), at + ".position");
    shot.lookAt = r.vec3(r.need(shots[i], "lookAt", at), at + ".lookAt");
    // Equal times pass and going back fails: 2 then 2 is accepted, 2 then 1 is not.
    if (!s.shots.empty() && shot.time < s.shots.back().time) r.fail(at + ".time", "shots must be in time order");
    s.shots.push_back(shot);
  }
  return s;
}

void buildOpeningCutscene(LevelBuild& b) {
  const auto& desc = b.level.openingCutscene;
  if (!desc) return;
  Engine& e = b.e;
  Object& holder = e.createObject("OpeningCutscene");
  auto& cut = holder.addComponent<cutscene::Cutscene>();
  cut.duration = desc->duration;
  cut.skippable = true;

  // The camera flies from shot to shot; a higher depth than the chase camera makes it the one drawn.
  Object& camera = e.createObject("CutsceneCamera");
  camera.addComponent<Camera>().depth = 5;
  camera.setActive(false);
  cut.camera = &camera;
  auto& flight = e.createObject("CameraFlight").addComponent<cutscene::ActorTrackGroup>();
  flight.trackName = "Camera";
  // Keys are offsets from the actor's rest pose, which is the first shot.
  const CameraShot& first = desc->shots.front();
  const Quat rest = lookRotation(first.lookAt - first.position);
  camera.transform().setPosition(first.position);
  camera.transform().setRotation(rest);
  for (const CameraShot& shot : desc->shots) {
    const Quat offset = glm::inverse(rest) * lookRotation(shot.lookAt - shot.position);
    Vec3 turn = quatToEuler(offset);
    for (int k = 0; k < 3; ++k) turn[k] = std::remainder(turn[k], 360.0f);  // the short way round
    flight.keys.push_back({shot.time, shot.position - first.position, turn});
  }
  flight.actors = {ObjectRef(&camera)};
  cut.trackGroups = {&flight};

  // The skip button lives on the camera: shown exactly while the cutscene plays.
  ui::button(
      e, &camera, "SkipCutscene", "cutscene.skip", {660, 20, 120, 44}, [g = b.g] { g->skipCutScene(); }, 40);
  // The walking lion is the opening's actor: it leaves the scene with the cutscene (a skip runs the cue too).
  if (Object* lion = e.find("LionCutscene")) {
    ObjectRef stage(lion);
    cut.cues.push_back({cut.duration, [stage] {
                          if (Object* s = stage.get()) s->setActive(false);
                        }});
  }
  b.gc.isCutSceneToPlay = true;
  b.gc.startCutscene = &cut;
}

}  // namespace wh
