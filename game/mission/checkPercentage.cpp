/*
 * Compares the group's child count in each frame with the count taken in Start and shows the share
 * gone.
 */
#include "game/mission/checkPercentage.h"

#include <cmath>
#include <string>

#include "engine/Object.h"

namespace wh {

void checkPercentage::Start() {
  cultivationChilds.clear();
  for (Object* c : cultivationObject->children()) cultivationChilds.emplace_back(c);
  totalChild = static_cast<float>(cultivationChilds.size());
}

void checkPercentage::Update() {
  remainingChild = static_cast<float>(cultivationObject->children().size());
  // The remaining share is truncated: 2 of 3 left gives 66, shown as 34%.
  percentage = 100 - static_cast<int>(std::trunc(remainingChild / totalChild * 100.0f));
  percentageText->text = std::to_string(percentage) + "%";
}

}  // namespace wh
