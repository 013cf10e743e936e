#pragma once
#include <string>

namespace wh {

/// The game's single analytics sender.
class CustomAnalytics {
 public:
  /// Sends one event (spaces become underscores) and logs "Analytics: " + name; a failure is logged, not raised.
  static void eventMessage(std::string eventName);
  /// The short name as it is, or with "_" + "LevelsCleared" appended unless the stored "firstTimeUser" is 1.
  static std::string withProgress(const std::string& shortName);
};

}  // namespace wh
