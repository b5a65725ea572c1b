/*
 * Looks up the skeletal animation name for a visitor state by using the state's number as the
 * index into a fixed table, so the order of names must match the enum: Front_food is 20 and reads
 * "front_food" at index 20.
 */
#include "people/visitors/VisitorAnimState.h"

#include <array>

namespace Marovia {

const std::string& VisitorAnimName(VisitorAnimState state) {
  static const std::array<std::string, VisitorAnimCount> names{
      "back_ask", "back_food", "back_idle", "back_juice", "back_read", "back_sit", "back_sit_cinema", "back_walk",
      "back_walk_cinema", "back_washhand", "back_spining", "back_sidesit", "back_sitplay", "back_ tablesoccer",
      "back_take", "back_standplay", "back_sing", "back_jushou", "back_money", "", "front_food", "front_idle",
      "front_juice", "front_lie", "front_read", "front_sit", "front_walk", "front_walk_cinema", "front_run",
      "front_weightlifting", "front_jumpingjack", "front_sidesit", "front_sitplay", "front_ tablesoccer",
      "front_take", "front_halfrecline", "front_sing", "front_jushou", "front_dance", "front_mjdance",
      "front_huladance", "front_stepdance", "front_money", "back_ playbowling", "back_playsquash", "front_shot"};
  static const std::string empty;
  const auto i = static_cast<int32_t>(state);
  // None is -1 and fails the lower bound; the shared empty string lets the function return a
  // reference in that case too.
  return i >= 0 && i < VisitorAnimCount ? names[static_cast<size_t>(i)] : empty;
}

}  // namespace Marovia
