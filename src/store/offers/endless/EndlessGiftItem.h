#pragma once
// One card of the endless offer's chain. Only the first card can be claimed: free rows at once,
// advert rows after a watched advert, in-app rows through the store; a locked card answers a tap
// with a toast. The card also plays its part of the chain's advance: the taken stamp on the
// claimed card and the falling lock on the new first card.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class GameObject;
class Image;
class Text;
class Transform;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

struct EndlessGiftConfig;
struct RewardInfo;
class UIShinyDataMono;

class EndlessGiftItem : public Vosk::MonoBase {
  SYS_TYPE(EndlessGiftItem, "Marovia.EndlessGiftItem", Vosk::MonoBase)
 public:
  static constexpr float rota = 0.4f;
  static constexpr const char* animation = "animation_shao";
  static constexpr const char* AdID = "gift_endless";
  static constexpr const char* CardSprite = "bg_conveyor_card_normal";
  static constexpr const char* SlotSprite = "bg_conveyor_card_reward_block_unlocked";
  static constexpr const char* FreeBadge = "ic_pack_free_label";
  static constexpr const char* DiscountBadge = "ic_shop_goods_tag_discounnt";
  // The lock's drop: first aside, then down out of the card.
  static constexpr float LockAsideX = 66.5f, LockAsideY = 43.0f, LockDropY = -220.0f;

  ~EndlessGiftItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> DiscountText;
  engine::Ref<engine::Text> priceText;
  std::vector<engine::Ref<engine::Transform>> giftIcons;
  engine::Ref<engine::GameObject> Free;
  engine::Ref<engine::GameObject> payText;
  engine::Ref<engine::GameObject> Discount;
  engine::Ref<engine::GameObject> TagTips;
  engine::Ref<engine::Transform> yesImage;
  engine::Ref<engine::Transform> btnCon;
  engine::Ref<engine::GameObject> btnLock;
  engine::Ref<engine::Button> payBtn;
  engine::Ref<UIShinyDataMono> UIShinyDataMono_;
  engine::Ref<engine::Image> FreeImage;
  engine::Ref<engine::Image> ItemBg;
  engine::Ref<engine::Image> lockImage;
  engine::Ref<engine::skeleton::SkeletonGraphic> xingxing_yes;
  engine::Ref<engine::skeleton::SkeletonGraphic> xingxing_lock;

  const EndlessGiftConfig* giftConfig = nullptr;
  std::string id;
  bool isShowLock = false;
  bool isAnimaRefresh = false;
  engine::Vector3 lockInitPos{};

  void Init(const EndlessGiftConfig* row, bool isShowLock, bool isAnimaRefresh);
  void PayClick(const EndlessGiftConfig* row);
  // Grants a free or advert row, records it and shows the reward pop-up whose hide brings the
  // panel back with the advance. A row already taken grants nothing.
  void RewardAnima();
  void RefreshBtnUI(bool ready);
  // Resting look (false) or the taken stamp (true), `action` once the stamp's sparkle is over.
  void AnimaState(bool isAnima, std::function<void()> action = nullptr);
  // The new first card's lock falls; `action` for advert rows once it is gone, `hideMask` when
  // the button has popped back.
  void LockAnima(std::function<void()> action, std::function<void()> hideMask);

  // What a player sees.
  std::string ButtonSprite() const { return buttonSprite_; }
  std::string BadgeSprite() const { return badgeSprite_; }
  bool Shiny() const;

  void ReadFields(const engine::ComponentFields& f);
  void OnDestroy() override;

 private:
  void SetButtonSprite(const std::string& sprite);
  void SetBadge(const std::string& sprite);
  void SetShine(bool on);
  void FirstCardSprites();
  void PlaySparkle(engine::skeleton::SkeletonGraphic* sparkle, std::function<void()> done);

  std::vector<std::shared_ptr<RewardInfo>> _rewardInfos;
  engine::SequencePtr seq_1, seq_2, seq_3;
  std::string buttonSprite_, badgeSprite_;
};

}  // namespace Marovia
