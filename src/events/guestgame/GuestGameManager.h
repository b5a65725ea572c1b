#pragma once
// The current guest mini-game: its event type, the names of its sprite atlas and view template,
// the order the sushi or ice-cream game asks for, and the atlas and templates it loaded. Each
// opening of the guest-game panel resets it (SetGuestGameType); loads are synchronous and kept
// until GuestGameDispose gives them back to the asset store.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Ref.h"
#include "engine/templates/Template.h"
#include "events/guestgame/GuestGameTypes.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class Sprite;
}

namespace Marovia {

class GuestGameManager : public Vosk::AbstractExecutor {
  SYS_TYPE(GuestGameManager, "Marovia.GuestGameManager", Vosk::AbstractExecutor)
 public:
  static constexpr const char* GuestGameAtlasPath = "MaroviaCore/Core/Textures/GuestGame/Atlas/{0}.spriteatlas";
  static constexpr const char* GusetGameViewPath = "MaroviaCore/UIPanelsSync/GusetGame/View/{0}.prefab";

  GuestGameManager();
  ~GuestGameManager() override;

  using Vosk::AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }

  // Forgets both templates (without releasing them), stores the type and names its game.
  void SetGuestGameType(SailingEventType type);
  void GetGuestGameTypePath();
  void ConnectTheWiresData();
  void GameSushiViewData();
  void IceCreamViewData();
  void ColorPaletteViewData();

  // A sprite of the current game's atlas (loaded on the first request); null without a game.
  std::shared_ptr<engine::Sprite> GetGuestGameViewSprite(const std::string& name);
  std::shared_ptr<engine::Sprite> GetPlugSprite(ConnectTheWiresStyle style, ConnectTheWiresColor colour);
  // The game view's template; null without a game.
  engine::Template* GetGuestGameViewPrefab();
  // The order card's template of that name.
  engine::Template* GetGuestGameViewPrefab(const std::string& name);
  // The caught flavours equal the order, element by element.
  bool IsAccomplish(const std::vector<CreamType>& caught) const;
  void ReleaseEmployeeHeadAtlas();
  void GuestGameDispose();

  // Sprite names of the wires game; empty for a colour outside the enumeration.
  static std::string PlugSpriteName(ConnectTheWiresStyle style, ConnectTheWiresColor colour);
  static std::string JackSpriteName(ConnectTheWiresStyle style, ConnectTheWiresColor colour);
  static std::string JackMaskSpriteName(ConnectTheWiresStyle style, ConnectTheWiresColor colour);
  static std::string PlugBaseSpriteName(ConnectTheWiresColor colour);

  SailingEventType SailingEventType_() const { return _sailingEventType; }

  engine::Ref<engine::SpriteAtlas> GuestGameViewAtlas;
  std::string AtlasName;
  std::string ViewPrefabName;
  engine::Ref<engine::Template> GusetGameViewPrefab;
  engine::Ref<engine::Template> GusetGameTagertPrefab;
  std::shared_ptr<std::vector<CreamType>> CreamTypeList;
  std::shared_ptr<std::vector<IngredientType>> IngredientList;
  std::shared_ptr<sys::Dictionary<BallColorType, ColorMixingConfig>> ColorMixingConfigs;

 private:
  static engine::Ref<engine::Template> LoadTemplate(const std::string& name);
  static void ReleaseTemplate(engine::Ref<engine::Template>& prefab);
  void DrawCreamOrder();

  SailingEventType _sailingEventType = SailingEventType::None;
  // The loads not yet given back (a template forgotten by SetGuestGameType is released here).
  std::vector<engine::Ref<engine::Template>> heldTemplates_;
};

}  // namespace Marovia
