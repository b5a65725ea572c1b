#pragma once
// What the sailing-event pop-ups share: the advert button drawn by advert readiness, the role's
// stars and level badge, the role bonus and advert amounts (halves to even), the multiplier
// badge text, and the camera and game pause each pop-up holds under its own name while shown.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Args.h"

namespace engine {
class Component;
class Image;
class Transform;
}  // namespace engine

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

namespace EventPopupParts {

inline constexpr const char* YellowBtn = "btn_yellow";
inline constexpr const char* BlackBtn = "btn_black";
inline constexpr const char* InterstitialPlacement = "int_event";

// The advert button's picture ("btn_yellow" when ready, else "btn_black"), its shine and tip
// shown only when ready, and the analytics report of the button's state for `placement`.
void DrawAdButton(Vosk::ILifeScope* scope, engine::Image* button, engine::Component* shine, engine::Component* tip,
                  const std::string& placement, bool ready);

// Hides every child of `holder` and shows its last `level` children (never more than it has);
// answers how many show.
int32_t ShowStars(engine::Transform* holder, int32_t level);
// "img_resident_level_<L>_s" for levels 1 to 4, "img_resident_level_0_s" for any other.
std::string LevelBadge(int32_t level);
// round((b - 1) x base) when b > 0, else 0.
int32_t RoleBonus(float benefits, int32_t base);
// round(multiplier x amount).
int32_t Multiplied(float multiplier, int32_t amount);
// "x" and the multiplier in its shortest decimal form ("x2.5", "x2").
std::string MultiplierText(float multiplier);
// "+" and the amount as a big number.
std::string PlusAmount(double amount);
std::string BigAmount(double amount);
// The entry of `list` at `index`; 0 and a log line when the list is too short.
int32_t EntryOr0(const std::vector<int32_t>& list, size_t index, int32_t rowId, const char* member);

// The text of a key, and a formatted text.
std::string Text(const std::string& key);
std::string Formatted(const std::string& key, const sys::Args& args);

// A sight at sea (kinds 7 to 13): its pop-up picture and title and description keys; null for any
// other kind.
struct Sight {
  const char* picture;
  const char* title;
  const char* description;
};
const Sight* SightOf(int32_t kind);

// The camera input and the game, paused under `owner` (PopupCamera::Resume gives them back).
void Pause(Vosk::ILifeScope* scope, const std::string& owner);

}  // namespace EventPopupParts
}  // namespace Marovia
