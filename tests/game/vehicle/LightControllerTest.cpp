/*
 * Presses the buttons of a vehicle's LightController and watches the lamps, wipers and child sound
 * objects that result. The fixture builds a fully equipped truck and runs one frame, which
 * schedules the blinking; press then calls a button method and steps a frame so that destroyed
 * sounds are gone before sounds() counts them. Timing checks rest on the clip lengths set in the
 * fixture, because a sound that does not loop disappears when its clip ends.
 */
#include "game/vehicle/LightController.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/Render.h"

using namespace wh;
using State = LightController::IndState;

namespace {

// A truck with indicator lamps, front lights, two wiper arms and a full set of clips.
struct LightControllerTest : ::testing::Test {
  // Declared first because every reference below is created through it.
  Engine engine;
  Object& truck = engine.createObject("Truck");
  Object& left = engine.createObject("Left Ind", &truck);
  Object& right = engine.createObject("Right Ind", &truck);
  Object& front = engine.createObject("Front Lights", &truck);
  Animator& wiperL = engine.createObject("Wiper L", &truck).addComponent<Animator>();
  Animator& wiperR = engine.createObject("Wiper R", &truck).addComponent<Animator>();
  LightController& lc = truck.addComponent<LightController>();

  LightControllerTest() {
    truck.transform().setPosition({10, 0, 5});
    truck.transform().setEulerAngles({0, 90, 0});
    // All lamps start dark, so a lit one can only have been switched on by the controller.
    left.setActive(false);
    right.setActive(false);
    front.setActive(false);
    lc.leftInd = &left;
    lc.rightInd = &right;
    lc.frontLights = &front;
    lc.wipers = {&wiperL.gameObject(), &wiperR.gameObject()};
    lc.indicatorClip = makeClip("tick", 0.4);
    lc.lightsOnClip = makeClip("click", 0.3);
    lc.parkClip = makeClip("chime", 1.0);
    lc.windShieldClip = makeClip("wipe", 1.5);
    lc.brakeClip = makeClip("brake", 0.5);
    lc.reverseClip = makeClip("reverse", 0.5);
    lc.hornClips = {makeClip("horn0", 0.5), makeClip("horn1", 0.5), makeClip("horn2", 0.5)};
    for (int i = 0; i < 5; ++i) lc.radioChatterClips.push_back(makeClip("chatter" + std::to_string(i), 0.2));
    engine.step(0.02);  // Start: the blink call is due 1.0 s from now
  }

  // Steps 0.02 s frames until game time reaches `t`.
  void runUntil(double t) {
    while (engine.time().time < t - 1e-9) engine.step(0.02);
  }
  std::vector<Object*> sounds(const std::string& name) const {
    std::vector<Object*> out;
    // Looks at direct children only, so a sound left unattached to the truck is not counted, while
    // duplicates under one name are.
    for (Object* c : truck.children())
      if (c->name() == name) out.push_back(c);
    return out;
  }
  // Presses, then lets the frame end (deferred destruction happens there).
  template <class F>
  void press(F f) {
    (lc.*f)();
    engine.step(0.02);
  }
};

TEST_F(LightControllerTest, IndicatorButtonsFollowTheStateTable) {
  using Op = void (LightController::*)();
  struct Case {
    std::vector<Op> presses;
    State state;
    bool isLeft, isRight, isDouble;
    bool ticking;
  };
  const Op L = &LightController::leftIndOn, R = &LightController::rightIndOn, D = &LightController::doubleIndicators;
  // A press of the active mode's button switches off; a press of another button switches over. In
  // the last row L, R and D each set their flag, and the final R finds DoubleInd active, so it
  // selects RightInd and leaves all three flags set.
  const std::vector<Case> cases = {
      {{L}, State::LeftInd, true, false, false, true},
      {{L, L}, State::None, false, false, false, false},
      {{R, R}, State::None, false, false, false, false},
      {{L, R}, State::RightInd, true, true, false, true},  // only its own button clears a flag
      {{D}, State::DoubleInd, false, false, true, true},
      {{D, D}, State::None, false, false, false, false},
      {{D, L}, State::LeftInd, true, false, true, true},
      {{L, R, D, R}, State::RightInd, true, true, true, true},
  };
  lc.cancelInvoke("IndicatorFunction");  // only the buttons touch the lamps here
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    // The cases share one controller, so state and flags are put back by hand. The state must be
    // None before playIndicatorSound below, or the old tick would not stop.
    lc.indicatorState = State::None;
    lc.isLeft = lc.isRight = lc.isDouble = false;
    if (lc.indicatorSource) lc.playIndicatorSound();  // state None: stops a tick left by the last case
    // Lets the stopped tick be destroyed, so the count for this case starts at zero.
    engine.step(0.02);
    left.setActive(true);  // a lit lamp must go dark on every press
    right.setActive(true);
    for (Op op : cases[i].presses) press(op);
    EXPECT_EQ(lc.indicatorState, cases[i].state);
    EXPECT_EQ(lc.isLeft, cases[i].isLeft);
    EXPECT_EQ(lc.isRight, cases[i].isRight);
    EXPECT_EQ(lc.isDouble, cases[i].isDouble);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
    // Counts the objects as well as testing the reference, since a sound could linger on the truck
    // after the controller had let go of it.
    EXPECT_EQ(sounds("indicatorSound").size(), cases[i].ticking ? 1u : 0u);
    EXPECT_EQ(static_cast<bool>(lc.indicatorSource), cases[i].ticking);
  }
}

TEST_F(LightControllerTest, SwitchingModesKeepsOneTickAndRelightsOnTheNextBlink) {
  press(&LightController::leftIndOn);
  // Kept as a plain pointer so that a later comparison can tell the same source from a new one.
  AudioSource* tick = lc.indicatorSource.get();
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(tick->loop);
  EXPECT_TRUE(tick->isPlaying());
  EXPECT_EQ(tick->clip, lc.indicatorClip);

  runUntil(0.9);
  EXPECT_FALSE(left.activeSelf());  // nothing before the first blink at 1.02
  // The samples at 1.2, 1.7 and 2.2 fall into successive lit and dark phases, clear of the moments
  // when the lamp switches.
  runUntil(1.2);
  EXPECT_TRUE(left.activeSelf());
  runUntil(1.7);
  EXPECT_FALSE(left.activeSelf());
  runUntil(2.2);
  EXPECT_TRUE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());

  press(&LightController::rightIndOn);
  EXPECT_FALSE(left.activeSelf());  // dark at once
  EXPECT_FALSE(right.activeSelf());
  runUntil(2.6);
  EXPECT_TRUE(right.activeSelf());
  EXPECT_FALSE(left.activeSelf());
  ASSERT_EQ(lc.indicatorSource.get(), tick);  // the same tick, never restarted
  EXPECT_EQ(tick->playCount(), 1);
  EXPECT_EQ(sounds("indicatorSound").size(), 1u);

  press(&LightController::rightIndOn);
  EXPECT_FALSE(lc.indicatorSource);
  EXPECT_TRUE(sounds("indicatorSound").empty());
  // Long enough for several more blinks, so the lamps staying dark shows that state None lights
  // nothing.
  runUntil(4.0);
  EXPECT_FALSE(right.activeSelf());
  EXPECT_FALSE(left.activeSelf());
}

TEST_F(LightControllerTest, HazardLampsBlinkInStepAndLeftTakesOver) {
  press(&LightController::doubleIndicators);
  runUntil(1.2);
  EXPECT_TRUE(left.activeSelf());
  EXPECT_TRUE(right.activeSelf());
  runUntil(1.7);
  EXPECT_FALSE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
  runUntil(2.2);
  EXPECT_TRUE(left.activeSelf());
  EXPECT_TRUE(right.activeSelf());

  // Both lamps are lit at this moment, so finding them dark afterwards is the work of the press.
  press(&LightController::leftIndOn);
  EXPECT_EQ(lc.indicatorState, State::LeftInd);
  EXPECT_FALSE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
  runUntil(2.6);
  EXPECT_TRUE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
  EXPECT_EQ(sounds("indicatorSound").size(), 1u);
}

TEST_F(LightControllerTest, NoBlinkingWhileTimeIsStopped) {
  press(&LightController::leftIndOn);
  engine.time().timeScale = 0;
  // Three seconds would be well past the first blink if game time were moving.
  engine.runFor(3.0);
  EXPECT_FALSE(left.activeSelf());
  engine.time().timeScale = 1;
  // The press left the clock at 0.04, so this runs to about 1.14: after the first blink at 1.02
  // and before the lamp goes dark again.
  runUntil(engine.time().time + 1.1);
  EXPECT_TRUE(left.activeSelf());
}

TEST_F(LightControllerTest, SoundObjectsRideOnTheVehicle) {
  press(&LightController::playHornSound);
  auto horn = sounds("hornSound");
  ASSERT_EQ(horn.size(), 1u);
  AudioSource* src = lc.hornSource.get();
  ASSERT_NE(src, nullptr);
  EXPECT_EQ(&src->gameObject(), horn[0]);
  EXPECT_FLOAT_EQ(src->minDistance, 5.0f);
  EXPECT_FLOAT_EQ(src->volume, 1.0f);
  EXPECT_FLOAT_EQ(src->spatialBlend, 1.0f);
  EXPECT_TRUE(src->loop);
  EXPECT_TRUE(src->isPlaying());
  // The truck stands at (10, 0, 5), so a sound left at the world origin would be about 11 units
  // away.
  EXPECT_NEAR(glm::length(horn[0]->transform().position() - truck.transform().position()), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(horn[0]->transform().localPosition()), 0.0f, 1e-4f);

  const Ref<AudioSource> kept = lc.hornSource;  // the controller goes with the truck
  engine.destroy(truck);
  engine.step(0.02);
  // A Ref tests false once its target is destroyed, so the looping horn ends with the truck it
  // hangs on.
  EXPECT_FALSE(kept);
}

TEST_F(LightControllerTest, FrontLightsToggleWithOneClickAtATime) {
  press(&LightController::frontLightsToggle);
  EXPECT_TRUE(lc.isLightOn);
  EXPECT_TRUE(front.activeSelf());
  ASSERT_EQ(sounds("lightsOnSound").size(), 1u);
  EXPECT_EQ(lc.lightsOnSource->clip, lc.lightsOnClip);

  // The lamp toggles on every press; only the sound is held back.
  press(&LightController::frontLightsToggle);  // the click is still playing: no second one
  EXPECT_FALSE(lc.isLightOn);
  EXPECT_FALSE(front.activeSelf());
  EXPECT_EQ(sounds("lightsOnSound").size(), 1u);

  runUntil(0.5);  // the 0.3 s click has gone
  EXPECT_FALSE(lc.lightsOnSource);
  EXPECT_TRUE(sounds("lightsOnSound").empty());
  press(&LightController::frontLightsToggle);
  EXPECT_TRUE(front.activeSelf());
  EXPECT_EQ(sounds("lightsOnSound").size(), 1u);
}

TEST_F(LightControllerTest, HornPlaysOneRandomClipAtATime) {
  std::set<std::string> heard;
  // With three equally likely clips, hearing the same one in all 20 rounds has a chance below one
  // in a billion, so the check for more than one name is dependable.
  for (int i = 0; i < 20; ++i) {
    press(&LightController::playHornSound);
    AudioSource* first = lc.hornSource.get();
    ASSERT_NE(first, nullptr);
    press(&LightController::playHornSound);  // still playing: ignored
    EXPECT_EQ(lc.hornSource.get(), first);
    EXPECT_EQ(sounds("hornSound").size(), 1u);
    heard.insert(first->clip->name);
    // Outlasts the 0.5 s clip, so the next round begins without a horn.
    runUntil(engine.time().time + 0.6);
    EXPECT_FALSE(lc.hornSource);
    EXPECT_TRUE(sounds("hornSound").empty());
  }
  for (const auto& name : heard) EXPECT_TRUE(name == "horn0" || name == "horn1" || name == "horn2") << name;
  EXPECT_GT(heard.size(), 1u);

  lc.hornClips.clear();  // a vehicle without horn clips stays silent
  press(&LightController::playHornSound);
  EXPECT_TRUE(sounds("hornSound").empty());
}

TEST_F(LightControllerTest, RadioChatterCyclesThroughItsClips) {
  auto playAll = [&](int presses) {
    std::vector<std::string> played;
    for (int i = 0; i < presses; ++i) {
      press(&LightController::playRadioChatter);
      // A press that starts nothing adds no name, which is why an empty clip list yields an empty
      // result.
      if (!lc.radioChatter) continue;
      played.push_back(lc.radioChatter->clip->name);
      // Read after the first press, so it already includes that press's step.
      const int counter = lc.radioChatterCounter;
      press(&LightController::playRadioChatter);  // still playing: no new clip, no step of the counter
      EXPECT_EQ(sounds("radioChatter").size(), 1u);
      EXPECT_EQ(lc.radioChatterCounter, counter);
      // Lets the 0.2 s clip finish; otherwise the next round's first press would be ignored.
      runUntil(engine.time().time + 0.3);
    }
    return played;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(playAll(6), (V{"chatter0", "chatter1", "chatter2", "chatter3", "chatter4", "chatter0"}));

  // Fewer than five clips: the radio cycles through the ones there are instead of reading past the end.
  lc.radioChatterClips.resize(3);
  lc.radioChatterCounter = 0;
  EXPECT_EQ(playAll(4), (V{"chatter0", "chatter1", "chatter2", "chatter0"}));
  lc.radioChatterCounter = 4;  // left over from a longer list
  // Index 4 is beyond the three clips and goes back to the first one. A plain remainder, 4 % 3 =
  // 1, would have played chatter1.
  EXPECT_EQ(playAll(1), (V{"chatter0"}));
  lc.radioChatterClips.clear();
  EXPECT_TRUE(playAll(1).empty());
  EXPECT_TRUE(sounds("radioChatter").empty());
}

TEST_F(LightControllerTest, ParkChimeRestartsWhileStillPlaying) {
  press(&LightController::playParkSound);
  AudioSource* first = lc.parkSource.get();
  runUntil(0.5);
  ASSERT_TRUE(lc.parkSource);
  // Started at about time 0, the chime has played nearly half a second, which sets it apart from
  // the fresh one below.
  EXPECT_GT(first->playTime(), 0.3);

  press(&LightController::playParkSound);
  ASSERT_EQ(sounds("parkSound").size(), 1u);
  EXPECT_NE(lc.parkSource.get(), first);
  EXPECT_LT(lc.parkSource->playTime(), 0.1);
  // The second chime began at about 0.5 and lasts 1 s, so it ends near 1.5, between the two
  // samples.
  runUntil(1.4);  // the first chime would have ended here, the new one plays on
  EXPECT_TRUE(lc.parkSource);
  runUntil(1.6);
  EXPECT_FALSE(lc.parkSource);
  EXPECT_TRUE(sounds("parkSound").empty());
}

TEST_F(LightControllerTest, BrakeAndReverseAreSilentLoopsThatReplaceEachOther) {
  for (auto [op, name] : {std::pair{&LightController::playBrakeSound, "brakeSound"},
                          std::pair{&LightController::playReverseSound, "reverseSound"}}) {
    SCOPED_TRACE(name);
    // Three presses in a row must still leave a single sound object.
    press(op);
    press(op);
    press(op);
    runUntil(engine.time().time + 2.0);  // never ends with its clip
    ASSERT_EQ(sounds(name).size(), 1u);
    AudioSource* src = sounds(name)[0]->getComponent<AudioSource>();
    // Volume is zero although the source is playing, so silence here does not mean stopped.
    EXPECT_FLOAT_EQ(src->volume, 0.0f);
    EXPECT_TRUE(src->loop);
    EXPECT_TRUE(src->isPlaying());
  }
  // The brake loop is still there after the reverse round: a press replaces only the earlier sound
  // of its own kind.
  EXPECT_EQ(lc.brakeSource->clip, lc.brakeClip);
  EXPECT_EQ(lc.reverseSource->clip, lc.reverseClip);
}

TEST_F(LightControllerTest, WiperButtonAlternatesWipersWithAndWithoutSound) {
  // Switched off first, so the first press has to enable them.
  wiperL.setEnabled(false);
  wiperR.setEnabled(false);
  // The second round shows that switching off returns everything to a state from which the button
  // works again.
  for (int round = 0; round < 2; ++round) {
    press(&LightController::playWiperSound);
    ASSERT_EQ(sounds("windShieldSound").size(), 1u);
    EXPECT_TRUE(lc.windShieldSource->loop);
    for (Animator* a : {&wiperL, &wiperR}) {
      EXPECT_TRUE(a->enabled());
      EXPECT_TRUE(a->GetBool("ON"));
    }
    runUntil(engine.time().time + 2.0);  // a looping wipe outlasts its clip
    EXPECT_TRUE(lc.windShieldSource);

    press(&LightController::playWiperSound);
    EXPECT_FALSE(lc.windShieldSource);
    EXPECT_TRUE(sounds("windShieldSound").empty());
    for (Animator* a : {&wiperL, &wiperR}) {
      EXPECT_FALSE(a->enabled());
      EXPECT_FALSE(a->GetBool("ON"));
    }
  }

  lc.windSheilWipers();  // the animation event only raises "ON"
  EXPECT_TRUE(wiperL.GetBool("ON"));
  EXPECT_TRUE(wiperR.GetBool("ON"));
  // The last round left the animators disabled, and raising the flag does not enable them.
  EXPECT_FALSE(wiperL.enabled());
  EXPECT_TRUE(sounds("windShieldSound").empty());

  lc.wipers.pop_back();  // a broken wiper set changes nothing
  // Called directly because the exception must be caught here. With one wiper missing, the call
  // has to fail before it creates a sound or enables the remaining animator, as the checks below
  // confirm.
  EXPECT_THROW(lc.playWiperSound(), std::out_of_range);
  engine.step(0.02);
  EXPECT_TRUE(sounds("windShieldSound").empty());
  EXPECT_FALSE(wiperL.enabled());
}

}  // namespace
