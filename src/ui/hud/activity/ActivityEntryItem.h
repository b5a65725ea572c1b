#pragma once
// The HUD card of one activity of the rotation: its picture, its stage (level preview, timed
// preview, open, finished), a countdown, the count of collected items and a tip badge. A tap
// opens the activity's entry or end pop-up, or enters it when its page was opened before; without
// the activity content pack it opens the download panel instead. Cards are pooled by the
// rotation's main-screen manager and re-bound by Init each time they are taken.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Vosk {
class UIExecutor;
}

namespace Marovia {

class ActivityCarouselManager;
class AssetsManager;
class GPDownloadUIExecutor;
class LeaderboardSimulateManager;
class MaroviaSaveModel;
class IContentPacks;
struct ActivityCarouselConfig;
struct ActivityCarouselInfo;
struct ActivityDetailSaveData;

class ActivityEntryItem : public Vosk::MonoBase {
  SYS_TYPE(ActivityEntryItem, "Marovia.ActivityEntryItem", Vosk::MonoBase)
 public:
  static constexpr const char* RankSpName = "btn_entrance_active_marovia_race_";
  static constexpr const char* LeaderboardNormalBgSpName = "btn_entrance_active_marovia_race";

  ~ActivityEntryItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> entryBtn;
  engine::Ref<engine::Text> finishText;
  engine::Ref<engine::Text> openTimeText;
  engine::Ref<engine::Text> previewTimeText;
  engine::Ref<engine::Text> previewLvText;
  engine::Ref<engine::Text> propNumText;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Image> previewMaskImg;
  engine::Ref<engine::Image> countDownIcon;
  engine::Ref<engine::GameObject> countdownCon, propCon, tipsCon;
  engine::Ref<engine::Transform> PropAnimPoint;
  std::shared_ptr<engine::Sprite> lockedSp, countDownSp;

  std::shared_ptr<ActivityDetailSaveData> ActivityData;

  void Init(std::shared_ptr<ActivityDetailSaveData> activityData);
  void Refresh();
  void RefreshPropNum();
  void RefreshBgImg();
  void OnEntryBtnClick();
  void OnPlayerRankChanged();

  // The picture asked for last (the atlas may lack it).
  const std::string& BgSpriteName() const { return _bgSpriteName; }

  void OnEnable() override;

 private:
  void DisplayActivityOpen();
  // Once, as soon as the card is active with its button.
  void BindEntryBtn();
  std::string RemainingText(double seconds) const;
  bool IsLeaderboard() const;
  void ShowTips(bool show);
  Vosk::UIExecutor* EntryPopUp() const;
  Vosk::UIExecutor* EndPopUp() const;

  ActivityCarouselManager* _activityManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  LeaderboardSimulateManager* _simulateManager = nullptr;
  IContentPacks* _remoteAssetPackMgr = nullptr;
  GPDownloadUIExecutor* _gpDownloadUI = nullptr;
  const ActivityCarouselInfo* _activityInfo = nullptr;
  const ActivityCarouselConfig* _activityCarouselConfig = nullptr;
  bool _resolved = false;
  bool _clickBound = false;
  std::string _bgSpriteName;
};

}  // namespace Marovia
