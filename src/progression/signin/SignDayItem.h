#pragma once
// One day card of the sign-in week: its title, picture and reward chips by the day's state
// (today's gift glows yellow, later days are blue, taken days green with the taken mark).
#include <functional>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"
#include "progression/signin/SignDayManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct GiftBag;
struct GiftSignInfo;

// One reward of a day card: its amount and icon, or the stars of a visitor.
class SignSmallRewardItem : public Vosk::MonoBase {
  SYS_TYPE(SignSmallRewardItem, "Marovia.SignSmallRewardItem", Vosk::MonoBase)
 public:
  ~SignSmallRewardItem() override;
  std::type_index LifeScopeType() const override;
  void Init(const GiftSignInfo& signInfo);

  engine::Ref<engine::Text> textNum;
  engine::Ref<engine::GameObject> starCon;
  engine::Ref<engine::Image> ImageIcon;
};

class SignDayItem : public Vosk::MonoBase {
  SYS_TYPE(SignDayItem, "Marovia.SignDayItem", Vosk::MonoBase)
 public:
  static constexpr float RoleItemWH = 142.0f;
  static constexpr float RoleItemY = 79.0f;

  ~SignDayItem() override;
  std::type_index LifeScopeType() const override;
  // A tap on the card calls onClick with the card's rectangle, its description and IsBigItem.
  using ClickAction = std::function<void(engine::RectTransform*, const std::string&, bool)>;
  void Init(int32_t itemIndex, ClickAction onClick = nullptr);
  // The look of the card's state.
  void Refresh();

  SignDayItemState MineState() const;
  int32_t CurDayIndex() const { return mineIndex + 1; }
  int32_t MineIndex() const { return mineIndex; }

  engine::Ref<engine::Text> ItemTitle;
  engine::Ref<engine::Image> ItemIcon;
  engine::Ref<engine::Image> selfBg;
  engine::Ref<engine::RectTransform> RewardContentObj;
  engine::Ref<engine::GameObject> Light;
  engine::Ref<engine::RectTransform> RewardItem;
  engine::Ref<engine::GameObject> alreadyGet;
  engine::Ref<engine::Button> btn;
  bool IsBigItem = false;
  std::string smallYellow = "img_sign_small_yellow", smallBlue = "img_sign_small_blue",
              smallGreen = "img_sign_small_green", BigYellow = "img_sign_big_yellow", BigBlue = "img_sign_big_blue",
              BigGreen = "img_sign_big_green";

 private:
  int32_t mineIndex = 0;
  const GiftBag* giftBag = nullptr;
};

}  // namespace Marovia
