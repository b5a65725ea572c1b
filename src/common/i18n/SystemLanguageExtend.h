#pragma once
// Languages as value records identified by an integer flag: the engine's system-language
// numbers (0 to 41, 43 Unknown) and extended languages from 0x0F000001 on, which saved settings
// store.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace StagioSDK {

class SystemLanguageExtend {
 public:
  static constexpr int32_t UnknownFlag = 43;
  static constexpr int32_t FirstExtendedFlag = 0x0F000001;

  SystemLanguageExtend() : SystemLanguageExtend(Unknown()) {}
  SystemLanguageExtend(std::string name, std::string localName, std::string code, int32_t flag)
      : Name(std::move(name)), LocalName(localName.empty() ? Name : std::move(localName)), Code(std::move(code)), _flag(flag) {}

  std::string Name;
  std::string LocalName;
  std::string Code;

  int32_t Flag() const { return _flag; }

  // The 45 records, in flag order of the table.
  static const std::vector<SystemLanguageExtend>& All();
  static const SystemLanguageExtend& Unknown();
  static const SystemLanguageExtend& English();
  static const SystemLanguageExtend& ChineseSimplified();
  static const SystemLanguageExtend& ChineseTraditional();
  static const SystemLanguageExtend& Indonesian();
  static const SystemLanguageExtend& Arabic();
  static const SystemLanguageExtend& Hindi();
  static const SystemLanguageExtend& Malay();
  // The record whose Name is `name` (Afrikaans, ... Malay).
  static const SystemLanguageExtend* Find(std::string_view name);

  // From an engine system-language value: the table entry, else a fresh record named after it.
  static SystemLanguageExtend FromSystemLanguage(int32_t engineValue);
  // From a saved flag.
  static SystemLanguageExtend FromFlag(int32_t flag);
  // By exact name; an unknown name throws std::invalid_argument ("Unknown language: " + name)
  // when asked to fail, else gives Unknown.
  static SystemLanguageExtend CreateFrom(std::string_view name, bool failOnUnknown);

  // The engine value: the flag below the extended range, else 43.
  int32_t ToSystemLanguage() const { return _flag < FirstExtendedFlag ? _flag : UnknownFlag; }
  int32_t ToInt() const { return _flag; }

  bool operator==(const SystemLanguageExtend& o) const { return _flag == o._flag; }
  bool operator==(int32_t flag) const { return _flag == flag; }
  size_t GetHashCode() const { return static_cast<size_t>(static_cast<uint32_t>(_flag)); }
  const std::string& ToString() const { return Name; }

 private:
  int32_t _flag;
};

// Name of an engine system-language value ("English", "Hindi" for 42); its number otherwise.
std::string SystemLanguageName(int32_t engineValue);

// A device locale: lower-cased language, upper-cased region.
struct Locale {
  Locale() = default;
  Locale(std::string_view region, std::string_view language);
  std::string Region;
  std::string Language;
  std::string Code() const { return Language + Region; }
  bool operator==(const Locale& o) const { return Code() == o.Code(); }
  const std::string ToString() const { return Code(); }
};

}  // namespace StagioSDK

template <>
struct std::hash<StagioSDK::SystemLanguageExtend> {
  size_t operator()(const StagioSDK::SystemLanguageExtend& l) const noexcept { return l.GetHashCode(); }
};
