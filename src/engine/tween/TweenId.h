#pragma once
// What tweens are found by: an id (a number or a text, such as the game-time tag) or the engine
// object they animate. Implicit from each, so Tweens::Pause("ANIMKEY") and Tweens::Kill(transform)
// read naturally.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

class TweenId {
 public:
  TweenId() = default;
  TweenId(int32_t v) : value_(static_cast<int64_t>(v)) {}
  TweenId(int64_t v) : value_(v) {}
  TweenId(const char* text) : value_(std::string(text ? text : "")) {}
  TweenId(std::string text) : value_(std::move(text)) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
  TweenId(const T* object) {
    if (object) value_ = static_cast<const void*>(static_cast<const Object*>(object));
  }

  bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  // The object this id names, when it names one (identity only: never dereferenced).
  const void* object() const {
    auto* p = std::get_if<const void*>(&value_);
    return p ? *p : nullptr;
  }
  friend bool operator==(const TweenId& a, const TweenId& b) = default;

 private:
  std::variant<std::monostate, int64_t, std::string, const void*> value_;
};

}  // namespace engine
