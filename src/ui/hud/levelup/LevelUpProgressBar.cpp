/*
 * Builds five level items from one template and animates the step from the previous level to the
 * current one. Init has to run first: it fills the two dictionaries, keyed by level, from which
 * PlayAnim takes the target width and the item whose star pops. The level items report preview
 * taps back through a callback, which ends in the shared tip view.
 */
#include "ui/hud/levelup/LevelUpProgressBar.h"

#include <algorithm>

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopUpDetailView.h"
#include "ui/hud/levelup/LevelUpItem.h"
#include "ui/hud/levelup/LevelUpProgressLvItem.h"

namespace Marovia {

LevelUpProgressBar::LevelUpProgressBar() = default;
LevelUpProgressBar::~LevelUpProgressBar() = default;

// Starts one level before the current one, so the step just made is in view. Level 10 gives 9 to
// 13, level 1 is held at 1 and level 50 is held at 46.
int32_t LevelUpProgressBar::FirstLevel(int32_t curLv) { return std::clamp(curLv - 1, 1, LastFirstLevel); }

float LevelUpProgressBar::FillWidthOf(int32_t lv) const {
  const float* w = const_cast<sys::Dictionary<int32_t, float>&>(_lvPosXDic).Find(lv);
  // A level with no entry gives 0, such as level 0 when the current level is 1, so the fill then
  // starts empty.
  return w ? *w : 0.0f;
}

void LevelUpProgressBar::Init() {
  _curLv = _saveModel ? _saveModel->GetLv() : 1;
  engine::RectTransform* templ = progressLvItemObj.Get();
  if (!templ || !starCon) return;
  templ->gameObject()->SetActive(false);
  const int32_t first = FirstLevel(_curLv);
  // Five items leave four gaps, so each step is a quarter of the bottom bar: with a width of 800
  // they sit at 0, 200, 400, 600 and 800.
  const float full = progressBottom ? progressBottom->sizeDelta().x : 0.0f;
  engine::Ref<LevelUpProgressBar> self(this);
  for (int32_t k = 0; k < LvGroupNum; ++k) {
    engine::GameObject* go = engine::Instantiate(templ->gameObject(), starCon.Get());
    go->SetActive(true);
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* item = go->GetComponent<LevelUpProgressLvItem>();
    if (!item) continue;
    const int32_t lv = first + k;
    _lvPosXDic.Set(lv, full * 0.25f * static_cast<float>(k));
    _lvItemDic.Set(lv, item);
    _lvItems.push_back(item);
    // Has to be set before the item's Init, which uses it to look up ports and preview icons.
    item->_assetsManager = _assetsManager;
    item->Init(_assetsManager ? _assetsManager->GetMaroviaLvInfo(lv) : nullptr, lv, _curLv,
               [self](engine::RectTransform* btn, MaroviaCommon::LevelUpItemType type) {
                 if (LevelUpProgressBar* b = self.Get()) b->OnPreviewItemBtnClick(btn, type);
               });
  }
  // The fill waits at the previous level's width, which leaves PlayAnim a distance to widen over.
  if (engine::RectTransform* fill = progressBar.Get()) fill->SetSizeDelta({FillWidthOf(_curLv - 1), fill->sizeDelta().y});
}

// Widens the fill first, then pops the current level's star. completeCb is handed to the star
// animation, or called directly when no item is held for that level, so the panel's sequence goes
// on either way.
void LevelUpProgressBar::PlayAnim(std::function<void()> completeCb) {
  engine::Ref<LevelUpProgressBar> self(this);
  auto pop = [self, cb = std::move(completeCb)] {
    LevelUpProgressBar* b = self.Get();
    LevelUpProgressLvItem** item = b ? b->_lvItemDic.Find(b->_curLv) : nullptr;
    if (item && *item) {
      (*item)->PlayStarAnim(cb);
    } else if (cb) {
      cb();
    }
  };
  engine::RectTransform* fill = progressBar.Get();
  // With no fill to widen, the star step runs at once.
  if (!fill) {
    pop();
    return;
  }
  engine::TweenSizeDelta(fill, {FillWidthOf(_curLv), fill->sizeDelta().y}, 0.8f)->OnComplete(std::move(pop));
}

void LevelUpProgressBar::OnPreviewItemBtnClick(engine::RectTransform* item, MaroviaCommon::LevelUpItemType itemType) {
  PopUpDetailView* tip = popUpDetailView.Get();
  if (!tip || !item) return;
  tip->Show(item, 11.0f, PreviewItemTextMaxWidth, PreviewItemTextMaxHeight, HudText::Get(LevelUpItem::TipKey(itemType)));
}

void LevelUpProgressBar::OnDestroy() {
  if (engine::RectTransform* fill = progressBar.Get()) engine::TweenKill(fill);
}

ENGINE_COMPONENT_FIELDS(LevelUpProgressBar, "LevelUpProgressBar", [](engine::FieldList<LevelUpProgressBar>& f) {
  f.Link("progressLvItemObj", &LevelUpProgressBar::progressLvItemObj);
  f.Link("starCon", &LevelUpProgressBar::starCon);
  f.Link("progressBottom", &LevelUpProgressBar::progressBottom);
  f.Link("progressBar", &LevelUpProgressBar::progressBar);
  f.Link("popUpDetailView", &LevelUpProgressBar::popUpDetailView);
  // LevelUpdatePanel::Show sets these two before it calls Init, which reads both.
  f.Kept("_assetsManager", &LevelUpProgressBar::_assetsManager);
  f.Kept("_saveModel", &LevelUpProgressBar::_saveModel);
});

}  // namespace Marovia
