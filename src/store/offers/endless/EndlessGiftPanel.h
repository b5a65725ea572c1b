#pragma once
// The endless offer's panel: up to six cards of the chain, starting with the first row not yet
// taken; only that card can be claimed. After a free or advert claim the reward pop-up covers the
// panel and closing is refused; the pop-up's hide shows the panel again, which advances the chain
// (the claimed card is stamped and parked last, the others slide forward, the new first card's
// lock falls). Fish swim across the background.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class EndlessGiftItem;

class EndlessGiftPanel : public Vosk::UIPanel {
  SYS_TYPE(EndlessGiftPanel, "Marovia.EndlessGiftPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "EndlessGiftPanel";
  static constexpr size_t MaxCards = 6;
  static constexpr float FishEvery = 3.0f;
  static constexpr float FishSwim = 20.0f;

  ~EndlessGiftPanel() override;
  static void DeclareFields(engine::FieldList<EndlessGiftPanel>& f);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::GameObject> animaMask;
  engine::Ref<engine::Transform> timeBg;
  engine::Ref<engine::Transform> EndlessGiftCon;
  engine::Ref<engine::Transform> EndlessGiftItem_7;
  engine::Ref<engine::Transform> fishTran;
  engine::Ref<engine::Transform> movePosTran;
  std::vector<engine::Ref<engine::Transform>> fishParentTrans;

  std::vector<EndlessGiftItem*> ADItemList;
  bool IsShowItemAnima = false;
  std::vector<engine::Vector3> itemPosList;
  bool isPlayAnima = false;

  const float curTime = 0.25f;
  const float tweenTime = 0.5f;
  const float cardMoveTime = 1.0f;
  const float rota = 0.4f;
  float timer = 0.0f;
  std::vector<engine::Ref<engine::Transform>> fishTrans;
  std::vector<engine::Ref<engine::Transform>> movePosTrans;
  std::vector<engine::Ref<engine::Transform>> fishTransList;
  int32_t fishlastNum = -1, movelastNum = -1, parentlastNum = -1;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnStart() override;
  void OnUpdate() override;
  void OnHide() override;

  void InitItem(bool isAnimaRefresh);
  void RefreshItem();
  void ItemAnima();
  void ShowADBtn(bool ready);
  void FishMove();
  void CloseBtnClick();
  // The card of container child `index`, null past the children.
  EndlessGiftItem* CardAt(size_t index) const;

 private:
  void RegisterAdListener();
  void EndStep();
  void WatchStrandedClaim();

  engine::SequencePtr seq_1, seq_2;
  std::vector<engine::TweenerPtr> fishTweens_;
  bool paused_ = false;
  bool closing_ = false;
  // Set by a free or advert claim until the panel is shown again: when the reward pop-up hides
  // without showing it (a tutorial runs), the chain is rebuilt and closing allowed once more.
  bool awaitingShow_ = false;
  bool rewardSeen_ = false;
};

}  // namespace Marovia
