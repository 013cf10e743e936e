#pragma once
// Process-wide slot tables behind the weak handles: index 0 is never used, a freed slot bumps its generation.
#include <cstdint>
#include <utility>
#include <vector>

namespace wh {

class Object;
class Component;

namespace detail {

template <class T>
class SlotTable {
 public:
  /// Takes a slot for `p`; returns index and generation.
  std::pair<uint32_t, uint32_t> add(T* p) {
    uint32_t i;
    if (!free_.empty()) {
      i = free_.back();
      free_.pop_back();
    } else {
      i = static_cast<uint32_t>(slots_.size());
      slots_.push_back({nullptr, 1});
    }
    slots_[i].ptr = p;
    return {i, slots_[i].gen};
  }
  void remove(uint32_t i) {
    slots_[i].ptr = nullptr;
    ++slots_[i].gen;
    free_.push_back(i);
  }
  T* get(uint32_t i, uint32_t gen) const { return i < slots_.size() && slots_[i].gen == gen ? slots_[i].ptr : nullptr; }

 private:
  struct Slot {
    T* ptr;
    uint32_t gen;
  };
  std::vector<Slot> slots_{{nullptr, 1}};
  std::vector<uint32_t> free_;
};

/// The process's tables, made on first use. Inline so that a handle lookup on the frame path is a few loads, not
/// a call.
inline SlotTable<Object>& objectSlots() {
  static SlotTable<Object> t;
  return t;
}
inline SlotTable<Component>& componentSlots() {
  static SlotTable<Component> t;
  return t;
}

}  // namespace detail
}  // namespace wh
