#pragma once
// Small builders for the game's screens: panels, labels (localized by phrase key) and named buttons.
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/UI.h"
#include "game/PrefKeys.h"

namespace wh::ui {

/// A rectangle of colour; its object groups what is drawn on it.
Object& panel(Engine& e, Object* parent, const std::string& name, UIRect rect, Color color, int order = 0);
/// Puts `o` (and so everything drawn on it) on `layer`.
void setLayer(Object& o, UILayer layer);
/// A text label showing the phrase `term` in the current language.
Text& label(Engine& e, Object* parent, const std::string& name, const std::string& term, UIRect rect,
            int fontSize = 18);
/// A text that code fills in (times, scores): no phrase.
Text& valueText(Engine& e, Object* parent, const std::string& name, const std::string& text, UIRect rect,
                int fontSize = 18);
/// A button named `name` (scripts click it by that name) with a localized caption.
Button& button(Engine& e, Object* parent, const std::string& name, const std::string& term, UIRect rect,
               std::function<void()> onClick, int order = 10);

/// A switch for a stored on/off integer (`key`, 0 = on): a button captioned `term` with an "On" or "Off" marker
/// at its right end that follows the stored value; a press runs `onSwitch`, then shows the new value.
Button& onOffSwitch(Engine& e, Object* parent, const std::string& name, const prefs::IntKey& key,
                    const std::string& term, UIRect rect, std::function<void()> onSwitch, int order = 10);

}  // namespace wh::ui
