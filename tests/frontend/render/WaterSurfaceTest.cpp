// The water moves: read back from a real window under a private X server, two frames some time apart differ on the
// water and nowhere else. Checked for what a player would see, never pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "content/models/SceneryModels.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "frontend/CameraView.h"
#include "frontend/Window.h"
#include "tests/support/VirtualDisplay.h"

using namespace wh;
using namespace wh::frontend;

namespace {

using WaterSurfaceTest = test::DisplayTest;

float lumaAt(const Pixels& p, Vec2 at) {
  const uint32_t v = p.at(static_cast<int>(at.x), static_cast<int>(at.y));
  return 0.2126f * float(v >> 24) + 0.7152f * float((v >> 16) & 0xFF) + 0.0722f * float((v >> 8) & 0xFF);
}

struct Lake {
  Engine engine;
  Camera* camera = nullptr;
  Lake() {
    Object& ground = engine.createObject("Ground");
    auto& g = ground.addComponent<Renderer>();
    g.shape = Shape::Plane;
    g.size = {400, 0, 400};
    g.material = std::make_shared<Material>();
    g.material->color = {0.40f, 0.62f, 0.30f, 1};
    g.material->texture = "grass";
    // A lake to the right of the view, 20 m by 40 m, on the level's own water grid.
    Object& lake = engine.createObject("Water");
    lake.transform().setPosition({14, 0.06f, 25});
    auto& w = lake.addComponent<Renderer>();
    w.mesh = models::waterMesh({20, 40}, 2.5f);
    w.material = std::make_shared<Material>();
    w.material->texture = "water";
    Object& cam = engine.createObject("Camera");
    camera = &cam.addComponent<Camera>();
    cam.transform().setPosition({0, 5, -11});
    cam.transform().lookAt({0, 1.2f, 0});
  }
  Vec2 pixel(const Vec3& world) const {
    const View v = makeView(camera, 800.0f / 480.0f);
    const glm::vec4 clip = v.projection * v.view * glm::vec4(world, 1);
    return {(clip.x / clip.w + 1) * 400, (1 - clip.y / clip.w) * 240};
  }
  // Mean change in brightness between two pictures over a patch of ground, sampled on a 1 m grid.
  float change(const Pixels& a, const Pixels& b, Vec2 x, Vec2 z) const {
    float sum = 0;
    int n = 0;
    for (float wz = z.x; wz <= z.y; wz += 1)
      for (float wx = x.x; wx <= x.y; wx += 1, ++n) {
        const Vec2 at = pixel({wx, 0.06f, wz});
        sum += std::fabs(lumaAt(a, at) - lumaAt(b, at));
      }
    return sum / static_cast<float>(n);
  }
};

void waterMovesGroundStays() {
  Lake lake;
  Window window;
  WindowOptions options;
  options.sound = false;
  ASSERT_TRUE(window.open(lake.engine, options)) << window.error();
  window.setPaced(false);
  for (int level : {0, 2}) {
    SCOPED_TRACE(level == 0 ? "low" : "high");
    lake.engine.app().setQualityLevel(level);
    Pixels before, after;
    lake.engine.step(0.02);
    window.draw(lake.engine, &before);
    lake.engine.runFor(0.7);
    window.draw(lake.engine, &after);
    if (const char* dir = std::getenv("WILDHAUL_SCREENSHOT_DIR")) {
      std::string error;
      EXPECT_TRUE(writePng(std::string(dir) + "/water-" + std::to_string(level) + ".png", after, error)) << error;
    }
    // Inside the lake's rim, and a patch of dry grass on the other side of the view.
    const float water = lake.change(before, after, {7, 21}, {8, 42});
    const float dry = lake.change(before, after, {-12, -3}, {2, 30});
    EXPECT_GT(water, 1.5f) << "the water's surface moves";
    EXPECT_LT(dry, 0.25f) << "dry ground stays as it was";
    // Seen across, the lake is water-coloured: bluer than the grass beside it.
    const uint32_t c =
        after.at(static_cast<int>(lake.pixel({14, 0, 25}).x), static_cast<int>(lake.pixel({14, 0, 25}).y));
    EXPECT_GT(int((c >> 8) & 0xFF), int(c >> 24) + 20) << "blue over red";
  }
}

TEST_F(WaterSurfaceTest, TwoFramesApartDifferOnTheWaterOnly) {
  EXPECT_EXIT(
      {
        waterMovesGroundStays();
        test::exitWithFailures();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
