#pragma once
// Customisation points of the JSON conventions for types that cannot carry hooks themselves.
namespace sys {

// template <> struct sys::JsonAdapter<T> {
//   static void Write(Json& out, const T& value);
//   static void Read(const Json& in, T& value);   // bad input: JsonError
// };
template <class T, class Enable = void>
struct JsonAdapter;

// template <> struct sys::JsonKeyAdapter<K> {
//   static std::string ToText(const K& key);
//   static bool FromText(std::string_view text, K& key);
// };
template <class K, class Enable = void>
struct JsonKeyAdapter;

}  // namespace sys
