#pragma once
// The details pop-up of a book entry: a role's card (picture, earnings bonus, stay, the port where
// it boards), an event's photo or a found good's picture, the description with its ruled lines,
// the stars and the one-time reward button. Locked entries read "???" (a role still names its port).
#include <memory>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct CollectionDetail;
class IllustratedUnlockRewardBtn;

class IllustratedDetailsPanel : public CommonPopUpPanel {
  SYS_TYPE(IllustratedDetailsPanel, "Marovia.IllustratedDetailsPanel", CommonPopUpPanel)
 public:
  static constexpr const char* Defualt_String = "???";
  static constexpr const char* Default_Sprite_Suffix = "_default";

  ~IllustratedDetailsPanel() override;

  // Show([std::shared_ptr<CollectionDetail>, IllustratedType]).
  void Show(const sys::Args& args) override;
  void Close();
  const std::vector<engine::GameObject*>& Lines() const { return lines_; }

  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> nowCoinText;
  engine::Ref<engine::Text> nowTimeText;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::Text> detailText;
  engine::Ref<engine::Text> unlockRewardNum;
  engine::Ref<engine::Image> detailImage;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> nowIcon;
  engine::Ref<engine::Image> nowIconBg;
  engine::Ref<engine::Image> nowTopBg;
  engine::Ref<engine::Image> nowCoinBg;
  engine::Ref<engine::Image> rewardCoin;
  engine::Ref<engine::Image> findIcon;
  engine::Ref<engine::Image> findIconImage;
  engine::Ref<engine::RectTransform> line;
  std::vector<engine::Ref<engine::RectTransform>> starObjArray;
  std::vector<engine::Ref<engine::RectTransform>> nowStarObjArray;
  engine::Ref<engine::Button> desCloseBtn;
  engine::Ref<engine::Button> maskBtn;
  engine::Ref<IllustratedUnlockRewardBtn> GetUnlockRewardBtn;
  engine::Ref<engine::RectTransform> oldVersion;
  engine::Ref<engine::RectTransform> nowVersvion;
  engine::Ref<engine::RectTransform> findVersion;

 private:
  void ShowDetailsPanel();

  std::shared_ptr<CollectionDetail> collectionDetail;
  IllustratedType mineType = IllustratedType::None;
  std::vector<engine::GameObject*> lines_;
};

}  // namespace Marovia
