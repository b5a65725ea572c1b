#pragma once
// The pop-up of an opened merge box: it pays the box's goods once, as they are or multiplied
// after a rewarded advert, and only then lets the box leave the board (the back key is ignored).
// Its advert button follows the advert's availability and the board's shared advert cool-down.
// Show([the box item, the action that takes the box off the board]).
#include <functional>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "common/records/MergeRecords.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class ADManager;
class AssetsManager;
class BuildingMergeManager;
class GetRewardUIExecutor;
class MaroviaSaveModel;
class MergeDrag;
class TrackManager;
class UIShinyDataMono;

class MergeBoxRewardPanel : public CommonPopUpPanel {
  SYS_TYPE(MergeBoxRewardPanel, "Marovia.MergeBoxRewardPanel", CommonPopUpPanel)
 public:
  static constexpr const char* yellowBtnBg = "btn_yellow";
  static constexpr const char* blackBtnBg = "btn_black";
  static constexpr const char* ic_common_coin_s = "ic_common_coin_s";
  static constexpr const char* ic_common_diamond_s = "ic_common_diamond_s";
  static constexpr const char* img_certificate_pile = "img_certificate_pile";
  ~MergeBoxRewardPanel() override;

  void Invoke(int32_t msgID, const sys::Args& args) override;
  void Show(const sys::Args& args) override;
  void OnStart() override;
  void OnHide() override;

  void TakeBtnClick();
  void AdBtnClick();
  void UpdateBtn(bool ready);
  void RefreshVideoCDBtn();
  void RefreshVideoCD();
  void ShowRewardUI(int32_t goodsType, int32_t value);

  static void DeclareFields(engine::FieldList<MergeBoxRewardPanel>& f);

  engine::Ref<engine::Button> adBtn, takeBtn;
  engine::Ref<engine::Text> numText, multipleText, adNumText, videoCdText, adText;
  engine::Ref<engine::Image> icon, adIcon;
  engine::Ref<UIShinyDataMono> adBtnMono;

  std::string eventName;

 private:
  // Grants `amount` of the box's goods with `reason`; the integer amount shown after.
  int32_t Grant(float amount, mc::AddPropertyType reason, bool doubled);
  void ListenForAdverts();
  void Close();

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  GetRewardUIExecutor* _rewardUI = nullptr;
  BuildingMergeManager* _buildingMergeManager = nullptr;
  TrackManager* _track = nullptr;
  ADManager* _adManager = nullptr;
  engine::Ref<MergeDrag> _mergeDrag;
  std::function<void()> _action;
  BoxRewardInfo _boxRewardInfo;
  float _goodsValue = 0.0f;
  float _multipleValue = 0.0f;
};

}  // namespace Marovia
