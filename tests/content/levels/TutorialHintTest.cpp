// The tutorial's hints stay clear of the road and the vehicle, and every language's text fits its panel.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>

#include "engine/Render.h"
#include "frontend/CameraView.h"
#include "frontend/FontAtlas.h"
#include "game/play/IntroLevelManager.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "tests/support/LevelFixture.h"

using namespace wh;

namespace {

// Checks the tutorial's screen layout in two ways on one small level. The first test projects the
// vehicle and the road through the drawing camera onto the 800 x 480 canvas and requires that no
// hint panel covers a visible point. The second measures each translated hint with the real font
// against the width of its label. Both read the rectangles of the built scene, so moving or
// resizing a panel there is what they react to.
constexpr const char* kTutorialLevel = R"({
  "name": "Tutorial Road", "level": 29, "tutorial": true,
  "spawn": {"position": [0, 1.2, 0]},
  "roads": [{"from": [0, -10], "to": [0, 120]}],
  "checkpoints": {"points": [{"position": [0, 2, 20]}, {"position": [0, 2, 40]}]},
  "destination": {"position": [0, 0, 100], "zoneSize": [4.6, 3, 12],
                  "counters": [[0, 1, 0], [-0.7, 1, -2.2], [0.7, 1, -2.2], [-0.7, 1, 2.2], [0.7, 1, 2.2]]}
})";

// The hint panels a running tutorial shows over the driving view, and the control tutorials shown as the engine
// starts.
const char* const kPanels[] = {"TutorialHint",         "TutorialNext", "TutorialInstruction", "ButtonsTutorial",
                               "ButtonsTutorialClose", "TiltTutorial", "SteerTutorial"};

class TutorialHints : public test::LevelFixture {
 protected:
  Object& object(const std::string& name) {
    for (Object* o : engine.liveObjects())
      if (o->name() == name) return *o;
    throw std::runtime_error("no object " + name);
  }
  UIRect rectOf(const std::string& name) { return object(name).getComponent<UIElement>()->rect; }
};

// Points on the border count as covered, so a panel may not even touch a checked point.
bool inside(const UIRect& r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

// Where a world point lands on the 800 x 480 canvas through the camera the window draws from.
std::optional<Vec2> onCanvas(const frontend::View& v, Vec3 p) {
  // Clip space comes first, since its w tells whether the point is in front of the camera. With w
  // at or below zero the division would mirror a point from behind onto the canvas.
  const glm::vec4 clip = v.projection * v.view * glm::vec4(p, 1);
  if (clip.w <= 0) return std::nullopt;
  const Vec3 ndc = Vec3(clip) / clip.w;
  // Canvas y grows downwards while ndc y grows upwards, hence the flip: ndc (0, 0) lands on (400,
  // 240) and ndc (-1, 1) on the top left corner (0, 0).
  return Vec2((ndc.x + 1) / 2 * 800, (1 - ndc.y) / 2 * 480);
}

TEST_F(TutorialHints, ThePanelsLeaveTheRoadAndTheVehicleInView) {
  auto& gc = loadLevel(29, kTutorialLevel);
  engine.runFor(3);
  startPlaying(gc);
  engine.runFor(9);  // the walk-through starts 8 s in
  ASSERT_TRUE(object("TutorialHint").activeInHierarchy());
  // The aspect ratio must be that of the canvas in onCanvas, or the projected points would not
  // line up with the panel rectangles.
  const frontend::View view = frontend::makeView(frontend::activeCamera(engine), 800.0f / 480.0f);
  // The vehicle's own boxes, corner by corner, and the road's centre line up to the far end.
  std::vector<std::pair<std::string, Vec3>> points;
  std::vector<Renderer*> parts;
  gc.playerRef->getComponentsInChildren<Renderer>(parts);
  for (Renderer* r : parts) {
    const Transform& t = r->transform();
    // The three low bits of i pick the side on x, y and z: i = 5 is binary 101 and gives +x, -y,
    // +z.
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{(i & 1 ? 0.5f : -0.5f) * r->size.x, (i & 2 ? 0.5f : -0.5f) * r->size.y,
                        (i & 4 ? 0.5f : -0.5f) * r->size.z};
      points.emplace_back(r->gameObject().name(), t.transformPoint(corner));
    }
  }
  for (float z = 0; z <= 120; z += 5) points.emplace_back("road", Vec3(0, 0, z));
  int seen = 0;
  for (const auto& [what, p] : points) {
    const auto at = onCanvas(view, p);
    // Points behind the camera or off the canvas cannot be covered and are not counted as seen.
    if (!at || at->x < 0 || at->x > 800 || at->y < 0 || at->y > 480) continue;
    ++seen;
    for (const char* panel : kPanels) EXPECT_FALSE(inside(rectOf(panel), *at)) << panel << " covers " << what;
  }
  // Guards against a pass with nothing in view. The road gives only 25 points, so more than 75
  // must be corners of the vehicle.
  EXPECT_GT(seen, 100) << "the vehicle and the road are in view";
}

TEST_F(TutorialHints, EveryLanguagesHintFitsItsPanel) {
  auto& gc = loadLevel(29, kTutorialLevel);
  (void)gc;
  Localization& loc = Localization::instance();
  ASSERT_TRUE(loc.loadPhrases(WILDHAUL_ASSETS_DIR "/localization/phrases.json"));
  auto& intro = *engine.findObjectOfType<IntroLevelManager>(true);
  std::vector<std::string> terms(intro.notifications.begin(), intro.notifications.end());
  frontend::FontAtlas fonts;
  std::string error;
  ASSERT_TRUE(fonts.load(error)) << error;
  struct Label {
    const char* name;
    std::vector<std::string> terms;
  };
  const Label labels[] = {{"NotificationText", terms},
                          {"InstructionText", {"tutorial.hint_checkpoint"}},
                          {"Text", {"tutorial.buttons_panel", "tutorial.tilt_panel", "tutorial.steering_panel"}}};
  std::vector<std::pair<std::string, std::string>> shown;  // label, text
  // A language that lacks a term is skipped. The rest is collected first because the atlas is
  // built once, after the font has been told of all the texts it must hold.
  for (const Label& l : labels)
    for (const std::string& term : l.terms)
      for (const std::string& lang : loc.phrases().languages())
        if (auto text = loc.phrases().find(term, lang)) {
          const std::string s = LocalizedText::shownText(*text, lang);
          fonts.require(s);
          shown.emplace_back(l.name, s);
        }
  ImFontAtlas atlas;
  fonts.build(atlas);
  for (const auto& [name, s] : shown) {
    const Text& t = *object(name).getComponent<Text>();
    // With no width limit and no wrapping, the result is the width of the widest line as written,
    // at the label's own font size.
    const float w =
        fonts.font()->CalcTextSizeA(static_cast<float>(t.fontSize), FLT_MAX, 0, s.data(), s.data() + s.size()).x;
    EXPECT_LE(w, t.rect.w) << name << ": " << s;
  }
  // Localization is shared by the whole process, so the loaded phrases are dropped before another
  // test runs.
  loc.reset();
}

}  // namespace
