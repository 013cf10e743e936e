#pragma once
// The vehicle's turn indicators, front lights, wipers and its one-shot and looping sounds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class LightController : public Component {
 public:
  enum class IndState : int32_t { LeftInd = 0, RightInd = 1, DoubleInd = 2, None = 3 };

  IndState indicatorState = IndState::None;
  ObjectRef leftInd;
  ObjectRef rightInd;
  ObjectRef frontLights;
  int32_t radioChatterCounter = 0;
  bool isLeft = false;
  bool isRight = false;
  bool isDouble = false;
  bool isLightOn = false;

  ClipRef reverseClip;
  ClipRef brakeClip;
  ClipRef windShieldClip;
  ClipRef hornClip;  // unused by the horn, which picks from hornClips
  ClipRef indicatorClip;
  ClipRef lightsOnClip;
  ClipRef parkClip;
  std::vector<ClipRef> hornClips;

  Ref<AudioSource> reverseSource;
  Ref<AudioSource> brakeSource;
  Ref<AudioSource> windShieldSource;
  Ref<AudioSource> hornSource;
  Ref<AudioSource> radioChatter;
  Ref<AudioSource> indicatorSource;
  Ref<AudioSource> lightsOnSource;
  Ref<AudioSource> parkSource;
  std::vector<ClipRef> radioChatterClips;
  std::vector<ObjectRef> wipers;

  LightController();
  void Start() override;

  void leftIndOn();
  void rightIndOn();
  void doubleIndicators();
  void frontLightsToggle();
  void playHornSound();
  void playRadioChatter();
  void playBrakeSound();
  void playReverseSound();
  void playWiperSound();
  void windSheilWipers();
  void playParkSound();
  void lightsOnSound();
  void playIndicatorSound();
  void handbrakeSound();
  /// Blinks the lamps of the current indicator mode; a repeating timed call.
  void IndicatorFunction();

  /// Makes a positional sound object riding on the vehicle and returns its source.
  Ref<AudioSource> CreateAudioSource(const std::string& audioName, float minDistance, float volume,
                                     const ClipRef& audioClip, bool loop, bool playNow, bool destroyAfterFinished);

 private:
  void lampsDark();
};

}  // namespace wh
