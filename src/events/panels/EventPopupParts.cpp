/*
 * Offers free functions that keep no state between calls, so several pop-ups can use them at once.
 * Those that draw take their engine objects from the caller and mostly accept null for a missing
 * part, while services are looked up through the given scope on each call. The amount helpers turn
 * float multipliers into whole numbers.
 */
#include "events/panels/EventPopupParts.h"

#include <algorithm>

#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/scope/ScopeService.h"
#include "online/track/TrackManager.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia::EventPopupParts {

void DrawAdButton(Vosk::ILifeScope* scope, engine::Image* button, engine::Component* shine, engine::Component* tip,
                  const std::string& placement, bool ready) {
  if (button)
    if (auto* assets = Vosk::Service<AssetsManager>(scope)) button->SetSprite(assets->GetCommonSprite(ready ? YellowBtn : BlackBtn));
  if (shine) shine->gameObject()->SetActive(ready);
  if (tip) tip->gameObject()->SetActive(ready);
  // Reported on each call, not just when readiness changes, so every redraw adds a report.
  if (auto* track = Vosk::Service<TrackManager>(scope)) track->ADBtnShow(placement, ready);
}

int32_t ShowStars(engine::Transform* holder, int32_t level) {
  if (!holder) return 0;
  const int32_t count = holder->childCount();
  for (int32_t i = 0; i < count; ++i) holder->GetChild(i)->gameObject()->SetActive(false);
  // All the stars were hidden first, so a lower level on a reused holder leaves none over. With
  // five children, level 2 shows children 3 and 4, level 9 shows all five and level -1 shows none.
  const int32_t shown = std::clamp(level, 0, count);
  for (int32_t i = count - shown; i < count; ++i) holder->GetChild(i)->gameObject()->SetActive(true);
  return shown;
}

std::string LevelBadge(int32_t level) {
  return "img_resident_level_" + std::to_string(level >= 1 && level <= 4 ? level : 0) + "_s";
}

// Gives only the part on top of the base: benefits 1.5 on a base of 10 gives 5, where Multiplied
// would give 15. The test for zero keeps a role without benefits from yielding minus the whole
// base.
int32_t RoleBonus(float benefits, int32_t base) {
  return benefits > 0.0f ? sys::RoundToInt((benefits - 1.0f) * static_cast<float>(base)) : 0;
}

int32_t Multiplied(float multiplier, int32_t amount) { return sys::RoundToInt(multiplier * static_cast<float>(amount)); }

std::string MultiplierText(float multiplier) { return "x" + sys::Format("{0}", multiplier); }

std::string BigAmount(double amount) { return BigNum(amount, 0).ToString(); }
std::string PlusAmount(double amount) { return sys::Format("+{0}", BigAmount(amount)); }

// rowId and member serve only the log line, which names the row whose list is too short.
int32_t EntryOr0(const std::vector<int32_t>& list, size_t index, int32_t rowId, const char* member) {
  if (index < list.size()) return list[index];
  engine::Debug::LogWarning("event pop-up: row " + std::to_string(rowId) + " has no " + member + "[" +
                            std::to_string(index) + "]; the amount is 0");
  return 0;
}

std::string Text(const std::string& key) { return StagioSDK::I18n::Instance().Item(key); }
std::string Formatted(const std::string& key, const sys::Args& args) {
  return StagioSDK::I18n::Instance().GetFormattedText(key, args);
}

const Sight* SightOf(int32_t kind) {
  static const Sight sights[] = {
      {"img_dialog_Event_Hot_Air_Balloon_mission", "VisitorName_2007", "VisitorDes_2007"},
      {"img_dialog_Event_Statue_mission", "VisitorName_2008", "VisitorDes_2008"},
      {"img_dialog_Event_Rainbow_mission", "VisitorName_2009", "VisitorDes_2009"},
      {"img_dialog_Event_Aurora_mission", "VisitorName_2010", "VisitorDes_2010"},
      {"img_dialog_Event_Whale_mission", "VisitorName_2011", "VisitorDes_2011"},
      {"img_dialog_Event_Sunset_Glow_mission", "VisitorName_2012", "VisitorDes_2012"},
      {"img_dialog_Event_Dolphin_mission", "VisitorName_2013", "VisitorDes_2013"},
  };
  // The table starts at kind 7, so kind 7 reads entry 0 and kind 13 entry 6. A new row needs this
  // range widened too. The table is static, so the returned pointer stays valid after the call.
  return kind >= 7 && kind <= 13 ? &sights[kind - 7] : nullptr;
}

void Pause(Vosk::ILifeScope* scope, const std::string& owner) {
  PopupCamera::Pause(scope, true, owner);
  PopupCamera::PauseGame(owner);
}

}  // namespace Marovia::EventPopupParts
