#include "game/vehicle/LightController.h"

#include <algorithm>
#include <random>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace wh {

namespace {
// The radio cycles through this many clips at most.
constexpr size_t kRadioChatterSlots = 5;
}  // namespace

LightController::LightController() {
  bindMethod("IndicatorFunction", [this] { IndicatorFunction(); });
}

void LightController::Start() {
  indicatorState = IndState::None;
  isLeft = false;
  isRight = false;
  isDouble = false;
  invokeRepeating("IndicatorFunction", 1.0, 0.5);
  radioChatterCounter = 0;
}

Ref<AudioSource> LightController::CreateAudioSource(const std::string& audioName, float minDistance, float volume,
                                                    const ClipRef& audioClip, bool loop, bool playNow,
                                                    bool destroyAfterFinished) {
  Object& obj = engine().createObject(audioName);
  obj.transform().setPosition(transform().position());
  obj.transform().setRotation(transform().rotation());
  obj.setParent(&gameObject(), true);
  auto& source = obj.addComponent<AudioSource>();
  source.minDistance = minDistance;
  source.volume = volume;
  source.clip = audioClip;
  source.loop = loop;
  source.spatialBlend = 1.0f;
  if (playNow) source.Play();
  // A clip-less sound has nothing to wait for: it goes at the end of this frame.
  if (destroyAfterFinished) engine().destroy(obj, audioClip ? audioClip->length : 0.0);
  return Ref<AudioSource>(&source);
}

// Indicators ------------------------------------------------------------------------------------------------------

void LightController::lampsDark() {
  leftInd->setActive(false);
  rightInd->setActive(false);
}

void LightController::leftIndOn() {
  lampsDark();
  if (indicatorState == IndState::LeftInd) {
    indicatorState = IndState::None;
    isLeft = false;
    leftInd->setActive(false);
  } else {
    indicatorState = IndState::LeftInd;
    isLeft = true;
  }
  playIndicatorSound();
}

void LightController::rightIndOn() {
  lampsDark();
  if (indicatorState == IndState::RightInd) {
    indicatorState = IndState::None;
    isRight = false;
    rightInd->setActive(false);
  } else {
    indicatorState = IndState::RightInd;
    isRight = true;
  }
  playIndicatorSound();
}

void LightController::doubleIndicators() {
  lampsDark();
  if (indicatorState == IndState::DoubleInd) {
    indicatorState = IndState::None;
    isDouble = false;
    lampsDark();
  } else {
    indicatorState = IndState::DoubleInd;
    isDouble = true;
  }
  playIndicatorSound();
}

void LightController::playIndicatorSound() {
  if (!indicatorSource) {
    indicatorSource = CreateAudioSource("indicatorSound", 5.0f, 1.0f, indicatorClip, true, true, false);
  } else if (indicatorState == IndState::None) {
    engine().destroy(indicatorSource->gameObject());
    // Destruction waits for the frame's end; reading empty now lets a second press this frame start a new tick.
    indicatorSource.reset();
  }
}

void LightController::IndicatorFunction() {
  switch (indicatorState) {
    case IndState::LeftInd: leftInd->setActive(!leftInd->activeInHierarchy()); break;
    case IndState::RightInd: rightInd->setActive(!rightInd->activeInHierarchy()); break;
    case IndState::DoubleInd:
      if (leftInd->activeInHierarchy()) {
        leftInd->setActive(false);
        rightInd->setActive(false);
      } else {
        leftInd->setActive(true);
        rightInd->setActive(true);
      }
      break;
    case IndState::None: break;
  }
}

// Lights ----------------------------------------------------------------------------------------------------------

void LightController::frontLightsToggle() {
  lightsOnSound();
  isLightOn = !isLightOn;
  frontLights->setActive(isLightOn);
}

void LightController::lightsOnSound() {
  if (!lightsOnSource) lightsOnSource = CreateAudioSource("lightsOnSound", 5.0f, 1.0f, lightsOnClip, true, true, true);
}

// One-shot sounds -------------------------------------------------------------------------------------------------

void LightController::playHornSound() {
  if (hornSource || hornClips.empty()) return;
  std::uniform_int_distribution<size_t> pick(0, hornClips.size() - 1);
  hornSource = CreateAudioSource("hornSound", 5.0f, 1.0f, hornClips[pick(engine().random())], true, true, true);
}

void LightController::playRadioChatter() {
  if (radioChatter) return;
  // A vehicle with fewer than five clips cycles through the ones it has instead of reading past the end.
  const auto slots = static_cast<int32_t>(std::min(radioChatterClips.size(), kRadioChatterSlots));
  if (slots == 0) return;
  if (radioChatterCounter < 0 || radioChatterCounter >= slots) radioChatterCounter = 0;
  radioChatter = CreateAudioSource("radioChatter", 5.0f, 1.0f,
                                   radioChatterClips[static_cast<size_t>(radioChatterCounter)], true, true, true);
  radioChatterCounter = (radioChatterCounter + 1) % slots;
}

void LightController::playParkSound() {
  // A new chime restarts the sound rather than layering over the old one.
  if (parkSource) engine().destroy(parkSource->gameObject());
  parkSource = CreateAudioSource("parkSound", 5.0f, 1.0f, parkClip, true, true, true);
}

// The brake and reverse sounds are silent loops; each press replaces the last one so they never pile up.
void LightController::playBrakeSound() {
  if (brakeSource) engine().destroy(brakeSource->gameObject());
  brakeSource = CreateAudioSource("brakeSound", 5.0f, 0.0f, brakeClip, true, true, false);
}

void LightController::playReverseSound() {
  if (reverseSource) engine().destroy(reverseSource->gameObject());
  reverseSource = CreateAudioSource("reverseSound", 5.0f, 0.0f, reverseClip, true, true, false);
}

void LightController::handbrakeSound() {}

// Wipers ----------------------------------------------------------------------------------------------------------

namespace {
Animator& wiperAnimator(const std::vector<ObjectRef>& wipers, size_t i) {
  Animator* a = wipers.at(i)->getComponent<Animator>();
  if (!a) throw MissingReference("Wiper " + std::to_string(i) + " has no Animator");
  return *a;
}
}  // namespace

void LightController::playWiperSound() {
  // Both arms are looked up before anything changes, so a broken wiper set never leaves half a toggle.
  Animator& first = wiperAnimator(wipers, 0);
  Animator& second = wiperAnimator(wipers, 1);
  const bool on = !windShieldSource;
  if (on) {
    windShieldSource = CreateAudioSource("windShieldSound", 5.0f, 1.0f, windShieldClip, true, true, false);
  } else {
    engine().destroy(windShieldSource->gameObject());
    windShieldSource.reset();  // empty at once, so the toggle holds even for two presses in one frame
  }
  first.setEnabled(on);
  second.setEnabled(on);
  first.SetBool("ON", on);
  second.SetBool("ON", on);
}

void LightController::windSheilWipers() {
  wiperAnimator(wipers, 0).SetBool("ON", true);
  wiperAnimator(wipers, 1).SetBool("ON", true);
}

}  // namespace wh
