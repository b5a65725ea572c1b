#pragma once
// The staff panel: one staff slot of one facility, hired or not. It shows the name, the level,
// what each skill gives now and at the next level, the price of hiring (level 1) or of the next
// level, and a preview of the three appearances (levels 1, 5 and 10). Its action button hires or
// upgrades when every listed price can be paid, otherwise it opens the shortage pop-up of the
// first short price. The panel stays open and follows the saved record after each step.
//
// Skeleton data that this panel caused to load is released when it hides, except the appearance
// the staff member now wears on deck.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/routine/TaskHost.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class AssetsManager;
class AttributesInfoItem;
class Building;
class DiamondBtn;
class EmployeeUpgradeCostView;
class MoneyBtn;
class MaroviaSaveModel;
struct BuildingConfig;
struct EmployeeSaveData;

class EmployeeInfoPanel : public Vosk::UIPanel {
  SYS_TYPE(EmployeeInfoPanel, "Marovia.EmployeeInfoPanel", Vosk::UIPanel)
 public:
  // The levels at which the three appearances are reached, and the upgrade rows naming them.
  static constexpr int32_t StageCount = 3;
  static constexpr int32_t lockShipIndex[StageCount] = {1, 5, 10};

  // What one skill reads on the panel's attribute line.
  struct SkillLine {
    std::string icon, name, current, next;
    bool hideNextValue = false;  // the two-row view hides row 1's value for a rest refusal
  };

  ~EmployeeInfoPanel() override;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;

  // The action button: hire or upgrade by one level.
  void LockOnClick();
  // The preview arrows: one stage on or back.
  void PreiveBtnClick(int32_t delta);
  // Slides out, then hides and destroys the panel.
  void HidePanel();
  engine::RectTransform* GetEmpBtn() const;

  // The upgrade row of a preview stage: rows 0, 4 and 9, or the last row of a shorter table.
  static int32_t GetAnimIndex(int32_t stage, int32_t rowCount);
  // The texts of skill k for level `lv` (0: not hired), the staff member at its maximum level or
  // not; `earningBase` is the facility's first-level earning plus its staff revenue.
  static SkillLine SkillText(const EmployeeUpgradeConfig& config, int32_t lv, size_t k, int32_t workTime,
                             double earningBase, bool atMax);

  // --- what the panel shows, for the runner and tests ---
  int32_t Level() const { return employeeSaveDataLv; }
  bool Hired() const { return employeeSaveData != nullptr; }
  int32_t PreviewStage() const { return preiveIndex; }
  const std::vector<SkillLine>& SkillLines() const { return skillLines_; }
  const std::vector<EmployeeUpgradeCostView*>& CostViews() const { return costViews; }
  const std::string& ActionBgSpName() const { return actionBgSpName_; }
  const std::string& ActionIconSpName() const { return actionIconSpName_; }
  const std::set<std::string>& NotLoadedEmployeeSkNames() const { return notLoadedEmployeeSkNames; }
  bool AutoOpen() const { return autoOpen; }

  // Template fields.
  engine::Ref<engine::Image> bgMask;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::Text> skillDesText;
  engine::Ref<engine::Text> salesmanDesText;
  engine::Ref<engine::RectTransform> attributeDes;
  engine::Ref<engine::RectTransform> attributeLine;
  engine::Ref<engine::Text> attributeIconText;
  engine::Ref<engine::Text> attributeNameText;
  engine::Ref<engine::Text> curValueText;
  engine::Ref<engine::RectTransform> arrowImg;
  engine::Ref<engine::Text> nextValueText;
  engine::Ref<AttributesInfoItem> attributesInfoItem;  // the two-row view
  engine::Ref<engine::RectTransform> priceLayout;
  engine::Ref<engine::RectTransform> priceCon;
  engine::Ref<engine::RectTransform> maxLvMark;
  engine::Ref<engine::Button> actionBtn;
  engine::Ref<engine::Image> actionBtnBg;
  engine::Ref<engine::Image> actionBtnIcon;
  engine::Ref<engine::Text> actionBtnText;
  engine::Ref<engine::Button> leftArrow;
  engine::Ref<engine::Button> rightArrow;
  engine::Ref<engine::RectTransform> lockTipBg;
  engine::Ref<engine::Text> lockTipText;
  engine::Ref<engine::RectTransform> lockIcon;
  std::vector<engine::Ref<engine::skeleton::SkeletonGraphic>> employeeAnima;
  std::vector<engine::Ref<engine::Toggle>> previePointToggles;
  engine::Ref<engine::skeleton::SkeletonGraphic> levelUpBack;
  engine::Ref<engine::skeleton::SkeletonGraphic> levelUpFront;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> empCountText;
  engine::Ref<engine::RectTransform> empIcon;
  engine::Ref<engine::RectTransform> empBtn;
  engine::Ref<EmployeeUpgradeCostView> costViewObj;
  engine::Ref<MoneyBtn> moneyBtn;
  engine::Ref<DiamondBtn> diamondBtn;
  engine::Ref<engine::RectTransform> lightBar;  // the level-up pulse's flash
  float showAnimDua = 0.3f;

 private:
  void InitManager();
  void InitPreviewAnima();
  void SetEmployeeInfo();
  void SetSkillValue(int32_t lv);
  void SetPayNum(const std::vector<EmployeeUpgradeConsumption>& consumptions);
  void UpdateResCostView();
  void RefreshEmpText();
  void ShowShortage(const std::vector<EmployeeUpgradeConsumption>& consumptions, PayType lacking);
  void Charge(const std::vector<EmployeeUpgradeConsumption>& consumptions, bool hiringManager, bool manager);
  void PlayLevelUpEffect();
  void UpLevelAnima();
  void ShowStage(int32_t stage);
  engine::Task<void> ShowPreiveAnima(int32_t stage);
  engine::Task<void> PreloadEmployeeSkData();
  void ShowAnim(bool isShow);
  EmployeeUpgradeCostView* PopCostView();
  const EmployeeUpgradeInfo* Row(int32_t index) const;

  Building* building = nullptr;
  int32_t employeeId = 0;
  std::shared_ptr<EmployeeSaveData> employeeSaveData;
  int32_t employeeSaveDataLv = 0;
  const EmployeeUpgradeConfig* employeeUpgradeConfig = nullptr;
  const BuildingConfig* buildingConfig = nullptr;
  int32_t workTime = 4;
  int32_t preiveIndex = 0;
  std::set<std::string> notLoadedEmployeeSkNames;
  std::vector<EmployeeUpgradeCostView*> costViews;
  std::vector<EmployeeUpgradeCostView*> costPool_;
  bool autoOpen = false;
  bool closing_ = false;

  AssetsManager* assets_ = nullptr;
  MaroviaSaveModel* save_ = nullptr;
  std::vector<SkillLine> skillLines_;
  std::string actionBgSpName_, actionIconSpName_;
  engine::SequencePtr showSeq_;
  engine::SequencePtr upLevelSeq_;
  engine::TaskHost tasks_;
};

}  // namespace Marovia
