#pragma once
// The draw overlay of the recruiting panel. A draw's cards slide in one after another (at most
// the first 24 animate), pop their marks, then the guest-room vacancy rows take a flying star from
// each recruit that fills a room, the reward strip pulses and a re-draw that earned the reward
// role shows the new-role pop-up; only then is the panel told to show its buttons.
//
// The list recycles its cards, so only the cards it renders exist. The reveal starts from the
// last card rendered at once when that is before the 24th, and room-filling recruits without a
// rendered card count their flight as done: the hand-back never waits on a card that does not
// exist.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"
#include "voyage/recruit/SolicitingDisplay.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class AssuresItem;
class AssuresRewardRoleView;
class DiamondBtn;
class ScrollView;

class AssuresContent : public Vosk::MonoBase {
  SYS_TYPE(AssuresContent, "Marovia.AssuresContent", Vosk::MonoBase)
 public:
  static constexpr int32_t MaxAnimatedCards = 24;
  static constexpr float RevealStagger = 0.05f;
  static constexpr int32_t MaxListBuildFrames = 10;
  static constexpr float SlideDuration = 0.5f;
  static constexpr float StarFlight = 0.3f;
  static constexpr float CountPulse = 0.15f;
  static constexpr const char* FullColor = "#399306";
  static constexpr const char* FreeColor = "#CB1B1B";

  // The current count of a vacancy row in its colour: full rows green, rows with room red.
  static std::string CountText(int32_t curNum, int32_t capacity);

  AssuresContent();
  ~AssuresContent() override;
  std::type_index LifeScopeType() const override;
  void OnDestroy() override;

  void Init(std::function<void()> showDesView, const engine::AnimationCurve& animationCurve);
  void SetContentInfo(SolicitingDisplay* display, std::function<void(bool)> setBeContentBtn, bool isFirst);
  void HidePanel();
  engine::RectTransform* GetDesBtn() const;

  // --- read-outs ---
  int32_t ShowItemCount() const { return showItemCount; }
  const std::vector<engine::Ref<AssuresItem>>& RenderedItems() const { return assuresItems; }
  int32_t StarNum(GuestRoomLevel level) const;

  engine::Ref<engine::Button> desBtn;
  engine::Ref<ScrollView> _scrollView;
  engine::Ref<engine::RectTransform> infoView;
  engine::Ref<engine::RectTransform> roomTipCon;
  engine::Ref<engine::RectTransform> threeStar, twoStar, oneStar;
  engine::Ref<engine::RectTransform> threeStarIcon, twoStarIcon, oneStarIcon;
  engine::Ref<engine::Text> threeAtCount, twoAtCount, oneAtCount;
  engine::Ref<engine::Text> threeMaxCount, twoMaxCount, oneMaxCount;
  engine::Ref<engine::RectTransform> roomInfoAnimation;
  engine::Ref<AssuresRewardRoleView> rewardRoleView;
  engine::Ref<DiamondBtn> _diamondBtn;  // the diamond balance over the draw

 private:
  struct StarRow {
    engine::RectTransform* row = nullptr;
    engine::RectTransform* icon = nullptr;
    engine::Text* cur = nullptr;
    engine::Text* max = nullptr;
  };
  StarRow RowOf(GuestRoomLevel level) const;
  int32_t& Counter(GuestRoomLevel level);
  void SetRoomCount(const SolicitingDisplay& display);
  void ItemRender(int32_t index, engine::RectTransform* item);
  void SetItemInfos(int32_t index, engine::RectTransform* item, const std::shared_ptr<SolicitingVisitorInfo>& info);
  void StartReveal();
  engine::Routine ItemTweenAwait(int32_t childIndex, engine::Ref<engine::RectTransform> child, int32_t draw);
  engine::Routine RevealWhenRendered(int32_t draw);
  engine::Routine RebuildInfoViewLater();
  void AnimaComplete();
  void SetItenMark(std::function<void()> continuation);
  void AfterMarks();
  void PlayRoomCountAnima(GuestRoomLevel roomLevel, engine::Transform* from, int32_t index);
  void OnStarCounted();
  void RoomCountStep();
  void ShowRewardRoleView();
  void HandBack();
  void KillSeqs();

  std::function<void()> _showDesView;
  std::vector<std::function<void(std::function<void()>)>> actions;
  std::vector<engine::Ref<AssuresItem>> assuresItems;
  int32_t speed = 1;
  int32_t showItemCount = -1;
  std::function<void(bool)> SetBeContentBtn;
  std::vector<std::shared_ptr<SolicitingVisitorInfo>> _info;
  bool isShowMark = false;
  bool isFirst = false;
  bool isAnima = false;
  bool isEndAnima = false;
  bool showCon = false;
  bool revealStarted_ = false;
  int32_t oneStarNum = 0, twoStarNum = 0, threeStarNum = 0;
  int32_t oneStarMaxNum = 0, twoStarMaxNum = 0, threeStarMaxNum = 0;
  int32_t GuestRoomVisitorCount = 0;
  int32_t flightsExpected_ = 0;
  int32_t flightsCounted_ = 0;
  int32_t draw_ = 0;  // a new draw ends what the previous one left running
  SolicitingDisplay* solicitingDisplay = nullptr;
  engine::AnimationCurve _animationCurve;
  std::vector<engine::SequencePtr> _playRoomCountSeq;
  engine::SequencePtr _infoSeq;
};

}  // namespace Marovia
