#pragma once
// The reward button of a book entry's details: waiting, taken or locked; a tap pays an unlocked
// entry's one-time reward once, clears its red mark and tells the book.
#include <cstdint>
#include <memory>
#include <typeindex>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "progression/collection/BookViewBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Marovia {

struct CollectionDetail;

class IllustratedUnlockRewardBtn : public BookViewBase {
  SYS_TYPE(IllustratedUnlockRewardBtn, "Marovia.IllustratedUnlockRewardBtn", BookViewBase)
 public:
  ~IllustratedUnlockRewardBtn() override;

  void Init(IllustratedType tempIllustratedType);
  void UpdateBtn(std::shared_ptr<CollectionDetail> tempCollectionDetail);
  void RefreshRewardedBtn();
  void OnClickGetRewardBtn();

  bool CanReward() const { return isUnlocked && isCanReward; }
  // Whether the entry's record holds a reward not yet taken.
  static bool Waiting(Vosk::ILifeScope* scope, IllustratedType type, int32_t id);

  engine::Ref<engine::RectTransform> reward;
  engine::Ref<engine::RectTransform> rewarded;
  std::shared_ptr<engine::Sprite> enableSprite;
  std::shared_ptr<engine::Sprite> disableSprite;
  std::shared_ptr<engine::Sprite> unlockSprite;
  engine::Ref<engine::Button> GetRewardBtn;

 private:
  bool isUnlocked = false;
  bool isCanReward = false;
  std::shared_ptr<CollectionDetail> collectionDetail;
  IllustratedType mineType = IllustratedType::None;
  int32_t id = 0;
};

}  // namespace Marovia
