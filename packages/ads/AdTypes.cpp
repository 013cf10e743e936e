/*
 * Converts video results to and from words; parsing compares with toString's own output, so both
 * directions share one spelling.
 */
#include "packages/ads/AdTypes.h"

namespace wh::ads {

const char* toString(ShowResult r) {
  switch (r) {
    case ShowResult::Finished: return "finished";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Failed: return "failed";
  }
  // Reached only by a value outside the enumerators.
  return "failed";
}

bool parseShowResult(const std::string& text, ShowResult& out) {
  for (ShowResult r : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed})
    if (text == toString(r)) {
      out = r;
      return true;
    }
  return false;
}

}  // namespace wh::ads
