/*
 * Declares a shared base that draws the bar, button and bubble, and two blocks that feed it with
 * their own config rows. The owner calls Init with its claim action and then RefreshUI for each
 * row to show. The base never sees the config type: it gets the reward list through Infos at the
 * moment of the tap. Both Config pointers are borrowed, not owned.
 */
#pragma once
// The reward block beside the mission list: the selected main chapter's reward
// (`MissionChapterReward`) or the day's gift (`DailyMissionChapterReward`), each with its bar,
// gift picture, claim button and a content bubble on a tap on the gift.
#include <functional>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct ChapteRewardConfig;
struct TaskDailyRewardConfig;
struct ChapteRewardInfo;
class TaskRewardDetail;

class ChapterRewardBlockBase : public Vosk::MonoBase {
  SYS_TYPE(ChapterRewardBlockBase, "Marovia.ChapterRewardBlockBase", Vosk::MonoBase)
 public:
  ~ChapterRewardBlockBase() override;
  std::type_index LifeScopeType() const override;
  void OnDestroy() override;

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::RectTransform> progressFill;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Button> claimBtn;
  engine::Ref<engine::Image> claimBtnImage;
  engine::Ref<engine::Text> claimBtnText;
  engine::Ref<engine::GameObject> giftIcon;
  engine::Ref<engine::Button> giftItemBtn;
  engine::Ref<engine::Image> giftImage;
  engine::Ref<TaskRewardDetail> detail;

  void Init(std::function<void()> action);
  void ShowDetailPop();
  float Fill() const { return _fill; }

 protected:
  // Null means that no config is set, and the bubble then stays closed. The pointer leads into the
  // config row, so it is valid only as long as the row.
  virtual const std::vector<ChapteRewardInfo>* Infos() const = 0;
  void SetFill(float fill);
  void SetClaimable(bool claimable);

 private:
  // Kept after it has played, so that the next tap or OnDestroy can kill it.
  engine::SequencePtr _detailSeq;
  // The fraction after clamping, from 0 to 1.
  float _fill = 0.0f;
};

class MissionChapterReward : public ChapterRewardBlockBase {
  SYS_TYPE(MissionChapterReward, "Marovia.MissionChapterReward", ChapterRewardBlockBase)
 public:
  ~MissionChapterReward() override;
  engine::Ref<engine::Image> chapterIcon;
  engine::Ref<engine::GameObject> desTrans;
  engine::Ref<engine::GameObject> frameBg;

  void RefreshUI(const ChapteRewardConfig* config);
  bool IsReward() const { return isReward; }
  const ChapteRewardConfig* Config = nullptr;

 protected:
  const std::vector<ChapteRewardInfo>* Infos() const override;

 private:
  // As of the last RefreshUI: each counted mission is done and the chapter's reward is not taken.
  // It does not follow the save by itself.
  bool isReward = false;
};

class DailyMissionChapterReward : public ChapterRewardBlockBase {
  SYS_TYPE(DailyMissionChapterReward, "Marovia.DailyMissionChapterReward", ChapterRewardBlockBase)
 public:
  ~DailyMissionChapterReward() override;
  engine::Ref<engine::Text> desText;

  void RefreshUI(const TaskDailyRewardConfig* config);
  const TaskDailyRewardConfig* Config = nullptr;

 protected:
  const std::vector<ChapteRewardInfo>* Infos() const override;
};

}  // namespace Marovia
