/*
 * Holds the fixed table of languages and the conversions into it from a name, an engine value or a
 * stored flag. Find and the named accessors hand out entries of that one static table, so their
 * pointers and references stay valid while the program runs. FromFlag sends values below the
 * extended range to FromSystemLanguage and resolves the extended ones itself. Locale normalises
 * the device's codes for the comparisons made in I18n.
 */
#include "common/i18n/SystemLanguageExtend.h"

#include <stdexcept>

namespace StagioSDK {

// Columns are name, native name, language code and flag. Names and flags are unique, but the code
// is not: "zh" stands on three rows, so a code alone cannot pick an entry.
const std::vector<SystemLanguageExtend>& SystemLanguageExtend::All() {
  // Constant facts: built once, never reset.
  static const std::vector<SystemLanguageExtend> table = {
      {"Afrikaans", "Afrikaans", "af", 0},
      {"Arabic", "العربية", "ar", 1},
      {"Basque", "euskara", "eu", 2},
      {"Belarusian", "беларуская мова", "be", 3},
      {"Bulgarian", "български език", "bg", 4},
      {"Catalan", "català, valencià", "ca", 5},
      {"Chinese", "汉语", "zh", 6},
      {"Czech", "čeština", "cs", 7},
      {"Danish", "Danish", "da", 8},
      {"Dutch", "Nederlands, Vlaams", "nl", 9},
      {"English", "English", "en", 10},
      {"Estonian", "esti keel", "et", 11},
      {"Faroese", "føroyskt", "fo", 12},
      {"Finnish", "suomi", "fi", 13},
      {"French", "français", "fr", 14},
      {"German", "Deutsch", "de", 15},
      {"Greek", "ελληνικά", "el", 16},
      {"Hebrew", "עברית", "he", 17},
      {"Hungarian", "magyar", "hu", 18},
      {"Icelandic", "Íslenska", "is", 19},
      {"Indonesian", "Bahasa Indonesia", "id", 20},
      {"Italian", "Italiano", "it", 21},
      {"Japanese", "日本語", "ja", 22},
      {"Korean", "한국어", "ko", 23},
      {"Latvian", "latviešu valoda", "lv", 24},
      {"Lithuanian", "lietuvių kalba", "lt", 25},
      {"Norwegian", "Norsk", "nn", 26},
      {"Polish", "język polski", "pl", 27},
      {"Portuguese", "Português", "pt", 28},
      {"Romanian", "Română", "ro", 29},
      {"Russian", "русский", "ru", 30},
      {"SerboCroatian", "српски језик", "sr", 31},
      {"Slovak", "Slovenčina", "sk", 32},
      {"Slovenian", "Slovenski jezik", "sl", 33},
      {"Spanish", "Español", "es", 34},
      {"Swedish", "Svenska", "sv", 35},
      {"Thai", "ไทย", "th", 36},
      {"Turkish", "Türkçe", "tr", 37},
      {"Ukrainian", "Українська", "uk", 38},
      {"Vietnamese", "Tiếng Việt", "vi", 39},
      {"ChineseSimplified", "简体中文", "zh", 40},
      {"ChineseTraditional", "繁體中文", "zh", 41},
      {"Unknown", "Unknown", "", 43},
      {"Hindi", "हिन्दी", "hi", 251658241},
      {"Malay", "Melayu Malaysia", "ms", 251658242},
  };
  return table;
}

// Exact, case-sensitive match on the name column; null when nothing matches.
const SystemLanguageExtend* SystemLanguageExtend::Find(std::string_view name) {
  for (const auto& l : All())
    if (l.Name == name) return &l;
  return nullptr;
}

namespace {
// Dereferences without a test, so it may be given only names that stand in the table. Renaming a
// row means changing its accessor below as well.
const SystemLanguageExtend& Named(std::string_view name) { return *SystemLanguageExtend::Find(name); }
}  // namespace

const SystemLanguageExtend& SystemLanguageExtend::Unknown() { static const auto& l = Named("Unknown"); return l; }
const SystemLanguageExtend& SystemLanguageExtend::English() { static const auto& l = Named("English"); return l; }
const SystemLanguageExtend& SystemLanguageExtend::ChineseSimplified() { static const auto& l = Named("ChineseSimplified"); return l; }
const SystemLanguageExtend& SystemLanguageExtend::ChineseTraditional() { static const auto& l = Named("ChineseTraditional"); return l; }
const SystemLanguageExtend& SystemLanguageExtend::Indonesian() { static const auto& l = Named("Indonesian"); return l; }
const SystemLanguageExtend& SystemLanguageExtend::Arabic() { static const auto& l = Named("Arabic"); return l; }
const SystemLanguageExtend& SystemLanguageExtend::Hindi() { static const auto& l = Named("Hindi"); return l; }
const SystemLanguageExtend& SystemLanguageExtend::Malay() { static const auto& l = Named("Malay"); return l; }

std::string SystemLanguageName(int32_t engineValue) {
  // The table has no row with flag 42, so this name is supplied by hand.
  if (engineValue == 42) return "Hindi";
  if ((engineValue >= 0 && engineValue <= 41) || engineValue == 43) {
    for (const auto& l : SystemLanguageExtend::All())
      if (l.Flag() == engineValue) return l.Name;
  }
  // A value with no name becomes its own digits: 99 gives "99".
  return std::to_string(engineValue);
}

// Values 0 to 41 and UnknownFlag return a copy of their table row. Others get a new entry with an
// empty code that keeps the engine value: 42 gives one named "Hindi" with flag 42, which is not
// the table's Hindi row with its "hi" code and extended flag.
SystemLanguageExtend SystemLanguageExtend::FromSystemLanguage(int32_t engineValue) {
  if ((engineValue >= 0 && engineValue <= 41) || engineValue == UnknownFlag) {
    for (const auto& l : All())
      if (l.Flag() == engineValue) return l;
  }
  std::string name = SystemLanguageName(engineValue);
  return SystemLanguageExtend(name, name, "", engineValue);
}

// A negative flag, or one beyond the two extended languages, gives Unknown. A small flag without a
// row does not: 99 passes through FromSystemLanguage and comes back as an entry named "99".
SystemLanguageExtend SystemLanguageExtend::FromFlag(int32_t flag) {
  if (flag < 0) return Unknown();
  if (flag < FirstExtendedFlag) return FromSystemLanguage(flag);
  if (flag == FirstExtendedFlag) return Hindi();
  if (flag == FirstExtendedFlag + 1) return Malay();
  return Unknown();
}

// Takes table names, not codes: "English" is found, while "en" and "english" throw or give
// Unknown, depending on failOnUnknown.
SystemLanguageExtend SystemLanguageExtend::CreateFrom(std::string_view name, bool failOnUnknown) {
  if (const auto* l = Find(name)) return *l;
  if (failOnUnknown) throw std::invalid_argument("Unknown language: " + std::string(name));
  return Unknown();
}

// Changes ASCII letters only, by the fixed distance of 32 between the cases, so the result does
// not depend on the C locale. "cn" and "ZH" become "CN" and "zh"; other bytes pass unchanged.
Locale::Locale(std::string_view region, std::string_view language) {
  for (char c : region) Region += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  for (char c : language) Language += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

}  // namespace StagioSDK
