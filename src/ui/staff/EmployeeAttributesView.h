#pragma once
// The building panel's staff tab: the facility's manager card, one card per other staff slot,
// the automation progress with its condition and reward, the button paying a waiting reward and
// a tip explaining the stage. Paying here keeps the building panel open; the panel's automation
// refresh redraws the section.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace Vosk {
class UIPanel;
}  // namespace Vosk

namespace engine {
class Button;
class ComponentFields;
class Image;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class Building;
class DiyEmpItem;
class DiyUIExecutor;
class MaroviaSaveModel;
class PopUpDetailView;

class EmployeeAttributesView : public Vosk::MonoBase {
  SYS_TYPE(EmployeeAttributesView, "Marovia.EmployeeAttributesView", Vosk::MonoBase)
 public:
  static constexpr float progreeMax = 616.0f;
  static constexpr float TipMaxW = 518.0f;
  static constexpr float TipMaxH = 196.0f;
  static constexpr const char* HiredBg = "bg_commodity_small_card";
  static constexpr const char* VacantManagerBg = "bg_building_staff_head_empty_manager";

  static constexpr const char* TemplateAddress = "MaroviaCore/Prefabs/View/EmployeeAttributesView.prefab";

  ~EmployeeAttributesView() override;
  std::type_index LifeScopeType() const override;

  // The building panel's staff tab: the section inside `panel`'s attribute box, made there from
  // its template on first use and initialised for `facility`; a null facility hides it. Null
  // when the template cannot be had.
  static EmployeeAttributesView* ShowInPanel(Vosk::UIPanel& panel, Building* facility);
  // The building panel's automation refresh: redraws the section when it shows.
  static void RefreshInPanel(Vosk::UIPanel& panel);
  // The section inside `panel`, shown or not; null before the first ShowInPanel.
  static EmployeeAttributesView* InPanel(const Vosk::UIPanel& panel);

  void Init(Building* facility, bool isReceive);
  void Refresh();
  // The receive button: pays the waiting reward, if any.
  void ReceiveClick();
  void OnDestroy() override;

  // --- what the section shows, for tests ---
  const std::vector<DiyEmpItem*>& Cards() const { return cards_; }
  bool HasManager() const { return hasManager_; }
  const std::string& EmpBgSpName() const { return empBgSpName_; }
  const std::string& ReceiveBgSpName() const { return receiveBgSpName_; }
  const std::string& DescribeStr() const { return describeStr; }

  engine::Ref<engine::Button> receiveBtn;
  engine::Ref<engine::Image> receiveBtnBg;
  engine::Ref<engine::Button> tipBtn;
  engine::Ref<engine::Button> managerItem;
  engine::Ref<engine::RectTransform> receiveBtnTips;
  engine::Ref<engine::RectTransform> empItemGrid;
  engine::Ref<engine::RectTransform> progressObj;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> empName;
  engine::Ref<engine::Text> empLv;
  engine::Ref<engine::Text> revenueText;
  engine::Ref<engine::Text> progreeText;
  engine::Ref<engine::Text> conditionText;
  engine::Ref<DiyEmpItem> diyEmpItem;
  engine::Ref<engine::Image> empBg;
  engine::Ref<engine::Image> empIcon;
  engine::Ref<engine::RectTransform> progreeImage;
  engine::Ref<PopUpDetailView> popUpDetailView;

  static void DeclareFields(engine::FieldList<EmployeeAttributesView>& f);

 private:
  void RefreshManager();
  DiyEmpItem* PopCard();

  Building* building = nullptr;
  const EmployeeConfig* employeeConfig = nullptr;
  EmployeeInfo employeeInfo;
  std::vector<EmployeeInfo> employeeInfos;
  std::vector<DiyEmpItem*> cards_;
  std::vector<DiyEmpItem*> pool_;
  std::string describeStr;
  bool hasManager_ = false;
  bool bound_ = false;
  std::string empBgSpName_, receiveBgSpName_;

  AssetsManager* assets_ = nullptr;
  // The view may outlive the game scope when the whole scene is torn down: its release asks first.
  std::weak_ptr<AssetsManager> assetsOwner_;
  MaroviaSaveModel* save_ = nullptr;
  DiyUIExecutor* diy_ = nullptr;
};

}  // namespace Marovia
