/*
 * Fills one row from a racer's record, then moves its ship from the old progress to the new one.
 * Init stores the record, the callbacks and both progress values, dresses the row and ends in
 * PlayMoveAnim, which hands over to PlayRibbonAnim when the ship reaches the line on this showing.
 * CanClose ties the steps together: it drops when a move starts and rises again on whichever path
 * ends the animation. Delayed callbacks hold a Ref to the track and do nothing once it is gone.
 */
#include "activities/leaderboard/LeaderboardRaceTrack.h"

#include <cmath>
#include <limits>
#include <utility>

#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "common/audio/AudioManager.h"
#include "common/i18n/I18n.h"
#include "common/module/CommonModuleManager.h"
#include "common/utils/Utils.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

namespace {

using TrackSkin = MaroviaCommon::MaroviaSkinType;

// The colour constants are stored without the leading '#', so it is added here: "88FF00" is parsed
// as "#88FF00".
engine::Color TrackColor(const char* hex) {
  engine::Color c = engine::Color::white;
  engine::ColorUtility::TryParseHtmlString(std::string("#") + hex, c);
  return c;
}

}  // namespace

LeaderboardRaceTrack::~LeaderboardRaceTrack() = default;

std::type_index LeaderboardRaceTrack::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

void LeaderboardRaceTrack::Start() {
  engine::Ref<LeaderboardRaceTrack> self(this);
  Utils::OnClick(chestBtn.Get(), [self] {
    if (auto* t = self.Get()) t->OnChestBtnClick();
  });
}

// The result is an animation name, not an index. Skins without a case of their own, Original among
// them, sail with "0".
std::string LeaderboardRaceTrack::ShipAnimation(TrackSkin skinType) {
  switch (skinType) {
    case TrackSkin::Xmas: return "4";
    case TrackSkin::BreakIce: return "1";
    case TrackSkin::Hallowmas: return "2";
    case TrackSkin::Frog: return "3";
    case TrackSkin::Halloween2024: return "6";
    default: return "0";
  }
}

// A null racer still gets its ship skeleton and row background, then Init stops with both progress
// values at 0 and CanClose true, so an empty row does not hold up the screen.
void LeaderboardRaceTrack::Init(Racer racer, int32_t index, Skeleton* shipData, Skeleton* ribbonData,
                                ChestClick onChestBtnClick, AnimCallback animCb) {
  if (ThisScope()) {
    if (!_commonModule) _commonModule = ThisScope()->Get<CommonModuleManager>(true);
    if (!_assetsManager) _assetsManager = ThisScope()->Get<ActivityAssetsManager>(false);
  }
  PlayerData = std::move(racer);
  _ranking = PlayerData ? PlayerData->Ranking : 0;
  _onChestBtnClick = std::move(onChestBtnClick);
  _animCb = std::move(animCb);
  _ribbonDataAsset = engine::Ref<Skeleton>(ribbonData);
  CanClose = true;
  _fromProgress = PlayerData ? PlayerData->PreProgress : 0.0f;
  _toProgress = PlayerData ? PlayerData->CurProgress : 0.0f;

  // The data asset has to be in place before Initialize builds the skeleton from it, and both must
  // precede SetMaroviaSkin below, which plays on the resulting animation state.
  if (Skeleton* sk = shipSk.Get()) {
    if (shipData) sk->SetSkeletonDataAsset(shipData->skeletonDataAsset());
    sk->Initialize(true);
  }
  // Stripes the rows: of five tracks, indexes 0, 2 and 4 show the background.
  if (engine::GameObject* bg = background.Get()) bg->SetActive(index % 2 == 0);
  if (!PlayerData) return;

  const bool isPlayer = PlayerData->AIType == MaroviaCommon::LeaderboardAIType::Player;
  // The player's head and skin are read from the current profile, a rival's from its own race
  // record.
  if (isPlayer) {
    auto user = _commonModule ? _commonModule->UserData : nullptr;
    SetHeadImg(user && user->PersonalID ? *user->PersonalID : std::string());
    SetMaroviaSkin(_commonModule ? _commonModule->CurMaroviaSkinType() : TrackSkin::Original);
    if (engine::Text* t = playerNameText.Get())
      t->SetText(StagioSDK::I18n::Instance().GetTextOrNull("Rank_des_name").value_or(""));
  } else {
    // The enum constant's name is the key for the head sprite, so renaming a HeadType value
    // changes which sprite is asked for.
    SetHeadImg(std::string(sys::TryGetEnumName(PlayerData->HeadType).value_or("")));
    SetMaroviaSkin(PlayerData->MaroviaSkin);
    if (engine::Text* t = playerNameText.Get()) t->SetText(_commonModule ? _commonModule->ReadAIName(PlayerData->NameId) : "");
  }
  auto sprite = [this](const engine::Ref<engine::Image>& image, const std::string& name) {
    if (engine::Image* img = image.Get())
      if (_assetsManager) img->SetSprite(_assetsManager->GetLeaderboardSprite(name));
  };
  sprite(bottomImg, isPlayer ? bottomGreenSp : bottomBlueSp);
  sprite(frameImg, isPlayer ? frameGreenSp : frameBlueSp);
  sprite(arrowImg, isPlayer ? arrowGreenSp : arrowBlueSp);
  if (engine::Text* t = cashText.Get()) {
    t->SetText(PlayerData->CurEarnCash.ToString());
    t->SetColor(TrackColor(isPlayer ? CashTextGreen : CashTextWhite));
  }
  DisplayChest();
  PlayMoveAnim();
}

void LeaderboardRaceTrack::SetHeadImg(const std::string& name) {
  if (engine::Image* img = headImg.Get())
    if (_commonModule) img->SetSprite(_commonModule->GetPersonalHeadSprite(name));
}

void LeaderboardRaceTrack::SetMaroviaSkin(TrackSkin skinType) {
  Skeleton* sk = shipSk.Get();
  if (sk && sk->AnimationState()) sk->AnimationState()->SetAnimation(0, ShipAnimation(skinType), true);
}

// Rankings count from 0. Table and skin numbers run in opposite directions: ranking 0 gets table 1
// with skin "3", ranking 2 gets table 3 with skin "1". From ranking 3 on the chest is hidden.
void LeaderboardRaceTrack::DisplayChest() {
  const int32_t ranking = PlayerData ? PlayerData->Ranking : 0;
  if (engine::GameObject* con = chestCon.Get()) con->SetActive(ranking < 3);
  if (ranking >= 3 || ranking < 0) return;
  static constexpr const char* tables[] = {Rank1_Table_Sprite_Name, Rank2_Table_Sprite_Name, Rank3_Table_Sprite_Name};
  static constexpr const char* skins[] = {"3", "2", "1"};
  if (engine::Image* img = tableImg.Get())
    if (_assetsManager) img->SetSprite(_assetsManager->GetLeaderboardSprite(tables[ranking]));
  if (Skeleton* sk = chestSk.Get()) {
    // The initial skin is applied while the skeleton is built, so it is set before Initialize; the
    // idle animation needs the state that exists afterwards.
    sk->SetInitialSkinName(skins[ranking]);
    sk->Initialize(true);
    if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, "idle_open", true);
  }
}

// Progress maps linearly to the anchored x: 0.25 puts the ship at 148 and 1.0 at 592. The old
// position is set at once, so the ship waits there during the delay; y is left alone.
void LeaderboardRaceTrack::PlayMoveAnim() {
  engine::RectTransform* con = maroviaCon.Get();
  if (!con) return;
  engine::Vector2 pos = con->anchoredPosition();
  pos.x = _fromProgress * TrackWidth;
  con->SetAnchoredPosition(pos);
  // denorm_min is the smallest positive float, so only a difference of exactly 0 counts as no
  // movement; even a tiny step is animated.
  if (std::fabs(_fromProgress - _toProgress) < std::numeric_limits<float>::denorm_min()) {
    CanClose = true;
    return;
  }
  // From here each way the animation can end has to set CanClose again, or the screen would keep
  // waiting for this track.
  CanClose = false;
  if (_maroviaConSeq) std::exchange(_maroviaConSeq, nullptr)->Kill();
  _maroviaConSeq = engine::Tweens::Sequence();
  _maroviaConSeq->AppendInterval(0.4f);
  _maroviaConSeq->Append(engine::TweenAnchorPosX(con, _toProgress * TrackWidth, 2.0f));
  _maroviaConSeq->SetEase(engine::Ease::OutSine);
  // Only the player's row starts the sound, so rivals moving at the same time do not add their
  // own. The flag tells OnDestroy that this track started it.
  if (PlayerData && PlayerData->AIType == MaroviaCommon::LeaderboardAIType::Player) {
    AudioManager::PlayOnce("activity_phb_hx");
    _soundPlaying = true;
  }
  engine::Ref<LeaderboardRaceTrack> self(this);
  _maroviaConSeq->OnComplete([self] {
    LeaderboardRaceTrack* t = self.Get();
    if (!t) return;
    // The ribbon is for a crossing that happens now: 0.8 to 1.0 plays it, 0.3 to 0.7 just releases
    // CanClose. A racer already at 1.0 last time has not moved and never gets here.
    if (t->_fromProgress < 1.0f && t->_toProgress >= 1.0f) t->PlayRibbonAnim();
    else t->CanClose = true;
  });
}

// Reports the finish through _animCb even when there is no ribbon or its animation cannot start,
// so whatever follows the finish is not lost with the effect. It runs for rivals too; the racer is
// passed along so the receiver can tell whose finish it was.
void LeaderboardRaceTrack::PlayRibbonAnim() {
  Skeleton* sk = ribbonAnim.Get();
  if (!sk) {
    CanClose = true;
    if (_animCb) _animCb(PlayerData, chestSk.Get());
    return;
  }
  sk->gameObject()->SetActive(true);
  if (Skeleton* data = _ribbonDataAsset.Get()) sk->SetSkeletonDataAsset(data->skeletonDataAsset());
  sk->Initialize(true);
  auto entry = sk->AnimationState() ? sk->AnimationState()->SetAnimation(0, "caidai", false) : nullptr;
  if (!entry) {
    CanClose = true;
    if (_animCb) _animCb(PlayerData, chestSk.Get());
    return;
  }
  // Slows the ribbon to 0.7 speed, which also delays the callback: a clip of 1 s takes about 1.43
  // s.
  entry->SetTimeScale(0.7f);
  engine::Ref<LeaderboardRaceTrack> self(this);
  entry->Complete.Add([self](engine::skeleton::TrackEntry*) {
    LeaderboardRaceTrack* t = self.Get();
    if (!t) return;
    // Raised before the callback, so code run from it already sees this track as finished.
    t->CanClose = true;
    if (t->_animCb) t->_animCb(t->PlayerData, t->chestSk.Get());
  });
}

// Passes the point to show the reward at and the 0-based ranking copied in Init. Without a handler
// the tap does nothing.
void LeaderboardRaceTrack::OnChestBtnClick() {
  if (_onChestBtnClick) _onChestBtnClick(showRewardPoint.Get(), _ranking);
}

// Killing the sequence keeps a half-finished move from tweening a transform that is going away.
void LeaderboardRaceTrack::OnDestroy() {
  if (_soundPlaying) AudioManager::StopSound();
  if (_maroviaConSeq) std::exchange(_maroviaConSeq, nullptr)->Kill();
}

// Link binds the references to scene objects, Value the plain sprite names from which Init picks
// the green set for the player and the blue one for rivals.
void LeaderboardRaceTrack::DeclareFields(engine::FieldList<LeaderboardRaceTrack>& f) {
  f.Link("chestCon", &LeaderboardRaceTrack::chestCon);
  f.Link("background", &LeaderboardRaceTrack::background);
  f.Link("maroviaCon", &LeaderboardRaceTrack::maroviaCon);
  f.Link("showRewardPoint", &LeaderboardRaceTrack::showRewardPoint);
  f.Link("tableImg", &LeaderboardRaceTrack::tableImg);
  f.Link("headImg", &LeaderboardRaceTrack::headImg);
  f.Link("bottomImg", &LeaderboardRaceTrack::bottomImg);
  f.Link("frameImg", &LeaderboardRaceTrack::frameImg);
  f.Link("arrowImg", &LeaderboardRaceTrack::arrowImg);
  f.Link("cashText", &LeaderboardRaceTrack::cashText);
  f.Link("playerNameText", &LeaderboardRaceTrack::playerNameText);
  f.Link("shipSk", &LeaderboardRaceTrack::shipSk);
  f.Link("chestSk", &LeaderboardRaceTrack::chestSk);
  f.Link("ribbonAnim", &LeaderboardRaceTrack::ribbonAnim);
  f.Value("bottomGreenSp", &LeaderboardRaceTrack::bottomGreenSp);
  f.Value("bottomBlueSp", &LeaderboardRaceTrack::bottomBlueSp);
  f.Value("frameGreenSp", &LeaderboardRaceTrack::frameGreenSp);
  f.Value("frameBlueSp", &LeaderboardRaceTrack::frameBlueSp);
  f.Value("arrowGreenSp", &LeaderboardRaceTrack::arrowGreenSp);
  f.Value("arrowBlueSp", &LeaderboardRaceTrack::arrowBlueSp);
  f.Link("chestBtn", &LeaderboardRaceTrack::chestBtn);
  f.Link("ShipPoint", &LeaderboardRaceTrack::ShipPoint);
}

ENGINE_COMPONENT_FIELDS(LeaderboardRaceTrack, "LeaderboardRaceTrack", &LeaderboardRaceTrack::DeclareFields);

}  // namespace Marovia
