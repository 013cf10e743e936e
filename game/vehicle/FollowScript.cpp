#include "game/vehicle/FollowScript.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "game/PrefKeys.h"

namespace wh {

namespace {
// Footprints of vehicles 0, 1 and 2: length along x, near-zero thickness, width along z.
constexpr std::array<Vec3, 3> kVehicle{Vec3(15.0f, 0.000001f, 5.1916f), Vec3(15.0f, 0.000001f, 5.1916f),
                                       Vec3(15.0f, 0.000001f, 5.1916f)};
constexpr std::array<Vec3, 3> kTrailer{Vec3(10.0f, 0.000001f, 4.4f), Vec3(15.0f, 0.000001f, 4.0f),
                                       Vec3(10.0f, 0.0000001f, 4.0f)};
}  // namespace

void FollowScript::Update() {
  const Object* f = followTransform.get();
  if (!f) return;
  // The pose written last stands while neither the followed object nor this one (or a parent) has moved since:
  // writing it again from the same poses gives the same pose. (Following itself, each write is a new input.)
  Transform& t = transform();
  if (f != &gameObject() && followed_.get() == f && f->transform().poseVersion() == followedPose_ &&
      t.poseVersion() == ownPose_)
    return;
  t.setPosition(f->transform().position());
  t.setRotation(yawToQuat(f->transform().yaw() + 90.0f));
  followed_ = followTransform;
  followedPose_ = f->transform().poseVersion();
  ownPose_ = t.poseVersion();
}

void FollowScript::followObject(Object* toFollow, bool isTrailer) {
  followTransform = toFollow;
  const int vehicle = prefs::SelectedVehicle.get();
  if (vehicle < 0 || vehicle >= static_cast<int>(kVehicle.size())) {
    debugLog("Error");
    return;
  }
  transform().setLocalScale((isTrailer ? kTrailer : kVehicle)[static_cast<size_t>(vehicle)]);
}

}  // namespace wh
