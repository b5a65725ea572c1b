#pragma once
// A pending native callback and the adapters that turn an answer text into a typed callback.
// An adapter that cannot read the text throws BridgeAnswerError; the registry logs it and the
// typed callback is not called. The copies of the machinery differ only in their policy (which
// boolean reading they use, whether one-shot categories exist).
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/Strings.h"

namespace Brisel {

// An answer text that the adapter of its request cannot read.
class BridgeAnswerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FlattenAction {
  std::function<void(const std::optional<std::string>&)> successAction;
  void CallOk(const std::optional<std::string>& text) const {
    if (successAction) successAction(text);
  }
};

// The argument of callbacks that carry no result.
struct Unit {
  static const Unit Value;
};
inline const Unit Unit::Value{};

// A list answer: {"items": [...]}.
template <class T>
struct JsonArrayWrapper {
  std::vector<T> items;
  SYS_JSON_FIELDS(JsonArrayWrapper, items)
};

enum class BoolReading {
  LowerCaseTrue,  // true exactly when the text in lower case is "true"; anything else false
  Word,           // "true"/"false" in any case, blanks around ignored; anything else an error
};

namespace flatten_detail {

bool ReadBool(BoolReading reading, const std::optional<std::string>& text);

// A JSON object text; BridgeAnswerError for null text, malformed JSON or another kind of value.
sys::Json ReadObject(const std::optional<std::string>& text, const char* what);

template <class T>
std::shared_ptr<T> ReadRecord(const std::optional<std::string>& text) {
  sys::Json json = ReadObject(text, "record");
  auto record = std::make_shared<T>();
  try {
    sys::FromJson(json, *record);
  } catch (const sys::JsonError& e) {
    throw BridgeAnswerError(std::string("answer is not the expected record: ") + e.what());
  }
  return record;
}

}  // namespace flatten_detail

template <class Policy>
struct Flatten {
  static FlattenAction BoolFlatten(std::function<void(bool)> callback) {
    return {[cb = std::move(callback)](const std::optional<std::string>& text) {
      bool value = flatten_detail::ReadBool(Policy::kBool, text);
      if (cb) cb(value);
    }};
  }

  // A null text reaches the callback as "".
  static FlattenAction StringFlatten(std::function<void(const std::string&)> callback) {
    return {[cb = std::move(callback)](const std::optional<std::string>& text) {
      if (cb) cb(text.value_or(std::string()));
    }};
  }

  template <class E>
  static FlattenAction EnumFlatten(std::function<void(E)> callback) {
    return {[cb = std::move(callback)](const std::optional<std::string>& text) {
      if (!text) throw BridgeAnswerError("answer has no value for an enumeration");
      for (const auto& entry : sys::EnumTableOf<E>()) {
        if (sys::EqualsIgnoreCase(entry.name, *text)) {
          if (cb) cb(entry.value);
          return;
        }
      }
      throw BridgeAnswerError("answer names no enumeration member");
    }};
  }

  template <class T>
  static FlattenAction JsonFlatten(std::function<void(std::shared_ptr<T>)> callback) {
    return {[cb = std::move(callback)](const std::optional<std::string>& text) {
      auto record = flatten_detail::ReadRecord<T>(text);
      if (cb) cb(std::move(record));
    }};
  }

  // A null or empty text gives a null list.
  template <class T>
  static FlattenAction JsonListFlatten(std::function<void(std::shared_ptr<std::vector<T>>)> callback) {
    return {[cb = std::move(callback)](const std::optional<std::string>& text) {
      std::shared_ptr<std::vector<T>> list;
      if (text && !text->empty()) {
        auto wrapper = flatten_detail::ReadRecord<JsonArrayWrapper<T>>(text);
        list = std::make_shared<std::vector<T>>(std::move(wrapper->items));
      }
      if (cb) cb(std::move(list));
    }};
  }

  static FlattenAction UnitFlatten(std::function<void()> callback) {
    return {[cb = std::move(callback)](const std::optional<std::string>&) {
      if (cb) cb();
    }};
  }
  static FlattenAction UnitFlatten(std::function<void(const Unit&)> callback) {
    return {[cb = std::move(callback)](const std::optional<std::string>&) {
      if (cb) cb(Unit::Value);
    }};
  }
};

}  // namespace Brisel
