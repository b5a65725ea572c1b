/*
 * Models the occupancy of a facility slot as a status and a visitor id that change together. A
 * slot starts idle, VisitorUse marks it busy for one visitor and SetIdle returns it to the
 * starting state. Neither method looks at the previous status, so a caller that must not displace
 * a visitor has to test Status first. FacilityInfo carries only the identity of a slot, without
 * its occupancy.
 */
#pragma once
// Facility slots of a building: the kind of furniture or point a slot is, whether a visitor holds
// it, and the (kind, custom id) pair the waiter tasks pass around.
#include <cstdint>
#include <string>

#include "runtime/core/EnumNames.h"

namespace Marovia {

// Grouped by facility in the thousands.
SYS_ENUM(FacilityType, int32_t,
  None = 0,
  DiningChair = 1000,
  Signboard = 1001,
  DrinksDesk = 1002,
  Cabinet = 1003,
  CookingBench = 1004,
  PrepareFoodDesk = 1005,
  ColdCupboard = 1006,
  DiningTable = 1007,
  FoodPoint = 1099,
  GuestRoomLv1Light = 1100,
  Bed = 1101,
  Sofa = 1102,
  GuestRoomPicture = 1103,
  RoomLv2Drawer = 1200,
  RoomLv2BedSet = 1201,
  RoomLv2BedsideTable = 1202,
  RoomLv2SofaSet = 1203,
  RoomLv2Light = 1204,
  BuyTicketPoint = 1300,
  CinemaSeat = 1301,
  CinemaSeatSuit = 1302,
  CinemaCommodities = 1303,
  CinemaBigScreen = 1304,
  CinemaBillboard = 1305,
  CinemaLisureArea = 1306,
  CinemaCraneMachine = 1307,
  CinemaReceptionDesk = 1308,
  CinemaAmbientLighting = 1309,
  ClothingSignboard = 1400,
  ClothingMirror = 1401,
  ClothingShowcase = 1402,
  ClothingFittingRoom = 1403,
  ClothingPickUp = 12001,
  GymYoga = 1600,
  GymWeightlifting = 1601,
  GymRunningMachine = 1602,
  GymSpinning = 1603,
  GymRestChair = 1604,
  PubDrink = 1700,
  BuffetChair = 1800,
  BuffetFood = 1801,
  BuffetIceCream = 1802,
  BuffetDrinks = 1803,
  BuffetCake = 1804,
  HydrotherapyMassage = 1900,
  HydrotherapyBathtub = 1901,
  HydrotherapyChair = 1902,
  GiftStoreGoodsShelf = 1903,
  GiftStoreShoppingPoint = 1904,
  PetHouseFoodPoint = 1905,
  YLZX_Slot = 2000,
  YLZX_GameMachine = 2001,
  YLZX_FootBall = 2002,
  YLZX_Texas_Chair = 2003,
  YLZX_TexasEnter_Point = 2004,
  ServiceAsk = 2100,
  PayPoint = 11000,
  LineUpPoint = 11001,
  ConsultPoint = 11002,
  Toilet = 13000,
  Wash = 13001,
  Information = 13002,
  ForedeckChair = 13003,
  ForedeckSide = 13004,
  ForedeckStand = 13005,
  ForedeckDraw = 13006,
  ForedeckPray = 13007,
  BowlingFacility = 30003,
  PlaySquashFacility = 30004,
  LockerRoomFacility = 30005,
  BasketBallFacility = 30006,
  JewelryChairFacilityPoint = 30007,
  JewelryShowFacilityPoint = 30008,
  JewelrySofaFacilityPoint = 30009,
  VipRoomBedFacilityPoint = 30010,
  VipRoomSofaFacilityPoint = 30011,
  VipRoomChairFacilityPoint = 30012,
  VipRoomMaTongFacilityPoint = 30013,
  VipRoomSinkFacilityPoint = 30014,
  VipRoomBathFacilityPoint = 30015,
  ObservationDickSit = 30016,
  ObservationDickTelescope = 30017,
  OperaHousePianoFacilityPoint = 30018,
  OperaHouseSeatFacilityPoint = 30019,
  OperaHouseTicketMachineFacilityPoint = 30020,
  ExitDesignatedFacilityPoint = 30021,
  SaunaRoomBedFacilityPoint = 30022,
  SaunaRoomSeatFacilityPoint = 30023,
  SaunaRoomChangeFacilityPoint = 30024,
  CentreConsoleFacilityPoint = 30025,
  ComputerLeftFacilityPoint = 30026,
  ComputerRightFacilityPoint = 30027)

SYS_ENUM(FacilityStatus, int32_t, Idle = 0, Busy = 1, Reserve = 2)

// One facility slot; a new one is free.
struct FacilityData {
  std::string Id;  // custom id of the slot's trigger
  FacilityType Type = FacilityType::None;
  // The methods below set only Idle and Busy; Reserve has to be assigned to this field directly.
  FacilityStatus Status = FacilityStatus::Idle;
  // -1 means that no visitor holds the slot, the same value SetIdle writes back.
  int32_t VisitorID = -1;

  FacilityData() = default;
  // Takes the id by value and moves it into place, which spares a copy when the caller passes a
  // temporary; status and visitor keep their idle defaults.
  FacilityData(FacilityType type, std::string id) : Id(std::move(id)), Type(type) {}

  // Both fields are reset together, since a free slot that kept the old id would still name a
  // visitor. Repeating the call has no further effect.
  void SetIdle() {
    Status = FacilityStatus::Idle;
    VisitorID = -1;
  }
  // Replaces any earlier holder: visitor 7 on a slot held by visitor 3 leaves it Busy with 7, and
  // the record keeps no trace of 3.
  void VisitorUse(int32_t visitorID) {
    Status = FacilityStatus::Busy;
    VisitorID = visitorID;
  }
};

// A default-made pair has kind None and an empty custom id.
struct FacilityInfo {
  FacilityType Type = FacilityType::None;
  std::string CustomId;
};

}  // namespace Marovia
