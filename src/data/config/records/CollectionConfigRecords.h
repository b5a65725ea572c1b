#pragma once
// Rows of the collection book tables: events, ports, found goods and the progress steps. Every
// field starts at 0, false or empty, which is what a key missing from the file leaves.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "data/config/records/KeyEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

struct EventCollectionConfig {
  int32_t Id = 0;
  SailingEventType EventType{};
  int32_t Level = 0;
  std::string NameKey;
  std::string EventIcon;
  std::string DesKey;
  mc::GoodsType GoodsType{};
  int32_t GoodsValue = 0;

  SYS_JSON_FIELDS(EventCollectionConfig, Id, EventType, Level, NameKey, EventIcon, DesKey, GoodsType, GoodsValue)
  SYS_JSON_HOOKS(EventCollectionConfig)
};

struct PortCollectionConfig {
  PortType Id = PortType::None;
  int32_t Level = 0;  // the port's stars in the book
  std::string NameKey;
  std::string PortTexture;
  std::string PortIcon;
  std::string DesKey;
  int32_t Reward = 0;  // coins paid once when the entry is collected

  SYS_JSON_FIELDS(PortCollectionConfig, Id, Level, NameKey, PortTexture, PortIcon, DesKey, Reward)
  SYS_JSON_HOOKS(PortCollectionConfig)
};

struct FindGoodsCollectionConfig {
  int32_t Id = 0;
  SailingEventType EventType{};  // None: not in the book
  int32_t Level = 0;
  std::string NameKey;
  std::string ArticleTexture;
  std::string DesKey;
  mc::GoodsType GoodsType{};
  int32_t GoodsValue = 0;

  SYS_JSON_FIELDS(FindGoodsCollectionConfig, Id, EventType, Level, NameKey, ArticleTexture, DesKey, GoodsType,
                  GoodsValue)
  SYS_JSON_HOOKS(FindGoodsCollectionConfig)
};

// One progress step of a collection book.
struct IconcollectionprogressItem {
  int32_t Id = 0;
  IllustratedType BType{};  // the book; 0 is the role book
  int32_t Value = 0;        // target of the step
  int32_t CoinReward = 0;
  int32_t DiamondReward = 0;
  bool IsPickedUp = false;

  SYS_JSON_FIELDS(IconcollectionprogressItem, Id, BType, Value, CoinReward, DiamondReward, IsPickedUp)
  SYS_JSON_HOOKS(IconcollectionprogressItem)
};

}  // namespace Marovia
