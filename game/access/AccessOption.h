#pragma once
// One row of the accessibility screen: a button that steps a stored setting through its values and shows the
// chosen one's name.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/PrefKeys.h"
#include "packages/localization/LocalizedText.h"

namespace wh {

/// On the row's button object; `step` is bound to the button.
class AccessOption : public Component {
 public:
  /// The stored setting it steps.
  const prefs::IntKey* key = nullptr;
  /// The values in the order a press steps through them; the first is what a key never written means.
  std::vector<int> values;
  /// The phrase key naming each value, index for index.
  std::vector<std::string> terms;
  /// The label that names the chosen value.
  Ref<LocalizedText> valueLabel;

  void Start() override { refresh(); }
  /// Stores the next value (after the last comes the first) and shows it.
  void step();
  /// Shows the stored value.
  void refresh();
  /// Index of the stored value in `values`; a value not among them (a hand-edited save) counts as the first.
  size_t current() const;
};

}  // namespace wh
