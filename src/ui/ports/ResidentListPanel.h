#pragma once
// Every guest room of the ship by room type: built or not, its resident with stars, stay and rent,
// or an add button, and a mark where a better resident is available. From here the player opens a
// room's resident panel, builds or speeds up a room, or lets the game house the best passengers in
// every room at once. Built anew at each show; the game and the camera stay paused while it is open.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"
#include "voyage/residents/ResidentListData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Marovia {

class ResidentListRoomView;
class TutorialHandCtrl;

class ResidentListPanel : public Vosk::UIPanel {
  SYS_TYPE(ResidentListPanel, "Marovia.ResidentListPanel", Vosk::UIPanel)
 public:
  // Room-type views rise one after another this far apart, from this point of the show.
  static constexpr float ViewStep = 0.05f;
  static constexpr float ViewsStart = 0.2f;

  ~ResidentListPanel() override;

  void Show(const sys::Args& args) override;
  void UpdatePanel() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;

  void OnAutoBtnClick();
  void RefreshAutoBtn();
  void PlayHide();

  engine::Ref<engine::Button> closeBtn, autoBtn;
  engine::Ref<engine::RectTransform> autoBtnCon, roomViewCon, topCon, bottomCon;
  engine::Ref<TutorialHandCtrl> handCtrl;
  engine::Ref<ResidentListRoomView> residentListViewObj;
  engine::Ref<engine::Image> bgImg;

  // --- facts for tests and the benchmark ---
  const ResidentListData& Data() const { return _residentListData; }
  const std::vector<engine::Ref<ResidentListRoomView>>& RoomViews() const { return _roomViews; }
  bool AutoShown() const { return _autoShown; }
  // When view i starts rising, in seconds from the start of the show.
  float ViewRiseStart(size_t i) const { return ViewsStart + ViewStep * static_cast<float>(i); }

 private:
  void SetUpUI();
  void PlayShow();

  ResidentListData _residentListData;
  std::vector<engine::Ref<ResidentListRoomView>> _roomViews;
  engine::TweenPtr _showSeq, _hideSeq, _itemSeq;
  bool _autoShown = false;
  bool _hiding = false;
};

}  // namespace Marovia
