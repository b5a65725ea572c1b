#pragma once
// What the three guest mini-games share: the sushi ingredients, the ice-cream flavours, the wire
// colours and plug shapes, the palette's colours and its mixing record, and the messages the game
// views send the guest-game panel.
#include <cstdint>
#include <string>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(IngredientType, int32_t,
  Rice = 0,
  Carrot = 1,
  Cucumber = 2,
  Beef = 3,
  Salmon = 4,
  Eel = 5,
  Shrimp = 6,
  SeaGrass = 7,
  Mayonnaise = 8,
  Mustard = 9,
  SeaSedge = 10,
  Nori = 11
)

// The flavour names are part of sprite names.
SYS_ENUM(CreamType, int32_t,
  blue = 0,
  green = 1,
  pink = 2,
  red = 3,
  yellow = 4
)

SYS_ENUM(ConnectTheWiresColor, int32_t,
  Blue = 0,
  Green = 1,
  Purple = 2,
  Red = 3,
  Yellow = 4
)

SYS_ENUM(ConnectTheWiresStyle, int32_t,
  Style1 = 0,
  Style2 = 1
)

SYS_ENUM(BallColorType, int32_t,
  Red = 0,
  Yellow = 1,
  Blue = 2,
  ZiSe = 3,
  ChengSe = 4,
  LvSe = 5,
  ShenChengSe = 6,
  ZhongSe = 7,
  JinHuangSe = 8,
  YangHongSe = 9,
  ShenZiSe = 10,
  LanLvSe = 11,
  HuangLvSe = 12
)

// One row of the colour palette's mixing table (no event opens the palette).
struct ColorMixingConfig {
  BallColorType Colour1 = BallColorType::Red;
  BallColorType Colour2 = BallColorType::Red;
  BallColorType Colour3 = BallColorType::Red;
  std::string ColorNumber1, ColorNumber2, ColorNumber3, ColorNumber4, ColorNumber5;
  BallColorType MixColour1 = BallColorType::Red;
  BallColorType MixColour2 = BallColorType::Red;
};

// Messages of the guest-game panel, sent by the game views through its executor.
enum class GuestGamePanelMsg : int32_t {
  GameAccomplishReward = 0,  // [bool isAccomplish]
  RefreshTargetView = 1,     // [int connected]
  ShowHandTip = 2,           // [RectTransform* target, bool play]
  ShowIceCreamHandTip = 3,   // []
};

// The ingredient's sprite and its rotation (degrees about z) on the plate and the card.
const char* IngredientSpriteName(IngredientType type);
float IngredientRotation(IngredientType type);

}  // namespace Marovia
