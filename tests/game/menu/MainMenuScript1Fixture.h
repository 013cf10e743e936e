/*
 * Wires a complete menu controller by hand and gives tests short helpers to run frames and read
 * the outcome. The constructor installs the store, so a test can seed keys with set() before
 * build() or start(). build() assembles everything while the menu object is inactive and activates
 * it last; the next frame runs its Start. Tests then act on the controller through menu and look
 * up objects by the names given here, so these names are part of what the tests rely on.
 */
#pragma once
// A small second-menu scene: the controller with every screen, counter, notice, slider, marker, the five
// vehicle models and a five-material bus; an in-memory store. Mission texts and messages are plain texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "game/menu/MainMenuScript1.h"
#include "tests/support/MemoryStore.h"

namespace wh::test {

struct MainMenuScript1Fixture : ::testing::Test {
  Engine engine;
  // These pointers are null until build() has run.
  MainMenuScript1* menu = nullptr;
  // The audio source on the menu object itself, separate from the one that plays the music.
  AudioSource* own = nullptr;
  Object* root = nullptr;
  // Change this before build(), which makes one cover, one marker and one mission text for each
  // level.
  int levels = 14;

  MainMenuScript1Fixture() { engine.setStore(std::make_unique<MemoryStore>()); }

  Object& obj(const std::string& name, bool active = true) {
    Object& o = engine.createObject(name);
    o.setActive(active);
    return o;
  }
  Text* text(const std::string& name) { return &engine.createObject(name).addComponent<Text>(); }

  /// Builds the scene; the menu's Start runs in the first frame.
  void build() {
    root = &engine.createObject("Menu");
    // Kept inactive so the controller cannot wake while its fields are still empty. The matching
    // activation is the last line of build().
    root->setActive(false);
    own = &root->addComponent<AudioSource>();
    auto& m = root->addComponent<MainMenuScript1>();
    menu = &m;
    m.click = makeClip("click", 0.1);
    m.facebooklink = "https://f.example/";
    m.sharelink = "https://s.example/";
    m.instagramLink = "https://i.example/";
    m.twitterLink = "https://t.example/";
    // The play screen is the one screen that begins visible; the others are created hidden.
    m.playScreenCanvas = &obj("Play");
    m.settingsScreenCanvas = &obj("Settings", false);
    m.levelScreenCanvas = &obj("Levels", false);
    m.vehicleSelectionCanvas = &obj("Showroom", false);
    m.loadingScrenCanvas = &obj("Loading", false);
    m.NoInternetCanvas = &obj("NoInternet", false);
    m.CashAddedEffect = &obj("CashAdded", false);
    m.lvl11 = &obj("lvl11");
    m.TotalGameCoins = text("LevelCash");
    m.TotalSettingGameCoins = text("SettingsCash");
    m.TotalGarageGameCoins = text("GarageCash");
    m.LoadingCounter = text("LoadingCounter");
    m.bgMusic = &engine.createObject("Music").addComponent<AudioSource>();
    m.bgMusic->clip = makeClip("music", 60);
    for (int i = 0; i < 5; ++i) {
      // A separate material each time, so recolouring one part of the bus cannot change the
      // others.
      auto mat = std::make_shared<Material>();
      mat->color = {0.3f, 0.3f, 0.3f, 1};
      m.busMaterial.push_back(mat);
    }
    m.truck = makeSprite("truck");
    m.blackBG = makeSprite("black");
    m.blueBG = makeSprite("blue");
    m.musicSlider = &engine.createObject("MusicSlider").addComponent<Slider>();
    m.soundSlider = &engine.createObject("SoundSlider").addComponent<Slider>();
    // The sliders are objects of their own, so the listeners hold a Ref to the menu instead of the
    // local reference, which ends with build().
    Ref<MainMenuScript1> g(&m);
    // The new value is dropped here: the controller method is called without it.
    m.musicSlider->onValueChanged.addListener([g](float) { g->musicController(); });
    m.soundSlider->onValueChanged.addListener([g](float) { g->soundController(); });
    // The first of each pair is the "on" picture and the second the "off" one; both settings begin
    // as on.
    m.soundOnOff = {&obj("SoundOn"), &obj("SoundOff", false)};
    m.musicOnOff = {&obj("MusicOn"), &obj("MusicOff", false)};
    m.lowQualityActiveIndicator = &obj("Low", false);
    m.mediumQualityActiveIndicator = &obj("Medium", false);
    m.highQualityActiveIndicator = &obj("High");
    // The three lists run in parallel: index i is the same level in each. Covers begin shown and
    // markers hidden.
    for (int i = 0; i < levels; ++i) {
      m.levelObjects.push_back(&obj("Cover" + std::to_string(i)));
      m.selectedTextures.push_back(&obj("Marker" + std::to_string(i), false));
      m.missionObjectives.push_back("mission " + std::to_string(i));
    }
    m.levelSelectionText = text("Mission");
    m.levelNumberText = text("LevelNumber");
    m.vehicleRotationCamera = &obj("StandCamera", false);
    // Vehicle 0 alone begins visible. The figures come from separate ranges, so a mixed-up label
    // is noticed: vehicle 3 has speed 63, acceleration 73 and handling 83.
    for (int i = 0; i < MainMenuScript1::kVehicleCount; ++i) {
      m.vehicles.push_back(&obj("Vehicle" + std::to_string(i), i == 0));
      m.vehicleNames.push_back("Truck " + std::to_string(i));
      m.topSpeed.push_back(60 + i);
      m.acceleration.push_back(70 + i);
      m.handling.push_back(80 + i);
    }
    // Prices are texts, one for each vehicle. This list is written out while the others follow
    // kVehicleCount, so a new vehicle needs an entry here too.
    m.vehiclePrices = {"0", "1200", "1500", "3000", "6000"};
    m.vehicleNameText = text("Name");
    m.topSpeedPlaceHolder = text("TopSpeed");
    m.accelerationPlaceHolder = text("Acceleration");
    m.handlingPlaceHolder = text("Handling");
    m.vehiclePricePlaceHolder = text("Price");
    m.cashPlaceHolder = text("ShowroomCash");
    m.SpeedHandling = &engine.createObject("SpeedBar").addComponent<Image>();
    m.AccelerationHandling = &engine.createObject("AccelerationBar").addComponent<Image>();
    m.TiltHandling = &engine.createObject("TiltBar").addComponent<Image>();
    m.buyButton = &obj("Buy");
    Object& box = obj("MessageBox", false);
    // The text sits on a child of the box. The controller is given the box, which begins hidden,
    // and not the Text itself.
    engine.createObject("MessageText", &box).addComponent<Text>();
    m.displayMessageText = &box;
    m.lessCashMessage = "too little cash";
    m.selectVehicleMessage = "buy it first";
    m.camera = &obj("Camera");
    m.pos = {1, 2, 3};
    m.rot = {10, 20, 0};
    root->setActive(true);
  }
  /// Builds the scene and runs its first frame.
  void start() {
    // A test that must alter a field before the menu's Start calls build() and frame() itself
    // instead of start().
    build();
    frame();
  }
  // A frame is 0.02 s, so a wait of one second takes frames(50).
  void frame() { engine.step(0.02); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  int get(const std::string& key) { return PlayerPrefs::GetInt(key); }
  void set(const std::string& key, int v) { PlayerPrefs::SetInt(key, v); }
  bool active(const std::string& name) {
    // Takes the first live object of that name and reads its own flag, not its parents'. An
    // unknown name marks the test as failed but lets it run on with false.
    for (Object* o : engine.liveObjects())
      if (o->name() == name) return o->activeSelf();
    ADD_FAILURE() << "no object " << name;
    return false;
  }
  std::string shownText(const std::string& name) {
    // An object with the right name but no Text is passed over and the search goes on; if none
    // fits, the test is marked failed and an empty text returned.
    for (Object* o : engine.liveObjects())
      if (o->name() == name)
        if (auto* t = o->getComponent<Text>()) return t->text;
    ADD_FAILURE() << "no text " << name;
    return {};
  }
  bool logged(const std::string& line) { return engine.log().contains(line); }
};

}  // namespace wh::test
