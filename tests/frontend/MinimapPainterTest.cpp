/*
 * Checks how the minimap turns world metres into canvas pixels and what it paints. The maths test
 * feeds toMap frames built by hand. MapScene sets up a truck and a map in an Engine, from which
 * mapFrame derives centre, heading and rectangle. PaintedScene adds an ImGui context, so that
 * paintMinimaps can run without a window and its draw list be searched for colours and clip
 * rectangles.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <set>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "frontend/MinimapPainter.h"
#include "packages/minimap/MiniMap.h"

using namespace wh;
using namespace wh::frontend;

namespace {

constexpr UIRect kCorner{640, 10, 150, 150};  // the level's corner map

TEST(MinimapMathTest, WorldPointsLandWhereTheHeadingPutsThem) {
  struct Case {
    const char* what;
    Vec2 centre;
    float heading;
    Vec2 world;
    Vec2 expected;
  };
  // 120 m across 150 px: 1.25 px per metre around the rectangle's centre (715, 85).
  const Case cases[] = {
      {"ahead of a target facing +Z is up", {0, 0}, 0, {0, 10}, {715, 72.5f}},
      {"+X is right on an unturned map", {0, 0}, 0, {10, 0}, {727.5f, 85}},
      {"facing +X, the same point is to the left", {0, 0}, 90, {0, 10}, {702.5f, 85}},
      {"facing +X, +X is up", {0, 0}, 90, {10, 0}, {715, 72.5f}},
      {"facing -Z, +Z is behind", {0, 0}, 180, {0, 10}, {715, 97.5f}},
      {"relative to a moved centre", {100, -50}, 0, {100, -40}, {715, 72.5f}},
      {"half the map size reaches the edge", {0, 0}, 0, {60, 0}, {790, 85}},
  };
  for (const Case& c : cases) {
    const MapFrame f{kCorner, c.centre, c.heading, 120};
    const Vec2 p = toMap(f, c.world);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.what;
  }
  // At 1.25 px per metre, 90 m is 112.5 px, more than the 106 px from the centre to a corner, so
  // that point is outside at any heading; 40 m is 50 px, less than the 75 px to an edge, so it is
  // inside at any heading.
  const MapFrame f{kCorner, {0, 0}, 30, 120};
  EXPECT_FALSE(contains(kCorner, toMap(f, {0, 90}))) << "beyond the range is clipped away";
  EXPECT_FALSE(contains(kCorner, toMap(f, {-200, 0})));
  EXPECT_TRUE(contains(kCorner, toMap(f, {0, 40})));
  // A size of 0 gives no pixels-per-metre scale; the point must still land exactly on the centre,
  // not at infinity or NaN.
  const Vec2 none = toMap({kCorner, {0, 0}, 0, 0}, {10, 10});
  EXPECT_EQ(none, Vec2(715, 85)) << "a map with no size collapses to its centre";
}

struct MapScene : ::testing::Test {
  Engine engine;
  Object& target = engine.createObject("Truck");
  Object& mapObject = engine.createObject("MiniMap");
  Image& image = mapObject.addComponent<Image>();
  minimap::MiniMap& map = mapObject.addComponent<minimap::MiniMap>();

  void SetUp() override {
    image.rect = kCorner;
    // The frame leaves out the height: x 20 and z 30 become the centre (20, 30), and the turn
    // about Y becomes the heading.
    target.transform().setPosition({20, 0, 30});
    target.transform().setEulerAngles({0, 90, 0});
    map.setFollowTarget(&target);
  }
  minimap::MapItem& item(const std::string& name, Vec3 at, Color c) {
    Object& o = engine.createObject(name);
    o.transform().setPosition(at);
    auto& i = o.addComponent<minimap::MapItem>();
    i.color = c;
    return i;
  }
};

TEST_F(MapScene, FrameFollowsTheTargetAndFillsTheCanvasWhenFullScreen) {
  MapFrame f = mapFrame(map, image);
  EXPECT_EQ(f.centre, Vec2(20, 30));
  EXPECT_NEAR(f.heading, 90, 1e-3f);
  EXPECT_EQ(f.rect.x, kCorner.x);
  EXPECT_EQ(f.rect.w, kCorner.w);
  // 10 m along +Z of a truck facing +X: on its left.
  const Vec2 p = toMap(f, {20, 40});
  EXPECT_LT(p.x, 715 - 10);
  EXPECT_NEAR(p.y, 85, 1e-3f);

  map.rotateWithTarget = false;
  f = mapFrame(map, image);
  EXPECT_EQ(f.heading, 0);
  EXPECT_LT(toMap(f, {20, 40}).y, 85 - 10) << "a fixed map keeps +Z up";

  map.setFullScreen(true);
  f = mapFrame(map, image);
  EXPECT_EQ(f.rect.x, 0);
  EXPECT_EQ(f.rect.y, 0);
  EXPECT_EQ(f.rect.w, kCanvasWidth);
  EXPECT_EQ(f.rect.h, kCanvasHeight);
}

// Paints into a real ImGui draw list and reads back the colours and clip rectangles it holds.
struct PaintedScene : MapScene {
  ImGuiContext* ctx = nullptr;
  // The base SetUp must be called by hand, as this override replaces it. NewFrame needs a display
  // size and a built font atlas, and asking for the atlas pixels builds it. With no ini name ImGui
  // writes no settings file.
  void SetUp() override {
    MapScene::SetUp();
    ctx = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1600, 960);
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    ImGui::NewFrame();
  }
  void TearDown() override { ImGui::DestroyContext(ctx); }

  struct Painted {
    std::set<ImU32> colours;
    std::vector<ImVec4> clips;
  };
  // The paints of one test share an ImGui frame, so the list is emptied first, or colours from an
  // earlier paint would still be found. The reset also empties the clip stack, hence the
  // full-screen rectangle pushed as its base.
  Painted paint(const CanvasMapping& m) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    paintMinimaps(list, engine, m);
    Painted out;
    for (const ImDrawVert& v : list.VtxBuffer) out.colours.insert(v.col);
    // A command without elements draws nothing, so its clip rectangle says nothing about the map
    // and is left out.
    for (const ImDrawCmd& c : list.CmdBuffer)
      if (c.ElemCount > 0) out.clips.push_back(c.ClipRect);
    return out;
  }
  static ImU32 u32(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
};

TEST_F(PaintedScene, DrawsShownItemsAndThePlayerClippedToTheScaledMap) {
  const Color shown{0.1f, 0.9f, 0.3f, 1}, hidden{0.9f, 0.1f, 0.1f, 1}, inactive{0.1f, 0.1f, 0.9f, 1};
  // Later and Parked stand about 7 m from the truck, nearer than Checkpoint at 20 m, so being
  // hidden or inactive keeps them off the map, not the range.
  item("Checkpoint", {20, 0, 50}, shown);
  item("Later", {25, 0, 35}, hidden).setShown(false);
  item("Parked", {15, 0, 25}, inactive).gameObject().setActive(false);
  CanvasMapping m;
  m.scale = 2;
  m.offset = {0, 0};

  Painted p = paint(m);
  EXPECT_TRUE(p.colours.count(u32(shown)));
  EXPECT_TRUE(p.colours.count(IM_COL32_WHITE)) << "the player marker";
  EXPECT_FALSE(p.colours.count(u32(hidden)));
  EXPECT_FALSE(p.colours.count(u32(inactive)));
  ASSERT_FALSE(p.clips.empty());
  for (const ImVec4& c : p.clips) {  // everything lies within the corner map, in window pixels
    EXPECT_FLOAT_EQ(c.x, kCorner.x * 2);
    EXPECT_FLOAT_EQ(c.y, kCorner.y * 2);
    // ClipRect holds two corners, not a size: the right edge is (640 + 150) * 2 = 1580, the bottom
    // (10 + 150) * 2 = 320.
    EXPECT_FLOAT_EQ(c.z, (kCorner.x + kCorner.w) * 2);
    EXPECT_FLOAT_EQ(c.w, (kCorner.y + kCorner.h) * 2);
  }

  map.setFullScreen(true);
  image.color = {0.2f, 0.3f, 0.2f, 0.9f};
  p = paint(m);
  EXPECT_TRUE(p.colours.count(u32(image.color))) << "full screen paints its own background";
  for (const ImVec4& c : p.clips) EXPECT_FLOAT_EQ(c.z, kCanvasWidth * 2);

  image.setEnabled(false);
  EXPECT_TRUE(paint(m).colours.empty()) << "a map without its image draws nothing";
  // Switched back on first, so that the inactive object is the only reason left to draw nothing.
  image.setEnabled(true);
  mapObject.setActive(false);
  EXPECT_TRUE(paint(m).colours.empty()) << "an inactive map draws nothing";
}

// The player's icon (the animal's, while the player walks it) is a round orange marker instead of the vehicle's
// white arrow; without an icon the arrow comes back.
TEST_F(PaintedScene, APlayerIconIsDrawnInsteadOfTheVehiclesArrow) {
  CanvasMapping m;
  m.scale = 1;
  m.offset = {0, 0};
  const ImU32 marker = IM_COL32(255, 150, 30, 255);
  Painted p = paint(m);
  // Absent before the icon is set, so finding the colour afterwards is the icon's doing.
  EXPECT_FALSE(p.colours.count(marker));
  map.setPlayerIcon(makeSprite("minimap_horse"));
  p = paint(m);
  EXPECT_TRUE(p.colours.count(marker));
  map.setPlayerIcon(nullptr);
  p = paint(m);
  EXPECT_FALSE(p.colours.count(marker));
  EXPECT_TRUE(p.colours.count(IM_COL32_WHITE));
}

}  // namespace
