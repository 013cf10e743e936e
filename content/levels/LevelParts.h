#pragma once
// Small pieces several level builders place: drawn boxes, trigger volumes and the dialogs' common frame.
#include <string>

#include "engine/Engine.h"
#include "engine/Render.h"
#include "engine/ui/UI.h"

namespace wh {

/// The dark translucent colour of the level's dialogs and hint panels.
inline constexpr Color kDialog{0.05f, 0.08f, 0.12f, 0.88f};

/// A drawn box at `pos` (local to `parent`) turned `yaw` degrees about Y.
Object& levelBox(Engine& e, Object* parent, const std::string& name, const Vec3& pos, const Vec3& size, float yaw,
                 const MaterialRef& mat);
/// Top of a painted ground marking (a bay, a stop, a release or load spot): above the road's own lane markings, so
/// it is drawn over whatever surface it lies on, and still too thin for a wheel to feel.
inline constexpr float kGroundPaintTop = 0.05f;
/// Thickness of a ground marking.
inline constexpr float kGroundPaintThickness = 0.006f;

/// A painted marking of `size` (x, z) lying on the ground at `pos` (local to `parent`; its height is set so that
/// the marking's top is at kGroundPaintTop whatever the parent's height), turned `yaw` degrees about Y.
Object& groundMarking(Engine& e, Object* parent, const std::string& name, const Vec3& pos, float sizeX, float sizeZ,
                      float yaw, const MaterialRef& mat);
/// An undrawn trigger volume at `pos` (local to `parent`) turned `yaw` degrees about Y.
Object& levelTrigger(Engine& e, Object* parent, const std::string& name, const Vec3& pos, const Vec3& size, float yaw);
/// An inactive dialog panel with its localized title; its buttons are added by the caller.
Object& levelDialog(Engine& e, const std::string& name, const std::string& titleTerm);

/// A labelled number of a dialog: the caption `term` ("common.time") on the left half of the row at `y`, the
/// value text `name` (returned, filled in by the controller) on the right half.
Text& levelDialogValue(Engine& e, Object& dialog, const std::string& name, const std::string& term, float y);

}  // namespace wh
