#pragma once
// What the two main menus share: the background music, the ad calls with their offline notice, and exit.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace wh {

class MenuControllerBase : public Component {
 public:
  ObjectRef NoInternetCanvas;
  Ref<AudioSource> bgMusic;

  MenuControllerBase();
  void BgMusic();
  void CallMenuAds();
  void CallVideoAds();
  void DisableNoInternetPanel();
  void ExitGame();
  bool InternetStatus();
};

}  // namespace wh
