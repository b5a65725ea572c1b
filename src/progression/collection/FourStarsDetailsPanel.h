#pragma once
// The details pop-up of a shred role: picture, earnings bonus, description with its ruled lines,
// where to find the role, its shred progress while locked, and the button that pays the role's
// one-time reward once it is unlocked.
#include <memory>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct RoleCollectionDetail;

class FourStarsDetailsPanel : public CommonPopUpPanel {
  SYS_TYPE(FourStarsDetailsPanel, "Marovia.FourStarsDetailsPanel", CommonPopUpPanel)
 public:
  static constexpr const char* btn_disable_2 = "btn_disable_2";
  static constexpr const char* btn_green = "btn_green";
  static constexpr const char* ic_tourist_sherd_s = "ic_tourist_sherd_s";
  static constexpr const char* ic_common_diamond_s = "ic_common_diamond_s";
  static constexpr const char* ic_common_coin_s = "ic_common_coin_s";
  static constexpr float LineStep = 56.0f;

  ~FourStarsDetailsPanel() override;

  // Show([std::shared_ptr<RoleCollectionDetail>]).
  void Show(const sys::Args& args) override;
  void OnCollect();
  void Close();

  bool IsReward() const { return isReward; }
  // The ruled lines laid under the description.
  const std::vector<engine::GameObject*>& Lines() const { return lines_; }

  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::Text> detailText;
  engine::Ref<engine::Text> unlockRewardNum;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Image> detailImage;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> rewardCoin;
  engine::Ref<engine::RectTransform> line;
  engine::Ref<engine::Button> desCloseBtn;
  engine::Ref<engine::Button> maskBtn;
  engine::Ref<engine::Button> GetUnlockRewardBtn;
  engine::Ref<engine::RectTransform> TagTips;
  engine::Ref<engine::RectTransform> coinBgCon;
  engine::Ref<engine::RectTransform> CoinNumRect;
  engine::Ref<engine::RectTransform> CoinTimeRect;

 private:
  void Fill();
  void RefreshRewardBtn(bool unlocked);
  void RuleLines();

  std::shared_ptr<RoleCollectionDetail> collectionDetail;
  bool isReward = false;
  int32_t tempUnLockRewardNum = 0;
  BigNum coin;
  std::vector<engine::GameObject*> lines_;
};

}  // namespace Marovia
