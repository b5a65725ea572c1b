/*
 * Opens the offer panels behind two kinds of entrance button and keeps a countdown text on the
 * time-limited one. One time-limited class serves several packs: Init gives it its GiftType, which
 * both the click and RefreshUI then use, so Init has to run before either is of use.
 */
#include "store/offers/entrance/EntranceOfferButtons.h"

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/core/Args.h"
#include "store/offers/GiftManager.h"
#include "store/offers/InterstitialGiftUIExecutor.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"

namespace Marovia {

// ---- InterstitialGiftBtnGiftBtn ----

InterstitialGiftBtnGiftBtn::~InterstitialGiftBtnGiftBtn() = default;
std::type_index InterstitialGiftBtnGiftBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

// The Button is taken from the same object as this component. The executor is resolved on each
// click, and a missing scope or executor turns the click into a no-op.
void InterstitialGiftBtnGiftBtn::Init() {
  engine::Button* btn = gameObject()->GetComponent<engine::Button>();
  engine::Ref<InterstitialGiftBtnGiftBtn> self(this);
  Utils::OnClick(btn, [self] {
    InterstitialGiftBtnGiftBtn* b = self.Get();
    Vosk::ILifeScope* scope = b ? b->ThisScope() : nullptr;
    if (auto* panel = scope ? scope->Get<InterstitialGiftUIExecutor>(false) : nullptr) panel->Show({});
  });
}

void InterstitialGiftBtnGiftBtn::SetTagTips(bool isShow) {
  if (engine::GameObject* tip = TagTips.Get()) tip->SetActive(isShow);
}

void InterstitialGiftBtnGiftBtn::ReadFields(const engine::ComponentFields& f) { f.Reference("TagTips", TagTips); }

ENGINE_TEMPLATE_COMPONENT(InterstitialGiftBtnGiftBtn, "InterstitialGiftBtnGiftBtn");

// ---- TineLimitedBtn ----

TineLimitedBtn::~TineLimitedBtn() = default;
std::type_index TineLimitedBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void TineLimitedBtn::Init(GiftType giftType) {
  // Stored on the component and not captured by the click handler, so a later Init with another
  // type also changes what an earlier binding opens.
  _giftType = giftType;
  engine::Button* btn = gameObject()->GetComponent<engine::Button>();
  engine::Ref<TineLimitedBtn> self(this);
  Utils::OnClick(btn, [self] {
    TineLimitedBtn* b = self.Get();
    Vosk::ILifeScope* scope = b ? b->ThisScope() : nullptr;
    // The pack's type travels as the panel's argument, telling the shared panel which pack was
    // clicked.
    if (auto* panel = scope ? scope->Get<TimeLimitatedGiftExecutor>(false) : nullptr) panel->Show(sys::MakeArgs(b->_giftType));
  });
}

void TineLimitedBtn::SetTagTips(bool isShow) {
  if (engine::GameObject* tip = TagTips.Get()) tip->SetActive(isShow);
}

void TineLimitedBtn::RefreshUI() {
  // A button that Init has not given a type still holds None and keeps its text, as it does when
  // the limitation record is missing.
  if (!GiftManager::Exists() || !GiftManager::I().ResGiftLimitationData || _giftType == GiftType::None) return;
  const std::string left = GiftManager::I().GetTimeLimitedTimeStr(_giftType);
  if (engine::Text* t = Time.Get()) t->SetText(left);
}

void TineLimitedBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("Time", Time);
  f.Reference("TagTips", TagTips);
}

ENGINE_TEMPLATE_COMPONENT(TineLimitedBtn, "TineLimitedBtn");

}  // namespace Marovia
