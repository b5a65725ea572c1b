/*
 * Turns an event type into the data its guest mini-game runs on. SetGuestGameType has to come
 * first: it sets the atlas and view names and, for the sushi and ice-cream games, draws a random
 * order. The getters then load on demand from those names, and each successful template load is
 * also noted in heldTemplates_, so GuestGameDispose can release it even after the current
 * reference was dropped. The free functions and static name builders keep no state and only map
 * enum values to sprite names and angles.
 */
#include "events/guestgame/GuestGameManager.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "engine/assets/Addressables.h"
#include "engine/ui/Sprite.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

// Null marks a value outside the enumeration. The name builders test for it before appending,
// because a std::string cannot be built from a null pointer.
const char* GuestGameColourName(ConnectTheWiresColor colour) {
  switch (colour) {
    case ConnectTheWiresColor::Blue: return "blue";
    case ConnectTheWiresColor::Green: return "green";
    case ConnectTheWiresColor::Purple: return "purple";
    case ConnectTheWiresColor::Red: return "red";
    case ConnectTheWiresColor::Yellow: return "yellow";
  }
  return nullptr;
}

int32_t GuestGameStyleNumber(ConnectTheWiresStyle style) { return style == ConnectTheWiresStyle::Style2 ? 2 : 1; }

// The group is taken by value, so the shuffle works on a copy. It must hold at least one entry, as
// front() on an empty vector is undefined.
template <class E>
E GuestGameFirstOfShuffled(std::vector<E> group) {
  Utils::ListRandom(group);
  return group.front();
}

}  // namespace

// Sprite names differ from the enum names in places, for example SeaGrass gives "SeaWeedMow", so
// the enum's own text cannot stand in for this table.
const char* IngredientSpriteName(IngredientType type) {
  switch (type) {
    case IngredientType::Rice: return "Rice";
    case IngredientType::Carrot: return "Carrot";
    case IngredientType::Cucumber: return "Cucumber";
    case IngredientType::Beef: return "Beef";
    case IngredientType::Salmon: return "Salmon";
    case IngredientType::Eel: return "Eel";
    case IngredientType::Shrimp: return "Shrimp";
    case IngredientType::SeaGrass: return "SeaWeedMow";
    case IngredientType::Mayonnaise: return "Mayonnaise";
    case IngredientType::Mustard: return "Mustard";
    case IngredientType::SeaSedge: return "SeaSedgeShui";
    case IngredientType::Nori: return "Nori";
  }
  return "";
}

float IngredientRotation(IngredientType type) {
  switch (type) {
    case IngredientType::Rice:
    case IngredientType::Beef: return -90.0f;
    case IngredientType::Salmon: return 90.0f;
    default: return 0.0f;
  }
}

GuestGameManager::GuestGameManager() = default;

GuestGameManager::~GuestGameManager() = default;

void GuestGameManager::SetGuestGameType(SailingEventType type) {
  // Dropping the cached reference makes the next GetGuestGameViewPrefab() load the new game's view
  // instead of returning the previous one.
  GusetGameViewPrefab = nullptr;
  GusetGameTagertPrefab = nullptr;
  _sailingEventType = type;
  GetGuestGameTypePath();
}

void GuestGameManager::GetGuestGameTypePath() {
  // Both names are cleared first, so a type without a game leaves them empty, which the getters
  // read as nothing to load.
  AtlasName.clear();
  ViewPrefabName.clear();
  switch (_sailingEventType) {
    case SailingEventType::JieDianXian: ConnectTheWiresData(); break;
    case SailingEventType::ShouSi: GameSushiViewData(); break;
    case SailingEventType::BingQiLin: IceCreamViewData(); break;
    default: break;
  }
}

void GuestGameManager::ConnectTheWiresData() {
  AtlasName = "ConnectTheWiresAtlas";
  ViewPrefabName = "ConnectTheWiresView";
}

void GuestGameManager::GameSushiViewData() {
  // The vector is created once and refilled in place, so a holder of the shared pointer sees the
  // new order too.
  if (!IngredientList) IngredientList = std::make_shared<std::vector<IngredientType>>();
  IngredientList->clear();
  AtlasName = "SushiAtlas";
  ViewPrefabName = "GameSushiView";
  using I = IngredientType;
  IngredientList->push_back(I::Rice);
  // One entry is drawn from each group, so the order has four entries, for example Rice, Cucumber,
  // Eel, Mustard. Nori is in no group and is never asked for.
  IngredientList->push_back(GuestGameFirstOfShuffled<I>({I::Carrot, I::Cucumber, I::Beef}));
  IngredientList->push_back(GuestGameFirstOfShuffled<I>({I::Salmon, I::Eel, I::Shrimp}));
  IngredientList->push_back(GuestGameFirstOfShuffled<I>({I::SeaGrass, I::Mayonnaise, I::Mustard, I::SeaSedge}));
}

void GuestGameManager::DrawCreamOrder() {
  if (!CreamTypeList) CreamTypeList = std::make_shared<std::vector<CreamType>>();
  CreamTypeList->clear();
  std::vector<CreamType> all = sys::EnumValues<CreamType>();
  Utils::ListRandom(all);
  // The first three of the shuffled flavours become the order, so none repeats: pink, blue,
  // yellow, red, green gives pink, blue, yellow. The range needs at least three enum values;
  // CreamType has five.
  CreamTypeList->assign(all.begin(), all.begin() + 3);
}

void GuestGameManager::IceCreamViewData() {
  DrawCreamOrder();
  AtlasName = "IceCreamAtlas";
  ViewPrefabName = "GameIceCreamView";
}

void GuestGameManager::ColorPaletteViewData() {
  if (!ColorMixingConfigs) ColorMixingConfigs = std::make_shared<sys::Dictionary<BallColorType, ColorMixingConfig>>();
  DrawCreamOrder();
  AtlasName = "IceCreamAtlas";
  ViewPrefabName = "GameIceCreamView";
}

std::shared_ptr<engine::Sprite> GuestGameManager::GetGuestGameViewSprite(const std::string& name) {
  // The cached atlas is not tied to AtlasName. Once loaded it answers each request until it is
  // released, so a change of game needs ReleaseEmployeeHeadAtlas or GuestGameDispose in between.
  if (!GuestGameViewAtlas) {
    if (AtlasName.empty()) return nullptr;
    auto handle = engine::Addressables::LoadAssetAsync<engine::SpriteAtlas>(sys::Format(GuestGameAtlasPath, AtlasName));
    GuestGameViewAtlas = handle.WaitForCompletion();
    // A failed load holds nothing, but its operation is still counted until released.
    if (!GuestGameViewAtlas) {
      engine::Addressables::Release(handle);
      return nullptr;
    }
  }
  return GuestGameViewAtlas->GetSprite(name);
}

std::shared_ptr<engine::Sprite> GuestGameManager::GetPlugSprite(ConnectTheWiresStyle style, ConnectTheWiresColor colour) {
  return GetGuestGameViewSprite(PlugSpriteName(style, colour));
}

engine::Ref<engine::Template> GuestGameManager::LoadTemplate(const std::string& name) {
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(sys::Format(GusetGameViewPath, name));
  engine::Ref<engine::Template> prefab = handle.WaitForCompletion();
  // A failed load is released here, so callers record only templates that really loaded.
  if (!prefab) engine::Addressables::Release(handle);
  return prefab;
}

void GuestGameManager::ReleaseTemplate(engine::Ref<engine::Template>& prefab) {
  if (prefab) engine::Addressables::Release(prefab);
  prefab = nullptr;
}

engine::Template* GuestGameManager::GetGuestGameViewPrefab() {
  if (ViewPrefabName.empty()) return nullptr;
  // Repeated calls reuse the loaded template. After a failed load the reference is still null, so
  // the next call tries again.
  if (!GusetGameViewPrefab) {
    GusetGameViewPrefab = LoadTemplate(ViewPrefabName);
    if (GusetGameViewPrefab) heldTemplates_.push_back(GusetGameViewPrefab);
  }
  return GusetGameViewPrefab.Get();
}

engine::Template* GuestGameManager::GetGuestGameViewPrefab(const std::string& name) {
  if (name.empty()) return nullptr;
  // There is no cache here: each call loads again, and each success adds its own entry to
  // heldTemplates_, which keeps loads and releases paired.
  GusetGameTagertPrefab = LoadTemplate(name);
  if (GusetGameTagertPrefab) heldTemplates_.push_back(GusetGameTagertPrefab);
  return GusetGameTagertPrefab.Get();
}

bool GuestGameManager::IsAccomplish(const std::vector<CreamType>& caught) const {
  // Length and sequence both count: blue, red, pink does not match red, blue, pink. Before an
  // order is drawn the result is false.
  return CreamTypeList && caught == *CreamTypeList;
}

void GuestGameManager::ReleaseEmployeeHeadAtlas() {
  if (GuestGameViewAtlas) engine::Addressables::Release(GuestGameViewAtlas);
  GuestGameViewAtlas = nullptr;
}

void GuestGameManager::GuestGameDispose() {
  ReleaseEmployeeHeadAtlas();
  // Every load is given back, also one forgotten by a reset in between, so the counts reach zero.
  for (engine::Ref<engine::Template>& prefab : heldTemplates_) ReleaseTemplate(prefab);
  heldTemplates_.clear();
  // These two refer to loads already released through heldTemplates_, so they are only cleared.
  // Releasing them as well would count one load twice.
  GusetGameViewPrefab = nullptr;
  GusetGameTagertPrefab = nullptr;
}

std::string GuestGameManager::PlugSpriteName(ConnectTheWiresStyle style, ConnectTheWiresColor colour) {
  const char* c = GuestGameColourName(colour);
  if (!c) return {};
  // Style2 with Red gives "bg_guest_game_electric_wire_plug_2_red".
  return sys::Format("bg_guest_game_electric_wire_plug_{0}_", GuestGameStyleNumber(style)) + c;
}

std::string GuestGameManager::JackSpriteName(ConnectTheWiresStyle style, ConnectTheWiresColor colour) {
  const char* c = GuestGameColourName(colour);
  if (!c) return {};
  return sys::Format("bg_guest_game_electric_wire_jack_{0}_", GuestGameStyleNumber(style)) + c;
}

std::string GuestGameManager::JackMaskSpriteName(ConnectTheWiresStyle style, ConnectTheWiresColor colour) {
  const std::string jack = JackSpriteName(style, colour);
  // The check keeps an unknown colour from producing a bare "_top"; Style1 with Blue ends in
  // "jack_1_blue_top".
  return jack.empty() ? jack : jack + "_top";
}

std::string GuestGameManager::PlugBaseSpriteName(ConnectTheWiresColor colour) {
  const char* c = GuestGameColourName(colour);
  return c ? std::string("bg_guest_game_electric_wire_base_") + c : std::string();
}

}  // namespace Marovia
