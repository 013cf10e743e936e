#include "app/lib/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "engine/PlayerPrefs.h"
#include "game/menu/MainMenuScript.h"
#include "game/mission/FinalDestination.h"
#include "game/play/Checkpoint.h"
#include "game/play/GameControllerScript.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleInput.h"

namespace wh {

namespace {

using State = GameControllerScript::GameState;

// Signed angle (degrees, positive to the right) from the vehicle's heading to a point, in the ground plane.
float bearingTo(const Transform& t, const Vec3& point) {
  const Vec3 f = t.forward();
  const Vec3 to = point - t.position();
  const float heading = std::atan2(f.x, f.z);
  const float want = std::atan2(to.x, to.z);
  float d = glm::degrees(want - heading);
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}


}  // namespace

void Autopilot::setPhase(const std::string& p) {
  if (p == phase_) return;
  phase_ = p;
  engine().log().write("Autopilot: " + p);
}

bool Autopilot::clickIfActive(const std::string& name) {
  // A player taps about once every half second, not every frame.
  if (engine().time().unscaledTime - lastClick_ < 0.5) return false;
  for (Object* o : engine().liveObjects()) {
    if (o->name() != name || !o->activeInHierarchy()) continue;
    Button* b = o->getComponent<Button>();
    if (!b || !b->interactable) continue;
    lastClick_ = engine().time().unscaledTime;
    engine().guarded(*b, "onClick", [&] { b->click(); });
    return true;
  }
  return false;
}

void Autopilot::press(bool gas, bool brake, bool left, bool right) {
  if (controls_.empty() || std::any_of(controls_.begin(), controls_.end(), [](auto& r) { return !r; })) {
    controls_.clear();
    for (auto* c : engine().findObjectsOfType<vehicle::VehicleInputControl>(true)) controls_.emplace_back(c);
  }
  for (auto& ref : controls_) {
    vehicle::VehicleInputControl* c = ref.get();
    switch (c->kind) {
      case vehicle::ControlKind::Gas: c->setPressed(gas); break;
      case vehicle::ControlKind::Brake: c->setPressed(brake); break;
      case vehicle::ControlKind::Left: c->setPressed(left); break;
      case vehicle::ControlKind::Right: c->setPressed(right); break;
      default: c->setPressed(false); break;
    }
  }
}

void Autopilot::OnDisable() {
  if (Engine::hasCurrent()) press(false, false, false, false);
}

void Autopilot::Update() {
  // Looking the level up walks every object: do it only when the last one is gone.
  if (!level_ && engine().time().unscaledTime >= nextLookup_) {
    nextLookup_ = engine().time().unscaledTime + 0.25;
    level_ = engine().findObjectOfType<GameControllerScript>();
    controls_.clear();
    bay_ = engine().findObjectOfType<FinalDestination>(true);
    stopping_ = false;
    backingIn_ = false;
    endedAt_ = -1;
  }
  GameControllerScript* gc = level_.get();
  if (!gc) {
    endedAt_ = -1;
    stopping_ = false;
    rewardAsked_ = false;
    if (!driveMenu()) setPhase("waiting for a level");
    return;
  }
  switch (gc->currentState) {
    case State::isObjective: setPhase("reading the objective"); break;
    case State::isControlSelection:
      setPhase("choosing button controls");
      clickIfActive("ControlButtons");
      break;
    case State::isWaitForStart:
      setPhase("starting the engine");
      clickIfActive("Engine ON/OFF");
      break;
    case State::isPause:
      setPhase("resuming");
      clickIfActive("PauseResume");
      break;
    case State::isGamePlay:
      // A tutorial panel over the controls is closed first, as a player would (a glance twice a second).
      if (engine().time().frameCount % 25 == 0)
        for (const char* panel : {"ButtonsTutorialClose", "TiltTutorialClose", "SteerTutorialClose"})
          clickIfActive(panel);
      drive(*gc);
      break;
    case State::isLevelClear:
    case State::isGameOver:
      press(false, false, false, false);
      setPhase(gc->currentState == State::isLevelClear ? "level cleared" : "level lost");
      if (endedAt_ < 0) endedAt_ = engine().time().unscaledTime;
      if (afterLevel == AfterLevel::Quit && engine().time().unscaledTime - endedAt_ > 1.0) engine().app().quit();
      if (goHome) leaveLevel(*gc);
      break;
    default: break;
  }
}

// A bay that must be entered backwards: drive on through it facing out, stop past its far end, then back in along
// its axis, steering the rear onto the line, and stop with the middle of the body on the bay's middle.
void Autopilot::reverseIntoBay(const vehicle::CarController& car, const Transform& t, const Vec3& ref,
                               const FinalDestination& bay) {
  const Vec3 mid = bay.MidPoint->transform().position();
  const Vec3 zoneForward = bay.transform().forward();
  const Vec3 out = -glm::normalize(Vec3(zoneForward.x, 0, zoneForward.z));  // the way the vehicle faces when parked
  const float beyond = glm::dot(ref - mid, out);  // metres past the middle, on the way out
  const float speed = car.forwardSpeed();
  const float now = car.steerInput();
  constexpr float kTurnPoint = 16;  // far enough past the middle for the whole vehicle to have left the bay
  bool gas = false, brake = false;
  float wanted = 0;
  if (!backingIn_) {
    setPhase("driving past the bay");
    const float lookAhead = std::clamp(std::fabs(speed) * 1.6f + 4.0f, 5.0f, 14.0f);
    wanted = std::clamp(bearingTo(t, mid + out * (beyond + lookAhead)) / 25.0f, -1.0f, 1.0f);
    const float toGo = kTurnPoint - beyond;
    const float target = std::min(cruiseKmh / 3.6f, std::sqrt(2.0f * 1.2f * std::max(0.0f, toGo - 0.3f)) + 0.4f);
    if (toGo < 0.25f) {
      brake = speed > 0.15f;
      if (!brake) backingIn_ = true;  // standing past the bay: back in from here
    } else if (speed < target - 0.3f) {
      gas = true;
    } else if (speed > target + 1.0f) {
      brake = true;
    }
  } else {
    // Looking backwards, the point to reach is on the axis behind the vehicle; reversing with the wheels turned
    // right swings the rear to the left of that view, hence the sign.
    const Vec3 back = -t.forward();
    const float lookBehind = std::clamp(std::fabs(speed) * 2.0f + 5.0f, 5.0f, 9.0f);
    const Vec3 aim = mid + out * (beyond - lookBehind);
    const Vec3 to = aim - t.position();
    float bearing = glm::degrees(std::atan2(to.x, to.z) - std::atan2(back.x, back.z));
    while (bearing > 180) bearing -= 360;
    while (bearing < -180) bearing += 360;
    wanted = std::clamp(-bearing / 20.0f, -1.0f, 1.0f);
    const float backSpeed = -speed;
    const float target = std::min(1.8f, std::sqrt(2.0f * 0.8f * std::max(0.0f, beyond - 0.3f)) + 0.3f);
    if (beyond < 0.25f) stopping_ = true;
    if (stopping_) {
      setPhase("stopping in the bay");
      gas = backSpeed > 0.15f;  // gas against a rolling reverse brakes it
    } else {
      setPhase("backing into the bay");
      if (backSpeed < target - 0.2f)
        brake = true;  // the automatic reverses on a held brake
      else if (backSpeed > target + 0.5f)
        gas = true;
    }
  }
  press(gas, brake, wanted < now - 0.06f, wanted > now + 0.06f);
}

void Autopilot::drive(GameControllerScript& gc) {
  Object* truck = gc.playerRef.get();
  auto* car = truck ? truck->getComponent<vehicle::CarController>() : nullptr;
  if (!car || !car->centerOfMass) return;
  const Transform& t = truck->transform();
  // The bay's counters sit under the middle of the "Player" body: that is the point to park on the bay's middle.
  Object* body = truck->findChild("Body");
  const Vec3 com = body ? body->transform().position() : car->centerOfMass->transform().position();
  const float speed = car->forwardSpeed();  // m/s

  Vec3 aim;
  float targetSpeed = cruiseKmh / 3.6f;
  bool stop = false;
  Checkpoint* chain = gc.checkPointParent.get();
  const bool chainLeft = chain && chain->CPIndex >= 0 && chain->CPIndex < static_cast<int>(chain->CPArray.size()) &&
                         chain->CPArray[static_cast<size_t>(chain->CPIndex)];
  FinalDestination* bay = bay_.get();
  if (bay && !bay->isActiveAndEnabled()) bay = nullptr;
  if (chainLeft) {
    setPhase("driving to checkpoint " + std::to_string(chain->CPIndex + 1));
    aim = chain->CPArray[static_cast<size_t>(chain->CPIndex)]->transform().position();
  } else if (bay && bay->MidPoint && bay->reverseParking) {
    reverseIntoBay(*car, t, com, *bay);
    return;
  } else if (bay && bay->MidPoint) {
    if (!stopping_) setPhase("parking");
    // Follow the bay's axis: aim a little ahead of the vehicle along the line through the bay's middle.
    const Transform& zone = bay->transform();
    const Vec3 mid = bay->MidPoint->transform().position();
    const Vec3 axis = glm::normalize(Vec3(zone.forward().x, 0, zone.forward().z));
    const float along = glm::dot(com - mid, axis);  // negative before the middle
    const float lookAhead = std::clamp(std::fabs(speed) * 1.6f + 4.0f, 5.0f, 14.0f);
    aim = mid + axis * (along + lookAhead);
    const float left = -along;  // metres still to go
    // Slow down so that the brakes can stop on the middle: v = sqrt(2 a d), with a gentle deceleration.
    targetSpeed = std::min(targetSpeed, std::sqrt(2.0f * 1.2f * std::max(0.0f, left - 0.3f)) + 0.4f);
    if (left < 0.25f) stopping_ = true;  // once on the middle, stay stopped there
    stop = stopping_;
  } else {
    setPhase("looking for the way");
    press(false, true, false, false);
    return;
  }

  // Steering: the wanted lock follows the bearing; the buttons move the wheels toward it.
  const float bearing = bearingTo(t, aim);
  const float wanted = std::clamp(bearing / 25.0f, -1.0f, 1.0f);
  const float now = car->steerInput();
  const bool right = wanted > now + 0.06f;
  const bool left = wanted < now - 0.06f;

  // Speed: slower into sharp bends.
  targetSpeed = std::min(targetSpeed, std::max(3.0f, targetSpeed * (1.0f - std::fabs(bearing) / 90.0f)));
  bool gas = false, brake = false;
  if (stop) {
    brake = speed > 0.15f;  // brake to a standstill; at a standstill brake would select reverse
    setPhase("stopping in the bay");
  } else if (speed < targetSpeed - 0.3f) {
    gas = true;
  } else if (speed > targetSpeed + 1.0f) {
    brake = true;
  }
  press(gas, brake, left, right);
  static const bool trace = std::getenv("WH_AUTOPILOT_TRACE") != nullptr;
  if (trace && engine().time().frameCount % 50 == 0)
    std::fprintf(stderr, "t=%.1f pos=(%.1f,%.1f,%.1f) v=%.1f bearing=%.0f steer=%.2f aim=(%.1f,%.1f) %s\n",
                 engine().time().time, com.x, com.y, com.z, speed, bearing, now, aim.x, aim.z, phase_.c_str());
}

// The menu side ---------------------------------------------------------------------------------------------------
// A whole-game run clicks through the main menu by button name as a player would: the level list, the highest
// unlocked level that is in the build, the showroom's selected vehicle (bought when it is not owned and the cash
// allows, else the first vehicle), play; after a level it asks for the double reward and goes home.

int Autopilot::levelToPlay(const MainMenuScript& menu) const {
  const int listed = static_cast<int>(menu.levelObjects.size());
  for (int n = std::min(PlayerPrefs::GetInt("LevelsCleared"), listed); n >= 1; --n)
    if (engine().hasScene(n)) return n;
  return 1;
}

int Autopilot::vehicleToDrive(const MainMenuScript& menu) const {
  const int wanted = PlayerPrefs::GetInt("SelectedVehicle");
  if (wanted < 0 || wanted >= static_cast<int>(menu.vehiclePrices.size())) return 0;
  if (PlayerPrefs::GetInt("Vehicle " + std::to_string(wanted)) == 1) return wanted;
  const auto price = MainMenuScript::parsePrice(menu.vehiclePrices[static_cast<size_t>(wanted)]);
  return price && PlayerPrefs::GetInt("Cash") >= *price ? wanted : 0;
}

bool Autopilot::driveMenu() {
  if (!menu_ && engine().time().unscaledTime >= nextMenuLookup_) {
    nextMenuLookup_ = engine().time().unscaledTime + 0.25;
    menu_ = engine().findObjectOfType<MainMenuScript>();
  }
  MainMenuScript* menu = menu_.get();
  if (!menu) return false;
  using Screen = MainMenuScript::MainMenuState;
  if (menu->currentState != Screen::VehicleSelectionScreen) vehicleChoice_ = -1;
  switch (menu->currentState) {
    case Screen::PlayScreen:
      // The cover goes by itself; a player waits for it.
      if (menu->StartLoadingPanel && menu->StartLoadingPanel->activeSelf()) {
        setPhase("waiting for the menu");
      } else {
        setPhase("opening the level list");
        clickIfActive("PlayButton");
      }
      break;
    case Screen::SettingsScreen:
      setPhase("leaving the settings");
      clickIfActive("SettingsBack");
      break;
    case Screen::LevelSelectionScreen: {
      const int level = levelToPlay(*menu);
      setPhase("choosing level " + std::to_string(level));
      clickIfActive("Level" + std::to_string(level));
      break;
    }
    case Screen::VehicleSelectionScreen: {
      if (clickIfActive("MessageOk")) break;
      if (vehicleChoice_ < 0) vehicleChoice_ = vehicleToDrive(*menu);
      const int shown = menu->vehicleCounter;
      if (shown != vehicleChoice_) {
        setPhase("looking for vehicle " + std::to_string(vehicleChoice_));
        // The shorter way round the row of six.
        const int ahead = (vehicleChoice_ - shown + 6) % 6;
        clickIfActive(ahead <= 3 ? "ShowroomNext" : "ShowroomPrevious");
      } else if (PlayerPrefs::GetInt("Vehicle " + std::to_string(shown)) != 1) {
        setPhase("buying vehicle " + std::to_string(shown));
        clickIfActive("ShowroomBuy");
      } else {
        setPhase("playing with vehicle " + std::to_string(shown));
        clickIfActive("ShowroomPlay");
      }
      break;
    }
    case Screen::LoadingScreen: setPhase("loading the level"); break;
  }
  return true;
}

void Autopilot::leaveLevel(GameControllerScript& gc) {
  const double since = engine().time().unscaledTime - endedAt_;
  const bool cleared = gc.currentState == State::isLevelClear;
  if (cleared && !rewardAsked_ && since > 1.0) {
    rewardAsked_ = true;  // once: with no video or no network its notice shows and the reward stays single
    if (clickIfActive("DoubleReward")) setPhase("asking for the double reward");
    return;
  }
  if (since < 3.0) return;
  for (const char* notice : {"NoInternetOk", "NoAdsOk"}) {
    if (clickIfActive(notice)) {
      setPhase("closing the notice");
      return;
    }
  }
  if (clickIfActive(cleared ? "ClearHome" : "OverHome")) setPhase("going home");
}

}  // namespace wh
