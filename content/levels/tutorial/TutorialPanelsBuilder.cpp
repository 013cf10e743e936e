#include "content/levels/tutorial/TutorialPanelsBuilder.h"

#include "content/levels/LevelParts.h"
#include "content/ui/UiBuilder.h"
#include "game/play/introTabScript.h"

namespace wh {

void buildTutorialPanels(LevelBuild& b) {
  Engine& e = b.e;
  Object& tutorials = e.createObject("TutorialPanels");
  auto& tabs = tutorials.addComponent<introTabScript>();
  Ref<introTabScript> tabsRef(&tabs);
  // They show as the engine starts, with the clock running: in the band of sky under the HUD's top row (where the
  // walk-through's hints are, which they cover until closed), clear of the road and the vehicle.
  auto tutorialPanel = [&](const std::string& name, const std::string& term) {
    Object& p = ui::panel(e, &tutorials, name, {100, 82, 530, 52}, {kDialog.r, kDialog.g, kDialog.b, 1}, 60);
    ui::setLayer(p, UILayer::Tip);
    ui::label(e, &p, "Text", term, {108, 85, 514, 44}, 15);  // the Russian text is about 495 px wide at 15
    ObjectRef pr(&p);
    // Under the text's left end, between the HUD's "Rear view" and the lesson's "End Lesson".
    ui::button(
        e, &p, name + "Close", "tutorial.got_it", {116, 140, 100, 36},
        [tabsRef, pr] {
          tabsRef->TutorialsEnd();
          pr->setActive(false);
        },
        61);
    p.setActive(false);
    return ObjectRef(&p);
  };
  tabs.ButtonsTutorials = tutorialPanel("ButtonsTutorial", "tutorial.buttons_panel");
  tabs.TiltScrnTutorialPanel = tutorialPanel("TiltTutorial", "tutorial.tilt_panel");
  tabs.SteerTutorialPanel = tutorialPanel("SteerTutorial", "tutorial.steering_panel");
}

}  // namespace wh
