/*
 * Builds event names and sends them stamped with game time, or with 0 when no engine is current;
 * standard exceptions end in the log, so callers need no handling of their own.
 */
#include "game/play/CustomAnalytics.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "packages/analytics/AnalyticsSdk.h"

namespace wh {

void CustomAnalytics::eventMessage(std::string eventName) {
  try {
    std::replace(eventName.begin(), eventName.end(), ' ', '_');
    const double now = Engine::hasCurrent() ? Engine::current().time().time : 0.0;
    AnalyticsSdk::instance().logEvent(eventName, now);
    debugLog("Analytics: " + eventName);
  } catch (const std::exception& e) {
    debugLog(std::string("Analytics: Error in Analytics: ") + e.what());
  }
}

std::string CustomAnalytics::withProgress(const std::string& shortName) {
  if (prefs::FirstTimeUser.get() == 1) return shortName;
  // With three levels cleared, "Level_2_Start" becomes "Level_2_Start_3".
  return shortName + "_" + std::to_string(prefs::LevelsCleared.get());
}

}  // namespace wh
