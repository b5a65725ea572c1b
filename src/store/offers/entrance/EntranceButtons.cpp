/*
 * Draws two entrance buttons from the records held by GiftManager and opens their panels on a
 * click. Refresh is the entry point of each: it leaves the button untouched until the manager and
 * its record exist, then binds the click, redraws and sets the visibility. The piggy bank button
 * also compares its pot with two thresholds of the first PiggyBankConfig row, one for the pig
 * animation and one for the full look.
 */
#include "store/offers/entrance/EntranceButtons.h"

#include "common/i18n/SystemLanguageExtend.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/GameScopeType.h"
#include "store/offers/FirstGiftExecutor.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SavingGiftExecutor.h"
#include "ui/hud/common/PigTipsAnim.h"

namespace Marovia {

// ---- FirstGiftBtn ----

FirstGiftBtn::~FirstGiftBtn() = default;
std::type_index FirstGiftBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

// The scope and the executor are looked up at the moment of the click, and the click does nothing
// if the button, its scope or the executor is not there.
void FirstGiftBtn::Init() {
  engine::Ref<FirstGiftBtn> self(this);
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    FirstGiftBtn* b = self.Get();
    Vosk::ILifeScope* scope = b ? b->ThisScope() : nullptr;
    if (auto* panel = scope ? scope->Get<FirstGiftExecutor>(false) : nullptr) panel->Show({});
  });
}

void FirstGiftBtn::SetTagTips(bool isShow) {
  if (engine::GameObject* tip = TagTips.Get()) tip->SetActive(isShow);
}

void FirstGiftBtn::Refresh() {
  if (!GiftManager::Exists() || !GiftManager::I().FirstGiftData) return;
  Init();
  const GiftManager& gifts = GiftManager::I();
  SetTagTips(gifts.FirstGiftIsShowTip());
  const bool shown = gifts.FirstGiftIsShowBtn();
  gameObject()->SetActive(shown);
  // The parent is switched together with the button, so no active empty container is left behind
  // when the offer ends.
  if (engine::Transform* container = transform()->parent()) container->gameObject()->SetActive(shown);
}

void FirstGiftBtn::ReadFields(const engine::ComponentFields& f) { f.Reference("TagTips", TagTips); }

ENGINE_TEMPLATE_COMPONENT(FirstGiftBtn, "FirstGiftBtn");

// ---- SavingGiftBtn ----

namespace {

// Gives the first row of the table, or null without a scope, assets or rows. The pointer is not
// owning; callers use it at once and do not keep it.
const PiggyBankConfig* SavingGiftBtnRow(Vosk::ILifeScope* scope) {
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  if (!assets || assets->Offers().piggyBankConfig.empty()) return nullptr;
  return assets->Offers().piggyBankConfig.front().get();
}

}  // namespace

SavingGiftBtn::~SavingGiftBtn() = default;
std::type_index SavingGiftBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void SavingGiftBtn::Init() {
  engine::Ref<SavingGiftBtn> self(this);
  Utils::OnClick(savingGiftBtn.Get(), [self] {
    SavingGiftBtn* b = self.Get();
    Vosk::ILifeScope* scope = b ? b->ThisScope() : nullptr;
    if (auto* panel = scope ? scope->Get<SavingGiftExecutor>(false) : nullptr) panel->Show({});
  });
  RefreshUI();
}

// Chooses between the normal and the full look. If GoodsValue2 were 500, a pot of 499 would show
// the amount on the normal art, and 500 would show the full art without the amount.
void SavingGiftBtn::RefreshUI() {
  if (!GiftManager::Exists() || !GiftManager::I().giftSaveData) return;
  const int32_t pot = GiftManager::I().giftSaveData->SavingGiftDiamond;
  const PiggyBankConfig* row = SavingGiftBtnRow(ThisScope());
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (engine::Text* amount = SavingGiftDiamond.Get()) amount->SetText(std::to_string(pot));
  // Without a config row the pot never counts as full, so the normal art stays.
  const bool full = row && pot >= row->GoodsValue2;
  if (!full) {
    buttonSprite_ = NormalSprite;
    badgeSprite_ = QuantitySprite;
  } else {
    auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
    // Without a save or user settings the English badge is taken.
    const bool chinese = save && save->UserSettings &&
                         save->UserSettings->LanguageFlag == StagioSDK::SystemLanguageExtend::ChineseSimplified().Flag();
    buttonSprite_ = MaxSprite;
    badgeSprite_ = chinese ? QuantityMaxCnSprite : QuantityMaxEnSprite;
  }
  // The number is hidden on a full pot, where the badge sprite changes to one of the two max
  // variants.
  if (engine::Text* amount = SavingGiftDiamond.Get()) amount->gameObject()->SetActive(!full);
  // The sprite names are stored before this return, so ButtonSprite and BadgeSprite report the
  // chosen look even when no assets are available to draw it.
  if (!assets) return;
  if (engine::Image* badge = DiamondImage.Get()) badge->SetSprite(assets->GetGiftIconSprite(badgeSprite_));
  if (engine::Button* btn = savingGiftBtn.Get())
    if (auto* image = btn->gameObject()->GetComponent<engine::Image>()) image->SetSprite(assets->GetGiftIconSprite(buttonSprite_));
}

void SavingGiftBtn::RefreshTimeUI() {
  if (!GiftManager::Exists() || !GiftManager::I().giftSaveData) return;
  const std::string left = GiftManager::I().SetSavingTime();
  if (engine::Text* t = savingGiftText.Get()) t->SetText(left);
}

// Switches the animation component itself on or off; a missing pig is ignored.
void SavingGiftBtn::SetPigTipAnima(bool isShow) {
  if (PigTipsAnim* pig = pigTipsAnim.Get()) pig->SetEnabled(isShow);
}

void SavingGiftBtn::Refresh() {
  if (!GiftManager::Exists() || !GiftManager::I().giftSaveData) return;
  const bool running = GiftManager::I().IsShowSavingBtn();
  if (running) {
    Init();
    RefreshUI();
    RefreshTimeUI();
    const PiggyBankConfig* row = SavingGiftBtnRow(ThisScope());
    // The pig moves from GoodsValue1 upwards: with a threshold of 300 it is still at 299 and moves
    // at 300. Without a row it is switched off.
    SetPigTipAnima(row && GiftManager::I().giftSaveData->SavingGiftDiamond >= row->GoodsValue1);
  }
  // The manager is asked again after the redraw, so the visibility follows its answer at this
  // point and not the one taken at the top.
  gameObject()->SetActive(GiftManager::I().IsShowSavingBtn());
}

void SavingGiftBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("SavingGiftDiamond", SavingGiftDiamond);
  f.Reference("savingGiftText", savingGiftText);
  f.Reference("DiamondImage", DiamondImage);
  // The key begins with a capital letter while the member does not; the lookup goes by the key.
  f.Reference("PigTipsAnim", pigTipsAnim);
  f.Reference("savingGiftBtn", savingGiftBtn);
}

ENGINE_TEMPLATE_COMPONENT(SavingGiftBtn, "SavingGiftBtn");

}  // namespace Marovia
