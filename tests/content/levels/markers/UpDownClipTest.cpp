// The bob follows its Animation as it is now: stopped, replayed and sped up between frames.
#include "content/levels/markers/UpDownClip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Render.h"

using namespace wh;

// The test keeps its own phase beside the clip's and advances it only in frames(). The stretches
// run with runFor() leave it alone, so the last check also proves that a replay carries on from
// where the bob stopped and does not start over.
TEST(UpDownClip, FollowsStopPlayAndSpeedChangesOfItsAnimation) {
  Engine engine;
  Object& marker = engine.createObject("MarkerCube");
  marker.transform().setLocalPosition({0, 2, 0});
  auto& anim = marker.addComponent<Animation>();
  anim.clips = {"UpDownAnim", "Other"};
  auto& clip = marker.addComponent<UpDownClip>();
  clip.period = 4;
  double phase = 0;
  auto expectAt = [&](const char* when) {
    const float y = 2 + clip.amplitude * static_cast<float>(std::sin(phase * 2 * M_PI));
    EXPECT_FLOAT_EQ(marker.transform().localPosition().y, y) << when;
  };
  auto frames = [&](int n, float speed) {
    for (int i = 0; i < n; ++i) {
      engine.step(0.02);
      // Phase counts whole bobs: ten frames at speed 1 add 0.2 s / 4 s = 0.05, and ten more at
      // speed 3 add 0.15, so the last check expects the height at 0.2.
      phase += 0.02 * speed / clip.period;
    }
  };

  engine.step(0.02);  // Start; not playing yet
  EXPECT_FLOAT_EQ(marker.transform().localPosition().y, 2);
  anim.Play();
  frames(10, 1);
  expectAt("playing");

  anim.Stop();
  const float stoppedAt = marker.transform().localPosition().y;
  engine.runFor(0.2);
  EXPECT_FLOAT_EQ(marker.transform().localPosition().y, stoppedAt) << "stopped: it stays where it was";

  anim.Play("Other");
  engine.runFor(0.2);
  EXPECT_FLOAT_EQ(marker.transform().localPosition().y, stoppedAt) << "another clip does not bob it";

  anim.setSpeed("UpDownAnim", 3);
  anim.Play("UpDownAnim");
  frames(10, 3);
  expectAt("replayed at three times the speed");
}
