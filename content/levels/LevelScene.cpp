#include "content/levels/LevelScene.h"

#include "content/levels/LevelBuild.h"
#include "content/levels/access/AccessMarkersBuilder.h"
#include "content/levels/access/CaptionsBuilder.h"
#include "content/levels/aids/AidsBuilder.h"
#include "content/levels/animals/AnimalModeBuilder.h"
#include "content/levels/animals/AnimalsBuilder.h"
#include "content/levels/audio/LevelAudioBuilder.h"
#include "content/levels/checkpoints/CheckpointsBuilder.h"
#include "content/levels/cutscenes/OpeningCutscene.h"
#include "content/levels/destination/DestinationBuilder.h"
#include "content/levels/dialogs/ControlDialogBuilder.h"
#include "content/levels/dialogs/GameOverDialogBuilder.h"
#include "content/levels/dialogs/LevelClearDialogBuilder.h"
#include "content/levels/dialogs/LoadingScreenBuilder.h"
#include "content/levels/dialogs/NoInternetBuilder.h"
#include "content/levels/dialogs/ObjectivePanelBuilder.h"
#include "content/levels/dialogs/PauseDialogBuilder.h"
#include "content/levels/effects/EffectsBuilder.h"
#include "content/levels/effects/StormBuilder.h"
#include "content/levels/ground/EnvironmentBuilder.h"
#include "content/levels/ground/GroundBuilder.h"
#include "content/levels/hud/DashboardBuilder.h"
#include "content/levels/hud/HudBuilder.h"
#include "content/levels/hud/ReversingKitBuilder.h"
#include "content/levels/luggage/LuggageBuilder.h"
#include "content/levels/markers/MarkersBuilder.h"
#include "content/levels/markers/PlayerProjectorBuilder.h"
#include "content/levels/objective/ObjectiveBuilder.h"
#include "content/levels/obstacles/ObstaclesBuilder.h"
#include "content/levels/recovery/RecoveryBuilder.h"
#include "content/levels/roads/RoadsBuilder.h"
#include "content/levels/scenery/LevelDressing.h"
#include "content/levels/spawn/SpawnBuilder.h"
#include "content/levels/stops/BusStops.h"
#include "content/levels/stops/CheckStops.h"
#include "content/levels/traffic/TrafficBuilder.h"
#include "content/levels/tutorial/TutorialPanelsBuilder.h"
#include "content/levels/tutorial/WalkthroughBuilder.h"
#include "content/levels/water/WaterBuilder.h"
#include "content/levels/zones/ZonesBuilder.h"

namespace wh {

namespace {

// Builders run in this order; a builder may use what an earlier one left in LevelBuild (the HUD, the minimap,
// the bay). A new feature family adds its builder here.
constexpr void (*kBuilders[])(LevelBuild&) = {
    buildGround,
    buildRoads,
    buildObstacles,
    buildScenery,  // after the roads: their flat strips are hidden under the dressed surfaces
    buildWater,
    buildTraffic,
    buildEffects,
    buildSpawn,
    buildStorm,    // after the spawn: a close strike shakes the chase camera's view
    buildHud,      // sets the HUD and the minimap
    buildLuggage,  // after the HUD: the count of dropped bags shows on it
    buildDashboard,
    buildObjectivePanel,
    buildControlDialog,
    buildPauseDialogs,
    buildLevelClearDialog,  // with the rate-us panel
    buildGameOverDialog,
    buildNoInternetNotice,
    buildAnimalMode,
    buildTutorialPanels,
    buildLoadingScreen,
    buildLevelAudio,
    buildDestination,  // sets the bay, which the checkpoint chain leads to
    buildCheckpoints,
    buildAnimals,         // after the chain: a release level leads it to the release point
    buildZones,           // the cube arena takes the chain's last step and opens the bay
    buildLevelObjective,  // after the animals: the level's own words replace the panel's generic ones
    buildGauges,          // after the zones: a clearance gauge counts the arena's cubes
    buildGoalPointer,
    buildMarkers,  // over the chain's gates and the bay
    buildPlayerProjector,  // after the animals: it follows the hand-overs to the animal and back
    buildOpeningCutscene,
    buildBusStops,  // after the markers: a stop removes the guide arrows
    buildCheckStops,
    buildAccessMarkers,  // after every builder that places a marker
    buildCaptions,
    buildRecovery,
    buildWalkthrough,   // it points at the controls and the chain built above
    buildReversingKit,  // after all the level's own parts: a driver's aid none of them uses
    buildDrivingAids,
};

}  // namespace

void buildEnvironmentScene(Engine& e) { buildEnvironment(e); }

void buildLevelScene(Engine& e, const LevelData& L, const std::vector<Template>& vehicles) {
  // The controller's object stays inactive until its fields are set: its Awake needs the loading screen.
  Object& gco = e.createObject("GameController");
  gco.setTag("GameController");
  gco.setActive(false);
  auto& gc = gco.addComponent<GameControllerScript>();
  gc.truckArray = fleetTemplates(L.fleet, vehicles, vehicleCatalogue());
  gc.onlyTruck = L.mode == LevelMode::onlyTruck;
  gc.dual = L.mode == LevelMode::dual;
  gc.OnlyAnimal = L.mode == LevelMode::OnlyAnimal;
  gc.isLevelClearRate = L.isLevelClearRate;

  LevelBuild b{e, L, gc, Ref<GameControllerScript>(&gc)};
  for (auto* build : kBuilders) build(b);

  gco.setActive(true);
}

}  // namespace wh
