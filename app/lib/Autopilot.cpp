/*
 * Runs the built-in driver one frame at a time. Update finds the level or menu, adds up the
 * distance driven, then gives the frame to the first task whose moments match and which says it
 * applies; when none does during play, the truck is held on the brake. Answers about the level,
 * vehicle and buttons are kept only within one Update, and a tap or swipe drops them early because
 * it may run game code.
 */
#include "app/lib/Autopilot.h"

#include <algorithm>
#include <cstdio>

#include "app/lib/autopilot/ButtonShown.h"
#include "app/lib/autopilot/DrivingPad.h"
#include "app/lib/autopilot/Hazard.h"
#include "app/lib/autopilot/Task.h"
#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UI.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/MainMenuScript1.h"
#include "game/mission/FinalDestination.h"
#include "game/play/GameControllerScript.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleInput.h"

namespace wh {

namespace {
constexpr double kTapSpacing = 0.5;  // a player taps about once every half second, not every frame
constexpr float kLongestStep = 5;    // metres in one frame: anything longer is the vehicle being put back
}  // namespace

Autopilot::Autopilot()
    : pad_(std::make_unique<autopilot::DrivingPad>()),
      tasks_(autopilot::makeTasks()),
      hazards_(autopilot::makeHazards()) {
  // Entry i belongs to tasks_[i], and act reads both lists by one index, so a change to the order
  // or length of tasks_ must be made here too.
  for (const auto& t : tasks_) taskMoments_.push_back(t->moments());
}
Autopilot::~Autopilot() = default;

void Autopilot::setPhase(const std::string& p) {
  if (p == phase_) return;
  phase_ = p;
  engine().log().write("Autopilot: " + p);
}

bool Autopilot::buttonShown(std::string_view name) const {
  // The kept list is cleared only around an Update, so a question from outside one goes straight
  // to the engine.
  if (!updating_) return autopilot::buttonShown(engine(), name);
  if (!buttonsKnown_) {
    shownButtons_.clear();
    // These are raw pointers, good only until forgetFrame: a button may be gone by the next frame
    // or after a tap.
    for (const Button* b : engine().findObjectsOfType<Button>())
      if (autopilot::tappable(*b)) shownButtons_.push_back(b);
    buttonsKnown_ = true;
  }
  return std::any_of(shownButtons_.begin(), shownButtons_.end(),
                     [&](const Button* b) { return b->gameObject().name() == name; });
}

// Unscaled time keeps taps possible while the game clock is paused. lastTap_ starts at -10, so a
// tap at time 0 sees a gap of 10 and passes.
bool Autopilot::canTap() const { return engine().time().unscaledTime - lastTap_ >= kTapSpacing; }

bool Autopilot::tap(std::string_view name) {
  if (!canTap()) return false;
  const ButtonTap t = tapButton(engine(), name);
  forgetFrame();
  // Only a tap that lands starts the half-second wait, so after a miss the caller can try another
  // name in the same frame.
  if (t.tapped) {
    lastTap_ = engine().time().unscaledTime;
    lastTapProblem_.clear();
    return true;
  }
  // A button that is merely absent is the usual case (the driver tries what might be there); a covered one is
  // worth a line, once.
  if (t.problem.rfind("covered", 0) == 0) {
    const std::string line = "Autopilot: cannot tap " + std::string(name) + ": " + t.problem;
    // The text holds both name and reason, so a retry every frame logs one line until either
    // changes; a tap that lands clears it.
    if (line != lastTapProblem_) engine().log().write(line);
    lastTapProblem_ = line;
  }
  return false;
}

GameControllerScript* Autopilot::lookUpLevel() const { return level_.get(); }
MainMenuScript* Autopilot::menu() const { return menu_.get(); }
MainMenuScript1* Autopilot::menu1() const { return menu1_.get(); }

bool Autopilot::swipe(Vec2 from, Vec2 to) {
  if (!canTap()) return false;
  lastTap_ = engine().time().unscaledTime;
  forgetFrame();
  Pointer finger;
  finger.press(drawnElements(engine()), from);
  finger.move((from + to) * 0.5f);
  finger.move(to);
  // The drawn elements are gathered again because the press and the moves may have changed what is
  // on screen.
  finger.release(drawnElements(engine()), to);
  return true;
}

FinalDestination* Autopilot::bay() const {
  FinalDestination* b = bay_.get();
  return b && b->isActiveAndEnabled() ? b : nullptr;
}

std::optional<Autopilot::Vehicle> Autopilot::vehicle() const {
  if (updating_ && vehicleKnown_) return vehicleNow_;
  vehicleNow_ = lookUpVehicle();
  // An empty answer is kept as well, so a missing vehicle is looked up once per Update. Outside an
  // Update this stays false and every call looks afresh.
  vehicleKnown_ = updating_;
  return vehicleNow_;
}

std::optional<Autopilot::Vehicle> Autopilot::lookUpVehicle() const {
  static const std::string kBody = "Body";
  GameControllerScript* gc = level();
  Object* truck = gc ? gc->playerRef.get() : nullptr;
  if (!truck) return std::nullopt;
  // A different truck makes the kept controller and body meaningless, so both go before either is
  // used.
  if (truck != truck_.get()) {
    truck_ = truck;
    car_ = nullptr;
    body_.reset();
  }
  if (!car_) car_ = truck->getComponent<vehicle::CarController>();
  const vehicle::CarController* car = car_;
  if (!car || !car->centerOfMass) return std::nullopt;
  Vehicle v;
  v.car = car;
  v.transform = &truck->transform();
  Object* body = body_.get();
  if (!body || body->parent() != truck || body->name() != kBody) body_ = body = truck->findChild(kBody);
  // Without a "Body" child the centre of mass stands in, so the reference point is always set once
  // there is a controller.
  v.reference = body ? body->transform().position() : car->centerOfMass->transform().position();
  v.speed = car->forwardSpeed();
  return v;
}

void Autopilot::press(bool gas, bool brake, bool left, bool right) {
  const auto v = vehicle();
  pad_->hold(engine(), v ? v->car : nullptr, gas, brake, left, right);
}

void Autopilot::keepClear(const Vehicle& v, Vec3& aim, float& targetSpeed) {
  // The hazards work in list order on the same aim and speed, so a later one starts from what the
  // earlier ones left.
  for (auto& h : hazards_) h->adjust(*this, v, aim, targetSpeed);
}

void Autopilot::traceDrive(const Vec3& aim, float bearing) {
  if (!engine().log().verbose() || engine().time().frameCount % 50 != 0) return;
  const auto v = vehicle();
  if (!v) return;
  char line[200];
  std::snprintf(line, sizeof line,
                "Autopilot trace: t=%.1f pos=(%.1f,%.1f,%.1f) v=%.1f bearing=%.0f steer=%.2f aim=(%.1f,%.1f)",
                engine().time().time, v->reference.x, v->reference.y, v->reference.z, v->speed, bearing,
                v->car->steerInput(), aim.x, aim.z);
  engine().log().write(line);
}

void Autopilot::OnDisable() {
  if (Engine::hasCurrent()) pad_->letGo(engine());
}

// Looking things up walks every object: only when the last one is gone, four times a second.
GameControllerScript* Autopilot::findLevel() {
  const double now = engine().time().unscaledTime;
  GameControllerScript* found = level_.get();
  // A level gone counts as left even when the next one is found in the same look (a level's next button), so
  // the tasks start over for each level.
  if (!found && inLevel_) startOver(false);
  if (!found && now >= nextLookup_) {
    // The next look is booked before searching, so a failed search also waits its quarter second.
    nextLookup_ = now + 0.25;
    level_ = found = engine().findObjectOfType<GameControllerScript>();
    if (found) {
      pad_->forget();
      // The bay is fetched once per level, even if it is still inactive; bay() hides it until it
      // is active.
      bay_ = engine().findObjectOfType<FinalDestination>(true);
    }
  }
  if (!found && !menu_ && !menu1_ && now >= nextMenuLookup_) {
    nextMenuLookup_ = now + 0.25;
    menu_ = engine().findObjectOfType<MainMenuScript>();
    if (!menu_) menu1_ = engine().findObjectOfType<MainMenuScript1>();
  }
  // When one level replaces another in a single look, startOver(false) has already run above, so
  // inLevel_ is false here and startOver(true) follows. With nothing found, both sides are false
  // and nothing is reset twice.
  if (static_cast<bool>(found) != inLevel_) startOver(static_cast<bool>(found));
  return found;
}

void Autopilot::startOver(bool inLevel) {
  inLevel_ = inLevel;
  driven_ = 0;
  lastPlace_.reset();
  for (auto& t : tasks_) t->reset();
  for (auto& h : hazards_) h->reset();
}

void Autopilot::measureDrive() {
  GameControllerScript* gc = level();
  if (!gc || gc->currentState != GameControllerScript::GameState::isGamePlay) return;
  const auto v = vehicle();
  if (!v) return;
  const Vec3 here = v->transform->position();
  if (lastPlace_) {
    const float step = glm::length(here - *lastPlace_);
    // At a frame of 0.02 s, 5 m would mean 250 m/s, far beyond a truck. A 0.4 m step is added and
    // a 12 m jump is not, but lastPlace_ moves either way, so counting goes on from the new place.
    if (step < kLongestStep) driven_ += step;
  }
  lastPlace_ = here;
}

void Autopilot::Update() {
  updating_ = true;
  forgetFrame();
  struct Done {
    // The destructor runs on every way out of act, an exception included, so updating_ cannot stay
    // set and leave old answers in use.
    Autopilot& a;
    ~Done() {
      a.updating_ = false;
      a.forgetFrame();
    }
  } done{*this};
  act();
}

void Autopilot::act() {
  // This comes first because level() trusts levelNow_ once levelKnown_ is set, and because a new
  // level must zero driven_ before measureDrive adds to it.
  levelNow_ = findLevel();
  levelKnown_ = true;
  measureDrive();
  using State = GameControllerScript::GameState;
  const uint8_t moment = !levelNow_                                      ? autopilot::kInMenu
                         : levelNow_->currentState == State::isObjective ? autopilot::kObjective
                         : levelNow_->currentState == State::isGamePlay  ? autopilot::kPlaying
                                                                         : autopilot::kOtherLevelState;
  // List order is priority: one task acts per frame, and applies() is not asked of a task whose
  // moments exclude the present one.
  for (size_t i = 0; i < tasks_.size(); ++i)
    if ((taskMoments_[i] & moment) && tasks_[i]->applies(*this)) {
      tasks_[i]->step(*this);
      return;
    }
  if (level()) {
    // Playing, and no task knows the way: stand still rather than drive blind.
    if (level()->currentState == GameControllerScript::GameState::isGamePlay) {
      setPhase("looking for the way");
      press(false, true, false, false);
    }
  } else {
    setPhase("waiting for a level");
  }
}

}  // namespace wh
