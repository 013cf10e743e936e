#include "game/localization/SetArabicText.h"

#include "engine/Errors.h"
#include "engine/Object.h"
#include "engine/ui/UI.h"
#include "packages/localization/ArabicShaper.h"

namespace wh {

void SetArabicText::Start() {
  Text* label = gameObject().getComponent<Text>();
  if (!label) throw MissingReference("no Text on " + gameObject().name());
  // The labels' form (marks off, Eastern digits); ShowTashkeel and UseHinduNumbers are not consulted here.
  label->text = ArabicShaper::shape(text);
}

}  // namespace wh
