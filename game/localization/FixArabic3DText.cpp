/*
 * Replaces the mesh's text with its shaped form, so text assigned after Start stays unshaped. An
 * object without a TextMesh raises MissingReference.
 */
#include "game/localization/FixArabic3DText.h"

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Render.h"
#include "packages/localization/ArabicShaper.h"

namespace wh {

void FixArabic3DText::Start() {
  TextMesh* mesh = gameObject().getComponent<TextMesh>();
  if (!mesh) throw MissingReference("no TextMesh on " + gameObject().name());
  mesh->text = ArabicShaper::shape(mesh->text, showTashkeel, useHinduNumbers);
  debugLog(mesh->text);
}

}  // namespace wh
