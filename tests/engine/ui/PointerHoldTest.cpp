// A pedal drawn as a plain image is held by a pointer through the hit test, and let go on release.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"

using namespace wh;

namespace {
class Pedal : public HoldControl {
 public:
  bool held = false;
  void setPressed(bool p) override { held = p; }
};
}  // namespace

TEST(PointerHold, AHoldControlUnderItsImageIsHeldUntilRelease) {
  Engine engine;
  Object& pedal = engine.createObject("gas");
  auto& look = pedal.addComponent<Image>();
  look.rect = {690, 400, 100, 70};
  auto& hold = pedal.addComponent<Pedal>();
  Object& label = engine.createObject("Label", &pedal);
  label.addComponent<Text>().rect = look.rect;  // a caption lets the tap through to the pedal
  Object& cover = engine.createObject("Dialog");
  auto& dialog = cover.addComponent<Image>();
  dialog.rect = {0, 0, 300, 300};
  dialog.order = 50;

  Pointer finger;
  finger.press(drawnElements(engine), {740, 435});
  EXPECT_TRUE(hold.held);
  finger.release(drawnElements(engine), {740, 435});
  EXPECT_FALSE(hold.held);

  look.rect = {100, 100, 100, 70};  // now under the dialog: the dialog takes the tap
  finger.press(drawnElements(engine), {150, 135});
  EXPECT_FALSE(hold.held);
}
