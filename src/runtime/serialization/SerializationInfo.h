#pragma once
// The language library's named-value serialisation record: typed entries under unique names, in
// the order they were added. A read of an absent name raises SerializationException; a read with
// the wrong type (a null entry included, except for text and arrays, which read as null) raises
// InvalidCastException. Arrays are shared, not copied: a reader that keeps one sees the record's
// array.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sys {

// Where a serialisation runs; carries nothing here, kept for the operations' signatures.
struct StreamingContext {};

class SerializationInfo {
 public:
  using DoubleArray = std::shared_ptr<std::vector<double>>;
  using SingleArray = std::shared_ptr<std::vector<float>>;
  using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, DoubleArray, SingleArray>;
  struct Entry {
    std::string name;
    Value value;
  };

  // Adding a name twice raises SerializationException.
  void AddValue(std::string_view name, bool value);
  void AddValue(std::string_view name, int32_t value);
  void AddValue(std::string_view name, int64_t value);
  void AddValue(std::string_view name, float value);
  void AddValue(std::string_view name, double value);
  void AddValue(std::string_view name, std::string value);
  void AddValue(std::string_view name, const char* value) { AddValue(name, std::string(value)); }
  void AddValue(std::string_view name, DoubleArray value);
  void AddValue(std::string_view name, SingleArray value);
  void AddNull(std::string_view name);

  bool GetBoolean(std::string_view name) const;
  int32_t GetInt32(std::string_view name) const;
  int64_t GetInt64(std::string_view name) const;
  float GetSingle(std::string_view name) const;
  double GetDouble(std::string_view name) const;
  // Null entries read as nothing.
  std::optional<std::string> GetString(std::string_view name) const;
  DoubleArray GetDoubleArray(std::string_view name) const;
  SingleArray GetSingleArray(std::string_view name) const;

  int32_t MemberCount() const { return static_cast<int32_t>(entries_.size()); }
  const std::vector<Entry>& Entries() const { return entries_; }
  // The entry of a name, or null when absent.
  const Entry* Find(std::string_view name) const;

 private:
  void Add(std::string_view name, Value value);
  const Value& Get(std::string_view name) const;
  template <class T>
  const T& As(std::string_view name) const;

  std::vector<Entry> entries_;
};

// Implemented by classes that write themselves into a record (their deserialising constructor
// reads it back).
class ISerializable {
 public:
  virtual ~ISerializable();
  virtual void GetObjectData(SerializationInfo& info, StreamingContext context) const = 0;
};

}  // namespace sys
