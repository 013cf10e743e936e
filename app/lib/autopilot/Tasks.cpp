// The built-in driver's abilities, in the order it asks them: the first that applies acts in a frame.
// A new ability: its own file beside these, and one line here (a task, or a hazard every forward drive keeps
// clear of).
#include "app/lib/autopilot/ChainTask.h"
#include "app/lib/autopilot/CubesTask.h"
#include "app/lib/autopilot/GearLeverTask.h"
#include "app/lib/autopilot/Hazard.h"
#include "app/lib/autopilot/KeepOffWater.h"
#include "app/lib/autopilot/LevelDialogTask.h"
#include "app/lib/autopilot/LoadTask.h"
#include "app/lib/autopilot/LuggageCare.h"
#include "app/lib/autopilot/MenuTask.h"
#include "app/lib/autopilot/ParkTask.h"
#include "app/lib/autopilot/ReleaseTask.h"
#include "app/lib/autopilot/ReverseHoldTask.h"
#include "app/lib/autopilot/ReverseParkTask.h"
#include "app/lib/autopilot/SkipCutsceneTask.h"
#include "app/lib/autopilot/StandInZoneTask.h"
#include "app/lib/autopilot/SteerRoundStones.h"
#include "app/lib/autopilot/TrafficWait.h"
#include "app/lib/autopilot/TutorialTask.h"
#include "app/lib/autopilot/WalkTask.h"

namespace wh::autopilot {

std::vector<std::unique_ptr<Task>> makeTasks() {
  std::vector<std::unique_ptr<Task>> tasks;
  tasks.push_back(std::make_unique<MenuTask>());
  tasks.push_back(std::make_unique<SkipCutsceneTask>());
  // The animal's walks come before the dialogs: a level that opens on the animal is walked before it is played.
  tasks.push_back(std::make_unique<LoadTask>());
  tasks.push_back(std::make_unique<WalkTask>());
  tasks.push_back(std::make_unique<LevelDialogTask>());
  tasks.push_back(std::make_unique<GearLeverTask>());
  tasks.push_back(std::make_unique<TutorialTask>());
  tasks.push_back(std::make_unique<StandInZoneTask>());
  tasks.push_back(std::make_unique<ChainTask>());
  tasks.push_back(std::make_unique<ReleaseTask>());
  tasks.push_back(std::make_unique<CubesTask>());
  tasks.push_back(std::make_unique<ReverseHoldTask>());
  tasks.push_back(std::make_unique<ReverseParkTask>());
  tasks.push_back(std::make_unique<ParkTask>());
  return tasks;
}

std::vector<std::unique_ptr<Hazard>> makeHazards() {
  std::vector<std::unique_ptr<Hazard>> hazards;
  // Traffic first: a car to pass is then the thing to steer round; stones and water bend what is left.
  hazards.push_back(std::make_unique<TrafficWait>());
  hazards.push_back(std::make_unique<SteerRoundStones>());
  hazards.push_back(std::make_unique<KeepOffWater>());
  hazards.push_back(std::make_unique<LuggageCare>());  // last: a cap on whatever speed the others left
  return hazards;
}

}  // namespace wh::autopilot
