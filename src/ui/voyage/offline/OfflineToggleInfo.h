#pragma once
// One assistant's toggle on the offline reward panel: its stars, lock, working time, the coins it
// brought (counting up from the amount shown last time) or would have brought, and its name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Marovia {

struct OfflineLvUpConfig;

class OfflineToggleInfo : public Vosk::MonoBase {
  SYS_TYPE(OfflineToggleInfo, "Marovia.OfflineToggleInfo", Vosk::MonoBase)
 public:
  static constexpr float ValueAnimDua = 1.2f;
  static constexpr const char* RowSprite = "bg_common_list_card_row_normal";
  static constexpr const char* CollectedCoinSprite = "bg_common_list_card_coin_benifit_collected";
  static constexpr const char* NormalCoinSprite = "bg_common_list_card_coin_benifit_normal";

  // The working-time text: minutes below an hour, else whole hours.
  static std::string TimeText(int32_t hours, int32_t minutes);

  ~OfflineToggleInfo() override;
  std::type_index LifeScopeType() const override;
  void OnDestroy() override;

  // Refreshes the toggle for `row`; switching it on calls `onSelect` with the row.
  void RefreshUI(std::shared_ptr<const OfflineLvUpConfig> row,
                 std::function<void(std::shared_ptr<const OfflineLvUpConfig>)> onSelect);
  // The selected look follows the toggle's state.
  void RefreshSelectedLook();

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::GameObject> toggleIsOnBg;
  engine::Ref<engine::Image> toggleImage, Icon, moneyIcon;
  engine::Ref<engine::RectTransform> starLevel;
  engine::Ref<engine::GameObject> lockImage, TagTips;
  engine::Ref<engine::Text> moneyText, RevenueText, timeText, roleName;

  // --- facts for tests ---
  const std::string& MoneyIconSprite() const { return moneyIconSprite_; }
  bool Counting() const;

 private:
  void KillCount();
  std::string moneyIconSprite_;
  engine::TweenerPtr countTween_;
};

}  // namespace Marovia
