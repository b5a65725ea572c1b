/*
 * Turns upgrade rows into the panel's texts: skill values, description, level, button look and
 * price. SetEmployeeInfo is the full redraw; it reads the employee's record again, picks the hire,
 * upgrade or top-level layout, and calls SetSkillValue, SetPayNum and finally PreiveBtnClick.
 * SetSkillValue gets its lines from SkillText, which sets a row beside the one before it. With
 * level n held, row n-1 is the current state and row n the one on offer.
 */
#include "ui/staff/EmployeeInfoPanel.h"
#include "ui/staff/EmployeeInfoPanelParts.h"

#include <algorithm>
#include <cmath>

#include "common/bignum/BigNum.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "runtime/text/NumberFormat.h"
#include "ui/building/AttributesInfoItem.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/staff/EmployeeUpgradeCostView.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

namespace {

// Types without a case, RefuseRest among them, give emoji_0. SetEmployeeInfo relies on that
// default when it passes -1 for an employee without skills.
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

// The empty result is not reached from SkillText, whose own default returns a blank line before a
// name is looked up. A new skill type needs a case in both switches.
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
  // The value is a speed that divides the base time: 4 seconds at speed 2 reads "2s", and at 1.5
  // it reads "2.67s".
  return sys::ToString(static_cast<double>(static_cast<float>(workTime) / v), "0.##") + "s";
}

// Takes a fraction: 0.25 reads "25%". BuildingRevenuePer values are already per cent and are
// formatted without this helper.
std::string Percent(float v) { return sys::Format("{0}%", v * 100.0f); }

// The value loses its decimals before the multiplication: 2.9 with a base of 100 gives 200, not
// 290.
std::string Earning(float v, double earningBase) {
  return (BigNum(sys::TruncToInt32(v)) * earningBase).ToString();
}

// The value of skill k in a row; null when the row lists fewer skills.
const EmployeeSkillInfo* SkillAt(const EmployeeUpgradeInfo& row, size_t k) {
  return k < row.Skill.size() ? &row.Skill[k] : nullptr;
}

}  // namespace

// Maps a preview stage to a row index. Table entries count from 1, hence the subtraction, and the
// result is held within the rows present: an entry of 6 with 4 rows gives 3. With no rows the
// result is still 0, so callers must rule out an empty list themselves.
int32_t EmployeeInfoPanel::GetAnimIndex(int32_t stage, int32_t rowCount) {
  const int32_t row = lockShipIndex[std::clamp(stage, 0, StageCount - 1)] - 1;
  return std::max(0, std::min(row, rowCount - 1));
}

// Builds the line for skill k of row lv, with row lv-1 as the current value. For MoveSpeed values
// of 0.25 in row 0 and 0.5 in row 1, lv 1 reads "25%" and "50%". Skills are paired by position,
// not by type, so neighbouring rows must list them in the same order. An lv or k out of range
// gives a blank line.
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
      // A value of -1 marks unlimited capacity. At the top level the infinity sign is shown
      // whatever the row's value is.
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
      // SetSkillValue reads this flag and hides the next value in the attribute rows.
      line.hideNextValue = true;
      break;
    default:
      return SkillLine{};
  }
  line.icon = "<sprite name=" + SkillIconEmoji(type) + ">";
  line.name = StaffUi::Localised(SkillNameKey(type));
  return line;
}

// Switches the optional parts back on first, because the top-level branch below hides several of
// them and the same panel is redrawn for other employees and levels. Show and LockOnClick both
// call it.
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

  // A null record means not hired. That choice sets the button's icon and label here, and
  // LockOnClick later uses the same field to decide between hiring and upgrading.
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
  // Arguments come in pairs, an opening tag and a closing colour. One skill gives two arguments
  // and two skills give four; without skills the emoji_0 pair still fills the first two places.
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
    // At level 3 of 10 this shows row 2 as current and row 3 as next, with row 3's price.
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
      // No row exists at index lv any more, so the last one is used. Its values land in the
      // next-value text, while the current value and the arrow are hidden.
      SetSkillValue(lv - 1);
      SetPayNum({});
    }
  } else {
    // Level 0 makes LockOnClick buy row 0, while the label below already shows level 1, the one
    // the hire brings.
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
  // The arrows pass 1 and -1 to PreiveBtnClick, so its argument is a step; starting from 0 turns
  // the step into the stage itself. The division drops the remainder: levels 0 to 4 give stage 0
  // and level 7 gives stage 1.
  preiveIndex = 0;
  PreiveBtnClick(employeeSaveData ? employeeSaveDataLv / 5 : 0);
  if (building) building->RefreshTagTip(employeeId);
}

// A row with exactly one skill uses attributeLine, and other counts use attributesInfoItem. The
// old lines are cleared before the row is checked, so an index out of range leaves skillLines_
// empty but the texts on screen unchanged.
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
  // Depends on SetEmployeeInfo having refreshed employeeSaveData first. lv cannot tell the top
  // level apart, since it is the last row's index both there and one level below.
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
    // These single texts are overwritten on each pass and end up with the last skill. That does
    // not show with several skills, because attributeLine is hidden then.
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
    // The line is moved from, so this has to stay after its last use.
    skillLines_.push_back(std::move(line));
  }
}

}  // namespace Marovia
