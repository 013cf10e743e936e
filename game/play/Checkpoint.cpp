/*
 * Walks a chain of child checkpoints, forward or, with toggleWaypoint, from last to first. Start
 * hides them all and shows the first due; each ChangeCheckpoint destroys the current one, moves
 * CPIndex and updates the percentage. Once the chain is used up, further calls do nothing.
 */
#include "game/play/Checkpoint.h"

#include <cmath>

#include "engine/Engine.h"
#include "packages/minimap/MiniMap.h"

namespace wh {

Checkpoint::Checkpoint() {
  bindMethod("extraTimeTextDisable", [this] { extraTimeTextDisable(); });
}

void Checkpoint::Start() {
  CP_Parent = &gameObject();
  const auto kids = gameObject().children();
  CPArray.assign(kids.begin(), kids.end());
  totalChild = static_cast<float>(kids.size());
  CPIndex = toggleWaypoint ? static_cast<int>(totalChild) - 1 : 0;
  for (Object* k : kids) k->setActive(false);
  showCurrent();
}

void Checkpoint::showCurrent() { CPArray.at(static_cast<size_t>(CPIndex))->setActive(true); }

// The map marker is looked for on the checkpoint's first child only; without a child or a MapItem
// there, nothing changes.
void Checkpoint::setMapItem(int index, bool shown) {
  Object& cp = *CPArray.at(static_cast<size_t>(index));
  if (cp.children().empty()) return;
  if (auto* item = cp.children().front()->getComponent<minimap::MapItem>()) item->setShown(shown);
}

void Checkpoint::firstCheckPoint() { setMapItem(CPIndex, true); }

void Checkpoint::clearCurrent(bool chime) {
  if (chime && checkPointSound) checkPointSound->Play();
  // Destroyed before CPIndex moves, while the index still names the checkpoint just passed.
  engine().destroy(*CPArray.at(static_cast<size_t>(CPIndex)));
  CPIndex += toggleWaypoint ? -1 : 1;
  ++checkpointsCleared;
}

void Checkpoint::ChangeCheckpoint() {
  const float idx = static_cast<float>(CPIndex);
  const bool atLast = toggleWaypoint ? CPIndex == 0 : idx == totalChild - 1;
  const bool inChain = toggleWaypoint ? CPIndex >= 1 : idx < totalChild - 1;
  if (atLast) {
    if (checkPointSound) checkPointSound->Play();
    parkingSpot->setActive(true);
    // The chime has already played, hence false. CPIndex now lies one step outside the chain,
    // which fillBar reads as 100%.
    clearCurrent(false);
    fillBar();
  } else if (inChain) {
    clearCurrent(true);
    showCurrent();
    setMapItem(CPIndex, true);
    fillBar();
  }
}

void Checkpoint::fillBar() {
  extraTimeText->setActive(true);
  invoke("extraTimeTextDisable", 1.5);
  // Despite its name this holds the number cleared. With four children, one cleared gives 1
  // forward (CPIndex 1) and 4 - (2 + 1) = 1 in reverse, so 25% either way.
  remainingChild = toggleWaypoint ? totalChild - static_cast<float>(CPIndex + 1) : static_cast<float>(CPIndex);
  debugLog(std::to_string(checkpointsCleared));
  const float p = remainingChild / totalChild * 100.0f;
  percentage = static_cast<int>(std::trunc(p));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(p));
  debugLog(buf);
  percentageText->text = std::to_string(percentage) + "%";
}

void Checkpoint::extraTimeTextDisable() { extraTimeText->setActive(false); }

}  // namespace wh
