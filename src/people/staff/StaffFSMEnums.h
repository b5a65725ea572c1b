#pragma once
// The state names and messages of the waiter, the chef, the cashier, the cleaner and the singer. A state is registered under the text
// of its value; values that are not states serve as behaviour-time ids.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(WaiterFSMState, int32_t,
  Idle = 2000, Walk = 2001, OrderFood = 2002, TakeFood = 2003, Serving = 2004, OrderDrinkPub = 2005,
  TakeFood_Restaurant = 9084, TakeFood_FruitJuiceShop = 9085, TakeFood_PetHouse = 9086,
  TakeFood_WestRestaurant = 9087)

SYS_ENUM(WaiterFSMMsg, int32_t,
  Idle = 0, Enter = 1, OrderFood = 2, WalkToFood = 3, WalkToVisitor = 4, Check = 5, BackToOri = 6, OrderDrink = 7)

// Cook is 100000, not 3002.
SYS_ENUM(ChefFSMState, int32_t,
  Idle = 3000, Walk = 3001, Serving = 3003, WaitServing = 3004, Cook_Restaurant = 9003,
  Cook_FruitJuiceShop = 9007, Cook_PetHouse = 9025, Cook_WestRestaurant = 9080, Cook = 100000)

SYS_ENUM(ChefFSMMsg, int32_t,
  Idle = 0, Cook = 1, Serving = 2, WaitServing = 3, CheckToServing = 4, NotiWaiterTakeFood = 5, Walk = 6,
  BackToOri = 7)

SYS_ENUM(CashierFSMMsg, int32_t, Enter = 0, Idle = 1)

SYS_ENUM(CleanFSMstate, int32_t, Idle = 4000, CinemaClean = 9010, BuffetClean = 9035)

SYS_ENUM(CleanFSMMsg, int32_t, ToClean = -1, Enter = 0, Idle = 1, WalkToPoint = 2, GoBack = 3, CleanAnim = 4)

SYS_ENUM(SingerFSMState, int32_t, Front_sing = 6000)

SYS_ENUM(SingerFSMMsg, int32_t, SingMsg = 0, Swinging = 1, Wave = 2)

// Walk and Massaging are not states: Massaging is the massage's behaviour-time id.
SYS_ENUM(ChiropractorFSMState, int32_t, Idle = 3000, Walk = 3001, Massaging = 9074)

SYS_ENUM(ChiropractorFSMMsg, int32_t, Idle = 0, service = 1)

}  // namespace Marovia
