// The showroom of the main menu: six vehicles in a row, the camera sliding from one to the next, purchase and play.
#include <charconv>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/menu/MainMenuScript.h"
#include "packages/localization/LocalizedText.h"
#include "packages/tween/Tween.h"
#include "game/Amount.h"

namespace wh {

namespace {

// The entry of a per-vehicle array, or nothing when the scene gave fewer entries.
template <class T>
const T* entry(const std::vector<T>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}


}  // namespace

std::optional<int> MainMenuScript::parsePrice(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // Digits only: no sign (a negative price would pay the buyer), no spaces, nothing after the number.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

void MainMenuScript::updateVehicleName(int v) {
  if (const std::string* name = entry(vehicleNames, v)) vehicleNameText->text = *name;
}

void MainMenuScript::updateVehicleStats(int v) {
  if (const int* s = entry(topSpeed, v)) topSpeedPlaceHolder->text = std::to_string(*s);
  if (const int* s = entry(acceleration, v)) accelerationPlaceHolder->text = std::to_string(*s);
  if (const int* s = entry(handling, v)) handlingPlaceHolder->text = std::to_string(*s);
}

void MainMenuScript::updateCashOptions(int v) {
  if (const std::string* price = entry(vehiclePrices, v)) vehiclePricePlaceHolder->text = *price;
  showCash(cashPlaceHolder);
  const bool owned = prefs::VehicleOwned.at(v).get() != 0;
  buyButton->setActive(!owned);
  truckPrice->setActive(!owned);
}

void MainMenuScript::showVehicle(int v) {
  updateVehicleName(v);
  updateVehicleStats(v);
  updateCashOptions(v);
}

void MainMenuScript::showMessage(const std::string& message) {
  Object& box = *displayMessageText;
  for (Object* child : box.children()) {
    // A localized message box shows the message's phrase in the current language; a plain one shows it as is.
    if (auto* localized = child->getComponent<LocalizedText>()) {
      localized->setTerm(message);
      break;
    }
    if (auto* text = child->getComponent<Text>()) {
      text->text = message;
      break;
    }
  }
  box.setActive(true);
}

void MainMenuScript::slideCameraToPoint() {
  const float* x = entry(waypoints, point);
  if (!x) {
    debugLog("No camera stop " + std::to_string(point) + " in the showroom");
    return;
  }
  tween::moveX(*cameraa, *x, 1.0);
}

void MainMenuScript::carSelectionOptions(int option) {
  buttonClick();
  switch (option) {
    case 0:
      currentState = MainMenuState::LevelSelectionScreen;
      show(vehicleSelectionCanvas, false);
      show(levelScreenCanvas, true);
      showCash(TotalGameCoins);
      break;
    case 1:
      if (prefs::VehicleOwned.at(vehicleCounter).get() == 1) {
        currentState = MainMenuState::LoadingScreen;
        show(vehicleSelectionCanvas, false);
        show(loadingScrenCanvas, true);
        prefs::SelectedVehicle.set(vehicleCounter);
        CallMenuAds();
        startLevelLoad();
      } else {
        showMessage(selectVehicleMessage);
      }
      break;
    case 2:
      if (vehicleCounter == 0) {
        point = kLastVehicle;
        vehicleCounter = kLastVehicle;
      } else {
        --point;
        --vehicleCounter;
      }
      slideCameraToPoint();
      showVehicle(vehicleCounter);
      break;
    case 3:
      if (vehicleCounter == kLastVehicle) {
        point = 0;
        vehicleCounter = 0;
      } else {
        ++point;
        ++vehicleCounter;
      }
      slideCameraToPoint();
      showVehicle(vehicleCounter);
      break;
    case 4:
    case 5:
    case 6: break;
    default: debugLog("Invalid argument in Play Screen Dialogue"); break;
  }
}

void MainMenuScript::buyVehicle() {
  const int v = vehicleCounter;
  const std::string* text = entry(vehiclePrices, v);
  const std::optional<int> price = text ? parsePrice(*text) : std::nullopt;
  if (!price) {
    debugLog("Vehicle " + std::to_string(v) + " cannot be bought: its price \"" + (text ? *text : std::string()) +
             "\" is not a whole number");
    return;
  }
  const int cash = prefs::Cash.get();
  if (cash < *price) {
    showMessage(lessCashMessage);
    invoke("disappearMessage", 10);
    return;
  }
  prefs::VehicleOwned.at(v).set(1);
  prefs::Cash.set(amount::add(cash, -int64_t{*price}));
  updateCashOptions(v);
}

void MainMenuScript::disappearMessage() { displayMessageText->setActive(false); }

void MainMenuScript::change_camera() {
  if (activate_change_camera) {
    activate_change_camera = false;
    show(vehicleSelectionCanvas, false);
    return;
  }
  activate_change_camera = true;
  Transform& t = gameObject().transform();
  t.setPosition(pos);
  t.setEulerAngles(rot);
  show(vehicleSelectionCanvas, true);
  showCash(TotalGarageGameCoins);
}

}  // namespace wh
