#pragma once
// The sailing-star offer's parts: the tier button (its art, worth and discount labels, grown while
// selected), the slot buttons a player fills with goods options, the tier's fixed item and the
// entrance button on the offer bar. Bought tiers are told by their purchase count under the
// tier's product key (the table's key), the one id the purchase itself counts under.
#include <cstdint>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

struct Selectable;
struct SelectableConfig;

// The product key of a tier: its regional id when set, else its plain id.
const std::string& SailingStarKey(const SelectableConfig& row);
bool SailingStarBought(const SelectableConfig& row);
// Icon and amount of a sailing-star good on a slot's "icon" image and "numText"/text label.
void SailingStarShowGoods(Vosk::ILifeScope* scope, const Selectable& good, engine::Image* icon, engine::Text* num);

class PackBtn : public Vosk::MonoBase {
  SYS_TYPE(PackBtn, "Marovia.PackBtn", Vosk::MonoBase)
 public:
  static constexpr const char* OpenPrefix = "bg_limited_pack_background_pack_0";
  static constexpr float SelectedScale = 1.2f;

  ~PackBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> homebuText;
  engine::Ref<engine::Text> DiscountText;
  engine::Ref<engine::GameObject> con;
  const SelectableConfig* _selectableConfig = nullptr;

  void Init(const SelectableConfig* selectableConfig, bool isSelect);
  void RefreshUI(bool isSelect);
  static std::string BuyPackName(int32_t id);
  const SelectableConfig* GetSelectableConfig() const { return _selectableConfig; }
  engine::Transform* GetBtnTran() const;
  std::string Art() const { return art_; }

  void ReadFields(const engine::ComponentFields& f);

 private:
  std::string art_;
};

class SailingStarSeletBtn : public Vosk::MonoBase {
  SYS_TYPE(SailingStarSeletBtn, "Marovia.SailingStarSeletBtn", Vosk::MonoBase)
 public:
  ~SailingStarSeletBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::GameObject> selectImage;
  engine::Ref<engine::GameObject> yesImage;
  int32_t btnIndex = 0;

  void Init(int32_t index);
  void RefreshUI();
  void RefreshUI(const Selectable& select, const SelectableConfig& selectableConfig);
  bool Filled() const { return filled_; }
  void ReadFields(const engine::ComponentFields& f);

 private:
  bool filled_ = false;
};

class SailingStarFixed : public Vosk::MonoBase {
  SYS_TYPE(SailingStarFixed, "Marovia.SailingStarFixed", Vosk::MonoBase)
 public:
  ~SailingStarFixed() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::GameObject> yesImage;

  void Init();
  void RefreshGoodsInfo(const Selectable& fixedInfo, const SelectableConfig& selectableConfig);
  void ReadFields(const engine::ComponentFields& f);
};

class SailingStarBtn : public Vosk::MonoBase {
  SYS_TYPE(SailingStarBtn, "Marovia.SailingStarBtn", Vosk::MonoBase)
 public:
  ~SailingStarBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> Time;
  engine::Ref<engine::GameObject> TagTips;

  void Init();
  void SetTagTips(bool isShow);
  void RefreshUI();
  void ReadFields(const engine::ComponentFields& f);
};

}  // namespace Marovia
