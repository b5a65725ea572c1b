#pragma once
// The props pop-up of the grid dig and the bottle sort: sells a pack of props for diamonds (70 for
// 10 shovels, 20 for 25 bottles), greyed with a countdown while the pack's ten-minute cool-down
// runs, and leads to the ship where props are found. Too few diamonds opens the game module's
// shortage pop-up and spends nothing. Its rows rise into place one after another when it opens.
#include <cstdint>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class ActivityADManager;
class ActivityAssetsManager;
class ActivityDiamondBtn;
class ActivitySaveModel;
class CommonModuleManager;

class ActivityNotEnoughPanel : public Vosk::UIPanel {
  SYS_TYPE(ActivityNotEnoughPanel, "Marovia.ActivityNotEnoughPanel", Vosk::UIPanel)
 public:
  static constexpr int32_t UpdateAdBtnImage = 0;
  static constexpr int32_t UpdateAdBtnCd = 1;
  static constexpr float animaTime = 0.45f;
  static constexpr float RowSpacing = 410.0f;
  static constexpr float RowDelay = 0.1f;
  static constexpr int32_t GridPrice = 70, GridPack = 10, BottlePrice = 20, BottlePack = 25;
  static constexpr int32_t ShipBuildingId = 102002;
  static constexpr const char* btn_green = "btn_green";
  static constexpr const char* btn_black = "btn_black";
  static constexpr const char* ShovelSprite = "img_acitive_cave_treasure_tool_256";
  static constexpr const char* BottleSprite = "img_srot_lab_tool_256";
  static constexpr const char* GridIconSprite = "img_active_sort_lab_pray";
  static constexpr const char* BottleIconSprite = "img_active_sort_lab_bottle";
  // Messages of the game panels told of a purchase or hidden by the ship buttons.
  static constexpr int32_t GridRefreshShovelNumText = 4, GridHidePanel = 2;
  static constexpr int32_t BottleRefreshBottleTextAnimation = 5, BottleHidePanel = 3;

  ~ActivityNotEnoughPanel() override;

  engine::Ref<engine::Button> closeBtn, adBtn, goAssuresBtn, goAssuresBtn_1;
  engine::Ref<engine::Text> currencyNum, payText, currency, goCurrency, speedCurrency;
  engine::Ref<engine::Image> currencyImage, activityIcon, activityIcon_1;
  engine::Ref<engine::RectTransform> ItemContent;
  engine::Ref<ActivityDiamondBtn> diamondBtn;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void OnAdBtnClick();
  void OnGoAssures(bool openBuilding);
  // The price shown (diamonds).
  int32_t PayNum() const { return payNum; }

  static void DeclareFields(engine::FieldList<ActivityNotEnoughPanel>& f);

 private:
  bool CoolDownRunning() const;
  void RefreshAdBtn();
  void PlayEntrance();
  void HideGamePanel();
  void HideSelf();

  MaroviaCommon::ActivityId activityId = MaroviaCommon::ActivityId::None;
  int32_t payNum = 0;
  std::vector<engine::Ref<engine::RectTransform>> AnimaTrans;
  engine::SequencePtr _seq;
  CommonModuleManager* _commonModule = nullptr;
  ActivityADManager* _adManager = nullptr;
  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
};

}  // namespace Marovia
