#include "game/menu/MenuControllerBase.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/SoundSetting.h"

namespace wh {

MenuControllerBase::MenuControllerBase() {
  bindMethod("BgMusic", [this] { BgMusic(); });
  bindMethod("CallMenuAds", [this] { CallMenuAds(); });
  bindMethod("CallVideoAds", [this] { CallVideoAds(); });
  bindMethod("DisableNoInternetPanel", [this] { DisableNoInternetPanel(); });
  bindMethod("ExitGame", [this] { ExitGame(); });
}

void MenuControllerBase::BgMusic() {
  bgMusic->volume = kMusic.heard();
  bgMusic->Play();
}

void MenuControllerBase::CallMenuAds() {
  if (InternetStatus()) prefs::AdssClear.set(1);
}

void MenuControllerBase::CallVideoAds() {
  if (InternetStatus()) {
    prefs::AdssRewardVideo.set(1);
    if (auto* own = gameObject().getComponent<AudioSource>()) own->volume = 0;
  } else {
    NoInternetCanvas->setActive(true);
    invoke("DisableNoInternetPanel", 2);
  }
}

void MenuControllerBase::DisableNoInternetPanel() { NoInternetCanvas->setActive(false); }

void MenuControllerBase::ExitGame() {
  engine().app().quit();
  debugLog("exiting game");
}

bool MenuControllerBase::InternetStatus() { return engine().app().online(); }

}  // namespace wh
