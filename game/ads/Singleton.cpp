/*
 * Holds the parts of the singleton base that do not depend on its type parameter: the type's short
 * name, the message texts and the walk up the object tree.
 */
#include "game/ads/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace wh::detail {

std::string unqualifiedTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter; on failure the
  // raw name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  const std::string full = status == 0 && name ? name.get() : type.name();
  const size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string singletonDuplicateWarning(const std::string& type) {
  return "There is more than one instance of Singleton of type \"" + type +
         "\". Keeping the first one. Destroying the others.";
}

std::string singletonMissingPrefab(const std::string& prefab, const std::string& type) {
  return "Could not find Prefab \"" + prefab + "\" on Resources for Singleton of type \"" + type + "\".";
}

bool isSelfOrAncestor(const Object& a, const Object& b) {
  // Starting at b itself makes an object count as its own ancestor.
  for (const Object* o = &b; o; o = o->parent())
    if (o == &a) return true;
  return false;
}

}  // namespace wh::detail
