#pragma once
// The collection book: one tab per kind of collection (roles, ports, sailing events, found
// goods), each a page of a progress bar with milestone chests above a grid of cards. The role page
// is built on opening and slides up after the title bar and body have dropped into place; other
// pages are built on their tab's first selection. Closing plays the entrance backwards; the camera
// waits while the book is open.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Utility {
class ScrollRectPro;
}

namespace Marovia {

class IllustratedShowPageItem;
struct ProgressBarGift;

class IllustratedPanel : public Vosk::UIPanel {
  SYS_TYPE(IllustratedPanel, "Marovia.IllustratedPanel", Vosk::UIPanel)
 public:
  static constexpr float PageSlideDuration = 0.5f;

  ~IllustratedPanel() override;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnStart() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  // The animated close: cb runs once the entrance has rewound, then the book is destroyed.
  void Hide(std::function<void()> cb);
  void OnCloseAllBubble(const ProgressBarGift* progressBarGift);
  void OnToggleGroupValueChange(bool value, int32_t index);
  void RefreshToggleRedPointTips();

  IllustratedType ShownTab() const { return static_cast<IllustratedType>(curShowPageIndex); }
  IllustratedShowPageItem* Page(IllustratedType type) const;
  // The kinds the book draws a page for; the port kind keeps its tab slot but has none.
  static bool HasPage(IllustratedType type);

  engine::Ref<engine::Button> addPersontBtn;
  engine::Ref<engine::Button> addPortBtn;
  engine::Ref<engine::Button> addEventBtn;
  engine::Ref<engine::Button> addFindGoods;
  engine::Ref<engine::Button> universalFragmentStatusBtn;
  engine::Ref<engine::Text> universalFragmentText;
  engine::Ref<engine::Button> closeBtn;
  float showAnimDua = 0.4f;
  engine::AnimationCurve _curve;
  engine::Ref<engine::RectTransform> top;
  engine::Ref<engine::RectTransform> panel;
  engine::Ref<engine::RectTransform> LeftBar;
  engine::Ref<Utility::ScrollRectPro> _personScrollRectPro;
  engine::Ref<Utility::ScrollRectPro> _portScrollRectPro;
  engine::Ref<Utility::ScrollRectPro> _eventScrollRectPro;
  engine::Ref<Utility::ScrollRectPro> panelFindGoods;
  engine::Ref<engine::RectTransform> _toggleGroup;
  std::vector<engine::Ref<engine::RectTransform>> _panelTransForms;
  std::vector<engine::Ref<engine::RectTransform>> toggleTips;
  engine::Ref<IllustratedShowPageItem> showPageItemGameObj;
  engine::Ref<engine::RectTransform> closeMask;

 private:
  std::string LockId() const;
  void SafeArea();
  void OnInitShowScrollRectPro(IllustratedType illustratedType);
  void PlayEnter();
  void ShowOnly(int32_t index);

  engine::SequencePtr _showSeq;
  engine::SequencePtr slideSeq_;
  engine::Vector2 _topVec3;
  engine::Vector2 _panelVec3;
  sys::Dictionary<IllustratedType, engine::Ref<IllustratedShowPageItem>> showPageDic;
  int32_t curShowPageIndex = 0;
  bool paused_ = false;
  bool closing_ = false;
};

}  // namespace Marovia
