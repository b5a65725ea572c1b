#pragma once
// Fills every readable member of a JSON record with a value other than its default, walking the
// record's own field list, so a round trip through JSON exercises every member and every nested
// record, list and map; and the round-trip cases built on it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/bignum/BigNum.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/time/DateTime.h"

namespace recordfill {

namespace jd = sys::json_detail;

// A date with a whole second, as the invariant text keeps no fraction.
inline sys::DateTime SampleDate() { return sys::DateTime(2025, 7, 4, 13, 14, 15); }

template <class T>
void Fill(T& value);

template <class E>
E OtherEnumValue(E current) {
  if constexpr (sys::HasEnumNames<E>) {
    auto values = sys::EnumValues<E>();
    if (!values.empty()) return values.back() != current ? values.back() : values.front();
  }
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(current) + 1);
}

template <class K>
K SampleKey() {
  if constexpr (std::is_same_v<K, std::string>) {
    return "slot_a";
  } else if constexpr (std::is_enum_v<K>) {
    return OtherEnumValue(K{});
  } else if constexpr (std::is_same_v<K, bool>) {
    return true;
  } else {
    return static_cast<K>(3);
  }
}

template <class R>
void FillRecord(R& record) {
  constexpr auto fields = R::SysJsonFields();
  jd::ForEachField(fields, [&](const auto& field) {
    using FieldT = std::remove_cvref_t<decltype(field)>;
    if constexpr (requires { field.set; }) {
      auto current = std::invoke(field.get, std::as_const(record));
      Fill(current);
      std::invoke(field.set, record, std::move(current));
    } else if constexpr (FieldT::mode == sys::JsonMode::ReadWrite) {
      Fill(record.*(field.ptr));
    }
  });
}

template <class T>
void Fill(T& value) {
  if constexpr (std::is_same_v<T, Marovia::BigNum>) {
    value = Marovia::BigNum(12.5, 2);
  } else if constexpr (std::is_same_v<T, Vosk::DateTimeEx>) {
    value = Vosk::DateTimeEx(SampleDate());
  } else if constexpr (std::is_same_v<T, sys::DateTime>) {
    value = SampleDate();
  } else if constexpr (jd::Record<T>) {
    FillRecord(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = !value;
  } else if constexpr (std::is_same_v<T, float>) {
    value = value + 1.5f;
  } else if constexpr (std::is_same_v<T, double>) {
    value = value + 2.25;
  } else if constexpr (jd::IsIntegerType<T>) {
    value = static_cast<T>(value + 7);
  } else if constexpr (std::is_enum_v<T>) {
    value = OtherEnumValue(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value += "text";
  } else if constexpr (jd::IsOptional<T>::value) {
    typename T::value_type inner = value ? *value : typename T::value_type{};
    Fill(inner);
    value = std::move(inner);
  } else if constexpr (jd::IsSharedPtr<T>::value) {
    using E = typename T::element_type;
    if (!value) value = std::make_shared<E>();
    Fill(*value);
  } else if constexpr (jd::IsSequence<T>::value) {
    typename T::value_type item{};
    Fill(item);
    value.push_back(std::move(item));
  } else if constexpr (jd::IsMap<T>::value) {
    using K = typename T::key_type;
    typename T::mapped_type item{};
    Fill(item);
    value[SampleKey<K>()] = std::move(item);
  } else {
    static_assert(jd::kAlwaysFalse<T>, "no sample value for this member type");
  }
}

// One record class of a round-trip table.
struct RoundTripCase {
  std::string name;
  std::function<void(bool filled)> run;
};

// Writes a record, reads the text into a new record and writes that again: the two texts agree.
template <class T>
RoundTripCase Case(std::string name) {
  return {std::move(name), [](bool filled) {
            T original;
            if (filled) Fill(original);
            const std::string first = sys::ToJsonString(original);
            T copy;
            sys::FromJsonString(first, copy);
            EXPECT_EQ(sys::ToJsonString(copy), first);
            if (filled) {
              // The filled record must differ from a new one, or the case proves nothing.
              EXPECT_NE(first, sys::ToJsonString(T{}));
            }
          }};
}

// Runs every case new and filled.
inline void RunAll(const std::vector<RoundTripCase>& cases) {
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.run(false);
    c.run(true);
  }
}

}  // namespace recordfill
