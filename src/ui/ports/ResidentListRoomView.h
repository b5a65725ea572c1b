#pragma once
// One room type of the resident list (`ResidentListRoomView`) and one room in it
// (`ResidentListRoomViewItem`): locked rooms lead to building or speeding up, unlocked ones show
// their resident or an add button.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct ResidentListRoomDetail;
struct ResidentRoomInfo;
class ResidentListRoomViewItem;

class ResidentListRoomView : public Vosk::MonoBase {
  SYS_TYPE(ResidentListRoomView, "Marovia.ResidentListRoomView", Vosk::MonoBase)
 public:
  ~ResidentListRoomView() override;
  std::type_index LifeScopeType() const override;

  void Init(std::shared_ptr<ResidentListRoomDetail> roomDetail);
  // With `checkSet`, rooms that have a resident now take it from the saved residents.
  void RefreshAll(bool checkSet);

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::RectTransform> scrollViewCon;
  engine::Ref<ResidentListRoomViewItem> itemObj;

  const std::vector<engine::Ref<ResidentListRoomViewItem>>& Items() const { return _items; }

 private:
  std::shared_ptr<ResidentListRoomDetail> _roomDetail;
  std::vector<engine::Ref<ResidentListRoomViewItem>> _items;
};

class ResidentListRoomViewItem : public Vosk::MonoBase {
  SYS_TYPE(ResidentListRoomViewItem, "Marovia.ResidentListRoomViewItem", Vosk::MonoBase)
 public:
  // The resident's income: green amount, brown "/period" and an orange "s".
  static constexpr const char* IncomeFormat = "<color=#45A400>{0}</color><color=#614220>/{1}<color=#E47D00>s</color>";

  ~ResidentListRoomViewItem() override;
  std::type_index LifeScopeType() const override;
  void Start() override;

  void Init(std::shared_ptr<ResidentRoomInfo> info);
  void RefreshUI();
  void OnReplaceBtnClick();
  void OnLockBtnClick();

  engine::Ref<engine::GameObject> lockCon, unlockCon, addCon, replaceCon, addTips, replaceTips, starLevel;
  engine::Ref<engine::Text> lockNameText, buildingNameText, remainingTimeText, incomeText;
  engine::Ref<engine::Button> lockBtn, addBtn, replaceBtn;
  engine::Ref<engine::Image> headBg, headImg;

  std::shared_ptr<ResidentRoomInfo> Info;
  // Which of lv1HeadBgSp .. lv4HeadBgSp the head background takes.
  const std::string& HeadBgField() const { return _headBg; }
  const std::string& IncomeText() const { return _income; }

 private:
  std::string _headBg, _income;
};

}  // namespace Marovia
