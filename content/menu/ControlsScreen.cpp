/*
 * Builds the controls settings as four tab pages and wires their buttons to one ControlsMenu.
 * buildControlsScreen makes that component and the opening button at once; the first click runs
 * buildScreen, which creates the pages and hands them to bindingPage, padPage and assistsPage.
 * Those create the widgets, store references to them in the menu and give the buttons lambdas that
 * call the menu back. Two things are shared throughout: the menu m being filled and g, the Ref to
 * it that the lambdas keep.
 */
#include "content/menu/ControlsScreen.h"

#include <string>

#include "content/ui/UiBuilder.h"
#include "game/controls/ControlsMenu.h"

namespace wh {

namespace {

using ui::button;
using ui::label;
using ui::panel;
using ui::valueText;

const Color kScreen{0.06f, 0.09f, 0.13f, 1.0f};
const Color kBarBack{0.2f, 0.24f, 0.3f, 1.0f};
const Color kBarFill{0.3f, 0.85f, 0.4f, 1.0f};
const Color kOn{0.2f, 0.7f, 0.3f, 1};
const Color kOff{0.65f, 0.18f, 0.12f, 1};
constexpr int kOrder = 40;  // above everything of the settings screen beneath

// One column per binding slot, 140 apart. Buttons are made 5 narrower than kSlotW, so they are 130
// wide with a gap of 10, and the last one ends at 765 on the 800 wide screen.
constexpr float kSlotX[ActionMap::kSlots] = {215, 355, 495, 635};
constexpr float kSlotW = 135;

// A thin bar that fills with a live value; the back shows its full length.
Image& bar(Engine& e, Object& parent, const std::string& name, UIRect rect) {
  panel(e, &parent, name + "Back", rect, kBarBack, kOrder + 2);
  Object& fill = panel(e, &parent, name, rect, kBarFill, kOrder + 3);
  auto* img = fill.getComponent<Image>();
  img->setFillAmount(0);
  return *img;
}

// An "On" and an "Off" mark side by side in one place; the menu shows the one that holds.
void onOff(Engine& e, Object& parent, const std::string& name, UIRect rect, ObjectRef& on, ObjectRef& off) {
  Object& a = panel(e, &parent, name + "On", rect, kOn, kOrder + 3);
  label(e, &a, name + "OnText", "common.on", rect, 14);
  Object& b = panel(e, &parent, name + "Off", rect, kOff, kOrder + 3);
  label(e, &b, name + "OffText", "common.off", rect, 14);
  on = &a;
  off = &b;
}

// The binding table of the actions from `first` to `last`: a caption with a live bar, then one button per slot.
void bindingPage(Engine& e, Object& page, ControlsMenu& m, Ref<ControlsMenu> g, Action first, Action last) {
  const char* heads[ActionMap::kSlots] = {"controls.key1", "controls.key2", "controls.pad1", "controls.pad2"};
  for (int s = 0; s < ActionMap::kSlots; ++s)
    label(e, &page, std::string("Head") + std::to_string(s), heads[s], {kSlotX[s], 90, kSlotW, 22}, 14);
  float y = 116;
  // Walks the enum values from first to last inclusive, so the actions of a page must be declared
  // next to each other. At 33 per row nine rows fit: the ninth ends at 409, while a tenth would
  // reach 442, past the restore button's top at 436.
  for (int a = static_cast<int>(first); a <= static_cast<int>(last); ++a, y += 33) {
    const auto action = static_cast<Action>(a);
    const std::string name = actionName(action);
    label(e, &page, name + "Caption", actionTerm(action), {20, y, 190, 24}, 15);
    m.bars.push_back({action, Ref<Image>(&bar(e, page, name + "Live", {25, y + 25, 180, 3}))});
    for (int s = 0; s < ActionMap::kSlots; ++s) {
      const std::string slotName = "Bind" + name + std::to_string(s);
      Button& b = button(
          e, &page, slotName, "", {kSlotX[s], y, kSlotW - 5, 29}, [g, action, s] { g->slotPressed(action, s); },
          kOrder + 2);
      Text& t = valueText(e, &b.gameObject(), "Caption", "", {kSlotX[s], y, kSlotW - 5, 29}, 14);
      m.slots.push_back({action, s, Ref<Text>(&t), Ref<Image>(b.gameObject().getComponent<Image>())});
    }
  }
}

// Lays out one row per PadAxis value: three buttons for dead zone, curve and inversion, then two
// live bars. The view of a row collects the references to its widgets and goes into m.axes at the
// end.
void padPage(Engine& e, Object& page, ControlsMenu& m, Ref<ControlsMenu> g) {
  const char* heads[] = {"controls.dead_zone", "controls.curve", "controls.invert", "controls.live"};
  const float headX[] = {215, 375, 535, 665};
  const float headW[] = {150, 150, 120, 120};
  for (int i = 0; i < 4; ++i)
    label(e, &page, std::string("PadHead") + std::to_string(i), heads[i], {headX[i], 90, headW[i], 22}, 14);
  // Indexed by the PadAxis number, so the terms must keep the enum's order and cover each value
  // below Count.
  const char* axisTerms[] = {"controls.axis.leftx",  "controls.axis.lefty",       "controls.axis.rightx",
                             "controls.axis.righty", "controls.axis.lefttrigger", "controls.axis.righttrigger"};
  float y = 116;
  for (int i = 0; i < static_cast<int>(PadAxis::Count); ++i, y += 40) {
    const auto axis = static_cast<PadAxis>(i);
    const std::string name = std::string("Axis") + padAxisName(axis);
    label(e, &page, name + "Caption", axisTerms[i], {20, y, 190, 32}, 15);
    ControlsMenu::AxisView v{axis, {}, {}, {}, {}, {}, {}};
    Button& dz = button(
        e, &page, name + "DeadZone", "", {215, y, 150, 32}, [g, axis] { g->stepDeadZone(axis); }, kOrder + 2);
    v.deadZone = Ref<Text>(&valueText(e, &dz.gameObject(), "Value", "", {215, y, 150, 32}, 15));
    Button& curve = button(
        e, &page, name + "Curve", "", {375, y, 150, 32}, [g, axis] { g->stepCurve(axis); }, kOrder + 2);
    v.curve = Ref<Text>(&valueText(e, &curve.gameObject(), "Value", "", {375, y, 150, 32}, 15));
    Button& inv = button(
        e, &page, name + "Invert", "", {535, y, 120, 32}, [g, axis] { g->toggleInvert(axis); }, kOrder + 2);
    onOff(e, inv.gameObject(), name + "Invert", {545, y + 4, 100, 24}, v.invertOn, v.invertOff);
    v.raw = Ref<Image>(&bar(e, page, name + "Raw", {665, y + 6, 115, 8}));
    v.shaped = Ref<Image>(&bar(e, page, name + "Shaped", {665, y + 18, 115, 8}));
    // Copied in only now, when all six references are set; a later change to v would not reach the
    // menu.
    m.axes.push_back(v);
  }
}

void assistsPage(Engine& e, Object& page, ControlsMenu& m, Ref<ControlsMenu> g) {
  struct Row {
    const char* name;
    const char* term;
    void (ControlsMenu::*press)();
  };
  const Row rows[] = {{"AutoBrake", "controls.assist.auto_brake", &ControlsMenu::toggleAutoBrake},
                      {"SteeringAssist", "controls.assist.steering", &ControlsMenu::toggleSteering},
                      {"SpeedLimiter", "controls.assist.limiter", &ControlsMenu::toggleLimiter},
                      {"LimitSpeed", "controls.assist.limit_speed", &ControlsMenu::stepLimit},
                      {"KeyboardSteer", "controls.assist.keyboard_steer", &ControlsMenu::stepKeyboardSteer}};
  float y = 96;
  for (const Row& r : rows) {
    label(e, &page, std::string(r.name) + "Caption", r.term, {20, y, 440, 40}, 17);
    const UIRect at{480, y, 200, 40};
    // Copied to a local because the lambda outlives the rows array; capturing r by reference would
    // leave it dangling.
    auto press = r.press;
    Button& b = button(
        e, &page, r.name, "", at, [g, press] { (g.get()->*press)(); }, kOrder + 2);
    const UIRect mark{at.x + 50, at.y + 6, 100, 28};
    const std::string n = r.name;
    // The row's name decides what the button shows: an on/off pair for the three toggles, a text
    // for the two stepped values. A new row needs its own branch here, or its button stays blank.
    if (n == "AutoBrake") onOff(e, b.gameObject(), n, mark, m.autoBrake.on, m.autoBrake.off);
    if (n == "SteeringAssist") onOff(e, b.gameObject(), n, mark, m.steering.on, m.steering.off);
    if (n == "SpeedLimiter") onOff(e, b.gameObject(), n, mark, m.limiter.on, m.limiter.off);
    if (n == "LimitSpeed") m.limitText = Ref<Text>(&valueText(e, &b.gameObject(), "Value", "", at, 16));
    if (n == "KeyboardSteer") m.steerText = Ref<Text>(&valueText(e, &b.gameObject(), "Value", "", at, 16));
    y += 50;
  }
  // y has moved on past the five rows, which start at 96 to 296, so the preset lands at 346.
  button(
      e, &page, "EasyPreset", "controls.assist.easy", {480, y, 200, 40}, [g] { g->easyPreset(); }, kOrder + 2);
}

void buildScreen(Engine& e, Object& settings, ControlsMenu& m, Ref<ControlsMenu> g) {
  Object& s = panel(e, &settings, "ControlsScreen", {0, 0, 800, 480}, kScreen, kOrder);
  m.screen = &s;
  label(e, &s, "ControlsTitle", "controls.title", {20, 8, 400, 34}, 24);
  button(
      e, &s, "ControlsBack", "common.back", {640, 8, 140, 36}, [g] { g->close(); }, kOrder + 2);
  const char* tabs[] = {"controls.tab.driving", "controls.tab.dialogs", "controls.tab.pad", "controls.tab.assists"};
  const char* tabNames[] = {"DrivingTab", "DialogsTab", "PadTab", "AssistsTab"};
  // Tab i opens page i, so both arrays, m.pages and the page builder calls below must keep the
  // same order.
  for (int i = 0; i < ControlsMenu::PageCount; ++i) {
    button(
        e, &s, tabNames[i], tabs[i], {20 + 190.0f * static_cast<float>(i), 48, 180, 34}, [g, i] { g->showPage(i); },
        kOrder + 2);
    Object& page = e.createObject(std::string(tabNames[i]) + "Page", &s);
    m.pages[static_cast<size_t>(i)] = &page;
  }
  bindingPage(e, *m.pages[0].get(), m, g, Action::Throttle, Action::Lights);
  bindingPage(e, *m.pages[1].get(), m, g, Action::FocusUp, Action::Back);
  padPage(e, *m.pages[2].get(), m, g);
  assistsPage(e, *m.pages[3].get(), m, g);
  // Both binding pages get their own button, since a child of one page is hidden along with it;
  // the two run the same restoreDefaults.
  button(
      e, m.pages[0].get(), "RestoreDefaults", "controls.restore", {20, 436, 260, 36}, [g] { g->restoreDefaults(); },
      kOrder + 2);
  button(
      e, m.pages[1].get(), "RestoreDialogDefaults", "controls.restore", {20, 436, 260, 36},
      [g] { g->restoreDefaults(); }, kOrder + 2);
  m.status = Ref<Text>(&valueText(e, &s, "ControlsStatus", "", {290, 436, 490, 36}, 15));
  s.setActive(false);
}

}  // namespace

// The menu lives on its own object because it has to exist before the screen does. Until the first
// click its screen, pages and widget references are not filled in, so a caller must not count on
// them.
ControlsMenu& buildControlsScreen(Engine& e, Object& settings, UIRect buttonRect) {
  Object& holder = e.createObject("ControlsMenu", &settings);
  auto& m = holder.addComponent<ControlsMenu>();
  Ref<ControlsMenu> g(&m);
  // The screen is built on its first opening: most players never open it, and the menu starts sooner without.
  ObjectRef parent(&settings);
  // The engine is kept as a plain pointer, so it must outlive the button. Later clicks find
  // g->screen set and go straight to open.
  button(e, &settings, "ControlsButton", "settings.controls", buttonRect, [g, parent, engine = &e] {
    if (!g->screen.get() && parent.get()) buildScreen(*engine, *parent.get(), *g.get(), g);
    g->open();
  });
  return m;
}

}  // namespace wh
