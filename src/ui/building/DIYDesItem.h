#pragma once
// One style card of the building panel's decoration strip: the style's picture, name and text,
// whether it is in use, owned or for sale, and its price in coins, diamonds or adverts. A tap on
// the card previews the style (an owned one is applied); the pay button buys, watches an advert
// towards it or applies it.
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class Building;

class DIYDesItem : public Vosk::MonoBase {
  SYS_TYPE(DIYDesItem, "Marovia.DIYDesItem", Vosk::MonoBase)
 public:
  // The first restaurant: paying its first decoration in coins ends the decoration tutorial.
  static constexpr int32_t FirstRestaurantId = 102001;
  static constexpr const char* ApplyIcon = "ic_common_change_skin";
  static constexpr const char* CoinIcon = "ic_common_coin_s";
  static constexpr const char* DiamondIcon = "ic_common_diamond_s";
  static constexpr const char* AdIcon = "ic_common_ad";
  static constexpr const char* NormalBg = "bg_built_card_normal";
  static constexpr const char* SelectedBg = "bg_built_card_selected";
  static constexpr const char* GreenBtn = "btn_green";
  static constexpr const char* YellowBtn = "btn_yellow";
  static constexpr const char* BlackBtn = "btn_black";
  static constexpr const char* AdId = "ad_diy";

  ~DIYDesItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> ItemImage;
  engine::Ref<engine::Image> facilities;
  engine::Ref<engine::Image> payIcon;
  engine::Ref<engine::Image> PayBtnImage;
  engine::Ref<engine::Transform> yes;
  engine::Ref<engine::Transform> shoping;
  engine::Ref<engine::Button> FDesBtn;
  engine::Ref<engine::Button> PayBtn;
  engine::Ref<engine::CanvasGroup> PayBtnGroup;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> DiyItemName;
  engine::Ref<engine::Text> DiyItemDesText;
  engine::Ref<engine::Text> useText;
  engine::Ref<engine::Text> in_UseText;
  engine::Ref<engine::Transform> iconObj;

  // Style `detail` of decoration point `customId`; `defaults` give style 0 its picture by level.
  void Init(const DIYItemDetail& detail, const std::string& customId, Building* building,
            const std::vector<DIYItemDefaultIcon>* defaults);
  // Redraws the card against the style now on show.
  void Refresh(int32_t orderId, bool isEnd);
  void UpdateADBtn(bool ready);
  void FdesBtnOnClick();
  void PayBtnOnClick();
  // The rewarded advert's answer to a pay tap.
  void OnAdvert(bool rewarded);
  // Stops following the advert availability (the panel leaves the strip).
  void RemoveADListener();

  // The picture of a style: style 0 takes the last default whose level the building has reached,
  // the style's own picture when the first default needs more.
  static std::string PictureFor(const DIYItemDetail& detail, const std::vector<DIYItemDefaultIcon>* defaults,
                                int32_t buildingLevel);

  int32_t Order() const { return _order; }
  const std::string& PictureName() const { return _picture; }
  // The sprite names now set on the card background, the pay button and its icon.
  const std::string& BgName() const { return _bgName; }
  const std::string& PayBtnName() const { return _payBtnName; }
  const std::string& IconName() const { return _iconName; }
  bool IsEndBtn() const { return _isEndBtn; }

  static void DeclareFields(engine::FieldList<DIYDesItem>& f);

 protected:
  void OnDestroy() override;

 private:
  bool Owned() const;
  void SetBg(const char* name);
  void SetPayBtnBg(const char* name);
  void SetIcon(const char* name);
  void ShowApplied();
  void ShowAdProgress(int32_t watched);
  void ClickAnima();
  void PlayPayBtn(bool forward);
  void PayDIYAdjust();
  void PayDIYADAdjust();
  void SendRefresh(bool save);

  Building* _building = nullptr;
  DIYItemDetail _detail;
  bool _hasDetail = false;
  std::string _customId;
  int32_t _order = 0;
  bool _isEndBtn = false;
  bool _adListening = false;
  std::string _picture, _bgName, _payBtnName, _iconName;
  engine::SequencePtr _sequence;
};

}  // namespace Marovia
