#pragma once
// The building tab of the building panel: what building or upgrading a facility costs and gives,
// and the button that starts it. Before the button hands the tap to the panel it checks power and
// water (the lower-hold rooms are exempt, power first); a shortage closes the panel and opens the
// shortage pop-up, whose button leads to the power or water room.
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "common/bignum/BigNum.h"
#include "engine/core/Ref.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AttributeItem;
class Building;
struct BuildingConfig;
struct BuildingConfigLevel;

class BuildOrUpLevelView : public Vosk::MonoBase {
  SYS_TYPE(BuildOrUpLevelView, "Marovia.BuildOrUpLevelView", Vosk::MonoBase)
 public:
  static constexpr const char* BtnNormal = "btn_yellow";
  static constexpr const char* btn_white = "btn_disable_2";
  static constexpr const char* BtnUpgrading = "btn_black";
  static constexpr const char* Main_button_build = "Main_button_build";
  static constexpr const char* CostAffordable = "FFF9EF";
  static constexpr const char* CostNotAffordable = "FF3A3A";

  ~BuildOrUpLevelView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> buildingBtn;
  engine::Ref<engine::GameObject> UpImage;
  engine::Ref<engine::GameObject> buildImage;
  engine::Ref<engine::GameObject> buyTips;
  engine::Ref<engine::RectTransform> Uplayout;
  engine::Ref<engine::RectTransform> costNum;
  engine::Ref<engine::RectTransform> con;
  engine::Ref<engine::GameObject> maxLevel;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::Text> coinNum;
  engine::Ref<engine::Text> funText;
  engine::Ref<engine::Text> timeNum;
  engine::Ref<engine::GameObject> lowerHold;
  engine::Ref<engine::GameObject> electricity;
  engine::Ref<engine::GameObject> water;
  engine::Ref<engine::Text> electricityText;
  engine::Ref<engine::Text> waterText;
  engine::Ref<engine::RectTransform> LH_Con;
  std::vector<engine::Ref<AttributeItem>> _attributeItems;

  // Binds the button to the requirement check, with `action` as the purchase.
  void Init(std::function<void()> action);
  void RefreshBuildInfo(int32_t bId, BuildingUpgradeEntrance entrance);
  void RefreshUpGrade(int32_t bId, BuildingUpgradeEntrance entrance, Building* building);
  void UpdateCoinNumColor(int32_t bId, BuildingUpgradeEntrance entrance, Building* building);
  bool IsCanBuy() const { return canBuy; }
  engine::RectTransform* GetBtnRectTran() const;
  // The requirement check of a button tap.
  void OnBuildingBtnClick();

  // "1h1m1s": whole hours, minutes and seconds, each only when not zero.
  static std::string GetTime(int32_t seconds);
  // The power room, water room and engine room draw on nobody's supply.
  static bool IsLowerHoldBuilding(int32_t bId);

  int32_t NextElectricity() const { return nextElectricity; }
  int32_t NextWater() const { return nextWater; }
  // The button's sprite name.
  const std::string& BtnSprite() const { return _btnSprite; }

  static void DeclareFields(engine::FieldList<BuildOrUpLevelView>& f);

 private:
  void InitItem();
  AttributeItem* NextItem();
  void SetLowerHold(const BuildingConfig* config, Building* building, bool isMaxLevel);
  void SetBtnSprite(const std::string& name);
  void SetCost(const BigNum& cost);

  bool canBuy = false;
  size_t attriItemIndex = 0;
  int32_t nextElectricity = 0;
  int32_t nextWater = 0;
  int32_t bid = 0;
  BigNum cost;
  std::function<void()> _action;
  std::string _btnSprite;
};

}  // namespace Marovia
