#pragma once
// The contest's small views: the HUD's entry button with its wobble, a team's role head, the
// two-colour score bar and one item of the score ladder.
#include <cstdint>
#include <functional>
#include <memory>

#include "data/config/records/SeasonalConfigRecords.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "seasonal/christmas/ChristmasActivityRoundData.h"

namespace engine {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class ChristmasActivityManager;

// The HUD's contest button: Init binds the tap and starts the wobble (-9, 0, +9, 0 degrees, twice,
// then 5 s of rest, for ever), which ends with the button.
class ChristmasEntryBtn : public engine::MonoBehaviour {
 public:
  ~ChristmasEntryBtn() override;
  engine::Ref<engine::GameObject> btn;
  void Init(std::function<void()> onClick);
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  engine::SequencePtr _seq;
};

// A team's role head: the role's head picture (mirrored for team 2) and the team's border.
class ChristmasRoleHeadView : public engine::MonoBehaviour {
 public:
  ~ChristmasRoleHeadView() override;
  std::shared_ptr<engine::Sprite> santaClausHeadSp, reindeerHeadSp, gingerbreadManHeadSp, snowmanHeadSp;
  std::shared_ptr<engine::Sprite> teamABorderSp, teamBBorderSp;
  engine::Ref<engine::Image> headImg;
  engine::Ref<engine::Image> borderImg;

  void Init(Vosk::ILifeScope* scope, const ChristmasActivityRoundData& roundData, int32_t teamId);
  // The role shown (any value outside 2..4 shows Santa Claus, 1).
  int32_t ShownRole() const { return role_; }
  void ReadFields(const engine::ComponentFields& f);

 private:
  int32_t role_ = 1;
};

// The score bar: team 1's red width and team 2's blue one share 1140, each keeping at least 267.
class ScoreProgressCon : public engine::MonoBehaviour {
 public:
  static constexpr float MinW = 267.0f;
  static constexpr float MaxW = 1140.0f;
  ~ScoreProgressCon() override;
  engine::Ref<engine::RectTransform> redProgress, blueProgress;
  engine::Ref<engine::Text> redScore, blueScore;
  engine::Ref<engine::Transform> socksIconAnima, scarfIconAnima;

  void Init(const ChristmasActivityRoundData& roundData, bool anim);
  static float RedWidth(int32_t score1, int32_t score2);
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  ChristmasActivityRoundData _roundData;
  engine::TweenerPtr _redTween, _blueTween;
};

class ChristmasScoreRewardPanel;
class PopUpDetailView;
class UIColorFactor;

// One row of the score ladder: its goods and amount, the granted mark, and the bar towards the
// next row (182 wide when full).
class ChristmasRewardItem : public engine::MonoBehaviour {
 public:
  static constexpr float maxW = 182.0f;
  ~ChristmasRewardItem() override;
  engine::Ref<engine::GameObject> iconBtn;
  engine::Ref<engine::Image> icon;
  // Darkens a granted row's icon (subtract, 0.3); off (multiply, 0) otherwise.
  engine::Ref<UIColorFactor> iconEffect;
  engine::Ref<engine::GameObject> getImage;
  engine::Ref<engine::RectTransform> progress;
  engine::Ref<engine::Text> numText;
  // Its bubble, next to the icon (the bubble's own text and box).
  engine::Ref<PopUpDetailView> popUpDetailView;
  static constexpr float DetailOffsetY = -16.0f;
  static constexpr float DetailMaxW = 300.0f;
  static constexpr float DetailMaxH = 120.0f;

  void Init(ChristmasScoreRewardPanel* panel, const ChristmasLeaderboardInfo& info, int32_t id);
  void RefreshIcon();
  void HidePopUpDetailView();
  void RefreshProgressUI(float pro, bool isPlayAnima);
  // The roll of the bar to its target, paused; none when there is nothing to roll.
  engine::TweenerPtr ProgreeAnima();
  float ShownFill() const { return initPro; }
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void OnIconClick();
  void SetBar(float fill);
  engine::Ref<ChristmasScoreRewardPanel> panel_;
  ChristmasLeaderboardInfo _info;
  int32_t _id = 0;
  float initPro = 0.0f;
  float endPro = 0.0f;
  engine::TweenerPtr _tweener;
  bool bound_ = false;
};

}  // namespace Marovia
