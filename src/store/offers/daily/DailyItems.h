#pragma once
// The daily offer's cards and milestone slots. A pack card is taken once a day, bought through the
// store or paid by a watched advert; a milestone slot pays its goods with the claim that brings
// today's pack count to its demand, never on a tap of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

struct DailyConfig;
struct GiftConfig;
struct RewardInfo;
class ADManager;
class UIShinyDataMono;

using DailyRewardList = std::vector<std::shared_ptr<RewardInfo>>;

class DailyCountItem : public Vosk::MonoBase {
  SYS_TYPE(DailyCountItem, "Marovia.DailyCountItem", Vosk::MonoBase)
 public:
  static constexpr const char* PointLocked = "bg_unlimit_pack_progress_point_locked";
  static constexpr const char* PointUnlocked = "bg_unlimit_pack_progress_point_unlocked";

  ~DailyCountItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> itemBg;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Text> rewardNum;
  engine::Ref<engine::GameObject> yesImage;

  const DailyConfig* _dailyConfig = nullptr;
  bool isGet = false;
  DailyRewardList _rewardInfos;
  MaroviaCommon::RoleType showReplenishRoleType = MaroviaCommon::RoleType::None;

  void Init(const DailyConfig* row);
  // Collects the milestone when today's count has reached its demand and it is not yet taken.
  const DailyRewardList& GetClick();

  std::string PointSprite() const { return pointSprite_; }
  void ReadFields(const engine::ComponentFields& f);

 private:
  std::string pointSprite_;
};

class DailyPayItem : public Vosk::MonoBase {
  SYS_TYPE(DailyPayItem, "Marovia.DailyPayItem", Vosk::MonoBase)
 public:
  static constexpr const char* AdID = "gift_daily";
  static constexpr const char* CardOpen = "bg_unlimit_pack_puechase_card";
  static constexpr const char* CardTaken = "bg_unlimit_pack_puechase_card_collected";
  static constexpr const char* SlotOpen = "bg_unlimit_pack_reward_block_normal";
  static constexpr const char* SlotTaken = "bg_unlimit_pack_reward_block_collected";

  ~DailyPayItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> DiscountText;
  engine::Ref<engine::Text> priceText;
  std::vector<engine::Ref<engine::Transform>> giftIcons;
  engine::Ref<engine::GameObject> Free;
  engine::Ref<engine::GameObject> payText;
  engine::Ref<engine::GameObject> TagTips;
  engine::Ref<engine::Button> payBtn;
  engine::Ref<UIShinyDataMono> UIShinyDataMono_;
  engine::Ref<engine::Image> FreeImage;
  engine::Ref<engine::Image> itemBg;

  engine::SequencePtr sequence;
  std::string id;
  const GiftConfig* giftConfig = nullptr;
  std::vector<engine::Ref<engine::Transform>> Icons;
  DailyRewardList _rewardInfos;
  MaroviaCommon::RoleType showReplenishRoleType = MaroviaCommon::RoleType::None;

  void Init(const GiftConfig* row);
  void RefreshBtnUI(bool ready);
  void PayClick();
  // Grants an advert pack, records it and hands the rewards to the panel's milestone collection.
  // A pack already taken today grants nothing.
  void RewardAnima();

  std::string ButtonSprite() const { return buttonSprite_; }
  std::string BadgeSprite() const { return badgeSprite_; }
  bool Pressable() const;
  bool Pulsing() const { return sequence && sequence->IsActive(); }

  void ReadFields(const engine::ComponentFields& f);
  void OnDestroy() override;

 private:
  void SetButtonSprite(const std::string& sprite);
  void SetPressable(bool on);
  void RemoveAdListener();

  std::string buttonSprite_, badgeSprite_;
  // Held while listening: the game scope can be gone when the card is destroyed.
  engine::Ref<ADManager> listeningTo_;
};

// The daily offer's entrance on the offer bar: opens the panel, shows the time to the day's end
// and the red dot.
class DailyBtn : public Vosk::MonoBase {
  SYS_TYPE(DailyBtn, "Marovia.DailyBtn", Vosk::MonoBase)
 public:
  ~DailyBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> Time;
  engine::Ref<engine::GameObject> TagTips;

  void Init();
  void RefreshUI();
  void ReadFields(const engine::ComponentFields& f);
};

}  // namespace Marovia
