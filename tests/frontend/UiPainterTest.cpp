// The UI painter's pictures as they land in ImGui's draw list: a turned image is drawn turned about its middle.
#include "frontend/UiPainter.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/UiScene.h"

using namespace wh;
using namespace wh::frontend;

namespace {

// Paints the scene's elements into a real draw list, one ImGui frame per painting, at twice the canvas's size.
struct PaintedUi : test::UiScene {
  ImGuiContext* ctx = nullptr;
  void SetUp() override {
    ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1600, 960);
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    ImGui::NewFrame();
  }
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext(ctx);
  }
  // The painted points, in canvas pixels (texts in ImGui's own font).
  std::vector<Vec2> paint(bool withFont = false) {
    ImDrawList& list = paintList(withFont ? ImGui::GetIO().Fonts->Fonts[0] : nullptr);
    std::vector<Vec2> out;
    for (const ImDrawVert& v : list.VtxBuffer) out.push_back(Vec2(v.pos.x, v.pos.y) / 2.0f);
    return out;
  }
  // The triangles painted wholly in colour `c` (not the soft edges), in canvas pixels.
  std::vector<std::array<Vec2, 3>> triangles(Color c) {
    const ImU32 want = ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
    ImDrawList& list = paintList();
    std::vector<std::array<Vec2, 3>> out;
    for (int i = 0; i + 2 < list.IdxBuffer.Size; i += 3) {
      std::array<Vec2, 3> t;
      bool all = true;
      for (int k = 0; k < 3; ++k) {
        const ImDrawVert& v = list.VtxBuffer[list.IdxBuffer[i + k]];
        all = all && v.col == want;
        t[static_cast<size_t>(k)] = Vec2(v.pos.x, v.pos.y) / 2.0f;
      }
      if (all) out.push_back(t);
    }
    return out;
  }

 private:
  ImDrawList& paintList(ImFont* font = nullptr) {
    ImGui::EndFrame();
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    PaintState state;
    state.mapping.scale = 2;
    paintUi(list, font, drawnElements(engine), state);
    return list;
  }
};

bool inside(const std::array<Vec2, 3>& t, Vec2 p) {
  auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  const float d1 = side(t[0], t[1], p), d2 = side(t[1], t[2], p), d3 = side(t[2], t[0], p);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

TEST_F(PaintedUi, TheArrowPointsWhereItsRollTurnsIt) {
  Image& arrow = element<Image>("arrow", {380, 220, 40, 40});
  arrow.sprite = makeSprite(kArrowSprite);
  arrow.color = {1, 0.8f, 0.15f, 1};
  const Vec2 middle{400, 240};
  struct Case {
    float roll;
    Vec2 points;  // on a screen whose y runs down
  };
  const float d = std::sqrt(0.5f);
  for (const Case& c : {Case{0, {0, -1}}, Case{-90, {1, 0}}, Case{90, {-1, 0}}, Case{180, {0, 1}}, Case{-45, {d, -d}},
                        Case{330, {0.5f, -0.866f}}}) {
    SCOPED_TRACE(c.roll);
    arrow.transform().setEulerAngles({0, 0, c.roll});
    const auto painted = triangles(arrow.color);
    ASSERT_FALSE(painted.empty());
    // The painted area, sampled a quarter pixel apart: the head's wide half lies ahead of the middle, the narrow
    // shaft behind it, and the two sides of the axis match.
    int ahead = 0, behind = 0, left = 0, right = 0;
    for (float y = 200; y < 280; y += 0.25f)
      for (float x = 360; x < 440; x += 0.25f) {
        const Vec2 p{x, y};
        bool on = false;
        for (const auto& t : painted) on = on || inside(t, p);
        if (!on) continue;
        const Vec2 q = p - middle;
        const float along = glm::dot(q, c.points), across = q.x * c.points.y - q.y * c.points.x;
        (along > 0 ? ahead : behind) += 1;
        (across > 0 ? right : left) += 1;
      }
    EXPECT_GT(ahead, behind * 1.25f);
    EXPECT_NEAR(static_cast<float>(left) / static_cast<float>(right), 1.0f, 0.05f);
    EXPECT_GT(ahead + behind, 600 * 16 * 0.9f) << "about the arrow's whole area (canvas pixels x 16 samples)";
  }
}

TEST_F(PaintedUi, APlainImageTurnsAboutItsMiddleAndAnUnturnedOneStaysItsRectangle) {
  Image& bar = element<Image>("bar", {390, 190, 20, 100});
  auto extent = [](const std::vector<Vec2>& ps) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vec2& p : ps) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    return std::pair{lo, hi};
  };
  auto [lo, hi] = extent(paint());
  EXPECT_EQ(lo, Vec2(390, 190));
  EXPECT_EQ(hi, Vec2(410, 290));
  bar.transform().setEulerAngles({0, 0, 90});
  std::tie(lo, hi) = extent(paint());
  // Within the soft edge's quarter pixel.
  EXPECT_NEAR(lo.x, 350, 0.3f);
  EXPECT_NEAR(hi.x, 450, 0.3f);
  EXPECT_NEAR(lo.y, 230, 0.3f);
  EXPECT_NEAR(hi.y, 250, 0.3f);
}

TEST_F(PaintedUi, ATextSitsCentredOrAgainstTheSideItIsAlignedTo) {
  // The metres of the goal readout against their unit: whatever the digits, they end at the box's right side.
  Text& value = element<Text>("value", {10, 84, 94, 28});
  value.fontSize = 22;
  for (const char* digits : {"8", "48", "1250"}) {
    SCOPED_TRACE(digits);
    value.text = digits;
    struct Case {
      Text::Align align;
      float left, right;  // where the painted text should start or end; negative: not checked
    };
    for (const Case& c : {Case{Text::Align::Right, -1, 104}, Case{Text::Align::Left, 10, -1}}) {
      value.align = c.align;
      float lo = 1e9f, hi = -1e9f;
      for (const Vec2& p : paint(true)) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
      }
      ASSERT_LT(lo, hi) << "something was painted";
      if (c.left >= 0) {
        EXPECT_NEAR(lo, c.left, 2.5f);  // a digit's own side bearing
      }
      if (c.right >= 0) {
        EXPECT_NEAR(hi, c.right, 2.5f);
      }
    }
    value.align = Text::Align::Centre;
    float lo = 1e9f, hi = -1e9f;
    for (const Vec2& p : paint(true)) {
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
    }
    EXPECT_NEAR((lo + hi) / 2, 57, 1.5f) << "centred by default";
  }
}

}  // namespace
