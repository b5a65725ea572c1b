/*
 * Fills the card for building or upgrading one facility and decides what a tap on its button does.
 * A refresh first resets the rows and the button, then writes texts and effect rows, and works out
 * the price, canBuy and the power and water totals. The tap handler reads the building id and
 * those totals from the members, so a refresh has to come before the tap it applies to. When
 * supplies suffice the handler runs the callback given to Init; otherwise it opens a pop-up that
 * leads to the room for the lacking supply. canBuy drives the price colour and the marker, and the
 * tap handler does not consult it.
 */
#include "ui/building/BuildOrUpLevelView.h"

#include <array>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "game/floor/FloorManager.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IMissions.h"
#include "runtime/text/Formatter.h"
#include "store/shop/NoneWaterAndElectricityExecutor.h"
#include "store/shop/NoneWEType.h"
#include "ui/UiShown.h"
#include "ui/building/AttributeItem.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/building/GuestRoomKinds.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// Rooms left out of the supply check on a tap. The shortage pop-up leads to the power or water
// room, so without this exemption a shortage could block the very upgrade it points to.
constexpr std::array<int32_t, 3> LH_BuildingId{BuildingManager::UseWaterBuildingId, BuildingManager::UsePowerBuildingId,
                                               BuildingManager::UseFuelBuildingId};

// Value of an effect at the first level, taken from the first matching entry. A table row without
// levels and a missing effect both give 0, which RefreshBuildInfo treats as no row to show.
int32_t FirstEffect(const BuildingConfig& config, EffectType type) {
  if (config.LvInfos.empty()) return 0;
  for (const BuildingConfigEffect& e : config.LvInfos.front().Effects()) {
    if (e.EffectType == type) return e.EffectValue;
  }
  return 0;
}

}  // namespace

BuildOrUpLevelView::~BuildOrUpLevelView() = default;

std::type_index BuildOrUpLevelView::LifeScopeType() const { return Vosk::GameScopeType(); }

void BuildOrUpLevelView::DeclareFields(engine::FieldList<BuildOrUpLevelView>& f) {
  f.Link("buildingBtn", &BuildOrUpLevelView::buildingBtn);
  f.Link("UpImage", &BuildOrUpLevelView::UpImage);
  f.Link("buildImage", &BuildOrUpLevelView::buildImage);
  f.Link("buyTips", &BuildOrUpLevelView::buyTips);
  f.Link("Uplayout", &BuildOrUpLevelView::Uplayout);
  f.Link("costNum", &BuildOrUpLevelView::costNum);
  f.Link("con", &BuildOrUpLevelView::con);
  f.Link("maxLevel", &BuildOrUpLevelView::maxLevel);
  f.Link("desText", &BuildOrUpLevelView::desText);
  f.Link("coinNum", &BuildOrUpLevelView::coinNum);
  f.Link("funText", &BuildOrUpLevelView::funText);
  f.Link("timeNum", &BuildOrUpLevelView::timeNum);
  f.Link("lowerHold", &BuildOrUpLevelView::lowerHold);
  f.Link("electricity", &BuildOrUpLevelView::electricity);
  f.Link("water", &BuildOrUpLevelView::water);
  f.Link("electricityText", &BuildOrUpLevelView::electricityText);
  f.Link("waterText", &BuildOrUpLevelView::waterText);
  f.Link("LH_Con", &BuildOrUpLevelView::LH_Con);
  f.Link("_attributeItems", &BuildOrUpLevelView::_attributeItems);
}

ENGINE_COMPONENT_FIELDS(BuildOrUpLevelView, "BuildOrUpLevelView", &BuildOrUpLevelView::DeclareFields);

std::string BuildOrUpLevelView::GetTime(int32_t seconds) {
  std::string text;
  if (seconds >= 3600) text += sys::Format("{0}h", seconds / 3600);
  // The remainder decides, not the total: 3659 leaves 59 after the hour, so no minutes are written
  // and the result is "1h59s". An input of 0 passes none of the three tests and gives an empty
  // string.
  if (seconds % 3600 > 59) text += sys::Format("{0}m", seconds % 3600 / 60);
  if (seconds % 60 >= 1) text += sys::Format("{0}s", seconds % 60);
  return text;
}

bool BuildOrUpLevelView::IsLowerHoldBuilding(int32_t bId) {
  for (int32_t id : LH_BuildingId) {
    if (id == bId) return true;
  }
  return false;
}

void BuildOrUpLevelView::Init(std::function<void()> action) {
  _action = std::move(action);
  // The handler holds a Ref instead of a bare this and tests it on each click, so a click that
  // arrives after the view is gone does nothing. The callback is read from _action at the time of
  // the click.
  engine::Ref<BuildOrUpLevelView> self(this);
  Utils::OnClick(buildingBtn.Get(), [self] {
    if (BuildOrUpLevelView* v = self.Get()) v->OnBuildingBtnClick();
  });
}

engine::RectTransform* BuildOrUpLevelView::GetBtnRectTran() const {
  engine::Button* btn = buildingBtn.Get();
  return btn ? btn->GetComponent<engine::RectTransform>() : nullptr;
}

void BuildOrUpLevelView::SetBtnSprite(const std::string& name) {
  // The name is recorded even when the image or the assets manager is absent, so BtnSprite()
  // reports the sprite asked for, not necessarily the one drawn.
  _btnSprite = name;
  engine::Button* btn = buildingBtn.Get();
  auto* image = btn ? btn->GetComponent<engine::Image>() : nullptr;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (image && assets) image->SetSprite(assets->GetCommonSprite(name));
}

void BuildOrUpLevelView::InitItem() {
  // All rows are hidden and the index goes back to 0, so rows of the facility shown before do not
  // linger when the new one needs fewer.
  for (auto& item : _attributeItems) {
    if (AttributeItem* row = item.Get()) row->gameObject()->SetActive(false);
  }
  SetBtnSprite(BtnNormal);
  SetActive(Uplayout.Get(), true);
  SetActive(costNum.Get(), true);
  SetActive(maxLevel.Get(), false);
  attriItemIndex = 0;
}

AttributeItem* BuildOrUpLevelView::NextItem() {
  // The rows are a fixed list of the template: a facility needing more is shown without them.
  if (attriItemIndex >= _attributeItems.size()) {
    engine::Debug::LogWarning("BuildOrUpLevelView: no attribute row left for building " + std::to_string(bid));
    return nullptr;
  }
  // The index moves on even if the slot's reference is empty, so a null result uses up that slot
  // and the next call takes the following one. Callers test for null in both cases.
  AttributeItem* row = _attributeItems[attriItemIndex++].Get();
  if (row && !row->ThisScope()) row->SetLifeScope(ThisScope());
  return row;
}

void BuildOrUpLevelView::SetCost(const BigNum& shownCost) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  // A balance equal to the price is enough. Without a save model canBuy is false and the price
  // takes the unaffordable colour.
  canBuy = save && save->GetCoin() >= shownCost;
  if (engine::Text* text = coinNum.Get()) {
    engine::Color colour;
    // The colour constants hold bare hex digits, and the parser needs the leading # to read them
    // as a hex colour.
    engine::ColorUtility::TryParseHtmlString(std::string("#") + (canBuy ? CostAffordable : CostNotAffordable), colour);
    text->SetColor(colour);
    text->SetText(shownCost.ToString());
  }
}

void BuildOrUpLevelView::RefreshBuildInfo(int32_t bId, BuildingUpgradeEntrance entrance) {
  InitItem();
  // Set before any row is requested, because NextItem names this id in its warning and the button
  // check later reads it.
  bid = bId;
  const BuildingConfig* config = BuildingManager::I().GetBuildingInfo(bId);
  if (!config || config->LvInfos.empty()) {
    engine::Debug::LogWarning("BuildOrUpLevelView: no table row for building " + std::to_string(bId));
    return;
  }
  const BuildingConfigLevel& first = config->LvInfos.front();
  cost = BigNum(first.CoinCost);
  SetCost(cost);
  if (engine::Text* t = timeNum.Get()) t->SetText(GetTime(first.UpgradeTime));
  auto* missions = ThisScope() ? IMissions::In(ThisScope(), false) : nullptr;
  // Relies on canBuy, so SetCost has to run first. Coming from a mission, an affordable price is
  // enough for the marker; from elsewhere the mission service must also allow red tips.
  SetActive(buyTips.Get(), canBuy && (entrance == BuildingUpgradeEntrance::Mission || (missions && missions->CanShowRedTips())));
  if (engine::Text* t = desText.Get()) t->SetText(HudText::Get(config->Bdes));
  if (engine::Text* t = funText.Get()) t->SetText(HudText::Get(Main_button_build));
  SetActive(buildImage.Get(), true);
  SetActive(UpImage.Get(), false);
  if (engine::Button* btn = buildingBtn.Get()) btn->SetInteractable(true);

  const bool guestRoom = IsGuestRoom(config->BType);
  // The order of the NextItem calls is the order of the rows in the list. A guest room with
  // capacity and coin effects takes five rows, while another facility with neither takes just the
  // level row.
  if (AttributeItem* row = NextItem()) row->Init(EffectType::Level, config, false);
  if (guestRoom) {
    if (AttributeItem* row = NextItem()) row->Init(EffectType::Passenger, config, false);
  }
  if (FirstEffect(*config, EffectType::Capacity) > 0) {
    if (AttributeItem* row = NextItem()) row->Init(EffectType::Capacity, config, false);
  }
  if (FirstEffect(*config, EffectType::Coin) > 0) {
    if (AttributeItem* row = NextItem()) row->Init(EffectType::Coin, config, false);
  }
  if (guestRoom) {
    // Capacity is passed a second time, now with the charging-time flag set, so this row is
    // distinct from the plain capacity row above. The upgrade card uses EffectType::ChargingTime
    // in the same place.
    if (AttributeItem* row = NextItem()) row->Init(EffectType::Capacity, config, true);
  }
  SetLowerHold(config, nullptr, false);
}

void BuildOrUpLevelView::RefreshUpGrade(int32_t bId, BuildingUpgradeEntrance entrance, Building* building) {
  // Leaves before InitItem, so a call without a usable building keeps the card as it was.
  if (bId == 0 || !building || !building->Data || !building->Config) return;
  InitItem();
  bid = bId;
  const BuildingConfig* config = building->Config;
  if (engine::Text* t = desText.Get()) t->SetText(HudText::Get(config->Bdes));
  SetActive(UpImage.Get(), true);
  SetActive(buildImage.Get(), false);
  const bool max = building->IsMaxLevel();
  const FacilityBuffDeatil& buff = building->Data->Buff();
  const mc::BuildingType type = building->Data->Type;
  const bool guestRoom = IsGuestRoom(type);
  const auto row = [&](EffectType effect) {
    if (AttributeItem* item = NextItem()) item->UpLevelBuild(effect, max, building);
  };
  row(EffectType::Level);
  if (guestRoom) row(EffectType::Passenger);
  // Rows are chosen by the building's current buff values here, while the build card goes by the
  // first level of the table.
  if (buff.Capacity > 0) row(EffectType::Capacity);
  if (buff.Earning > 0) row(EffectType::Coin);
  if (guestRoom) row(EffectType::ChargingTime);
  if (type == mc::BuildingType::LH_WaterRoom) row(EffectType::Water);
  if (type == mc::BuildingType::LH_PowerRoom) row(EffectType::Power);
  if (type == mc::BuildingType::LH_DynamicRoom) row(EffectType::OilMax);

  // At the top level there is no next price or time to show, so the cost layout gives way to the
  // maximum-level label. The effect rows above stay, and were told of the maximum through their
  // flag.
  if (max) {
    SetActive(Uplayout.Get(), false);
    SetActive(con.Get(), false);
    SetActive(buyTips.Get(), false);
    SetActive(maxLevel.Get(), true);
    SetBtnSprite(btn_white);
  } else {
    const BuildingConfigLevel* next = building->NextLevelInfo();
    if (engine::Text* t = coinNum.Get()) t->SetText(BigNum(next ? next->CoinCost : 0).ToString());
    if (engine::Text* t = funText.Get()) t->SetText(HudText::Get("Diy_des_upgrade"));
    // Also stores the price and canBuy, and sets the marker.
    UpdateCoinNumColor(bId, entrance, building);
    if (engine::Text* t = timeNum.Get()) t->SetText(GetTime(next ? next->UpgradeTime : 0));
    const bool upgrading = building->Data->BuildingState == BuildingState::Upgrading;
    // Comes after the normal label and images are set, since it replaces them for a building whose
    // upgrade is still running.
    if (upgrading) {
      SetActive(buildImage.Get(), true);
      SetActive(UpImage.Get(), false);
      if (engine::Text* t = funText.Get()) t->SetText(HudText::Get("Task_button_afoot"));
      SetBtnSprite(BtnUpgrading);
    }
    // Written in both directions, so a button disabled for an upgrading building works again when
    // the card moves on to another one.
    if (engine::Button* btn = buildingBtn.Get()) btn->SetInteractable(!upgrading);
    Rebuild(costNum.Get());
    Rebuild(con.Get());
  }
  SetLowerHold(config, building, max);
}

void BuildOrUpLevelView::UpdateCoinNumColor(int32_t bId, BuildingUpgradeEntrance entrance, Building* building) {
  // Can be called on its own to bring the price colour up to date. At the maximum level it changes
  // nothing.
  if (!building || !building->Data || building->IsMaxLevel()) return;
  const BuildingConfigLevel* next = building->NextLevelInfo();
  cost = BigNum(next ? next->CoinCost : 0);
  SetCost(cost);
  auto* missions = ThisScope() ? IMissions::In(ThisScope(), false) : nullptr;
  bool mark = false;
  if (entrance == BuildingUpgradeEntrance::Mission) {
    mark = canBuy;
    const MissionConfig* mission = missions ? missions->FindBuildLevelMissionConfig(bId) : nullptr;
    auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
    if (mark && mission && save) {
      const auto data = save->LoadBuildingData(bId);
      // An affordable upgrade is marked only while the saved level is below the mission's goal:
      // with a goal of 3, level 2 is marked and level 3 is not. Missing building data turns the
      // marker off, whereas without a mission or save model canBuy alone decides.
      mark = data && data->Level < mission->Value;
    }
  } else {
    mark = canBuy && missions && missions->CanShowRedTips();
  }
  SetActive(buyTips.Get(), mark);
}

void BuildOrUpLevelView::SetLowerHold(const BuildingConfig* config, Building* building, bool isMaxLevel) {
  if (isMaxLevel || !config || config->LvInfos.empty()) {
    SetActive(lowerHold.Get(), false);
    return;
  }
  const BuildingConfigLevel& first = config->LvInfos.front();
  // The first level decides which supplies are listed, even for an upgrade; the amounts written
  // below come from the next level in that case.
  SetActive(lowerHold.Get(), first.ElectricCost >= 1 || first.WaterCost > 0);
  SetActive(electricity.Get(), first.ElectricCost > 0);
  SetActive(water.Get(), first.WaterCost > 0);
  const BuildingConfigLevel* level = building ? building->NextLevelInfo() : &first;
  auto& buildings = BuildingManager::I();
  // Brings the usage totals up to date, so it must come before UseElectric and UseWater are read.
  buildings.RefreshUseWaterAndElectric();
  const int32_t power = level ? level->ElectricCost : 0;
  const int32_t waterCost = level ? level->WaterCost : 0;
  // Usage so far plus what this level asks for. With 30 in use and a cost of 5 the total is 35: a
  // supply of 34 shows a red +5, a supply of 35 a green one. The text gives only the added amount,
  // but its colour and the tap check compare the whole total.
  nextElectricity = power + buildings.UseElectric;
  nextWater = waterCost + buildings.UseWater;
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  const PropertySaveData* property = save ? save->PropertySaveData.get() : nullptr;
  const int32_t havePower = property ? property->Power : 0;
  const int32_t haveWater = property ? property->Water : 0;
  if (engine::Text* t = electricityText.Get()) {
    t->SetText(sys::Format(havePower < nextElectricity ? "<color=#FF6262>+{0}</color>" : "<color=#13A814>+{0}</color>", power));
  }
  if (engine::Text* t = waterText.Get()) {
    t->SetText(sys::Format(haveWater < nextWater ? "<color=#FF6262>+{0}</color>" : "<color=#13A814>+{0}</color>", waterCost));
  }
  Rebuild(LH_Con.Get());
}

void BuildOrUpLevelView::OnBuildingBtnClick() {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  const PropertySaveData* property = save ? save->PropertySaveData.get() : nullptr;
  const bool exempt = IsLowerHoldBuilding(bid);
  // Without saved property data the supply counts as 0, so any positive total is a shortage unless
  // the building is exempt.
  const int32_t havePower = property ? property->Power : 0;
  const int32_t haveWater = property ? property->Water : 0;
  int32_t target = 0;
  NoneWEType shortage = NoneWEType::Power;
  // Only one shortage is reported per tap. If both supplies are short, water comes up once power
  // is sufficient.
  if (!exempt && havePower < nextElectricity) {
    target = BuildingManager::UsePowerBuildingId;
  } else if (!exempt && haveWater < nextWater) {
    shortage = NoneWEType::Water;
    target = BuildingManager::UseWaterBuildingId;
  } else {
    if (_action) _action();
    return;
  }
  Vosk::ILifeScope* scope = ThisScope();
  if (auto* diy = scope ? scope->Get<DiyUIExecutor>(false) : nullptr) {
    Send(diy, DiyUIMsg::SetSailHideDiyPanel);
  }
  if (auto* pop = scope ? scope->Get<NoneWaterAndElectricityExecutor>(false) : nullptr) {
    // The view goes with the panel: the room is reached through the scope alone.
    std::function<void()> go = [scope, target] {
      // These checks run when the callback is invoked, not when the pop-up opens, so they see the
      // state of that moment. Only the scope pointer and the target id are captured; the scope
      // must therefore outlive the pop-up, and no member of this view may be used here.
      auto* assets = scope->Get<AssetsManager>(false);
      if (!assets) return;
      const AssetDeliveryType pack = assets->QueryAssetDeliveryTypeByBId(target);
      // The room's asset pack comes first: if it is not present, the download prompt takes the
      // place of the jump.
      if (!assets->ContentPresent(pack)) {
        if (auto* download = scope->Get<GPDownloadUIExecutor>(false)) download->Show(sys::MakeArgs(pack));
        return;
      }
      if (!FloorManager::IsLowerHoldFloorUnlock()) {
        if (auto* hint = scope->Get<FloorUnlockHintUIExecutor>(false)) hint->Show(sys::MakeArgs(-1));
        return;
      }
      BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(target);
      if (!view) return;
      // The room is focused first, then the panel is shown, and only then is it told to enter the
      // upgrade of the target.
      view->Focus(nullptr);
      if (auto* diy = scope->Get<DiyUIExecutor>(false)) {
        diy->Show({});
        Send(diy, DiyUIMsg::EnterUpgrade, target);
      }
    };
    pop->Show(sys::MakeArgs(shortage, go));
  }
}

}  // namespace Marovia
