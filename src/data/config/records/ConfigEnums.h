#pragma once
// Enumerations that belong to the configuration tables themselves.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

// What a building level gives; the first seven are facility values.
SYS_ENUM(EffectType, int32_t,
  Capacity = 0,
  Coin = 1,
  Speed = 2,
  Water = 3,
  Power = 4,
  OilMax = 5,
  ChargingTime = 6,
  Level = 100,
  Passenger = 101
)

SYS_ENUM(BuildingTag, int32_t,
  None = 0,
  GuestRoom = 1,
  ConsumptionPlace = 2,
  ServiceCounter = 3
)

SYS_ENUM(PayType, int32_t,
  None = 0,
  Money = 1,
  Diamond = 2,
  video = 3,
  EmployeeCertificate = 4
)

// 11 is not used.
SYS_ENUM(EmployeeType, int32_t,
  Waiter = 0,
  Chef = 1,
  Cashier = 2,
  Salesman = 3,
  Cleaner = 4,
  GymCoach = 5,
  Singer = 6,
  Dealer = 7,
  Performer = 8,
  Chiropractor = 9,
  Engineer = 10,
  Manager = 12
)

SYS_ENUM(EmployeeSkill, int32_t,
  MoveSpeed = 0,
  WorkingSpeed = 1,
  CoinCapacity = 2,
  BuildingRevenue = 3,
  BuildingRevenuePer = 4,
  RefuseRest = 5
)

SYS_ENUM(RecruitPoolID, int32_t,
  Normal = 0,
  AD = 1,
  Diamond = 2
)

// What a mission counts (8 is not used).
SYS_ENUM(MissionType, int32_t,
  Build = 0,
  Turntable = 1,
  SignIn = 2,
  UnlockEmployee = 3,
  BuildingCollectCoin = 4,
  OpenIllustrated = 5,
  UnlockArea = 6,
  WatchVideo = 7,
  BuildUpgrade = 9,
  EmployeeLevel = 10,
  SailCount = 11,
  FindGoods = 12,
  DailyTaskCount = 13,
  RecruitmentCumulativeStar = 14,
  PortInvestCount = 15,
  Login = 16,
  Questionnaire = 17
)

SYS_ENUM(EventControlGroup, int32_t,
  None = 0,
  SailingEvent = 1,
  FindTreasure = 2,
  TipEvent = 3
)

SYS_ENUM(GuestGameType, int32_t,
  None = 0,
  FindGoods = 1,
  GuestGame = 2
)

// The collection books.
SYS_ENUM(IllustratedType, int32_t,
  None = -1,
  Person = 0,
  Port = 1,
  SpecialEvent = 2,
  FindGoods = 3
)

SYS_ENUM(ChristmasRoleType, int32_t,
  SantaClaus = 1,
  Reindeer = 2,
  GingerbreadMan = 3,
  Snowman = 4
)

SYS_ENUM(OperationTimeOutType, int32_t,
  None = 0,
  Order = 1,
  Cook = 2,
  TakeFood = 3,
  Pay = 4
)

}  // namespace Marovia
