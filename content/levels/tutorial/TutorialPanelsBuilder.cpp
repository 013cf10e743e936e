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
  auto tutorialPanel = [&](const std::string& name, const std::string& term) {
    Object& p = ui::panel(e, &tutorials, name, {150, 100, 500, 260}, kDialog, 60);
    ui::label(e, &p, "Text", term, {170, 120, 460, 160}, 20);
    ObjectRef pr(&p);
    ui::button(e, &p, name + "Close", "tutorial.got_it", {300, 295, 200, 50}, [tabsRef, pr] {
      tabsRef->TutorialsEnd();
      pr->setActive(false);
    }, 61);
    p.setActive(false);
    return ObjectRef(&p);
  };
  tabs.ButtonsTutorials = tutorialPanel("ButtonsTutorial", "tutorial.buttons_panel");
  tabs.TiltScrnTutorialPanel = tutorialPanel("TiltTutorial", "tutorial.tilt_panel");
  tabs.SteerTutorialPanel = tutorialPanel("SteerTutorial", "tutorial.steering_panel");
}

}  // namespace wh
