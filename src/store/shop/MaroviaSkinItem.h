#pragma once
// The card of one ship skin in the skin list. It shows one row of the skin table in the status the
// skin manager gives it (in use, owned, to acquire, pass not open, pass ended, locked) with the
// row's own art, and reports its row and status when its activity, use or buy button is tapped;
// it buys and switches nothing itself. The made-up row with id -1 is the locked "in development"
// card and has no action. A skin that is not owned shows a slowly turning light behind the ship.
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"
#include "game/skin/MaroviaSkinManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
namespace StagioSDK {
class Localization;
}

namespace Marovia {

class AssetsManager;
struct MaroviaSkinConfig;

class MaroviaSkinItem : public Vosk::MonoBase {
  SYS_TYPE(MaroviaSkinItem, "Marovia.MaroviaSkinItem", Vosk::MonoBase)
 public:
  using ClickAction = std::function<void(const MaroviaSkinConfig&, MaroviaSkinStatus)>;
  static constexpr float OwnTextPadding = 12.0f;

  ~MaroviaSkinItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Image> bannerImg;
  engine::Ref<engine::Image> shipImg;
  engine::Ref<engine::Image> activityImg;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> ownText;
  engine::Ref<engine::Text> skinDescrText;
  engine::Ref<engine::Text> xmasDerateText;
  std::shared_ptr<engine::Sprite> normalBgSp;
  engine::Ref<engine::Button> inUseBtn;
  engine::Ref<engine::Button> activityBtn;
  engine::Ref<engine::Button> lockBtn;
  engine::Ref<engine::Button> useBtn;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::RectTransform> ligthRect;
  engine::Ref<engine::RectTransform> ownTagRect;
  engine::Ref<engine::RectTransform> xmasDescrCon;
  engine::Ref<engine::RectTransform> xmasLine1;
  engine::Ref<engine::RectTransform> xmasLine2;
  engine::Ref<engine::RectTransform> lockIconRect;
  engine::Ref<engine::RectTransform> useCon;
  engine::Ref<engine::GameObject> ice;
  engine::Ref<engine::GameObject> snow;
  engine::Ref<engine::GameObject> xMastips;
  engine::Ref<engine::GameObject> lotusCon;
  engine::Ref<StagioSDK::Localization> activityText;
  std::shared_ptr<engine::Sprite> yellowSp;
  std::shared_ptr<engine::Sprite> blackSp;

  // `config` must outlive the card (a table row, or the list's own row with id -1); `onClick`
  // may be empty.
  void Init(const MaroviaSkinConfig* config, ClickAction onClick);
  // Recomputes the status and redraws the card; the list calls it after every change of skin.
  void Refresh();
  // The activity button and the use and buy buttons report the same (row, status).
  void OnActivityClick();
  void OnUseClick();

  const MaroviaSkinConfig* SkinConfig() const { return _config; }
  MaroviaSkinStatus Status() const { return status; }
  // The light's endless turn, created the first time the light shows.
  const engine::TweenerPtr& HoloTween() const { return holoTween; }

 private:
  void Report();
  void DrawById();
  void ShowLight();
  engine::Routine FitOwnTag();
  engine::Routine RebuildLines();

  const MaroviaSkinConfig* _config = nullptr;
  ClickAction onClick;
  MaroviaSkinStatus status = MaroviaSkinStatus::Lock;
  engine::TweenerPtr holoTween;
  MaroviaSkinManager* _skinManager = nullptr;
  AssetsManager* _assetsManager = nullptr;
};

}  // namespace Marovia
