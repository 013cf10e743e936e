#pragma once
// Pieces both main menus build alike: their colours, arrow buttons, the showroom's price, cash, arrows,
// buy/back/video/play buttons and message box, its view toggle, and the tutorial's entries (the two menu
// controllers have the same fields for them).
#include <functional>
#include <string>

#include "content/GameScenes.h"
#include "content/menu/ShowWhileState.h"
#include "content/ui/UiBuilder.h"

namespace wh::menu {

inline constexpr Color kBackdrop{0.05f, 0.08f, 0.12f, 0.85f};
inline constexpr Color kCover{0, 0, 0, 1};
inline constexpr Color kNotice{0.12f, 0.12f, 0.18f, 0.97f};

/// A button with a plain caption (arrows) instead of a phrase.
inline Button& arrowButton(Engine& e, Object& parent, const std::string& name, const std::string& caption, UIRect rect,
                           std::function<void()> onClick) {
  Button& b = ui::button(e, &parent, name, "", rect, std::move(onClick));
  ui::valueText(e, &b.gameObject(), "Caption", caption, rect, 32).order = 11;
  return b;
}

/// The showroom's controls on screen `s`, wired to menu `m` (whose garage cash counter is already built); the
/// arrows sit at height `arrowY`. Returns the price tag.
template <class Menu>
Object& buildShowroomControls(Engine& e, Object& s, Menu& m, Ref<Menu> g, float arrowY) {
  using ui::button;
  using ui::label;
  using ui::panel;
  using ui::valueText;
  Object& price = panel(e, &s, "PriceTag", {560, 110, 220, 50}, kBackdrop);
  label(e, &price, "PriceCaption", "showroom.price", {570, 120, 100, 30});
  m.vehiclePricePlaceHolder = &valueText(e, &price, "PriceValue", "", {680, 120, 90, 30});
  // The garage's cash counter at the top is the showroom's only one: both of the menu's cash fields fill it.
  m.cashPlaceHolder = m.TotalGarageGameCoins;

  arrowButton(e, s, "ShowroomPrevious", "<", {20, arrowY, 70, 70}, [g] { g->carSelectionOptions(2); });
  arrowButton(e, s, "ShowroomNext", ">", {710, arrowY, 70, 70}, [g] { g->carSelectionOptions(3); });
  m.buyButton =
      &button(e, &s, "ShowroomBuy", "showroom.buy", {300, 330, 200, 55}, [g] { g->buyVehicle(); }).gameObject();
  button(e, &s, "ShowroomBack", "common.back", {20, 405, 170, 55}, [g] { g->carSelectionOptions(0); });
  button(e, &s, "GarageFreeCash", "menu.free_cash", {300, 405, 200, 55}, [g] { g->CallVideoAds(); });
  button(e, &s, "ShowroomPlay", "menu.play", {610, 405, 170, 55}, [g] { g->carSelectionOptions(1); });

  // The message box's first child is its text; the menu puts the message's phrase on it.
  Object& message = panel(e, &s, "ShowroomMessage", {200, 170, 400, 140}, kNotice, 80);
  label(e, &message, "MessageText", "showroom.buy_first", {215, 185, 370, 60}, 20);
  button(
      e, &message, "MessageOk", "common.ok", {330, 255, 140, 45}, [g] { g->disappearMessage(); }, 82);
  message.setActive(false);
  m.displayMessageText = &message;
  m.lessCashMessage = "showroom.not_enough_cash";
  m.selectVehicleMessage = "showroom.buy_first";
  return price;
}

/// The tutorial's two ways in: an offer on the play screen `play`, shown by the menu on a first start only (it
/// sits beside the play screen's buttons and blocks none of them), and an entry on the level screen `levels`
/// at any time, between its back and play buttons.
template <class Menu>
void buildTutorialEntries(Engine& e, Object& play, Object& levels, Menu& m, Ref<Menu> g) {
  m.tutorialLevel = SceneIndex::Tutorial;
  // Drawn just under the play screen's buttons (order 10): the keyboard's first focus stays on Play, the offer a
  // step to the right.
  Object& offer = ui::panel(e, &play, "TutorialOffer", {530, 150, 250, 215}, kNotice, 5);
  ui::label(e, &offer, "TutorialOfferText", "menu.tutorial_offer", {540, 158, 230, 92}, 16).order = 8;
  ui::button(
      e, &offer, "TutorialOfferPlay", "menu.tutorial", {540, 258, 230, 45}, [g] { g->playTutorial(); }, 9);
  ObjectRef offerRef(&offer);
  ui::button(
      e, &offer, "TutorialOfferLater", "menu.tutorial_later", {540, 312, 230, 45},
      [g, offerRef] {
        g->buttonClick();
        offerRef->setActive(false);
      },
      9);
  offer.setActive(false);
  m.tutorialOffer = &offer;
  ui::button(e, &levels, "TutorialButton", "menu.tutorial", {300, 400, 200, 55}, [g] { g->playTutorial(); });
}

/// The showroom's view toggle (`change_camera`): a button of its own beside the showroom screen, since the
/// first press hides that screen and the next one brings it back; it shows while the menu is on the showroom.
/// Drawn under the showroom's buttons (order 10), so the keyboard's focus stays on the showroom's own layer.
template <class Menu>
void buildViewToggle(Engine& e, Ref<Menu> g) {
  Object& holder = e.createObject("ShowroomViewToggle");
  Button& b = ui::button(
      e, &holder, "ShowroomView", "showroom.view", {610, 70, 170, 36},
      [g] {
        g->buttonClick();
        g->change_camera();
      },
      9);
  b.gameObject().setActive(false);  // the menu opens on its play screen
  auto& rule = holder.addComponent<ShowWhileState>();
  rule.target = &b.gameObject();
  rule.shown = [g] { return g && g->currentState == Menu::MainMenuState::VehicleSelectionScreen; };
}

}  // namespace wh::menu
