/*
 * Turns enum values into analytics strings by using the numeric value as an index into a table.
 * Most tables are written out by position; the two reason tables are generated from the enumerator
 * names and then patched with overrides. Every public lookup ends in TrackVocabularyAt, which
 * checks the bounds and falls back to one shared empty string. The tables are function-local
 * statics, built on the first call and kept, so the references handed out stay valid between
 * calls.
 */
#include "online/track/TrackVocabulary.h"

#include <cctype>
#include <vector>

#include "runtime/core/EnumNames.h"

namespace Marovia::TrackVocabulary {

namespace mc = MaroviaCommon;

namespace {

// The lookups return references, so the empty key needs an object that outlives the call; a
// temporary would leave the caller with a dangling reference.
const std::string& TrackVocabularyNone() {
  static const std::string none;
  return none;
}

std::string TrackVocabularyLower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char may be
  // negative, hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A table indexed by value, built once: the enumerator's name in lower case, with the overrides.
template <class E>
std::vector<std::string> TrackVocabularyByName(int32_t count, std::initializer_list<std::pair<int32_t, const char*>> overrides) {
  std::vector<std::string> table(static_cast<size_t>(count));
  for (int32_t v = 0; v < count; ++v) {
    auto name = sys::TryGetEnumName(static_cast<E>(v));
    // A number without an enumerator still takes a slot, filled with the empty key, so gaps in the
    // enum never shift the entries after them.
    table[static_cast<size_t>(v)] = name ? TrackVocabularyLower(std::string(*name)) : std::string();
  }
  // Overrides go in last so that they win over the generated names. The index is not checked here:
  // each override's value must lie from 0 to count - 1.
  for (const auto& [value, key] : overrides) table[static_cast<size_t>(value)] = key;
  return table;
}

template <class Table>
const std::string& TrackVocabularyAt(const Table& table, int32_t value) {
  // The sign is tested before the cast, as a negative value would turn into a huge size_t. For the
  // 18 entries of GainResourceKey, 17 gives "merge_key" while 18 and -1 give the empty key.
  if (value < 0 || static_cast<size_t>(value) >= table.size()) return TrackVocabularyNone();
  return table[static_cast<size_t>(value)];
}

}  // namespace

const std::string& GainResourceKey(mc::PropertyType type) {
  // Position is meaning here: the entry at index 4 belongs to the property type with value 4. The
  // empty strings hold places, so removing one would give every later type its neighbour's key.
  static const std::vector<std::string> table{"",
                                              "cash",
                                              "diamond",
                                              "",
                                              "stamina",
                                              "certificate",
                                              "",
                                              "",
                                              "",
                                              "invest",
                                              "skin_dawn_pack_a",
                                              "skin_gift_halloween_a",
                                              "skin_gift_christmas_b",
                                              "skin_gift_christmas_a",
                                              "skin_halloween_pass",
                                              "alldebris",
                                              "roledebris",
                                              "merge_key"};
  return TrackVocabularyAt(table, static_cast<int32_t>(type));
}

const std::string& SpendResourceKey(mc::PropertyType type) {
  // Uses the same positions as the gain table with fewer words: values 1, 10 to 14 and 16 have a
  // key when gained but none when spent, so those spends come out as not reported.
  static const std::vector<std::string> table{"", "", "diamond", "", "stamina", "certificate", "", "", "",
                                              "invest", "", "", "", "", "", "alldebris", "", "merge_key"};
  return TrackVocabularyAt(table, static_cast<int32_t>(type));
}

// The table covers reasons 0 to 106; a larger value gives the empty key until the count is raised.
// An override with text renames a reason, as 44 becomes "sign", and an empty one silences it, as
// with 11.
const std::string& GainReasonKey(mc::AddPropertyType reason) {
  // The reasons whose key is not their name: 84 and 85 take theirs from the building-id report.
  static const std::vector<std::string> table = TrackVocabularyByName<mc::AddPropertyType>(
      107, {{0, ""}, {10, "get_cash"}, {11, ""}, {15, ""}, {44, "sign"}, {63, ""}, {84, ""}, {85, ""}, {102, ""}});
  return TrackVocabularyAt(table, static_cast<int32_t>(reason));
}

const std::string& SpendReasonKey(mc::UsePropertyType reason) {
  // Covers reasons 0 to 39. The three overrides replace the enumerator names and silence none, so
  // reason 2 gives "buy_facilities" whatever its name is.
  static const std::vector<std::string> table = TrackVocabularyByName<mc::UsePropertyType>(
      40, {{0, "get_cash"}, {2, "buy_facilities"}, {4, "diamonds_build"}});
  return TrackVocabularyAt(table, static_cast<int32_t>(reason));
}

const std::string& TutorialKey(mc::TutMode mode) {
  // Indexed by mode, from 1 ("plot") to 33 ("draw_prize"). Modes 0, 10, 27, 28, 30 and 31 hold
  // empty places; a new mode belongs at the index equal to its value, not simply at the end.
  static const std::vector<std::string> table{"",
                                              "plot",
                                              "first_floor",
                                              "start",
                                              "restaurant",
                                              "click_recruit",
                                              "tourist_interaction",
                                              "unlock_task",
                                              "diy",
                                              "morereward",
                                              "",
                                              "setport",
                                              "evaluate",
                                              "port_rd",
                                              "unlock_range",
                                              "unlock_employee",
                                              "set_passenger",
                                              "auto_checkin",
                                              "skin",
                                              "passenger_order",
                                              "chef_cooking",
                                              "plate_delivery",
                                              "checkout",
                                              "unlock_checkin",
                                              "turntable",
                                              "port_invest",
                                              "search_event",
                                              "",
                                              "",
                                              "merge",
                                              "",
                                              "",
                                              "gift_endless",
                                              "draw_prize"};
  return TrackVocabularyAt(table, static_cast<int32_t>(mode));
}

const std::string& EntranceKey(BuildingUpgradeEntrance entrance) {
  // Only entrances 1 to 3 have a word; 0 and values from 4 up give the empty key.
  static const std::vector<std::string> table{"", "build", "interface_build", "mission"};
  return TrackVocabularyAt(table, static_cast<int32_t>(entrance));
}

const std::string& ActivityEventKey(mc::ActivityId id) {
  // Activity 3 has no entry event; its empty slot keeps "activite_rank" at 4 and "activite_puzzle"
  // at 5.
  static const std::vector<std::string> table{"", "activite_grid", "activite_match", "", "activite_rank",
                                              "activite_puzzle"};
  return TrackVocabularyAt(table, static_cast<int32_t>(id));
}

}  // namespace Marovia::TrackVocabulary
