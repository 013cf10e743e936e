/*
 * Hands a component's timed calls and routines on to the engine, which holds both queues, and
 * keeps the table of named methods itself. Timed calls are stored by name and looked up when they
 * fire, so the name has to be bound by then. Turning a component on or off tells the engine first,
 * because its lists of what can run depend on it.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace wh {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

const std::string& Component::typeName() const {
  if (typeName_.empty()) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? name.get() : typeid(*this).name();
    // Only the part after the last "::" is kept, so wh::Camera becomes Camera.
    const size_t colon = full.rfind("::");
    typeName_ = colon == std::string::npos ? full : full.substr(colon + 2);
  }
  return typeName_;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (object_) engine().runnableChanged();
  if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
  if (on) {
    engine().componentActivated(*this);
  } else if (enabledCalled_) {
    // Cleared before the callback, so an OnDisable that leads back here is not run twice.
    enabledCalled_ = false;
    engine().guarded(*this, "OnDisable", [&] { OnDisable(); });
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::bindMethod(const std::string& name, std::function<void()> fn) { methods_[name] = std::move(fn); }

bool Component::callMethod(const std::string& name) {
  auto it = methods_.find(name);
  if (it == methods_.end()) {
    engine().log().write("Trying to Invoke method: " + typeName() + "." + name + " couldn't be called.");
    return false;
  }
  auto fn = it->second;  // the call may rebind methods
  fn();
  return true;
}

void Component::invoke(const std::string& method, double delay) { engine().scheduleCall(*this, method, delay, -1); }
// A negative period is raised to 0, because the engine takes a negative one to mean a single call.
void Component::invokeRepeating(const std::string& method, double delay, double period) {
  engine().scheduleCall(*this, method, delay, period < 0 ? 0 : period);
}
void Component::cancelInvoke() { engine().cancelCalls(*this, nullptr); }
void Component::cancelInvoke(const std::string& method) { engine().cancelCalls(*this, &method); }
bool Component::isInvoking(const std::string& method) const { return engine().hasCall(*this, method); }

uint64_t Component::startRoutine(Routine routine) { return engine().addRoutine(*this, std::move(routine)); }
void Component::stopRoutine(uint64_t id) {
  // Id 0 means "no routine" here but "all of them" to the engine, so it must not get through.
  if (id) engine().stopRoutines(*this, id);
}
void Component::stopAllRoutines() { engine().stopRoutines(*this, 0); }

}  // namespace wh
