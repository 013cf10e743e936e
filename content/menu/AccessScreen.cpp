/*
 * Builds a hidden panel of four option buttons over the settings screen, plus the button that
 * opens it. The rows table drives the work: each entry becomes a caption and a button whose
 * AccessOption component gets the preference, its allowed values and the matching terms. A click
 * calls step on that component. The back button, or the settings being disabled, hides the panel
 * again.
 */
#include "content/menu/AccessScreen.h"

#include <string>
#include <vector>

#include "content/ui/UiBuilder.h"
#include "game/PrefKeys.h"
#include "game/access/AccessOption.h"
#include "game/access/AccessSettings.h"

namespace wh {

namespace {

// The panel covers the settings panel of either menu, so its own image takes every tap there.
constexpr UIRect kPanel{100, 40, 600, 410};
constexpr int kOrder = 60;  // above the settings screen's own controls

struct Row {
  const char* name;
  const char* caption;
  const prefs::IntKey* key;
  std::vector<int> values;
  // terms[i] is the text for values[i], so both lists need the same length and order.
  std::vector<std::string> terms;
};

// The shake row lists "on" before "off", opposite to the captions row, because its preference
// means no shake: a stored 0 shows "on".
const std::vector<Row>& rows() {
  static const std::vector<Row> r = {
      {"AccessTextSize",
       "access.text_size",
       &prefs::AccessTextSize,
       {100, 125, 150},
       {"access.size_100", "access.size_125", "access.size_150"}},
      {"AccessPalette",
       "access.palette",
       &prefs::AccessPalette,
       {0, 1},
       {"access.palette_usual", "access.palette_safe"}},
      {"AccessShake", "access.shake", &prefs::AccessNoShake, {0, 1}, {"common.on", "common.off"}},
      {"AccessCaptions", "access.captions", &prefs::AccessCaptions, {0, 1}, {"common.off", "common.on"}},
  };
  return r;
}

// Hides the screen whenever the settings screen goes, so the settings open on their own page next time.
class CloseWithSettings : public Component {
 public:
  void OnDisable() override {
    if (gameObject().activeSelf()) gameObject().setActive(false);
  }
};

}  // namespace

void buildAccessScreen(Engine& e, Object& settings, UIRect buttonRect) {
  Object& s = ui::panel(e, &settings, "AccessScreen", kPanel, {0.04f, 0.07f, 0.11f, 1}, kOrder);
  ui::label(e, &s, "AccessTitle", "access.title", {120, 52, 560, 40}, 26);
  float y = 110;
  for (const Row& row : rows()) {
    ui::label(e, &s, std::string(row.name) + "Caption", row.caption, {120, y, 250, 50}, 18);
    // The button's own text is empty; a child label over the same rect shows the current choice,
    // and its LocalizedText is handed to the option.
    Button& b = ui::button(e, &s, row.name, "", {390, y, 290, 50}, {}, kOrder + 2);
    Text& value = ui::label(e, &b.gameObject(), "Value", row.terms.front(), b.rect, 18);
    auto& option = b.gameObject().addComponent<AccessOption>();
    option.key = row.key;
    option.values = row.values;
    option.terms = row.terms;
    option.valueLabel = value.gameObject().getComponent<LocalizedText>();
    Ref<AccessOption> o(&option);
    b.onClick.addListener([o] { o->step(); });
    // Rows start at 110, 175, 240 and 305, and the last ends at 355. A fifth would span 370 to 420
    // and run into the back button at 385.
    y += 65;
  }
  ObjectRef screen(&s);
  ui::button(
      e, &s, "AccessBack", "common.back", {120, 385, 160, 50}, [screen] { screen->setActive(false); }, kOrder + 2);
  s.addComponent<CloseWithSettings>();
  s.setActive(false);
  ui::button(e, &settings, "AccessButton", "access.title", buttonRect, [screen] { screen->setActive(true); });
}

}  // namespace wh
