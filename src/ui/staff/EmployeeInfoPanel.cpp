#include "ui/staff/EmployeeInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "common/bignum/BigNum.h"
#include "common/managers/PropertyAnimaManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/ui/UISystem.h"
#include "online/track/TrackManager.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "runtime/text/NumberFormat.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/ShopExecutors.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/AttributesInfoItem.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/staff/EmployeeAutomationExecutor.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/staff/EmployeeUpgradeCostView.h"
#include "ui/staff/StaffUi.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using StaffUi::SetActive;
using StaffUi::Service;

namespace {

std::string EmojiName(EmployeeSkill type) {
  switch (type) {
    case EmployeeSkill::MoveSpeed:
      return "emoji_collection_2_7";
    case EmployeeSkill::WorkingSpeed:
      return "emoji_collection_2_9";
    case EmployeeSkill::CoinCapacity:
      return "emoji_collection_2_2";
    case EmployeeSkill::BuildingRevenue:
    case EmployeeSkill::BuildingRevenuePer:
      return type == EmployeeSkill::BuildingRevenue ? "emoji_collection_2_10" : "emoji_collection_2_13";
    default:
      return "emoji_0";
  }
}

// The icon of the attribute rows (the description's emoji differ for the revenue share and rest).
std::string SkillIconEmoji(EmployeeSkill type) {
  switch (type) {
    case EmployeeSkill::BuildingRevenuePer:
      return "emoji_collection_2_10";
    case EmployeeSkill::RefuseRest:
      return "emoji_collection_2_13";
    default:
      return EmojiName(type);
  }
}

std::string SkillNameKey(EmployeeSkill type) {
  switch (type) {
    case EmployeeSkill::MoveSpeed:
      return "Staff_des_movementspeed";
    case EmployeeSkill::WorkingSpeed:
      return "Staff_des_workspeed";
    case EmployeeSkill::CoinCapacity:
      return "Staff_des_cashable";
    case EmployeeSkill::BuildingRevenue:
      return "Staff_des_revenue";
    case EmployeeSkill::BuildingRevenuePer:
      return "Facilities_des_profitup";
    case EmployeeSkill::RefuseRest:
      return "Staff_des_belazy";
  }
  return {};
}

std::string Seconds(int32_t workTime, float v) {
  // A speed of 0 would divide by zero: it reads as no time.
  if (v == 0.0f) return "0s";
  return sys::ToString(static_cast<double>(static_cast<float>(workTime) / v), "0.##") + "s";
}

std::string Percent(float v) { return sys::Format("{0}%", v * 100.0f); }

std::string Earning(float v, double earningBase) {
  return (BigNum(sys::TruncToInt32(v)) * earningBase).ToString();
}

// The value of skill k in a row; null when the row lists fewer skills.
const EmployeeSkillInfo* SkillAt(const EmployeeUpgradeInfo& row, size_t k) {
  return k < row.Skill.size() ? &row.Skill[k] : nullptr;
}

}  // namespace

EmployeeInfoPanel::~EmployeeInfoPanel() = default;

ENGINE_COMPONENT_FIELDS(EmployeeInfoPanel, "EmployeeInfoPanel", [](engine::FieldList<EmployeeInfoPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("bgMask", &EmployeeInfoPanel::bgMask);
  f.Link("nameText", &EmployeeInfoPanel::nameText);
  f.Link("lvText", &EmployeeInfoPanel::lvText);
  f.Link("skillDesText", &EmployeeInfoPanel::skillDesText);
  f.Link("salesmanDesText", &EmployeeInfoPanel::salesmanDesText);
  f.Link("attributeDes", &EmployeeInfoPanel::attributeDes);
  f.Link("attributeLine", &EmployeeInfoPanel::attributeLine);
  f.Link("attributeIconText", &EmployeeInfoPanel::attributeIconText);
  f.Link("attributeNameText", &EmployeeInfoPanel::attributeNameText);
  f.Link("curValueText", &EmployeeInfoPanel::curValueText);
  f.Link("arrowImg", &EmployeeInfoPanel::arrowImg);
  f.Link("nextValueText", &EmployeeInfoPanel::nextValueText);
  f.Link("attributesInfoItem", &EmployeeInfoPanel::attributesInfoItem);
  f.Link("priceLayout", &EmployeeInfoPanel::priceLayout);
  f.Link("priceCon", &EmployeeInfoPanel::priceCon);
  f.Link("maxLvMark", &EmployeeInfoPanel::maxLvMark);
  f.Link("actionBtn", &EmployeeInfoPanel::actionBtn);
  f.Link("actionBtnBg", &EmployeeInfoPanel::actionBtnBg);
  f.Link("actionBtnIcon", &EmployeeInfoPanel::actionBtnIcon);
  f.Link("actionBtnText", &EmployeeInfoPanel::actionBtnText);
  f.Link("leftArrow", &EmployeeInfoPanel::leftArrow);
  f.Link("rightArrow", &EmployeeInfoPanel::rightArrow);
  f.Link("lockTipBg", &EmployeeInfoPanel::lockTipBg);
  f.Link("lockTipText", &EmployeeInfoPanel::lockTipText);
  f.Link("lockIcon", &EmployeeInfoPanel::lockIcon);
  f.Link("employeeAnima", &EmployeeInfoPanel::employeeAnima);
  f.Link("previePointToggles", &EmployeeInfoPanel::previePointToggles);
  f.Link("levelUpBack", &EmployeeInfoPanel::levelUpBack);
  f.Link("levelUpFront", &EmployeeInfoPanel::levelUpFront);
  f.Link("closeBtn", &EmployeeInfoPanel::closeBtn);
  f.Link("empCountText", &EmployeeInfoPanel::empCountText);
  f.Link("empIcon", &EmployeeInfoPanel::empIcon);
  f.Link("empBtn", &EmployeeInfoPanel::empBtn);
  f.Link("costViewObj", &EmployeeInfoPanel::costViewObj);
  f.Link("moneyBtn", &EmployeeInfoPanel::moneyBtn);
  f.Link("diamondBtn", &EmployeeInfoPanel::diamondBtn);
  f.Link("lightBar", &EmployeeInfoPanel::lightBar);
  f.Value("showAnimDua", &EmployeeInfoPanel::showAnimDua);
});

int32_t EmployeeInfoPanel::GetAnimIndex(int32_t stage, int32_t rowCount) {
  const int32_t row = lockShipIndex[std::clamp(stage, 0, StageCount - 1)] - 1;
  return std::max(0, std::min(row, rowCount - 1));
}

EmployeeInfoPanel::SkillLine EmployeeInfoPanel::SkillText(const EmployeeUpgradeConfig& config, int32_t lv, size_t k,
                                                          int32_t workTime, double earningBase, bool atMax) {
  SkillLine line;
  if (lv < 0 || lv >= config.MaxLv()) return line;
  const EmployeeSkillInfo* next = SkillAt(config.Upgrades[static_cast<size_t>(lv)], k);
  if (!next) return line;
  const EmployeeSkill type = next->Type;
  const EmployeeSkillInfo* cur = lv >= 1 ? SkillAt(config.Upgrades[static_cast<size_t>(lv - 1)], k) : nullptr;
  // A skill the previous row lacks reads as nothing yet.
  const bool none = lv == 0 || !cur;
  const float v = cur ? cur->Value : 0.0f;
  const float n = next->Value;
  switch (type) {
    case EmployeeSkill::MoveSpeed:
      line.current = none ? "0%" : Percent(v);
      line.next = Percent(n);
      break;
    case EmployeeSkill::WorkingSpeed:
      line.current = none ? "0s" : Seconds(workTime, v);
      line.next = Seconds(workTime, n);
      break;
    case EmployeeSkill::CoinCapacity:
      line.current = none ? "0" : Earning(v, earningBase);
      line.next = atMax || n == -1.0f ? "∞" : Earning(n, earningBase);
      break;
    case EmployeeSkill::BuildingRevenue:
      line.current = none ? "0" : sys::Format("{0}", v);
      line.next = sys::Format("{0}", n);
      break;
    case EmployeeSkill::BuildingRevenuePer:
      // The panel's own line reads per cent.
      line.current = none ? "0%" : sys::Format("{0}%", v);
      line.next = sys::Format("{0}%", n);
      break;
    case EmployeeSkill::RefuseRest:
      line.current = none ? "0%" : Percent(v);
      line.next = sys::Format("{0}", n);
      line.hideNextValue = true;
      break;
    default:
      return SkillLine{};
  }
  line.icon = "<sprite name=" + SkillIconEmoji(type) + ">";
  line.name = StaffUi::Localised(SkillNameKey(type));
  return line;
}

void EmployeeInfoPanel::InitManager() {
  assets_ = Service<AssetsManager>(ThisScope);
  save_ = Service<MaroviaSaveModel>(ThisScope);
}

void EmployeeInfoPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  building = sys::ArgAt<Building*>(args, 0);
  employeeId = sys::ArgAt<int32_t>(args, 1);
  InitManager();
  closing_ = false;
  RefreshEmpText();
  SetActive(levelUpBack, false);
  SetActive(levelUpFront, false);
  SetActive(leftArrow, false);
  SetActive(rightArrow, false);
  SetActive(lockTipBg, false);
  engine::Ref<EmployeeInfoPanel> self(this);
  Utils::OnClick(actionBtn.Get(), [self] {
    if (auto* p = self.Get()) p->LockOnClick();
  });
  Utils::OnClick(rightArrow.Get(), [self] {
    if (auto* p = self.Get()) p->PreiveBtnClick(1);
  });
  Utils::OnClick(leftArrow.Get(), [self] {
    if (auto* p = self.Get()) p->PreiveBtnClick(-1);
  });
  if (MoneyBtn* coins = moneyBtn.Get()) {
    if (!coins->ThisScope()) coins->SetLifeScope(ThisScope);
    coins->Init(nullptr, true, false);
  }
  if (DiamondBtn* diamonds = diamondBtn.Get()) {
    if (!diamonds->ThisScope()) diamonds->SetLifeScope(ThisScope);
    diamonds->Init(nullptr, true);
  }
  PropertyAnimaManager::I().ListenEmpPropertyChanged({this, "RefreshEmpText"}, [self](mc::PropertyChange, bool) {
    if (auto* p = self.Get()) p->RefreshEmpText();
  });
  notLoadedEmployeeSkNames.clear();
  costViews.clear();

  buildingConfig = building ? BuildingManager::I().GetBuildingInfo(building->bId) : nullptr;
  employeeUpgradeConfig = StaffUi::UpgradeConfig(assets_, employeeId);
  workTime = employeeUpgradeConfig && assets_ ? assets_->GetFirstBehaviorTime(employeeUpgradeConfig->AnimationId) : 4;
  if (!employeeUpgradeConfig || employeeUpgradeConfig->Upgrades.empty()) {
    engine::Debug::LogError("EmployeeInfoPanel: employee " + std::to_string(employeeId) + " has no upgrade rows");
    return;
  }
  ShowAnim(true);
  const bool manager = employeeUpgradeConfig->EType == EmployeeType::Manager;
  for (const auto& dot : previePointToggles) SetActive(dot, !manager);
  InitPreviewAnima();
  SetEmployeeInfo();
  (void)tasks_.Run(PreloadEmployeeSkData());
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HidePanel();
  });
}

const EmployeeUpgradeInfo* EmployeeInfoPanel::Row(int32_t index) const {
  if (!employeeUpgradeConfig || index < 0 || index >= employeeUpgradeConfig->MaxLv()) return nullptr;
  return &employeeUpgradeConfig->Upgrades[static_cast<size_t>(index)];
}

void EmployeeInfoPanel::InitPreviewAnima() {
  const int32_t rows = employeeUpgradeConfig->MaxLv();
  for (int32_t i = 0; i < StageCount; ++i) {
    const EmployeeUpgradeInfo* row = Row(GetAnimIndex(i, rows));
    if (row && assets_ && !assets_->HadLoadEmployeeSkData(row->SkName)) notLoadedEmployeeSkNames.insert(row->SkName);
    if (static_cast<size_t>(i) < employeeAnima.size()) SetActive(employeeAnima[static_cast<size_t>(i)], false);
  }
}

void EmployeeInfoPanel::SetEmployeeInfo() {
  if (!employeeUpgradeConfig || employeeUpgradeConfig->Upgrades.empty()) return;
  const EmployeeUpgradeConfig& cfg = *employeeUpgradeConfig;
  SetActive(attributeDes, true);
  SetActive(curValueText, true);
  SetActive(arrowImg, true);
  SetActive(nextValueText, true);
  SetActive(priceLayout, true);
  SetActive(priceCon, true);
  SetActive(maxLvMark, false);
  SetActive(salesmanDesText, false);
  SetActive(skillDesText, true);
  actionBgSpName_ = "btn_yellow";

  employeeSaveData = building && building->BuildingEmployeeSaveData
                         ? building->BuildingEmployeeSaveData->GetEmployeeData(employeeId)
                         : nullptr;
  const bool manager = cfg.EType == EmployeeType::Manager;
  actionIconSpName_ = employeeSaveData ? "ic_common_levelup" : manager ? "ic_employee_manager_add_s" : "ic_employee_add_s";
  if (engine::Text* t = actionBtnText.Get()) {
    t->SetText(StaffUi::Localised(employeeSaveData ? "Diy_des_upgrade" : "Staff_button_employment"));
  }
  if (engine::Text* t = nameText.Get()) t->SetText(StaffUi::Localised(cfg.NameKey));
  const bool salesman = cfg.EType == EmployeeType::Salesman;
  if (salesman) {
    SetActive(salesmanDesText, true);
    SetActive(skillDesText, false);
  }
  // The description marks the first one or two skills of the first level.
  const auto& first = cfg.Upgrades.front().Skill;
  sys::Args desArgs;
  const auto tag = [](EmployeeSkill t) { return "<size=40><sprite name=" + EmojiName(t) + "><color=#02B8EC></size>"; };
  desArgs.push_back(std::string(first.empty() ? tag(EmployeeSkill(-1)) : tag(first[0].Type)));
  desArgs.push_back(std::string("</color>"));
  if (first.size() > 1) {
    desArgs.push_back(tag(first[1].Type));
    desArgs.push_back(std::string("</color>"));
  }
  const std::string des = StaffUi::LocalisedFormat(cfg.DesKey, desArgs);
  if (engine::Text* t = skillDesText.Get()) t->SetText(des);
  if (engine::Text* t = salesmanDesText.Get()) t->SetText(des);

  const int32_t maxLv = cfg.MaxLv();
  if (employeeSaveData) {
    const int32_t lv = employeeSaveData->Lv;
    employeeSaveDataLv = lv;
    if (engine::Text* t = lvText.Get()) t->SetText(StaffUi::LocalisedFormat("Map_des_grade", sys::MakeArgs(lv)));
    if (lv < maxLv) {
      SetSkillValue(lv);
      SetPayNum(cfg.Upgrades[static_cast<size_t>(lv)].Consumption);
    } else {
      actionBgSpName_ = "btn_white";
      SetActive(curValueText, false);
      SetActive(arrowImg, false);
      SetActive(priceLayout, false);
      SetActive(priceCon, false);
      SetActive(maxLvMark, true);
      SetSkillValue(lv - 1);
      SetPayNum({});
    }
  } else {
    employeeSaveDataLv = 0;
    SetSkillValue(0);
    if (engine::Text* t = lvText.Get()) t->SetText(StaffUi::LocalisedFormat("Map_des_grade", sys::MakeArgs(1)));
    SetPayNum(cfg.Upgrades.front().Consumption);
  }
  if (assets_) {
    if (engine::Image* i = actionBtnBg.Get()) i->SetSprite(assets_->GetCommonSprite(actionBgSpName_));
    if (engine::Image* i = actionBtnIcon.Get()) {
      i->SetSprite(assets_->GetCommonSprite(actionIconSpName_));
      i->SetNativeSize();
    }
  }
  preiveIndex = 0;
  PreiveBtnClick(employeeSaveData ? employeeSaveDataLv / 5 : 0);
  if (building) building->RefreshTagTip(employeeId);
}

void EmployeeInfoPanel::SetSkillValue(int32_t lv) {
  skillLines_.clear();
  const EmployeeUpgradeInfo* row = Row(lv);
  if (!row) return;
  const bool single = row->Skill.size() == 1;
  SetActive(attributeLine, single);
  SetActive(attributesInfoItem, !single);
  const float boxH = single ? 206.0f : 180.0f;
  for (engine::Text* box : {skillDesText.Get(), salesmanDesText.Get()}) {
    if (engine::RectTransform* rt = Utils::rectTransform(box)) rt->SetSizeDelta({604.0f, boxH});
  }
  const bool atMax = employeeSaveData && employeeSaveData->Lv >= employeeUpgradeConfig->MaxLv();
  const double earningBase = static_cast<double>((buildingConfig ? buildingConfig->Earning() : 0) +
                                                 (building ? building->EmployeeRevenue : 0));
  AttributesInfoItem* rows = attributesInfoItem.Get();
  if (rows) {
    rows->HideAtText(atMax);
    // The panel shows one employee after another: a rest refusal's hidden value is not kept.
    if (engine::Text* t = rows->nextLevelText_1.Get(); t && t->transform()->parent())
      t->transform()->parent()->gameObject()->SetActive(true);
    SetActive(rows->effecLight_1, true);
  }
  for (size_t k = 0; k < row->Skill.size(); ++k) {
    SkillLine line = SkillText(*employeeUpgradeConfig, lv, k, workTime, earningBase, atMax);
    if (engine::Text* t = attributeIconText.Get()) t->SetText(line.icon);
    if (engine::Text* t = attributeNameText.Get()) t->SetText(line.name);
    if (engine::Text* t = curValueText.Get()) t->SetText(line.current);
    if (engine::Text* t = nextValueText.Get()) t->SetText(line.next);
    if (rows) {
      const int32_t index = static_cast<int32_t>(k);
      rows->SetAttributexsText(line.icon, line.name, index);
      rows->SetAtText(line.current, index);
      rows->SetNextText(line.next, index);
      if (line.hideNextValue) rows->HideRefuseRestText();
    }
    skillLines_.push_back(std::move(line));
  }
}

EmployeeUpgradeCostView* EmployeeInfoPanel::PopCostView() {
  if (!costPool_.empty()) {
    EmployeeUpgradeCostView* v = costPool_.back();
    costPool_.pop_back();
    return v;
  }
  EmployeeUpgradeCostView* original = costViewObj.Get();
  if (!original) return nullptr;
  return engine::Instantiate(original, priceCon ? priceCon->transform() : nullptr);
}

void EmployeeInfoPanel::SetPayNum(const std::vector<EmployeeUpgradeConsumption>& consumptions) {
  for (EmployeeUpgradeCostView* v : costViews) {
    SetActive(v, false);
    costPool_.push_back(v);
  }
  costViews.clear();
  SetActive(costViewObj, false);
  for (const EmployeeUpgradeConsumption& c : consumptions) {
    EmployeeUpgradeCostView* v = PopCostView();
    if (!v) break;
    if (priceCon) v->transform()->SetParent(priceCon->transform(), false);
    v->transform()->SetLocalScale(engine::Vector3::one);
    SetActive(v, true);
    // Activation looks the game scope up; outside the game the panel's own scope serves.
    if (!v->ThisScope()) v->SetLifeScope(ThisScope);
    v->Init(c);
    costViews.push_back(v);
  }
  UpdateResCostView();
}

void EmployeeInfoPanel::RefreshEmpText() {
  if (engine::Text* t = empCountText.Get()) t->SetText(std::to_string(save_ ? save_->GetEmployeeCertificate() : 0));
}

void EmployeeInfoPanel::UpdateResCostView() {
  if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(mc::PropertyChange::None, false);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(mc::PropertyChange::None, false);
  RefreshEmpText();
  for (EmployeeUpgradeCostView* v : costViews) v->Refresh();
  if (building) building->RefreshTagTip(employeeId);
}

void EmployeeInfoPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (msgID) {
    case CoinConAnima:
      UpdateResCostView();
      break;
    case InvokeHidePanel:
      HidePanel();
      break;
    case AutoEmployeeOpen:
      autoOpen = sys::ArgAt<bool>(args, 0);
      break;
    default:
      break;
  }
}

std::any EmployeeInfoPanel::InvokeReturn(int32_t msgID, const sys::Args&) {
  switch (msgID) {
    case GetEmpIcon:
      return engine::Ref<engine::Transform>(empIcon.Get());
    case GetCoinIcon:
      return engine::Ref<engine::Transform>(moneyBtn ? moneyBtn->GetGasIconTween() : nullptr);
    case GetDiamondIcon:
      return engine::Ref<engine::Transform>(diamondBtn ? diamondBtn->GetGasIconTween() : nullptr);
    default:
      return {};
  }
}

engine::RectTransform* EmployeeInfoPanel::GetEmpBtn() const { return empBtn.Get(); }

void EmployeeInfoPanel::LockOnClick() {
  if (!employeeUpgradeConfig || !save_) return;
  const int32_t lv = employeeSaveDataLv;
  if (lv >= employeeUpgradeConfig->MaxLv()) return;
  const auto& consumptions = employeeUpgradeConfig->Upgrades[static_cast<size_t>(lv)].Consumption;
  const auto [enough, lacking] = BuildingManager::I().IsEmployeeUpgradeResEnough(consumptions);
  if (!enough) {
    ShowShortage(consumptions, lacking);
    return;
  }
  const bool manager = employeeUpgradeConfig->EType == EmployeeType::Manager;
  Charge(consumptions, manager && lv == 0, manager);
  if (building) {
    if (employeeSaveData) {
      building->EmployeeUpgrade(employeeId);
    } else {
      building->UnlockNewEmployee(employeeId, false, true);
    }
  }
  // The appearance just reached is worn on deck now: it stays loaded.
  notLoadedEmployeeSkNames.erase(employeeUpgradeConfig->Upgrades[static_cast<size_t>(lv)].SkName);
  PlayLevelUpEffect();
  UpLevelAnima();
  SetEmployeeInfo();
  engine::Ref<EmployeeInfoPanel> self(this);
  if (auto* tutorial = Service<TutorialManager>(ThisScope)) {
    tutorial->RecruitEmployeeStep7([self] {
      if (auto* p = self.Get()) p->HidePanel();
    });
  }
  if (auto* diy = Service<DiyUIExecutor>(ThisScope)) diy->Invoke(static_cast<int32_t>(DiyUIMsg::RefreshAutomation), {});
}

void EmployeeInfoPanel::ShowShortage(const std::vector<EmployeeUpgradeConsumption>& consumptions, PayType lacking) {
  for (const EmployeeUpgradeConsumption& c : consumptions) {
    if (c.PayType != lacking) continue;
    switch (c.PayType) {
      case PayType::EmployeeCertificate:
        if (c.Cost <= save_->GetEmployeeCertificate()) continue;
        if (auto* shortage = Service<AllNotEnoughUIExecutor>(ThisScope)) {
          shortage->Show(sys::MakeArgs(mc::GoodsType::EmployeeCertificate, c.Cost - save_->GetEmployeeCertificate()));
        }
        return;
      case PayType::Diamond:
        if (c.Cost <= save_->GetDiamond()) continue;
        if (auto* shortage = Service<NotEnoughDiamondExecutor>(ThisScope)) {
          shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, c.Cost));
        }
        return;
      case PayType::Money:
        if (BigNum(c.Cost) <= save_->GetCoin()) continue;
        if (auto* shortage = Service<AllNotEnoughUIExecutor>(ThisScope)) {
          shortage->Show(sys::MakeArgs(mc::GoodsType::coin, BigNum(c.Cost) - save_->GetCoin()));
        }
        return;
      default:
        break;
    }
  }
}

void EmployeeInfoPanel::Charge(const std::vector<EmployeeUpgradeConsumption>& consumptions, bool hiringManager,
                               bool manager) {
  auto* track = Service<TrackManager>(ThisScope);
  for (const EmployeeUpgradeConsumption& c : consumptions) {
    switch (c.PayType) {
      case PayType::EmployeeCertificate:
        save_->ReduceEmployeeCertificate(c.Cost);
        if (track) {
          track->ResUse(mc::PropertyType::EmployeeCertificate,
                        manager ? mc::UsePropertyType::build_manage : mc::UsePropertyType::employee_lvup, c.Cost, 0, 0);
        }
        break;
      case PayType::Diamond:
        save_->ReduceDiamond(c.Cost);
        if (track && !manager) track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::advanced, c.Cost, 0, 0);
        if (track && hiringManager) {
          track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::buy_build_manager, c.Cost, 0, 0);
        }
        break;
      case PayType::Money:
        save_->ReduceCoin(BigNum(c.Cost));
        if (track) track->ResUse(mc::PropertyType::Coin, mc::UsePropertyType::advanced, c.Cost, 0, 0);
        break;
      default:
        break;
    }
  }
}

void EmployeeInfoPanel::PlayLevelUpEffect() {
  engine::skeleton::SkeletonGraphic* back = levelUpBack.Get();
  engine::skeleton::SkeletonGraphic* front = levelUpFront.Get();
  if (back) {
    SetActive(back, true);
    back->Initialize(true);
    if (back->AnimationState()) back->AnimationState()->SetAnimation(0, "hou", false);
  }
  if (front) {
    SetActive(front, true);
    front->Initialize(true);
    if (auto* state = front->AnimationState()) {
      auto entry = state->SetAnimation(0, "qian", false);
      engine::Ref<engine::skeleton::SkeletonGraphic> b(back), f(front);
      if (entry) {
        entry->Complete.Add([b, f](engine::skeleton::TrackEntry*) {
          for (auto* sk : {b.Get(), f.Get()}) {
            if (!sk) continue;
            sk->Initialize(true);
            sk->gameObject()->SetActive(false);
          }
        });
      }
    }
  }
}

void EmployeeInfoPanel::PreiveBtnClick(int32_t delta) {
  if (preiveIndex < 0 || preiveIndex >= StageCount || !employeeUpgradeConfig) return;
  const bool manager = employeeUpgradeConfig->EType == EmployeeType::Manager;
  if (!manager) {
    SetActive(leftArrow, true);
    SetActive(rightArrow, true);
  }
  const int32_t stage = preiveIndex + delta;
  if (stage <= 0) {
    preiveIndex = 0;
    SetActive(leftArrow, false);
  } else if (stage == 1) {
    preiveIndex = 1;
  } else {
    preiveIndex = 2;
    SetActive(rightArrow, false);
  }
  ShowStage(preiveIndex);
}

void EmployeeInfoPanel::ShowStage(int32_t stage) {
  for (size_t i = 0; i < previePointToggles.size(); ++i) {
    if (engine::Toggle* t = previePointToggles[i].Get()) t->SetIsOn(static_cast<int32_t>(i) == stage);
  }
  const bool manager = employeeUpgradeConfig->EType == EmployeeType::Manager;
  if (!manager) {
    SetActive(lockTipBg, !(employeeSaveData == nullptr && stage == 0));
    const int32_t reached = employeeSaveData ? employeeSaveDataLv / 5 : 0;
    if (stage < reached) {
      if (engine::Text* t = lockTipText.Get()) t->SetText(StaffUi::Localised("Staff_title_better"));
      SetActive(lockIcon, false);
    } else if (stage == reached) {
      SetActive(lockTipBg, false);
    } else {
      if (engine::Text* t = lockTipText.Get()) {
        t->SetText(StaffUi::LocalisedFormat("Staff_des_appearance", sys::MakeArgs(lockShipIndex[stage])));
      }
      SetActive(lockIcon, true);
    }
  }
  (void)tasks_.Run(ShowPreiveAnima(stage));
}

engine::Task<void> EmployeeInfoPanel::ShowPreiveAnima(int32_t stage) {
  for (size_t i = 0; i < employeeAnima.size(); ++i) SetActive(employeeAnima[i], static_cast<int32_t>(i) == stage);
  if (static_cast<size_t>(stage) >= employeeAnima.size()) co_return;
  engine::Ref<engine::skeleton::SkeletonGraphic> sk = employeeAnima[static_cast<size_t>(stage)];
  const EmployeeUpgradeInfo* row = Row(GetAnimIndex(stage, employeeUpgradeConfig->MaxLv()));
  if (!sk || !row) co_return;
  if (!sk->skeletonDataAsset() && assets_) {
    // The task host goes with the panel, so `this` is valid after the wait.
    engine::Ref<engine::SkeletonDataAsset> data = co_await assets_->GetEmployeeSkData(employeeUpgradeConfig->EType, row->SkName);
    if (!sk || !data) co_return;
    sk->SetSkeletonDataAsset(data);
  }
  if (!sk->skeletonDataAsset()) co_return;
  sk->Initialize(true);
  if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, StaffUi::IdleAnimName(employeeUpgradeConfig->EType), true);
}

engine::Task<void> EmployeeInfoPanel::PreloadEmployeeSkData() {
  for (int32_t i = 0; i < StageCount && static_cast<size_t>(i) < employeeAnima.size(); ++i) {
    engine::Ref<engine::skeleton::SkeletonGraphic> sk = employeeAnima[static_cast<size_t>(i)];
    const EmployeeUpgradeInfo* row = Row(GetAnimIndex(i, employeeUpgradeConfig->MaxLv()));
    if (!sk || !row || sk->skeletonDataAsset() || !assets_) continue;
    engine::Ref<engine::SkeletonDataAsset> data = co_await assets_->GetEmployeeSkData(employeeUpgradeConfig->EType, row->SkName);
    if (!sk || !data || sk->skeletonDataAsset()) continue;
    sk->SetSkeletonDataAsset(data);
    sk->Initialize(true);
    if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, StaffUi::IdleAnimName(employeeUpgradeConfig->EType), true);
  }
}

void EmployeeInfoPanel::ShowAnim(bool isShow) {
  engine::RectTransform* target = TweenTarget.Get();
  if (!target) {
    if (!isShow && Executor) Executor->Hide(true, true);
    return;
  }
  if (isShow) {
    if (showSeq_) showSeq_->Kill();
    const float panelH = rectTransform ? rectTransform->rect().height : 0.0f;
    const float startY = -(panelH + target->rect().height) / 2.0f;
    target->SetAnchoredPosition({0.0f, startY});
    engine::Ref<EmployeeInfoPanel> self(this);
    showSeq_ = engine::Tweens::Sequence();
    showSeq_->Append(engine::TweenAnchorPosY(target, 0.0f, showAnimDua)->SetEase(engine::Ease::OutSine));
    if (engine::Image* mask = bgMask.Get()) {
      Utils::SetAlpha(mask, 0.0f);
      showSeq_->Join(engine::TweenFade(mask, 0.7f, showAnimDua));
    }
    showSeq_->SetAutoKill(false)->OnComplete([self] {
      auto* p = self.Get();
      if (!p) return;
      p->isTweenEnd = true;
      if (auto* tutorial = Service<TutorialManager>(p->ThisScope)) tutorial->RecruitEmployeeStep6(engine::Ref<engine::RectTransform>(Utils::rectTransform(p->actionBtn.Get())));
    });
    return;
  }
  engine::Ref<EmployeeInfoPanel> self(this);
  if (!showSeq_) {
    if (Executor) Executor->Hide(true, true);
    return;
  }
  showSeq_->OnRewind([self] {
    auto* p = self.Get();
    if (p && p->Executor) p->Executor->Hide(true, true);
  });
  showSeq_->PlayBackwards();
}

void EmployeeInfoPanel::HidePanel() {
  if (closing_) return;
  closing_ = true;
  if (auto* diy = Service<DiyUIExecutor>(ThisScope)) {
    diy->Invoke(static_cast<int32_t>(DiyUIMsg::HideRightObj), sys::MakeArgs(true));
  }
  ShowAnim(false);
}

void EmployeeInfoPanel::UpLevelAnima() {
  const auto tf = [](const auto& ref) -> engine::Transform* { return ref ? ref->transform() : nullptr; };
  StaffUi::LevelUpPulse(upLevelSeq_, lightBar.Get(),
                        {tf(curValueText), tf(nextValueText), tf(lvText), tf(attributeIconText)});
  if (AttributesInfoItem* rows = attributesInfoItem.Get(); rows && employeeUpgradeConfig)
    rows->UpLevelAnima(employeeUpgradeConfig->EType);
}

void EmployeeInfoPanel::OnHide() {
  if (showSeq_) {
    showSeq_->Kill();
    showSeq_.reset();
  }
  if (upLevelSeq_) {
    upLevelSeq_->Kill();
    upLevelSeq_.reset();
  }
  PropertyAnimaManager::I().RemoveEmpPropertyChanged({this, "RefreshEmpText"});
  if (autoOpen) {
    autoOpen = false;
    if (auto* automation = Service<EmployeeAutomationExecutor>(ThisScope)) automation->Show(sys::MakeArgs(building, false));
  }
  if (assets_) {
    for (const std::string& name : notLoadedEmployeeSkNames) assets_->ReleaseEmployeeSkData(name);
  }
  notLoadedEmployeeSkNames.clear();
  UIPanel::OnHide();
}

void EmployeeInfoPanel::OnDestroy() {
  PropertyAnimaManager::I().RemoveEmpPropertyChanged({this, "RefreshEmpText"});
  UIPanel::OnDestroy();
}

EmployeeInfoExecutor::EmployeeInfoExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
EmployeeInfoExecutor::~EmployeeInfoExecutor() = default;
const sys::TypeInfo& EmployeeInfoExecutor::PanelType() const { return sys::TypeOf<EmployeeInfoPanel>(); }

bool EmployeeInfoExecutor::Escape() {
  if (!StaffUi::TutorialRuns(ThisScope())) Invoke(EmployeeInfoPanel::InvokeHidePanel, {});
  return true;
}

}  // namespace Marovia
