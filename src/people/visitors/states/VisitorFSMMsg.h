#pragma once
// Messages of the visitor states. A message's meaning is fixed by the state that receives it, so
// several values carry two names.
#include <cstdint>

namespace Marovia {

enum class VisitorFSMMsg : int32_t {
  Enter = 0,  // start the current task's step; the task is the only argument
  WatchMovie = 1,
  CompleteWatchMovie = 2,
  StrollIdle = 3,
  StrollExit = 4,
  LineUp = 5,
  Toilet = 6,
  Exit = 7,
  LiftUp = 9,
  LiftDown = 10,
  TriggerEvent = 12,
  Resume = 13,
  ManualOrder = 14,
  ManualPay = 15,
  ManualToAuto = 16,
  ManualToShoping = 17,
  StartYoga = 18,
  EndYoga = 19,
  ReadyTexasPokerMsg = 20,
  StartTexasPokerMsg = 21,
  EndTexasPokerMsg = 22,
  PubSitDownMsg = 23,
  PubOderDrinkMsg = 24,
  PubManualOrder = 25,
  WaitForPay = 26,
  CompletePay = 27,
  GotoPay = 28,
  PayProgress = 29,
  OrderProgress = 30,
  ConsultProgress = 31,
  PubOrderProgress = 32,
  WaitSquashMsg = 33,
  PlaySquashMsg = 34,
  PlayBowlingMsg = 35,
  PlayBasketBallMsg = 36,
  FindGoodsCD = 37,
  GotoRestMsg = 37,
  CancelFindGoodsCD = 38,
  EnterChairMsg = 38,
  SceneryCD = 39,
  EnterShowCaseMsg = 39,
  CancelSceneryCD = 40,
  EnterSofaMsg = 40,
  SkipForedeckPray = 41,
  ClimbStairsMsg = 41,
  SkipForedeckDraw = 42,
  SpecialPay = 42,
  VipGotoSofaMsg = 43,
  VipSleepMsg = 44,
  VipYangTaiChairMsg = 45,
  VipMaTongMsg = 45,
  VipSinkWashMsg = 46,
  ObservationDeckSitMsg = 47,
  ObservationDeckTelescopeMsg = 48,
  OperaHouseTicketMsg = 49,
  OperaHouseToWatchMsg = 50,
  OperaHouseFindSeatMsg = 51,
  OperaHouseGoOutMsg = 52,
  SaunaRoomChangeMsg = 53,
  SaunaRoomSeatMsg = 54,
  SaunaRoomWaitChiropracticMsg = 55,
  SaunaRoomEndChiropracticMsg = 56,
  SaunaRoomOrderProgress = 57,
  ForceExit = 100011,  // sent just before CancelDelay when a visitor is reset
};

// The manual bubble a visitor shows.
enum class VisitorManualType : int32_t { None = 0, Order = 1, Pay = 2, OrderPubDrink = 3, Consult = 4, CallChiropractor = 5 };

}  // namespace Marovia
