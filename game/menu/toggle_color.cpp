/*
 * Flips two independent flags: `changeColor` drives the animator's "isChange" parameter, and
 * `modifyColor` picks one of the image's two tints. Calling a toggle twice returns to the start,
 * while each reset forces its own flag to false and leaves the other alone.
 */
#include "game/menu/toggle_color.h"

#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/ui/UI.h"

namespace wh {

namespace {
// The animator and image are scene parts of the same object; a missing one is a missing reference.
Animator& animatorOf(const Component& c) { return *Ref<Animator>(c.gameObject().getComponent<Animator>()); }
Image& imageOf(const Component& c) { return *Ref<Image>(c.gameObject().getComponent<Image>()); }
}  // namespace

toggle_color::toggle_color() {
  bindMethod("color_change", [this] { color_change(); });
  bindMethod("modify_color", [this] { modify_color(); });
  bindMethod("reset_color", [this] { reset_color(); });
  bindMethod("reset_anim", [this] { reset_anim(); });
}

void toggle_color::color_change() {
  changeColor = !changeColor;
  animatorOf(*this).SetBool("isChange", changeColor);
}

void toggle_color::modify_color() {
  modifyColor = !modifyColor;
  imageOf(*this).color = modifyColor ? color2 : color1;
}

void toggle_color::reset_color() {
  modifyColor = false;
  imageOf(*this).color = color1;
}

// Writes the animator even if the flag was already false, so the two agree afterwards.
void toggle_color::reset_anim() {
  changeColor = false;
  animatorOf(*this).SetBool("isChange", false);
}

}  // namespace wh
