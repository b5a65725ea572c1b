#pragma once
// The visitor's skeletal animations, numbered as the animation table is; 19 has no animation.
// Three names hold a space.
#include <cstdint>
#include <string>

namespace Marovia {

enum class VisitorAnimState : int32_t {
  None = -1,
  Back_ask = 0, Back_food, Back_idle, Back_juice, Back_read, Back_sit, Back_sit_cinema, Back_walk, Back_walk_cinema,
  Back_washhand, Back_spining, Back_sidesit, Back_sitplay, Back_tablesoccer, Back_take, Back_standplay, Back_sing,
  Back_jushou, Back_money,
  Front_food = 20, Front_idle, Front_juice, Front_lie, Front_read, Front_sit, Front_walk, Front_walk_cinema,
  Front_run, Front_weightlifting, Front_jumpingjack, Front_sidesit, Front_sitplay, Front_tablesoccer, Front_take,
  Front_halfrecline, Front_sing, Front_jushou, Front_dance, Front_mjdance, Front_huladance, Front_stepdance,
  Front_money, Back_PlayBowling, Back_PlaySquash, Front_Shot,
};

// The sauna cover a visitor wears.
enum class VisitorSaunaSate : int32_t { None = 0, Seat = 1, idle = 2 };

// The animation's name; empty for 19, None and values outside the table.
const std::string& VisitorAnimName(VisitorAnimState state);
constexpr int32_t VisitorAnimCount = 46;

}  // namespace Marovia
