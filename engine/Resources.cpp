/*
 * Keeps one process-wide map from name to template, which all the static methods share.
 */
#include "engine/Resources.h"

#include <map>

namespace wh {

namespace {
// Built on first use, so registering during static initialisation of another file works.
std::map<std::string, Template>& registry() {
  static std::map<std::string, Template> r;
  return r;
}
}  // namespace

void Resources::registerTemplate(const std::string& name, Template t) { registry()[name] = std::move(t); }

const Template* Resources::find(const std::string& name) {
  auto it = registry().find(name);
  // An entry holding an empty template counts as not found, though names() still lists it. The
  // pointer stays valid until that entry is erased.
  return it == registry().end() || !it->second ? nullptr : &it->second;
}

void Resources::unregisterTemplate(const std::string& name) { registry().erase(name); }

void Resources::clear() { registry().clear(); }

std::vector<std::string> Resources::names() {
  std::vector<std::string> out;
  for (const auto& [name, t] : registry()) out.push_back(name);
  return out;
}

}  // namespace wh
