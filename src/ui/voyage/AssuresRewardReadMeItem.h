#pragma once
// One row of the recruiting reward notes: the reward role's head and, by where the row stands
// against the row being earned, the earned mark, the progress bar or the lock.
#include <cstdint>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssuresRewardReadMeItem : public Vosk::MonoBase {
  SYS_TYPE(AssuresRewardReadMeItem, "Marovia.AssuresRewardReadMeItem", Vosk::MonoBase)
 public:
  static constexpr float ProgressMaxW = 214.0f;
  static constexpr float EarnedAlpha = 0.6f;

  ~AssuresRewardReadMeItem() override;
  std::type_index LifeScopeType() const override;

  void Init(int32_t index);

  engine::Ref<engine::Image> roleIcon;
  engine::Ref<engine::GameObject> normalBg;
  engine::Ref<engine::GameObject> curBg;
  engine::Ref<engine::GameObject> receivedView;
  engine::Ref<engine::RectTransform> receivedCon;
  engine::Ref<engine::GameObject> progressCon;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::GameObject> lockIcon;

 private:
  engine::Routine RebuildReceivedLater();
};

}  // namespace Marovia
