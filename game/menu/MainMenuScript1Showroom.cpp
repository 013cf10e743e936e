// The second menu's showroom: five vehicle models on a stand, switched on and off; buying and play.
#include <optional>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/menu/MainMenuScript.h"
#include "game/menu/MainMenuScript1.h"
#include "game/Amount.h"

namespace wh {

namespace {
}  // namespace

void MainMenuScript1::carSelectionOptions(int option) {
  buttonClick();
  switch (option) {
    case 0:
      currentState = MainMenuState::LevelSelectionScreen;
      show(vehicleSelectionCanvas, false);
      show(levelScreenCanvas, true);
      showCash(TotalGameCoins);
      show(vehicleRotationCamera, false);
      break;
    case 1:
      if (prefs::VehicleOwned.at(vehicleCounter).get() == 1) {
        currentState = MainMenuState::LoadingScreen;
        show(vehicleSelectionCanvas, false);
        show(loadingScrenCanvas, true);
        prefs::SelectedVehicle.set(vehicleCounter);
        show(vehicleRotationCamera, false);
        startLevelLoad();
      } else {
        showMessage(selectVehicleMessage);
      }
      break;
    case 2:
    case 3: {
      const int old = vehicleCounter;
      const int last = kVehicleCount - 1;
      const int next = option == 2 ? (old <= 0 ? last : old - 1) : (old >= last ? 0 : old + 1);
      vehicles.at(static_cast<size_t>(old))->setActive(false);
      vehicles.at(static_cast<size_t>(next))->setActive(true);
      vehicleCounter = next;
      updateVehicleName(next);
      updateVehicleStats(next);
      updateCashOptions(next);
      break;
    }
    case 4:
    case 5:
    case 6: break;
    default: debugLog("Invalid argument in Play Screen Dialogue"); break;
  }
}

void MainMenuScript1::buyVehicle() {
  const int v = vehicleCounter;
  const auto price = MainMenuScript::parsePrice(vehiclePrices.at(static_cast<size_t>(v)));
  if (!price) {
    debugLog("Vehicle " + std::to_string(v) + " has no valid price: \"" + vehiclePrices[static_cast<size_t>(v)] + "\"");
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

void MainMenuScript1::showMessage(const std::string& message) {
  displayMessageText->setActive(true);
  if (Text* t = displayMessageText->getComponentInChildren<Text>(true)) {
    Ref<Text> label(t);
    showText(label, message);
  }
}

void MainMenuScript1::disappearMessage() { displayMessageText->setActive(false); }

void MainMenuScript1::change_camera() {
  if (activate_change_camera) {
    activate_change_camera = false;
    show(vehicleSelectionCanvas, false);
    return;
  }
  activate_change_camera = true;
  camera->transform().setPosition(pos);
  camera->transform().setEulerAngles(rot);
  show(vehicleSelectionCanvas, true);
  showCash(TotalGarageGameCoins);
}

void MainMenuScript1::updateVehicleName(int v) { showText(vehicleNameText, vehicleNames.at(static_cast<size_t>(v))); }

void MainMenuScript1::updateVehicleStats(int v) {
  const size_t i = static_cast<size_t>(v);
  topSpeedPlaceHolder->text = std::to_string(topSpeed.at(i));
  accelerationPlaceHolder->text = std::to_string(acceleration.at(i));
  handlingPlaceHolder->text = std::to_string(handling.at(i));
  SpeedHandling->setFillAmount(static_cast<float>(topSpeed[i] / 100.0));
  AccelerationHandling->setFillAmount(static_cast<float>(acceleration[i] / 100.0));
  TiltHandling->setFillAmount(static_cast<float>(handling[i] / 100.0));
}

void MainMenuScript1::updateCashOptions(int v) {
  vehiclePricePlaceHolder->text = vehiclePrices.at(static_cast<size_t>(v));
  showCash(cashPlaceHolder);
  buyButton->setActive(prefs::VehicleOwned.at(v).get() == 0);
}

}  // namespace wh
