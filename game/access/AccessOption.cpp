/*
 * Steps a stored setting through a list of values and shows the current one's phrase on a label.
 */
#include "game/access/AccessOption.h"

#include <algorithm>

#include "engine/Engine.h"

namespace wh {

size_t AccessOption::current() const {
  Engine& e = engine();
  if (!e.hasStore() || values.empty() || !key) return 0;
  const int stored = key->get(e.store());
  const auto it = std::find(values.begin(), values.end(), stored);
  return it == values.end() ? 0 : static_cast<size_t>(it - values.begin());
}

void AccessOption::step() {
  if (values.empty() || !engine().hasStore() || !key) return;
  // With values 100, 125, 150 and 150 stored, (2 + 1) % 3 is 0, so 100 comes next.
  key->set(engine().store(), values[(current() + 1) % values.size()]);
  refresh();
}

void AccessOption::refresh() {
  const size_t i = current();
  if (valueLabel && i < terms.size()) valueLabel->setTerm(terms[i]);
}

}  // namespace wh
