// The tilt sensor as the engine's input takes it: only a device that has one feeds the "Tilt" axis.
#include <gtest/gtest.h>

#include "engine/Input.h"

using namespace wh;

TEST(InputTest, OnlyADeviceWithATiltSensorFeedsTheTiltAxis) {
  Input in;
  in.setAcceleration(Input::readingFor(0.5f));
  EXPECT_EQ(in.getAxis("Tilt"), 0) << "no sensor: a reading cannot come";
  in.setAccelerometerPresent(true);
  struct Case {
    Vec3 reading;
    float tilt;
  };
  const float g = Input::kGravity;
  for (const Case& c : {Case{{0, g, 0}, 0}, Case{{0, 0, g}, 0} /* lying flat */, Case{{-g * 0.5f, g * 0.87f, 0}, 0.5f},
                        Case{{g * 0.25f, g, 0}, -0.25f}, Case{{-2 * g, 0, 0}, 1} /* a shake */}) {
    in.setAcceleration(c.reading);
    EXPECT_NEAR(in.getAxis("Tilt"), c.tilt, 1e-5f) << c.reading.x;
  }
  EXPECT_NEAR(Input::tiltOf(Input::readingFor(-0.6f)), -0.6f, 1e-5f);
  in.setAccelerometerPresent(false);
  EXPECT_EQ(in.getAxis("Tilt"), 0) << "a sensor gone leaves the steering straight";
  EXPECT_EQ(in.acceleration(), Vec3(0));
}
