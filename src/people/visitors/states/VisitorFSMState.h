#pragma once
// The visitor state names: a state's name is the text of its value, and the value is also its
// behaviour-time id. 9040 is both the shops' consultation and the gym's running machine; its one
// text is "Consult", which both states and every task use.
#include <cstdint>
#include <string>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(VisitorFSMState, int32_t,
  Idle = 1000, Walk = 1001, LineUp = 1002, Stroll = 1003, ConvertFloor = 1004, CommonManual = 1005,
  OrderFood = 1006, PayTheBill = 1007, Exit = 1008, Sleep = 1009, SitOnSofa = 1010, ServiceAsk = 1011,
  CinemaLineUp = 1100, Lift = 1101, Yoga = 2000, OperaHouseVisitorState = 3000, SaunaRoomState = 3100,
  Eat = 9001, Order_Restaurant = 9002, Pay_Restaurant = 9004, Drink = 9005, OrderDrink_FruitJuiceShop = 9006,
  Pay_FruitJuiceShop = 9008, WatchFilm = 9009, Pay_Cinema = 9011, Sleep_Lv1 = 9012, Sleep_Lv2 = 9013,
  Toilet_Lv2 = 9014, SitOnSofa_Lv2 = 9015, Toilet = 9016, Wash = 9017, Information = 9018, PickUp = 9020,
  Wear = 9021, Pay_ClothingShop = 9022, Eat_PetHouse = 9023, Order_PetHouse = 9024, Pay_PetHouse = 9025,
  PickGift = 9028, Pay_GiftStore = 9029, ForedeckSit = 9030, ForedeckSide = 9031, ForedeckStand = 9032,
  BuffetTake = 9033, BuffetEat = 9034, Pay_Buffet = 9036, ServiceAsk_F2 = 9037, Weightlifting = 9039,
  Consult = 9040, Spinning = 9041, RestChair = 9042, Pay_Gym = 9043, Massage_Hydrotherapy = 9044,
  Bathtub_Hydrotherapy = 9045, Chiar_Hydrotherapy = 9046, Pay_Hydrotherapy = 9047, Drink_Pub = 9048,
  Order_Pub = 9049, Pay_Pub = 9050, YLZX_PlayTexasState = 9051, YLZX_PlaySlot = 9052, YLZX_PlayGame = 9053,
  YLZX_PlayFootBall = 9054, Pay_YLZX = 9055, ServiceAsk_F3 = 9056, PlayBowling = 9057, PlaySquash = 9058,
  PlayBasketBall = 9059, GoToRest = 9060, Pay_Arena = 9061, JewelryPickUp = 9063, Pay_Jewelry = 9064,
  VipRoomSofaState = 9065, VipRoomSleepState = 9066, VipYangTaiSitState = 9067, VipMaTongState = 9068,
  VipBathRoom = 9069, VipWashState = 9070, OperaHouseTicketState = 9071, OperaHouseToWatchState = 9072,
  Pay_OperaHouse = 9073, SaunaRoomBedState = 9074, SaunaRoomChangeState = 9075, SaunaRoomSeatState = 9076,
  Pay_SaunaRoom = 9077, Eat_WesternRestaurant = 9078, Order_WesternRestaurant = 9079,
  Pay_WesternRestaurant = 9081, ObservationDeckSitState = 9082, ObservationDeckTelescopeState = 9083,
  ForedeckDraw = 10001, ForedeckPray = 10002)

// The gym's running machine shares the consultation's value and text.
inline constexpr VisitorFSMState VisitorFSMState_RunningMachine = VisitorFSMState::Consult;

// The state name of a value.
inline std::string VisitorStateName(VisitorFSMState state) { return sys::EnumToString(state); }

}  // namespace Marovia
