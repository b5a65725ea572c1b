#pragma once
// Opened when the board has no merge energy left: three cards picture the energy as the board's
// level-1 item: go to the facility's staff page (the board closes on the way), buy energy with
// diamonds (then buying waits 10 minutes, counted from an end kept in the board's record), or
// watch an advert for energy, a limited number of times per board and calendar day.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "runtime/time/TimeSpan.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class ADManager;
class AssetsManager;
class BuildingMergeManager;
class DiamondBtn;
class MaroviaSaveModel;
class TrackManager;
class UIShinyDataMono;
struct BuildingMergeInfo;

class MergeNotEnoughPanel : public Vosk::UIPanel {
  SYS_TYPE(MergeNotEnoughPanel, "Marovia.MergeNotEnoughPanel", Vosk::UIPanel)
 public:
  static constexpr float animaTime = 0.45f;
  static constexpr const char* btn_black = "btn_black";
  static constexpr const char* btn_green = "btn_green";
  static constexpr int32_t BuyCoolDown = 600;  // seconds
  ~MergeNotEnoughPanel() override;

  void Show(const sys::Args& args) override;
  void OnStart() override;
  void OnUpdate() override;
  void OnHide() override;

  void ShowAnim(std::function<void()> completeCb);
  void RefreshPayText(int32_t cd);
  static std::string GiftRemainingTimeStr(sys::TimeSpan ts);
  void BuildingMergeStartCD();
  void UpdateBtn(bool ready);
  void HidePanel();
  void GoAssuresClick();
  void PayClick();
  void AdClick();

  static void DeclareFields(engine::FieldList<MergeNotEnoughPanel>& f);

  engine::Ref<engine::Button> goAssuresBtn, closeBtn, payBtn, adBtn;
  engine::Ref<engine::Transform> ItemContent;
  engine::Ref<engine::Image> currencyImage, adImage;
  engine::Ref<DiamondBtn> diamondBtn;
  engine::Ref<engine::Text> currencyNum, payText, mergeName, mergeAdName, adNum, adCount;
  engine::Ref<UIShinyDataMono> adBtnUIShinyDataMono, payBtnUIShinyDataMono;

  std::vector<engine::Ref<engine::Transform>> AnimaTrans;
  int32_t curNum = 0;
  int32_t AdCurNum = 0;
  int32_t diamond = 0;
  int32_t cdTime = 0;
  bool isPlayAD = false;

 private:
  BuildingMergeInfo* Board() const;
  void SetButton(engine::Button* button, UIShinyDataMono* shine, bool on);

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  BuildingMergeManager* _mergeManager = nullptr;
  TrackManager* _track = nullptr;
  ADManager* _adManager = nullptr;
  float _timer = 0.0f;
  engine::SequencePtr _seq;
};

}  // namespace Marovia
