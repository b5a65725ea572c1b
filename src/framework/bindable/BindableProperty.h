#pragma once
// An observable value: tells every registered callback when the value changes to something else.
// Callbacks are keyed (owner and name), so registering "the same callback" again moves it to the
// end instead of adding it twice.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Liveness.h"
#include "engine/core/Ref.h"
#include "runtime/core/Event.h"
#include "runtime/text/Formatter.h"

namespace Vosk {

class IUnRegister {
 public:
  virtual ~IUnRegister() = default;
  virtual void UnRegister() = 0;
};

template <class T>
class BindableProperty;

template <class T>
class IBindableProperty {
 public:
  virtual ~IBindableProperty() = default;
  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;
  virtual void SetValueWithoutEvent(T newValue) = 0;
};

// The token Register returns. Spent after its first UnRegister; does nothing once the property is gone.
template <class T>
class BindablePropertyUnRegister : public IUnRegister {
 public:
  BindablePropertyUnRegister() = default;
  BindablePropertyUnRegister(BindableProperty<T>* property, sys::EventKey key)
      : property_(property), key_(std::move(key)) {}

  void UnRegister() override {
    if (BindableProperty<T>* p = property_.Get()) p->UnRegister(key_);
    property_.Reset();
    key_ = sys::EventKey{};
  }
  // Null once spent, or when the property is gone.
  BindableProperty<T>* Property() const { return property_.Get(); }
  const sys::EventKey& OnValueChanged() const { return key_; }

 private:
  engine::Ref<BindableProperty<T>> property_;
  sys::EventKey key_;
};

template <class T>
class BindableProperty : public IBindableProperty<T>, public engine::Liveness {
 public:
  using Callback = std::function<void(T)>;

  explicit BindableProperty(T defaultValue = T{}) : mValue(std::move(defaultValue)) {
    mOnValueChanged.Add([](T) {});
  }
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;
  ~BindableProperty() override = default;

  T Value() const override { return GetValue(); }
  // Stores and notifies, unless the value equals the current one.
  void SetValue(T value) override {
    if (IsNull(value)) {
      if (IsNull(mValue)) return;
    } else if (Equal(value, mValue)) {
      return;
    }
    StoreValue(value);
    mOnValueChanged.Invoke(value);
  }
  void SetValueWithoutEvent(T newValue) override { mValue = std::move(newValue); }

  // Moves the callback of this key to the end (adding it when new).
  BindablePropertyUnRegister<T> Register(const sys::EventKey& key, Callback onValueChanged) {
    mOnValueChanged.Set(key, std::move(onValueChanged));
    return BindablePropertyUnRegister<T>(this, key);
  }
  // A callback nobody else names: the token is the only way to remove it.
  BindablePropertyUnRegister<T> Register(Callback onValueChanged) {
    return Register(sys::EventKey{this, "#" + std::to_string(nextAnonymous_++)}, std::move(onValueChanged));
  }
  BindablePropertyUnRegister<T> RegisterWithInitValue(const sys::EventKey& key, Callback onValueChanged) {
    onValueChanged(mValue);
    return Register(key, std::move(onValueChanged));
  }
  BindablePropertyUnRegister<T> RegisterWithInitValue(Callback onValueChanged) {
    onValueChanged(mValue);
    return Register(std::move(onValueChanged));
  }
  void UnRegister(const sys::EventKey& key) { mOnValueChanged.Remove(key); }
  // Registered callbacks, the do-nothing one included.
  size_t CallbackCount() const { return mOnValueChanged.Count(); }

  operator T() const { return Value(); }

  // The runtime's text of the value; "null" for an absent reference.
  std::string ToString() const {
    const T v = GetValue();
    if constexpr (IsPointerLike()) {
      if (IsNull(v)) return "null";
    }
    return sys::Format("{0}", v);
  }

 protected:
  // Overridable storage of the value.
  virtual void StoreValue(T newValue) { mValue = std::move(newValue); }
  virtual T GetValue() const { return mValue; }

  T mValue;

 private:
  static constexpr bool IsPointerLike() {
    return std::is_pointer_v<T> || std::is_null_pointer_v<T> || requires(T t) { t.get(); t.reset(); };
  }
  static bool IsNull(const T& v) {
    if constexpr (IsPointerLike()) {
      return v == nullptr;
    } else {
      return false;
    }
  }
  // The value type's own equality (pointers by identity).
  static bool Equal(const T& a, const T& b) { return a == b; }

  sys::Event<T> mOnValueChanged;
  uint64_t nextAnonymous_ = 0;
};

}  // namespace Vosk
