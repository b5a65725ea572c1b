/*
 * Fills one row of a building panel: an icon, a caption, and a current value beside the next one.
 * Init prepares the row for a building not yet built, from the first level of its config, while
 * UpLevelBuild compares a standing building with its next level and then pulses both numbers. The
 * same widgets serve every effect type, so each method first restores visibility and then lets the
 * chosen case hide what it does not need. The layout is rebuilt last, once texts and visibility
 * are settled.
 */
#include "ui/building/AttributeItem.h"

#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/building/GuestRoomKinds.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

constexpr float PulseScale = 1.2f;
constexpr float PulseTime = 0.15f;

// Value of the effect at the first configured level; the first match wins, and a missing config,
// level or effect gives 0.
int32_t FirstEffect(const BuildingConfig* config, EffectType type) {
  if (!config || config->LvInfos.empty()) return 0;
  for (const BuildingConfigEffect& e : config->LvInfos.front().Effects()) {
    if (e.EffectType == type) return e.EffectValue;
  }
  return 0;
}

std::string Number(int32_t v) { return std::to_string(v); }
std::string Seconds(int32_t v) { return sys::Format("{0}s", v); }

std::string PassengerCaption() {
  return HudText::Get(ABTestManager::ABType_Checkin() != ABType_Checkin::A ? "Diy_des_Residentpassengers2"
                                                                            : "Diy_des_Residentpassengers");
}

}  // namespace

AttributeItem::~AttributeItem() = default;

std::type_index AttributeItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void AttributeItem::DeclareFields(engine::FieldList<AttributeItem>& f) {
  f.Link("itemImage", &AttributeItem::itemImage);
  f.Link("itemText", &AttributeItem::itemText);
  f.Link("atLevelText", &AttributeItem::atLevelText);
  f.Link("nextLevelText", &AttributeItem::nextLevelText);
  f.Link("nextImage", &AttributeItem::nextImage);
  f.Link("nextObj", &AttributeItem::nextObj);
}

ENGINE_COMPONENT_FIELDS(AttributeItem, "AttributeItem", &AttributeItem::DeclareFields);

void AttributeItem::SetIcon(const std::string& spriteName) {
  // The name is recorded even when no image or asset manager is there to show it.
  _iconName = spriteName;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (engine::Image* image = itemImage.Get(); image && assets) image->SetSprite(assets->GetCommonSprite(spriteName));
}

void AttributeItem::ShowIcon(bool show) {
  SetActive(itemImage.Get(), show);
  // Clearing the name keeps it from naming an icon that is hidden, so SetIcon has to come after
  // ShowIcon(true).
  if (!show) _iconName.clear();
}

void AttributeItem::Init(EffectType effectType, const BuildingConfig* config, bool isChargingTime) {
  SetText(atLevelText.Get(), "0");
  ShowIcon(true);
  SetActive(atLevelText.Get(), true);
  SetActive(nextImage.Get(), true);
  const bool guestRoom = config && IsGuestRoom(config->BType);
  switch (effectType) {
    case EffectType::Capacity:
      // The flag is read only in this case: a caller wanting the charging time passes Capacity
      // together with it. There is no current value to compare, so only the next one is shown,
      // such as 30s.
      if (isChargingTime) {
        SetActive(atLevelText.Get(), false);
        SetActive(nextImage.Get(), false);
        SetIcon("ic_common_time_s");
        SetText(itemText.Get(), HudText::Format("Diy_des_Charging", {}));
        nextChargingTime = FirstEffect(config, EffectType::ChargingTime);
        SetText(nextLevelText.Get(), Seconds(nextChargingTime));
      } else {
        SetIcon(guestRoom ? "ic_population_s" : "ic_jiedaikerong_s");
        SetText(itemText.Get(), HudText::Get(guestRoom ? "Diy_des_passenger2" : "Diy_des_passenger"));
        nextVisitorNum = FirstEffect(config, EffectType::Capacity);
        SetText(nextLevelText.Get(), Number(nextVisitorNum));
      }
      break;
    case EffectType::Coin:
      SetIcon("ic_common_coin_s");
      SetText(itemText.Get(), HudText::Get("Diy_des_price"));
      nextCoin = FirstEffect(config, EffectType::Coin);
      SetText(nextLevelText.Get(), "+" + Number(nextCoin));
      break;
    case EffectType::Level:
      SetActive(atLevelText.Get(), false);
      SetActive(nextImage.Get(), false);
      ShowIcon(false);
      SetText(itemText.Get(), HudText::Get("Diy_des_next"));
      SetText(nextLevelText.Get(), "Lv1");
      break;
    case EffectType::Passenger:
      SetIcon("ic_resident_s");
      SetText(itemText.Get(), PassengerCaption());
      SetText(nextLevelText.Get(), "1");
      break;
    // Other types keep the icon, caption and next value the row had before, yet the row is still
    // activated below.
    default:
      break;
  }
  gameObject()->SetActive(true);
  if (engine::RectTransform* root = nextObj.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

void AttributeItem::UpLevelBuild(EffectType effectType, bool isMaxLevel, Building* building) {
  // Leaves before touching any widget, so the row keeps its former content.
  if (!building || !building->Data) return;
  const FacilityBuffDeatil& buff = building->Data->Buff();
  // An earlier call may have hidden any of these, so they are set again before the cases below
  // hide some.
  ShowIcon(true);
  SetActive(nextImage.Get(), !isMaxLevel);
  SetActive(atLevelText.Get(), !isMaxLevel);
  SetActive(nextLevelText.Get(), true);
  // Cleared on each call whatever the effect, as nextCoin is at the maximum level; the other next
  // fields change only in their own case.
  nextVisitorNum = 0;
  int32_t next = 0;
  if (isMaxLevel) {
    nextCoin = 0;
  } else if (const BuildingConfigLevel* level = building->NextLevelInfo()) {
    for (const BuildingConfigEffect& e : level->Effects()) {
      // With no break, the last matching effect wins, unlike in FirstEffect. When there is no next
      // level or it lists no such effect, next stays 0.
      if (e.EffectType == effectType) next = e.EffectValue;
    }
  }
  // Shows `now` and `then`; once when they match, and only `now` at the maximum level.
  const auto pair = [&](const std::string& now, const std::string& then, bool equal) {
    SetText(atLevelText.Get(), now);
    // At the maximum level atLevelText is already hidden, so the current value goes into
    // nextLevelText, the one still visible.
    SetText(nextLevelText.Get(), isMaxLevel ? now : then);
    // A capacity going from 4 to 6 shows both numbers with the image between; from 4 to 4 only the
    // current one remains.
    if (!isMaxLevel && equal) {
      SetActive(nextLevelText.Get(), false);
      SetActive(nextImage.Get(), false);
    }
  };
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  const PropertySaveData* property = save ? save->PropertySaveData.get() : nullptr;
  const bool guestRoom = IsGuestRoom(building->Data->Type);
  switch (effectType) {
    case EffectType::Capacity:
      nextVisitorNum = next;
      SetIcon(guestRoom ? "ic_population_s" : "ic_jiedaikerong_s");
      SetText(itemText.Get(), HudText::Get(guestRoom ? "Diy_des_passenger2" : "Diy_des_passenger"));
      pair(Number(buff.Capacity), Number(nextVisitorNum), buff.Capacity == nextVisitorNum);
      break;
    case EffectType::Coin:
      nextCoin = next;
      SetIcon("ic_common_coin_s");
      SetText(itemText.Get(), HudText::Get("Diy_des_price"));
      pair(Number(buff.Earning), Number(nextCoin), buff.Earning == nextCoin);
      break;
    case EffectType::Water:
    case EffectType::Power:
    case EffectType::OilMax: {
      // For these three the current value is the total in the save, not the building's own buff,
      // and it is 0 when no save is at hand.
      int32_t total = 0;
      if (effectType == EffectType::Water) {
        nextWater = next;
        total = property ? property->Water : 0;
        SetIcon("ic_common_water_s");
        SetText(itemText.Get(), HudText::Get("Diy_des_water"));
      } else if (effectType == EffectType::Power) {
        nextPower = next;
        total = property ? property->Power : 0;
        SetIcon("ic_common_electric_power_s");
        SetText(itemText.Get(), HudText::Get("Diy_des_electric"));
      } else {
        nextOil = next;
        total = property ? property->MaxOil : 0;
        SetIcon("ic_common_gas_s");
        SetText(itemText.Get(), HudText::Get("Shop_des_fuel"));
      }
      pair(Number(total), Number(next), total == next);
      break;
    }
    case EffectType::ChargingTime:
      nextChargingTime = next;
      SetIcon("ic_common_time_s");
      SetText(itemText.Get(), HudText::Format("Diy_des_Charging", {}));
      pair(Seconds(buff.ChargingTime), Seconds(nextChargingTime), buff.ChargingTime == nextChargingTime);
      break;
    case EffectType::Level: {
      ShowIcon(false);
      SetText(itemText.Get(), isMaxLevel ? HudText::Format("Map_des_grade", sys::MakeArgs(std::string())) : HudText::Get("Diy_des_next"));
      const int32_t lv = building->Data->Level;
      // Two successive levels always differ, so equal is passed as false: level 4 shows Lv.4 and
      // Lv.5, and at the maximum only the present level.
      pair(sys::Format("Lv.{0}", lv), sys::Format("Lv.{0}", lv + 1), false);
      break;
    }
    case EffectType::Passenger:
      nextPassenger = next;
      SetIcon("ic_resident_s");
      SetText(itemText.Get(), PassengerCaption());
      SetText(atLevelText.Get(), "1");
      // The effect counts passengers on top of a fixed first one: a value of 2 shows 1 and 3. At
      // the maximum level next is 0, so the only visible number is 1.
      SetText(nextLevelText.Get(), Number(1 + nextPassenger));
      // No gain, so the repeated 1 is hidden, as pair does for the other types.
      if (!isMaxLevel && nextPassenger == 0) {
        SetActive(nextLevelText.Get(), false);
        SetActive(nextImage.Get(), false);
      }
      break;
    default:
      break;
  }
  gameObject()->SetActive(true);
  UpLevelAnima();
  if (engine::RectTransform* root = nextObj.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

void AttributeItem::UpLevelAnima() {
  // A repeated upgrade can arrive in mid-pulse; the old sequence is stopped first so that two do
  // not drive the same scales. The pointer is dropped even when a text is missing and no new one
  // starts.
  if (_uplevelAnima) _uplevelAnima->Kill(false);
  _uplevelAnima.reset();
  engine::Text* now = atLevelText.Get();
  engine::Text* then = nextLevelText.Get();
  if (!now || !then) return;
  // A killed pulse leaves the scale somewhere between 1 and 1.2, and the yoyo would return to that
  // instead of to 1.
  now->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  then->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  _uplevelAnima = engine::Tweens::Sequence();
  // Two yoyo loops go up to 1.2 and back, 0.3 seconds in all.
  _uplevelAnima->Append(engine::TweenScale(then->transform(), PulseScale, PulseTime)->SetLoops(2, engine::LoopType::Yoyo));
  // Inserted at time 0 so both numbers pulse together; a second Append would run it after the
  // first.
  _uplevelAnima->Insert(0.0f, engine::TweenScale(now->transform(), PulseScale, PulseTime)->SetLoops(2, engine::LoopType::Yoyo));
}

void AttributeItem::OnDestroy() {
  // The sequence drives the transforms of the two texts, so it is stopped before the component
  // goes away.
  if (_uplevelAnima) _uplevelAnima->Kill(false);
  _uplevelAnima.reset();
  MonoBase::OnDestroy();
}

}  // namespace Marovia
