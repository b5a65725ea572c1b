/*
 * Draws the chest row from the saved box states and level, pays a chest when its button is tapped
 * and supplies the short tweens of a level change. Init must come first, since it fetches the
 * modules that the rest use and test for null. A tap checks and changes the saved state, RefreshUI
 * redraws the row, and the payout is then handed on for presentation. For a level change
 * AnimaStart puts the finished chest's index in animIndex, and the button, chest and light tweens
 * act on that index, so they are built after it.
 */
#include "activities/griddig/GridActivityBoxList.h"

#include "activities/griddig/OpenGridActivityExecutor.h"
#include "activities/griddig/OpenGridActivityPanel.h"
#include "activities/griddig/OpenGridManager.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/math/Math.h"

namespace Marovia {

namespace {

using BoxGoods = MaroviaCommon::GoodsType;
constexpr auto BoxReason = MaroviaCommon::AddPropertyType::activity_grid;

// Null stands for an index outside the list as well as for an empty reference, so callers may pass
// a raw index; animIndex, for one, is -1 at level 1.
template <class T>
T* BoxAt(const std::vector<engine::Ref<T>>& list, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get() : nullptr;
}

engine::Transform* BoxChild(engine::Component* c, const char* name) {
  return c ? c->transform()->Find(name) : nullptr;
}

}  // namespace

GridActivityBoxList::~GridActivityBoxList() = default;

std::type_index GridActivityBoxList::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

void GridActivityBoxList::Resolve() {
  Vosk::ILifeScope* s = ThisScope();
  // A found save model marks the fetch as done. Without a scope nothing is set, and a later call
  // can try again.
  if (!s || _saveModel) return;
  _saveModel = s->Get<ActivitySaveModel>(false);
  _assetsManager = s->Get<ActivityAssetsManager>(false);
  _commonModule = s->Get<CommonModuleManager>(true);
  _gridManager = s->Get<OpenGridManager>(false);
  _executor = s->Get<OpenGridActivityExecutor>(false);
}

// Children of boxInfo stand for levels counted from 1, so level 3 is child 2. A level without a
// child gives the marker's present position, so a move to it stands still; with no marker either,
// the result is the zero vector.
engine::Vector3 GridActivityBoxList::LevelPlace(int32_t lv) const {
  engine::RectTransform* info = boxInfo.Get();
  if (!info || lv < 1 || lv > info->childCount()) return curLevelBg ? curLevelBg->position() : engine::Vector3{};
  return info->GetChild(lv - 1)->position();
}

void GridActivityBoxList::Init() {
  Resolve();
  RefreshUI();
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  // The marker is put on its level at once here; CurLevelBgAnima does the same with a movement
  // after a level change.
  if (engine::RectTransform* marker = curLevelBg.Get(); marker && data) marker->SetPosition(LevelPlace(data->lv));
  // The click handlers hold a Ref and test it at each tap, so a tap that arrives after the list is
  // gone does nothing.
  engine::Ref<GridActivityBoxList> self(this);
  for (int32_t i = 0; i < static_cast<int32_t>(openBtns.size()); ++i)
    Utils::OnClick(openBtns[static_cast<size_t>(i)].Get(), [self, i] {
      if (auto* b = self.Get()) b->OpenBtnClick(i);
    });
  for (int32_t i = 0; i < static_cast<int32_t>(boxImageBtn.size()); ++i)
    Utils::OnClick(boxImageBtn[static_cast<size_t>(i)].Get(), [self, i] {
      if (auto* b = self.Get()) b->BoxRewardInfo(i);
    });
  if (rewardObj) rewardObj->gameObject()->SetActive(false);
}

void GridActivityBoxList::RefreshUI() {
  if (auto* star = xingxing.Get()) star->gameObject()->SetActive(false);
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data) return;
  // States are read from key 0 up to the first missing key, so the keys must run without gaps.
  // Index 2 is the chest of level 3: claimed it uses sprite "on_lv3", otherwise "off_lv3", and
  // while it is locked its button reads "Lv3".
  for (int32_t i = 0;; ++i) {
    const BoxState* state = data->OpenBoxState.Find(i);
    if (!state) break;
    const bool claimed = *state == BoxState::Claimed;
    const bool unlocked = *state == BoxState::Unlock;
    if (engine::Image* img = BoxAt(boxImages, i); img && _assetsManager)
      img->SetSprite(_assetsManager->LoadOpenGridActivityAtlas((claimed ? on_lv : off_lv) + std::to_string(i + 1)));
    engine::Button* btn = BoxAt(openBtns, i);
    engine::Transform* tick = BoxChild(btn, "yesImage");
    engine::Transform* level = BoxChild(btn, "level");
    if (tick) tick->gameObject()->SetActive(claimed);
    if (level) {
      level->gameObject()->SetActive(!claimed);
      if (auto* t = level->gameObject()->GetComponent<engine::Text>())
        t->SetText(unlocked ? StagioSDK::I18n::Instance().GetTextOrNull("Activity_button_open").value_or("")
                            : Lv + std::to_string(i + 1));
    }
    engine::Image* light = BoxAt(boxLight, i);
    if (light) {
      light->gameObject()->SetActive(unlocked);
      const float s = unlocked ? 1.0f : 0.0f;
      light->transform()->SetLocalScale({s, s, s});
    }
    // Green is for an unlocked chest alone; locked and claimed ones share the normal sprite and
    // differ by the tick and the level text.
    if (btn && _commonModule)
      if (auto* img = btn->gameObject()->GetComponent<engine::Image>())
        img->SetSprite(_commonModule->GetCommonResSprite(unlocked ? btn_active_card_green : btn_active_card_normal));
  }
}

// The bubble is lent to the list's parent, placed 122 above the tapped chest, grown, held and then
// shrunk by playing the same sequence backwards. Its slots are filled after the tween is set up,
// from the reward row numbered one above the chest index.
void GridActivityBoxList::BoxRewardInfo(int32_t index) {
  engine::RectTransform* bubble = rewardObj.Get();
  engine::Image* chest = BoxAt(boxImages, index);
  if (!bubble || !chest) return;
  // A running preview is stopped first, since two sequences would otherwise scale the same bubble.
  if (sequence) std::exchange(sequence, nullptr)->Kill();
  engine::Transform* parent = transform()->parent();
  if (parent) bubble->SetParent(parent, true);
  bubble->SetAsLastSibling();
  bubble->gameObject()->SetActive(true);
  const engine::Vector3 at = chest->transform()->position();
  bubble->SetPosition({at.x, at.y + 122.0f, at.z});
  bubble->SetLocalScale({0.1f, 0.1f, 0.1f});
  sequence = engine::Tweens::Sequence();
  sequence->Append(engine::TweenScale(bubble, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack))->AppendInterval(0.75f);
  // A sequence that killed itself on completion could not be played backwards. Growth takes 0.3 s
  // and the hold 0.75 s, so the way back takes another 1.05 s and the bubble is up for about 2.1
  // s.
  sequence->SetAutoKill(false);
  // The sequence stores this callback itself, so a shared pointer in it would form a cycle and
  // keep the sequence alive.
  std::weak_ptr<engine::Sequence> weak = sequence;
  engine::Ref<GridActivityBoxList> self(this);
  sequence->OnComplete([weak] {
    if (auto s = weak.lock()) s->PlayBackwards();
  });
  // Back at the start the bubble is hidden and returned to the list, which undoes the change of
  // parent above.
  sequence->OnRewind([self] {
    GridActivityBoxList* list = self.Get();
    if (!list) return;
    if (engine::RectTransform* b = list->rewardObj.Get()) {
      b->gameObject()->SetActive(false);
      b->SetParent(list->transform(), true);
    }
  });
  engine::RectTransform* slots = rewardItemObj.Get();
  if (!slots) return;
  // Slots of an earlier preview are hidden first, as this row may have fewer rewards. Rewards
  // beyond the number of slots are not shown.
  for (int32_t i = 0; i < slots->childCount(); ++i) slots->GetChild(i)->gameObject()->SetActive(false);
  const OpenBoxReward* row = _gridManager ? _gridManager->BoxReward(index + 1) : nullptr;
  if (!row) return;
  int32_t slot = 0;
  for (const auto& info : row->Infos) {
    if (slot >= slots->childCount()) break;
    engine::Transform* s = slots->GetChild(slot++);
    s->gameObject()->SetActive(true);
    auto* num = s->Find("rewardNum") ? s->Find("rewardNum")->gameObject()->GetComponent<engine::Text>() : nullptr;
    auto* icon = s->Find("rewardIcon") ? s->Find("rewardIcon")->gameObject()->GetComponent<engine::Image>() : nullptr;
    // The fraction is dropped, as it is at payment in OpenBtnClick: 3.9 becomes 3.
    const int32_t amount = sys::TruncToInt32(info.GoodsValue);
    std::string text;
    SpritePtr sprite;
    bool known = true;
    switch (info.GoodsType) {
      case BoxGoods::coin:
        text = BigNum(_commonModule ? _commonModule->GetRewardCoin(info.GoodsValue) : 0).ToString();
        resImgSpName = CashSpName;
        if (_commonModule) sprite = _commonModule->GetCommonResSprite(resImgSpName);
        break;
      case BoxGoods::diamond:
      case BoxGoods::Oil:
      case BoxGoods::EmployeeCertificate:
        text = std::to_string(amount);
        resImgSpName = info.GoodsType == BoxGoods::diamond ? DiamondSpName
                       : info.GoodsType == BoxGoods::Oil   ? FuelSpName
                                                           : CertificateSpName;
        if (_commonModule) sprite = _commonModule->GetCommonResSprite(resImgSpName);
        break;
      case BoxGoods::Invest:
        text = std::to_string(amount);
        resImgSpName = InvestSpName;
        if (_commonModule) sprite = _commonModule->GetShopUISprite(resImgSpName);
        break;
      case BoxGoods::RoleShred:
        text = std::to_string(amount);
        // A shard reward without a role uses the general picture; a role with value 12 would use
        // "img_tourist_sherd_12".
        resImgSpName = info.Roleid == MaroviaCommon::RoleType::None
                           ? std::string(img_tourist_sherd_super_256)
                           : img_tourist_sherd_ + std::to_string(static_cast<int32_t>(info.Roleid));
        if (_commonModule) sprite = _commonModule->GetVisitorSherdSprite(resImgSpName);
        break;
      default: known = false; break;
    }
    if (!known) continue;
    if (num) num->SetText(text);
    if (icon) icon->SetSprite(sprite);
  }
}

// Works in the order state, redraw, payment, presentation. Only the Unlock state passes, and the
// chest is marked Claimed before anything is paid, so a locked chest and a second tap on an opened
// one both end early.
void GridActivityBoxList::OpenBtnClick(int32_t index) {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data || !_gridManager) return;
  const BoxState* state = data->OpenBoxState.Find(index);
  if (!state || *state != BoxState::Unlock) return;
  _gridManager->AddBoxState(index, BoxState::Claimed);
  RefreshUI();
  std::vector<std::shared_ptr<RewardInfo>> rewards;
  // Cleared so that the shard result of an earlier chest is not presented with this one.
  AddRoleShredInfo = nullptr;
  if (const OpenBoxReward* row = _gridManager->BoxReward(index + 1); row && _commonModule) {
    for (const auto& info : row->Infos) {
      const int32_t amount = sys::TruncToInt32(info.GoodsValue);
      switch (info.GoodsType) {
        case BoxGoods::coin: {
          // The converted amount goes both to the balance and to the reward list, so the panel
          // shows what was added and not the config value.
          const int32_t coins = _commonModule->GetRewardCoin(info.GoodsValue);
          _commonModule->AddCoin(coins, BoxReason, false);
          rewards.push_back(std::make_shared<RewardInfo>(BoxGoods::coin, coins));
          break;
        }
        case BoxGoods::diamond:
          _commonModule->AddDiamond(amount, BoxReason, false);
          rewards.push_back(std::make_shared<RewardInfo>(BoxGoods::diamond, amount));
          break;
        case BoxGoods::Oil:
          _commonModule->AddOil(amount, BoxReason, true);
          rewards.push_back(std::make_shared<RewardInfo>(BoxGoods::Oil, amount));
          break;
        case BoxGoods::EmployeeCertificate:
          _commonModule->AddEmployeeCertificate(amount, BoxReason);
          rewards.push_back(std::make_shared<RewardInfo>(BoxGoods::EmployeeCertificate, amount));
          break;
        case BoxGoods::Invest:
          _commonModule->AddInvest(amount, BoxReason);
          rewards.push_back(std::make_shared<RewardInfo>(BoxGoods::Invest, amount));
          break;
        case BoxGoods::RoleShred:
          // AddRoleShred reports its own reward entries, which are used in place of one built
          // here; a null result adds none. With several shard rows the last result decides the
          // role used below.
          if (auto shred = _commonModule->AddRoleShred(info.Roleid, amount, BoxReason)) {
            rewards.insert(rewards.end(), shred->Rewards.begin(), shred->Rewards.end());
            AddRoleShredInfo = shred;
          }
          break;
        default: break;
      }
    }
  }
  CommonModuleManager* common = _commonModule;
  OpenGridActivityExecutor* executor = _executor;
  // The type needs its full name because the member AddRoleShredInfo hides it inside this class.
  std::shared_ptr<::Marovia::AddRoleShredInfo> shred = AddRoleShredInfo;
  // Works on copies, since it may run after the chest view, when the member could already hold
  // another chest's result. With shard info, the callback given to the reward panel sends
  // HidePanel, but only if a role was named.
  auto present = [common, executor, rewards, shred] {
    if (!common) return;
    if (!shred) {
      common->ShowGetRewardPanel(rewards, std::function<void()>());
      return;
    }
    const MaroviaCommon::RoleType role = shred->ShowReplenishRole;
    common->ShowGetRewardPanel(rewards, role, [executor, role] {
      if (role != MaroviaCommon::RoleType::None && executor) executor->Invoke(OpenGridActivityPanel::HidePanel, {});
    });
  };
  engine::Image* chest = BoxAt(boxImages, index);
  // The arguments go in a fixed order: chest transform, chest index, then what to run afterwards.
  // Without an executor the rewards, already paid by now, are presented directly.
  if (executor)
    executor->Invoke(OpenGridActivityPanel::GridBoxAnimation,
                     sys::MakeArgs(engine::Ref<engine::Transform>(chest ? chest->transform() : nullptr), index,
                                   std::function<void()>(present)));
  else
    present();
}

// Once a level is finished the saved level is the next one, so the finished chest is at lv - 2:
// going from 3 to 4 gives index 2. With isMaxLv set it is lv - 1, which is index 4 for level 5.
// Level 1 gives -1 and falls back to the first chest.
engine::Image* GridActivityBoxList::BoxImage() {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data) return BoxAt(boxImages, 0);
  animIndex = data->isMaxLv ? data->lv - 1 : data->lv - 2;
  engine::Image* img = BoxAt(boxImages, animIndex);
  return img ? img : BoxAt(boxImages, 0);
}

// Picks the chest by the same rule as BoxImage and hides its button by scale. RefreshUI leaves
// that scale alone, so the button stays invisible until OpenBtnsAnima grows it.
void GridActivityBoxList::AnimaStart() {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (data) animIndex = data->isMaxLv ? data->lv - 1 : data->lv - 2;
  if (engine::Button* btn = BoxAt(openBtns, animIndex)) {
    if (auto* img = btn->gameObject()->GetComponent<engine::Image>(); img && _commonModule)
      img->SetSprite(_commonModule->GetCommonResSprite(btn_active_card_green));
    btn->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  }
  RefreshUI();
}

// The factor stretches the time: at 2 the growth takes 0.16 s instead of 0.08 s. A missing button
// yields an empty sequence, so the caller can chain the result without a null test.
engine::TweenPtr GridActivityBoxList::OpenBtnsAnima(float a) {
  engine::Button* btn = BoxAt(openBtns, animIndex);
  if (!btn) return engine::Tweens::Sequence();
  return engine::TweenScale(btn->transform(), 1.0f, 0.08f * a)->SetEase(engine::Ease::OutBack);
}

// The chest hops up by 5 and back, and the star starts at the top of the hop. The resting height
// is read when the sequence is built, so building another one in mid-hop would take the raised
// height for the resting one.
engine::TweenPtr GridActivityBoxList::BoxImageAnima(float a) {
  engine::Image* chest = BoxAt(boxImages, animIndex);
  auto seq = engine::Tweens::Sequence();
  if (!chest) return seq;
  engine::Transform* t = chest->transform();
  const float y = t->localPosition().y;
  engine::Ref<GridActivityBoxList> self(this);
  engine::Ref<engine::Image> chestRef(chest);
  seq->Append(engine::TweenLocalMoveY(t, y + 5.0f, 0.08f * a))->AppendCallback([self, chestRef] {
    GridActivityBoxList* list = self.Get();
    engine::Image* c = chestRef.Get();
    engine::skeleton::SkeletonGraphic* star = list ? list->xingxing.Get() : nullptr;
    if (!star || !c) return;
    star->transform()->SetPosition(c->transform()->position());
    star->gameObject()->SetActive(true);
    star->Initialize(false);
    // Without the animation there is no Complete handler to hide the star later, so it is hidden
    // at once.
    if (!star->AnimationState() || !star->HasAnimation("animation_shao")) {
      star->gameObject()->SetActive(false);
      return;
    }
    engine::Ref<engine::skeleton::SkeletonGraphic> starRef(star);
    star->AnimationState()->SetAnimation(0, "animation_shao", false)->Complete.Add([starRef](engine::skeleton::TrackEntry*) {
      if (auto* s = starRef.Get()) s->gameObject()->SetActive(false);
    });
  });
  seq->Append(engine::TweenLocalMoveY(t, y, 0.08f * a));
  return seq;
}

engine::TweenPtr GridActivityBoxList::BoxlightAnima(float a) {
  engine::Image* light = BoxAt(boxLight, animIndex);
  if (!light) return engine::Tweens::Sequence();
  light->gameObject()->SetActive(true);
  return engine::TweenScale(light->transform(), 1.0f, 0.1f * a);
}

// The saved level is read at the call, so this has to be built after the level was raised;
// earlier, the target would still be the old place.
engine::TweenPtr GridActivityBoxList::CurLevelBgAnima(float a) {
  engine::RectTransform* marker = curLevelBg.Get();
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!marker || !data) return engine::Tweens::Sequence();
  return engine::TweenMove(marker, LevelPlace(data->lv), 0.2f * a)->SetEase(engine::Ease::OutBack);
}

// The preview sequence does not kill itself, so it is ended here together with the list.
void GridActivityBoxList::OnDestroy() {
  if (sequence) std::exchange(sequence, nullptr)->Kill();
}

// Each string is the name its member is linked under. A link may be empty, which is why the code
// above tests these members before using them.
void GridActivityBoxList::DeclareFields(engine::FieldList<GridActivityBoxList>& f) {
  f.Link("curLevelBg", &GridActivityBoxList::curLevelBg);
  f.Link("boxInfo", &GridActivityBoxList::boxInfo);
  f.Link("rewardObj", &GridActivityBoxList::rewardObj);
  f.Link("rewardItemObj", &GridActivityBoxList::rewardItemObj);
  f.Link("boxImages", &GridActivityBoxList::boxImages);
  f.Link("boxLight", &GridActivityBoxList::boxLight);
  f.Link("openBtns", &GridActivityBoxList::openBtns);
  f.Link("boxImageBtn", &GridActivityBoxList::boxImageBtn);
  f.Link("xingxing", &GridActivityBoxList::xingxing);
}

ENGINE_COMPONENT_FIELDS(GridActivityBoxList, "GridActivityBoxList", &GridActivityBoxList::DeclareFields);

}  // namespace Marovia
