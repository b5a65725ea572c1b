/*
 * Shows the jigsaw board and plays what changed since it was last synced. UpdatePanel() looks up
 * the collaborators and wires the buttons; Show() draws the board as it stood before the sync,
 * then lets the manager sync and pay. Newly taken fragments start a chain: a short delay, the
 * fragments popping in, effects along finished lines, the reward popup, and then either the cover
 * lifting or, on a finished board, the character's unlocking and the exit. Each step starts the
 * next from a callback, which reaches the panel through a Ref and checks it first.
 */
#include "activities/jigsaw/JigsawPuzzlePanel.h"

#include <algorithm>

#include "activities/jigsaw/JigsawPuzzleManager.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityCommonExecutors.h"
#include "activities/module/ActivityScreenButtons.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/audio/AudioManager.h"
#include "common/bignum/BigNum.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/RewardRecords.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UIExecutor.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

using JpAId = MaroviaCommon::ActivityId;
using JpGoods = MaroviaCommon::GoodsType;
constexpr int32_t JigsawActivityModule = 2;

// Takes the hex digits without the leading "#", which is added here.
engine::Color JigsawColor(const char* hex) {
  engine::Color c = engine::Color::white;
  engine::ColorUtility::TryParseHtmlString(std::string("#") + hex, c);
  return c;
}

void JigsawSetAlpha(engine::Image* image, float alpha) {
  if (!image) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

bool JigsawContains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// ---- JigsawPuzzleFragmentItem ----

JigsawPuzzleFragmentItem::~JigsawPuzzleFragmentItem() = default;

// A place shows either its number or its picture. InitFragmentItems() passes false for a fragment
// that was just taken, so it starts as a number and PlayCollectAnim() swaps it.
void JigsawPuzzleFragmentItem::Init(int32_t index, bool isComplete) {
  if (engine::Text* t = numText.Get()) {
    t->SetText(sys::Format("{0}", index));
    t->gameObject()->SetActive(!isComplete);
  }
  if (engine::Image* img = fragmentImg.Get()) img->gameObject()->SetActive(isComplete);
}

// The swap to the picture and the jump to 1.4 times its size happen at once; only the shrink back
// to 1.0 is left to the returned tween. Without a picture there is no tween, and the caller has to
// expect null.
engine::TweenerPtr JigsawPuzzleFragmentItem::PlayCollectAnim() {
  engine::Image* img = fragmentImg.Get();
  if (!img) return nullptr;
  img->gameObject()->SetActive(true);
  if (engine::Text* t = numText.Get()) t->gameObject()->SetActive(false);
  img->transform()->SetLocalScale(engine::Vector3(1.4f, 1.4f, 1.4f));
  return engine::TweenScale(img->transform(), 1.0f, 0.4f)->SetEase(engine::Ease::OutSine);
}

void JigsawPuzzleFragmentItem::DeclareFields(engine::FieldList<JigsawPuzzleFragmentItem>& f) {
  f.Link("fragmentImg", &JigsawPuzzleFragmentItem::fragmentImg);
  f.Link("numText", &JigsawPuzzleFragmentItem::numText);
  // The id is set on each item and matched against the saved fragment lists; the visible number
  // comes from the item's place in the container instead.
  f.Value("FragmentID", &JigsawPuzzleFragmentItem::FragmentID);
}

ENGINE_COMPONENT_FIELDS(JigsawPuzzleFragmentItem, "JigsawPuzzleFragmentItem", &JigsawPuzzleFragmentItem::DeclareFields);

// ---- JigsawPuzzleRewardBtn ----

JigsawPuzzleRewardBtn::~JigsawPuzzleRewardBtn() = default;

// isReward marks a line that is due now, isComplete one that was paid before. A line due now is
// therefore framed but not yet marked, until SetCompleteUI() changes it.
void JigsawPuzzleRewardBtn::Init(const MaroviaActivity::JigsawPuzzleRewardConfig* config, bool isReward, bool isComplete,
                                 CommonModuleManager* common, ActivitySaveModel* save, ActivityAssetsManager* assets) {
  // Kept because SetCompleteUI() needs it later, when no arguments are passed.
  _assets = assets;
  if (engine::Image* img = resImg.Get()) {
    SpritePtr sprite;
    // Without a reward row or common module the sprite stays null and the picture is cleared.
    if (config && common) {
      switch (config->GoodsType) {
        case JpGoods::coin: sprite = common->GetCommonResSprite("img_get_resource_coin_1"); break;
        case JpGoods::diamond: sprite = common->GetCommonResSprite("img_get_resource_diamond_1"); break;
        case JpGoods::Oil: sprite = common->GetCommonResSprite("img_get_resource_gas_1"); break;
        case JpGoods::EmployeeCertificate: sprite = common->GetCommonResSprite("img_certificate_more"); break;
        case JpGoods::Invest: sprite = common->GetCommonResSprite("PIC_port_invest_coin_1"); break;
        case JpGoods::RoleShred: sprite = common->GetVisitorShredSprite(config->Roleid); break;
        default: sprite = common->GetCommonResSprite(""); break;
      }
    }
    img->SetSprite(sprite);
    img->SetColor(JigsawColor(isComplete ? CompleteResColor : NormalResColor));
  }
  if (engine::Image* bg = bgImg.Get())
    if (assets) bg->SetSprite(assets->GetJigsawPuzzleSprite(isReward ? SelectFrameSpName : NormalFrameSpName));
  // The coin amount comes from the same save model call that the manager's Pay() uses, and other
  // goods are truncated in the same way, so the label follows the payment's arithmetic.
  if (engine::Text* t = valueText.Get()) {
    if (!config) t->SetText("");
    else if (config->GoodsType == JpGoods::coin) t->SetText(std::to_string(save ? save->JigsawPuzzleRewardCoin(config->Value) : 0));
    else t->SetText(BigNum(sys::TruncToInt32(config->Value)).ToString());
  }
  SetActive(completeMark, isComplete);
}

// Turns a due line into a paid one after the popup, without repeating Init(): the goods picture
// and amount stay, while the colour, frame and mark change.
void JigsawPuzzleRewardBtn::SetCompleteUI() {
  if (engine::Image* img = resImg.Get()) img->SetColor(JigsawColor(CompleteResColor));
  if (engine::Image* bg = bgImg.Get())
    if (_assets) bg->SetSprite(_assets->GetJigsawPuzzleSprite(NormalFrameSpName));
  SetActive(completeMark, true);
}

void JigsawPuzzleRewardBtn::DeclareFields(engine::FieldList<JigsawPuzzleRewardBtn>& f) {
  f.Link("resImg", &JigsawPuzzleRewardBtn::resImg);
  f.Link("bgImg", &JigsawPuzzleRewardBtn::bgImg);
  f.Link("valueText", &JigsawPuzzleRewardBtn::valueText);
  f.Link("completeMark", &JigsawPuzzleRewardBtn::completeMark);
  f.Value("RewardId", &JigsawPuzzleRewardBtn::RewardId);
}

ENGINE_COMPONENT_FIELDS(JigsawPuzzleRewardBtn, "JigsawPuzzleRewardBtn", &JigsawPuzzleRewardBtn::DeclareFields);

// ---- JigsawPuzzlePanel ----

JigsawPuzzlePanel::~JigsawPuzzlePanel() = default;

bool JigsawPuzzlePanel::IsAllCollect() const { return _jigsawPuzzleMgr && _jigsawPuzzleMgr->IsAllCollect(); }

void JigsawPuzzlePanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) {
    // The two side pictures appear only when the panel is at least WideCanvas wide.
    const bool wide = rt->rect().width >= WideCanvas;
    SetActive(windowImg, wide);
    SetActive(wardrobeImg, wide);
  }
  if (ThisScope) {
    _saveModel = ThisScope->Get<ActivitySaveModel>(false);
    _assetsManager = ThisScope->Get<ActivityAssetsManager>(false);
    _jigsawPuzzleMgr = ThisScope->Get<JigsawPuzzleManager>(false);
    _commonModule = ThisScope->Get<CommonModuleManager>(true);
    _closeActivityUI = ThisScope->Get<CloseActivityUIExecutor>(false);
  }
  // Both lookups fall back to an empty value without the common module; later uses of
  // _activityData check for null.
  _activityData = _commonModule ? _commonModule->GetActivityDetailSaveData(JpAId::JigsawPuzzle) : nullptr;
  _rewardRole = _commonModule ? _commonModule->ActivityRoleType(static_cast<int32_t>(JpAId::JigsawPuzzle))
                              : MaroviaCommon::RoleType{};
  _receiveRewardBtns.clear();
  _collectSks.clear();
  SetActive(cover, false);
  engine::Ref<JigsawPuzzlePanel> self(this);
  // The handler holds a Ref and not the raw panel pointer, so a click that arrives after the panel
  // is gone does nothing.
  auto bind = [self](const engine::Ref<engine::Button>& b, void (JigsawPuzzlePanel::*m)()) {
    Utils::OnClick(b.Get(), [self, m] {
      if (auto* p = self.Get()) (p->*m)();
    });
  };
  bind(getBtn, &JigsawPuzzlePanel::GetBtnClick);
  bind(closeBtn, &JigsawPuzzlePanel::OnCloseBtn);
  bind(rulesBtn, &JigsawPuzzlePanel::OnRulesBtnClick);
  bind(rulesConBtn, &JigsawPuzzlePanel::OnRulesConBtnClick);
  bind(showCaseBtn, &JigsawPuzzlePanel::OnShowCaseBtnClick);
  // The background is linked as an Image, so its Button is fetched from the same object. A tap on
  // it cuts the character's presentation short.
  if (engine::Image* bg = unLockCharacterBg.Get())
    Utils::OnClick(bg->gameObject()->GetComponent<engine::Button>(), [self] {
      if (auto* p = self.Get()) p->OnUnLockCharacterBgClick();
    });
}

void JigsawPuzzlePanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // This call also fills the manager's cache of due ids, which SyncData() and GetRewardLayouts()
  // read, so it has to come before both.
  _rewardIds = _jigsawPuzzleMgr ? _jigsawPuzzleMgr->RewardIds() : std::vector<int32_t>{};
  _getRewardInfo = _saveModel ? _saveModel->JigsawPuzzleUnclaimedRewardInfo(false) : nullptr;
  // Buttons and fragments are set up before the sync on purpose. SyncData() marks due lines as
  // paid and empties the taken list, so afterwards no fragment would count as new and the due
  // lines would already look paid.
  InitRewardBtns();
  InitFragmentItems();
  if (ActivityRemainTimeBtn* t = timeBtn.Get()) t->Init(_activityData);
  if (_jigsawPuzzleMgr) _jigsawPuzzleMgr->SyncData();
  // IsAllCollect() reads the flag that SyncData() has just set, so this block cannot move above
  // it.
  if (IsAllCollect() && _commonModule) {
    // The result is kept for LeaveForNewRole(), which presents it after the panel has gone.
    _newRoleInfos = _commonModule->ReplenishSpecialVisitorData(std::make_shared<RoleTypeList>(RoleTypeList{_rewardRole}));
    if (_activityData && _activityData->Status == MaroviaCommon::ActivityDetailStatus::Open)
      _commonModule->EndActivity(JpAId::JigsawPuzzle, true);
    if (engine::Button* b = showCaseBtn.Get())
      if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->SetRaycastTarget(false);
  }
  // Missing tutorial data counts as not done, so the rules open in that case too.
  const bool tutorialDone = _commonModule && _commonModule->TutorialData && _commonModule->TutorialData->JigsawPuzzle;
  if (!tutorialDone) OnRulesBtnClick();
}

void JigsawPuzzlePanel::InitRewardBtns() {
  _rewardBtns.clear();
  _receiveRewardBtns.clear();
  auto data = _saveModel ? _saveModel->JigsawPuzzleSaveData() : nullptr;
  // Rows are gathered first, then columns. Children without a reward button component are passed
  // over.
  for (const auto* con : {rewardRowCon.Get(), rewardColCon.Get()}) {
    if (!con) continue;
    for (int32_t i = 0; i < con->childCount(); ++i) {
      auto* btn = con->GetChild(i)->gameObject()->GetComponent<JigsawPuzzleRewardBtn>();
      if (!btn) continue;
      // isReward comes from the ids fetched in Show(), isComplete from the record as it was before
      // the sync.
      const bool isReward = JigsawContains(_rewardIds, btn->RewardId);
      const bool isComplete = data && JigsawContains(data->RewardIds, btn->RewardId);
      btn->Init(_jigsawPuzzleMgr ? _jigsawPuzzleMgr->RewardConfig(btn->RewardId) : nullptr, isReward, isComplete,
                _commonModule, _saveModel, _assetsManager);
      _rewardBtns.emplace_back(btn);
      if (isReward) _receiveRewardBtns.emplace_back(btn);
    }
  }
}

void JigsawPuzzlePanel::InitFragmentItems() {
  _items.clear();
  _collectItems.clear();
  auto data = _saveModel ? _saveModel->JigsawPuzzleSaveData() : nullptr;
  engine::RectTransform* con = fragmentItemCon.Get();
  if (!con) return;
  int32_t index = 0;
  for (int32_t i = 0; i < con->childCount(); ++i) {
    auto* item = con->GetChild(i)->gameObject()->GetComponent<JigsawPuzzleFragmentItem>();
    if (!item) continue;
    // Only children that carry a fragment item are counted, so numbers run 1, 2, 3 without gaps
    // even when other objects sit between them.
    ++index;
    const bool placed = data && data->IsFragmentComplete(item->FragmentID);
    item->Init(index, placed);
    _items.emplace_back(item);
    // New means taken but not yet placed; these are the items that PlayCollectFragment() animates.
    if (data && data->IsFragmentCollect(item->FragmentID) && !placed) _collectItems.emplace_back(item);
  }
  // With nothing new the chain never starts, and the cover stays down.
  if (_collectItems.empty()) return;
  // The cover stays up for the whole chain. Every path must therefore end in HideCover() or in
  // leaving the panel.
  SetActive(cover, true);
  engine::Ref<JigsawPuzzlePanel> self(this);
  if (_collectDelaySeq) _collectDelaySeq->Kill();
  _collectDelaySeq = engine::Tweens::Sequence();
  _collectDelaySeq->AppendInterval(0.5f)->AppendCallback([self] {
    if (auto* p = self.Get()) p->PlayCollectFragment();
  });
}

void JigsawPuzzlePanel::PlayCollectFragment() {
  if (_collectFragmentSeq) _collectFragmentSeq->Kill();
  _collectFragmentSeq = engine::Tweens::Sequence();
  for (const auto& ref : _collectItems) {
    JigsawPuzzleFragmentItem* item = ref.Get();
    if (!item) continue;
    // The last sibling is drawn on top, so the enlarged picture is not hidden behind its
    // neighbours.
    item->transform()->SetAsLastSibling();
    // All tweens are inserted at time 0 and run together, so the step lasts 0.4 seconds whatever
    // the number of fragments.
    if (auto t = item->PlayCollectAnim()) _collectFragmentSeq->Insert(0.0f, t);
  }
  engine::Ref<JigsawPuzzlePanel> self(this);
  _collectFragmentSeq->OnComplete([self] {
    JigsawPuzzlePanel* p = self.Get();
    if (!p) return;
    const bool complete = p->IsAllCollect();
    // The flag limits the sound to one play even if this step runs again. A finished board takes
    // priority over due lines, and due lines over a plain fragment.
    if (!p->_playAudio) {
      p->_playAudio = true;
      AudioManager::PlayOnce(complete ? SoundCompleteAll : p->_rewardIds.empty() ? SoundCompleteOne : SoundCompleteList);
    }
    // With no due line the chain ends here. Due lines on an unfinished board get their effects
    // first, while a finished board goes straight to the popup.
    if (p->_rewardIds.empty()) p->HideCover();
    else if (!complete) p->PlayCollectAnim();
    else p->ShowRewardPopUp();
  });
}

void JigsawPuzzlePanel::ShowRewardPopUp() {
  // Without the common module there is no popup to wait for, so the chain continues directly and
  // the cover does not stay up.
  if (!_commonModule) {
    OnRewardComplete();
    return;
  }
  engine::Ref<JigsawPuzzlePanel> self(this);
  // SyncData() has already run by now, so the payment does not wait for this popup to close.
  // Missing reward info gives an empty list.
  _commonModule->ShowGetRewardPanel(_getRewardInfo ? _getRewardInfo->RewardInfos : std::vector<std::shared_ptr<RewardInfo>>{},
                                    [self] {
                                      if (auto* p = self.Get()) p->OnRewardComplete();
                                    });
}

void JigsawPuzzlePanel::PlayCollectAnim() {
  engine::RectTransform* board = fragmentsBgRect.Get();
  engine::GameObject* prefab = collectAnimPrefab.Get();
  // Without a board, prefab or manager the effects are skipped and the chain goes on to the popup.
  if (!board || !prefab || !_jigsawPuzzleMgr) {
    ShowRewardPopUp();
    return;
  }
  const float w = board->rect().width, h = board->rect().height;
  _collectAnimPlayCount = 0;
  engine::Ref<JigsawPuzzlePanel> self(this);
  bool first = true;
  for (const auto& layout : _jigsawPuzzleMgr->GetRewardLayouts()) {
    engine::GameObject* effect = engine::Instantiate(prefab, board);
    effect->SetActive(true);
    if (auto* rt = effect->GetComponent<engine::RectTransform>()) {
      const auto v = static_cast<float>(layout.Value);
      // The board is split into 4 rows and 5 columns, and Value counts from 0. On a 500 by 400
      // board, row 1 lands at x 250, y -(100 * 1.5) = -150, and column 2 at x 100 * 2.5 = 250, y
      // -200.
      rt->SetAnchoredPosition(layout.IsRow ? engine::Vector2{w / 2.0f, -(h / 4.0f * (v + 0.5f))}
                                           : engine::Vector2{w / 5.0f * (v + 0.5f), -h / 2.0f});
    }
    if (auto* sk = effect->GetComponent<engine::skeleton::SkeletonGraphic>()) {
      sk->Initialize(true);
      auto entry = sk->AnimationState() ? sk->AnimationState()->SetAnimation(0, layout.IsRow ? "heng" : "shu", true) : nullptr;
      // The animations loop and Complete fires once per pass, so only the first effect that plays
      // gets the handler. With three effects all reporting, a single pass would count as three.
      if (entry && first)
        entry->Complete.Add([self](engine::skeleton::TrackEntry*) {
          if (auto* p = self.Get()) p->CollectAnimOnComplete();
        });
      if (entry) first = false;
    }
    _collectSks.emplace_back(effect);
  }
  // No effect could play: present the rewards at once.
  if (first) ShowRewardPopUp();
}

void JigsawPuzzlePanel::CollectAnimOnComplete() {
  // Waits for the set number of passes. Testing for inequality also means that a pass beyond that
  // number cannot open the popup a second time.
  if (++_collectAnimPlayCount != CollectAnimPlayCount) return;
  for (const auto& ref : _collectSks) {
    if (engine::GameObject* effect = ref.Get())
      if (auto* sk = effect->GetComponent<engine::skeleton::SkeletonGraphic>())
        if (auto* state = sk->AnimationState()) {
          // The handler is removed before the tracks are cleared, so this entry reports no further
          // pass.
          if (auto entry = state->GetCurrent(0)) entry->Complete.RemoveAll();
          state->ClearTracks();
        }
  }
  ShowRewardPopUp();
}

void JigsawPuzzlePanel::OnRewardComplete() {
  // Only the lines due on this visit change; those paid earlier were drawn that way from the
  // start.
  for (const auto& ref : _receiveRewardBtns)
    if (JigsawPuzzleRewardBtn* b = ref.Get()) b->SetCompleteUI();
  if (!IsAllCollect()) {
    HideCover();
    return;
  }
  // On a finished board the cover is left up, because this presentation ends by leaving the panel.
  PlayCollectRoleAnim();
}

void JigsawPuzzlePanel::PlayCollectRoleAnim() {
  SetActive(unLockCharacterBg, true);
  engine::Image* locked = lockCharacter.Get();
  engine::Image* unlocked = unLockCharacter.Get();
  if (unlocked) {
    // The unlocked picture is placed exactly over the locked one and made transparent, so the
    // cross-fade below looks like one figure changing.
    if (locked) unlocked->transform()->SetPosition(locked->transform()->position());
    JigsawSetAlpha(unlocked, 0.0f);
    unlocked->gameObject()->SetActive(true);
  }
  if (_collectRoleSeq) _collectRoleSeq->Kill();
  // With all pictures present the timeline is 0.5 s for the icon, 0.8 s for the cross-fade, 1 s of
  // flight and a 1 s hold, so the panel leaves after 3.3 seconds.
  _collectRoleSeq = engine::Tweens::Sequence();
  if (engine::Image* icon = lockIcon.Get()) _collectRoleSeq->Append(engine::TweenFade(icon, 0.0f, 0.5f));
  if (locked) _collectRoleSeq->Append(engine::TweenFade(locked, 0.0f, 0.8f));
  // Join() runs this beside the tween appended before it, so the order of these lines sets the
  // timing.
  if (unlocked) _collectRoleSeq->Join(engine::TweenFade(unlocked, 1.0f, 0.8f));
  _collectRoleSeq->AppendCallback([] { AudioManager::PlayOnce(SoundGetRole); });
  if (unlocked) {
    // The start is read now, before the sequence plays; that holds because nothing moves the
    // picture until the flight itself.
    const engine::Vector3 start = unlocked->transform()->position();
    const engine::Vector3 end = transform()->position();
    engine::Vector3 control = TweenTools::I().Point(start, end);
    // Shifting the control point by 100 in x and 300 in y bends the flight into an arc.
    control.x += 100.0f;
    control.y += 300.0f;
    auto points = TweenTools::I().BezierCurveWithThree(engine::Vector2(start.x, start.y), engine::Vector2(control.x, control.y),
                                                       engine::Vector2(end.x, end.y), 5);
    _collectRoleSeq->Append(engine::TweenPath(unlocked->transform(), points, 1.0f, engine::PathType::CatmullRom,
                                              engine::PathMode::TopDown2D)
                                ->SetEase(engine::Ease::OutQuad));
    // Joined to the flight, so the background reaches half opacity just as the character arrives.
    if (engine::Image* bg = unLockCharacterBg.Get()) _collectRoleSeq->Join(engine::TweenFade(bg, 0.5f, 1.0f));
  }
  _collectRoleSeq->AppendInterval(1.0f);
  engine::Ref<JigsawPuzzlePanel> self(this);
  _collectRoleSeq->AppendCallback([self] {
    if (auto* p = self.Get()) p->LeaveForNewRole();
  });
}

// Tapping early and waiting for the sequence to end take the same way out, and the guard in
// LeaveForNewRole() lets only the first of them through.
void JigsawPuzzlePanel::OnUnLockCharacterBgClick() { LeaveForNewRole(); }

void JigsawPuzzlePanel::LeaveForNewRole() {
  if (_leaving) return;
  // Both values are copied before Exit(), which may dispose what the panel depends on; nothing
  // after that call reads a member.
  CommonModuleManager* common = _commonModule;
  NewRoleInfoListPtr roles = _newRoleInfos;
  Exit();
  if (common) common->ReplenishSpecialVisitorUI(roles);
}

void JigsawPuzzlePanel::HideCover() { SetActive(cover, false); }

void JigsawPuzzlePanel::GetBtnClick() {
  CommonModuleManager* common = _commonModule;
  // Opened while this panel is still in place; Exit() then takes the jigsaw away.
  if (common) common->ShowJigsawPuzzleEventPanel();
  Exit();
}

void JigsawPuzzlePanel::OnCloseBtn() { Exit(); }

void JigsawPuzzlePanel::OnShowCaseBtnClick() {
  if (_commonModule) _commonModule->ShowIllustratedDetailsPanel(_rewardRole);
}

void JigsawPuzzlePanel::OnRulesBtnClick() {
  if (engine::Button* b = rulesConBtn.Get()) b->gameObject()->SetActive(true);
}

void JigsawPuzzlePanel::OnRulesConBtnClick() {
  if (engine::Button* b = rulesConBtn.Get()) b->gameObject()->SetActive(false);
  auto tutorial = _commonModule ? _commonModule->TutorialData : nullptr;
  // Once the tutorial is marked done, closing the rules only hides them. A non-null tutorial also
  // proves that _commonModule is set, which the calls below rely on.
  if (!tutorial || tutorial->JigsawPuzzle) return;
  tutorial->JigsawPuzzle = true;
  if (_saveModel) _saveModel->SaveTutorialData();
  _commonModule->TrackGuide(MaroviaCommon::TutMode::JigsawPuzzle);
  // After the first reading the hand points at the get button.
  if (TutorialHandCtrl* hand = handCtrl.Get())
    if (engine::Button* b = getBtn.Get()) hand->Play(b->gameObject()->GetComponent<engine::RectTransform>(), 120.0f, 0.0f, 50.0f);
}

void JigsawPuzzlePanel::Exit() {
  // Several buttons and the end of the character's sequence can all lead here, so only the first
  // call hides the panel and leaves the module.
  if (_leaving) return;
  _leaving = true;
  // Hidden first: leaving disposes the scope that holds this panel's executor.
  auto* modules = ThisScope ? ThisScope->Get<Vosk::ModuleSystem>(true) : nullptr;
  // The module system was taken into a local above, so ThisScope is not needed once the panel is
  // hidden.
  if (Executor) Executor->Hide();
  if (modules) modules->Exit(JigsawActivityModule);
}

void JigsawPuzzlePanel::OnHide() {
  UIPanel::OnHide();
  // Killing the sequences keeps their pending callbacks from continuing the chain on a hidden
  // panel. Each member is emptied before its Kill(), so anything that looks at it meanwhile finds
  // null.
  for (auto* seq : {&_collectDelaySeq, &_collectFragmentSeq, &_collectRoleSeq})
    if (*seq) std::exchange(*seq, nullptr)->Kill();
}

void JigsawPuzzlePanel::DeclareFields(engine::FieldList<JigsawPuzzlePanel>& f) {
  // Brings in the fields that UIPanel declares, ahead of this panel's own.
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("getBtnCon", &JigsawPuzzlePanel::getBtnCon);
  f.Link("fragmentItemCon", &JigsawPuzzlePanel::fragmentItemCon);
  f.Link("rewardRowCon", &JigsawPuzzlePanel::rewardRowCon);
  f.Link("rewardColCon", &JigsawPuzzlePanel::rewardColCon);
  f.Link("fragmentsBgRect", &JigsawPuzzlePanel::fragmentsBgRect);
  f.Link("getBtn", &JigsawPuzzlePanel::getBtn);
  f.Link("closeBtn", &JigsawPuzzlePanel::closeBtn);
  f.Link("rulesBtn", &JigsawPuzzlePanel::rulesBtn);
  f.Link("rulesConBtn", &JigsawPuzzlePanel::rulesConBtn);
  f.Link("showCaseBtn", &JigsawPuzzlePanel::showCaseBtn);
  f.Link("cover", &JigsawPuzzlePanel::cover);
  f.Link("windowImg", &JigsawPuzzlePanel::windowImg);
  f.Link("wardrobeImg", &JigsawPuzzlePanel::wardrobeImg);
  f.Link("lockCharacter", &JigsawPuzzlePanel::lockCharacter);
  f.Link("unLockCharacter", &JigsawPuzzlePanel::unLockCharacter);
  f.Link("lockIcon", &JigsawPuzzlePanel::lockIcon);
  f.Link("unLockCharacterBg", &JigsawPuzzlePanel::unLockCharacterBg);
  f.Link("timeBtn", &JigsawPuzzlePanel::timeBtn);
  f.Link("handCtrl", &JigsawPuzzlePanel::handCtrl);
  f.Link("collectAnimPrefab", &JigsawPuzzlePanel::collectAnimPrefab);
}

ENGINE_COMPONENT_FIELDS(JigsawPuzzlePanel, "JigsawPuzzlePanel", &JigsawPuzzlePanel::DeclareFields);

}  // namespace Marovia
