#pragma once
// The ad object both menus build: menu_ads and AdsManager on one object that stays for the whole run.
#include "game/ads/menu_ads.h"

namespace wh {

class Engine;

/// Builds the ad object with its "no video" notice inside its own tree (it survives scene loads); `menuAd` is
/// the ad shown once when the menu opens.
void buildMenuAdObject(Engine& e, menu_ads::AdCompany menuAd);

}  // namespace wh
