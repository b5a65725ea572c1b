#pragma once
// One row of the requirement card: an effect of the facility with its value now and after the
// build or upgrade. Equal values show once; a value that changes pulses.
#include <cstdint>
#include <string>
#include <typeindex>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class Building;
struct BuildingConfig;

class AttributeItem : public Vosk::MonoBase {
  SYS_TYPE(AttributeItem, "Marovia.AttributeItem", Vosk::MonoBase)
 public:
  ~AttributeItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Text> itemText;
  engine::Ref<engine::Text> atLevelText;
  engine::Ref<engine::Text> nextLevelText;
  engine::Ref<engine::Image> nextImage;
  engine::Ref<engine::RectTransform> nextObj;

  // The row for building, from the table row's first level.
  void Init(EffectType effectType, const BuildingConfig* config, bool isChargingTime);
  // The row for upgrading, from the building and its next level.
  void UpLevelBuild(EffectType effectType, bool isMaxLevel, Building* building);
  void UpLevelAnima();

  // The icon's sprite name ("" while the icon is hidden or not set).
  const std::string& IconName() const { return _iconName; }

  static void DeclareFields(engine::FieldList<AttributeItem>& f);

 protected:
  void OnDestroy() override;

 private:
  void SetIcon(const std::string& spriteName);
  void ShowIcon(bool show);

  int32_t nextCoin = 0;
  int32_t nextPassenger = 0;
  int32_t nextVisitorNum = 0;
  int32_t nextChargingTime = 0;
  int32_t nextPower = 0;
  int32_t nextWater = 0;
  int32_t nextOil = 0;
  std::string _iconName;
  engine::SequencePtr _uplevelAnima;
};

}  // namespace Marovia
