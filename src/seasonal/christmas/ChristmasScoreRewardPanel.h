#pragma once
// The contest's score panel, while the player's contest runs: both teams' counts and scores, the
// player's waiting and uploaded points, the score ladder (each row granted once its points are
// uploaded, the first at the first opening), the grand prize trophy and the time left. The main
// button uploads the waiting points (then the points roll, the ladder fills and what was reached
// is presented) or, with nothing waiting, closes the panel. Show([ChristmasActivityRoundData]);
// messages of ChristmasScoreRewardPanelMsg.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/records/RewardRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"
#include "runtime/collections/Dictionary.h"
#include "seasonal/christmas/ChristmasActivityRoundData.h"

namespace engine {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class ChristmasRewardItem;
class ChristmasRoleHeadView;
class ScoreProgressCon;

class ChristmasScoreRewardPanel : public Vosk::UIPanel {
  SYS_TYPE(ChristmasScoreRewardPanel, "Marovia.ChristmasScoreRewardPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "ChristmasScoreRewardPanel";
  static constexpr float TimeRefreshSeconds = 30.0f;
  ~ChristmasScoreRewardPanel() override;

  engine::Ref<engine::GameObject> closeBtn, addScoreBtn, trophyIconBtn;
  engine::Ref<engine::Text> santaClausPlayerCount, reindeerPlayerCount, scoreText, playerAddScore, payerScore,
      addSocksCount, rewardScoreDes, timeText, loseDiamondNum, winDiamondNum, lockNumText, lockGetText, tempAName,
      tempBName;
  engine::Ref<engine::RectTransform> rewardContent;
  engine::Ref<engine::GameObject> lockIcon, socksCon, getText, lockCon, unlockCon, trophyLight, popUpDetailView;
  engine::Ref<engine::RectTransform> santaClaus, reindeer, campPopUpDetailView, titleConRect, topConRect, getCon, rewardCon;
  engine::AnimationCurve showCurve;
  engine::Ref<engine::Image> trophyScoreIcon, scoreBg, addSocksIcon, lockGetIcon, socksImage, getSocksIcon, wimBg, loseBg;
  engine::Ref<ScoreProgressCon> scoreProgressCon;
  engine::Ref<ChristmasRoleHeadView> tempAHead, tempBHead;

  void ReadFields(const engine::ComponentFields& f);
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnUpdate() override;
  void OnHide() override;

  void RefreshPanel(bool progressAnim);
  void ShowGetRewardPanel();
  void AddScoreClick();
  void ShowTrophyDesView();
  void Close();

  const std::vector<engine::Ref<ChristmasRewardItem>>& Items() const { return _christmasRewardItems; }
  bool PlayAnima() const { return playAnima; }
  bool TrophyWaits() const { return isShowTrophyDesView; }

 private:
  void RewardProgressAmima();
  void PlayOpening();
  void Grant(const ChristmasLeaderboardInfo& row, mc::AddPropertyType reason);
  void KillAnimations();

  std::shared_ptr<ChristmasActivityRoundData> _roundData;
  std::vector<engine::Ref<ChristmasRewardItem>> _christmasRewardItems;
  int32_t infoCount = 0;
  int32_t initAddScoreNum = 0, initPayerScoreNum = 0;
  float updateTime = 0.0f;
  bool isPoints = false;
  bool playAnima = false;
  bool pendingAnima = false;
  bool isShowTrophyDesView = false;
  sys::Dictionary<mc::GoodsType, int32_t> rewardInfoDic;
  std::vector<std::shared_ptr<RewardInfo>> _rewardInfos;
  std::vector<engine::TweenerPtr> _tweeners;
  std::function<void()> getRewardAction;
  engine::SequencePtr _showSeq, _sequence, _seq;
  bool _paused = false;
  bool _closing = false;
  bool _uploading = false;
};

}  // namespace Marovia
