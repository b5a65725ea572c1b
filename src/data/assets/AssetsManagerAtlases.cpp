// Sprite atlases of the registry: start-up atlases kept for the scope, lazy atlases loaded on the
// first request and given back by the panels that used them, atlases kept through their load
// handle, and the decoration atlas of one building type at a time.
#include <array>
#include <string>
#include <utility>

#include "data/assets/AssetsManager.h"
#include "data/assets/AssetLoadHelpers.h"
#include "data/assets/CollectionTables.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Debug.h"
#include "framework/res/ResSubSystem.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

using engine::Ref;
using engine::Sprite;
using engine::SpriteAtlas;
using SpritePtr = std::shared_ptr<Sprite>;

using assetloads::LoadNow;
using assetloads::SpriteOf;

// Loads a lazy atlas when its field is empty; its handle is kept by atlas name.
void EnsureLazy(Ref<SpriteAtlas>& field, const std::string& atlasName,
                sys::Dictionary<std::string, Vosk::LoadHandle>& handles) {
  // A filled field ends the call before the handle table is touched, so repeated requests cost one
  // test and start no second load.
  if (field) return;
  // A handle left behind by an atlas that has gone is given back before the new load.
  if (Vosk::LoadHandle* old = handles.Find(atlasName)) {
    old->Release();
    handles.Remove(atlasName);
  }
  auto handle = LoadNow<SpriteAtlas>(AssetsManager::CoreAtlasAddress(atlasName));
  // On failure the field stays empty and the table has no entry for this name, so the next request
  // tries the load again.
  if (!handle.IsValid()) return;
  field = handle.Result();
  // The name is the table key as well as part of the address. ReleaseLazy finds the handle only if
  // it is given the same string.
  handles.Set(atlasName, Vosk::LoadHandle(handle));
}

// Gives a sprite by name and loads the atlas on the way if needed. The load is synchronous, so the
// first request for an atlas holds up the caller and later ones go straight to the lookup.
SpritePtr LazySprite(Ref<SpriteAtlas>& field, const std::string& atlasName,
                     sys::Dictionary<std::string, Vosk::LoadHandle>& handles, const std::string& name) {
  EnsureLazy(field, atlasName, handles);
  return SpriteOf(field, name);
}

// Counterpart of EnsureLazy. It empties the field, so the next LazySprite call for this atlas
// loads it again.
void ReleaseLazy(Ref<SpriteAtlas>& field, const std::string& atlasName,
                 sys::Dictionary<std::string, Vosk::LoadHandle>& handles) {
  if (!field) return;
  // Only the load made here is given back; a field filled by another load keeps that load.
  if (Vosk::LoadHandle* handle = handles.Find(atlasName)) {
    handle->Release();
    handles.Remove(atlasName);
  }
  // The field is emptied even when no handle was found, as happens with an atlas that was assigned
  // by an asynchronous loader.
  field.Reset();
}

// Handle-kept atlases: nothing when loaded; else a synchronous load whose handle is kept.
void LoadKept(Ref<SpriteAtlas>& field, Vosk::LoadHandle& kept, const std::string& atlasName) {
  if (field) return;
  // The new load is made before the kept handle is given back, so a failed load leaves the kept
  // handle as it was. EnsureLazy works the other way round and releases first.
  auto handle = LoadNow<SpriteAtlas>(AssetsManager::CoreAtlasAddress(atlasName));
  if (!handle.IsValid()) return;
  kept.Release();  // one left behind by an atlas that has gone
  kept = Vosk::LoadHandle(handle);
  field = handle.Result();
}

void ReleaseKept(Ref<SpriteAtlas>& field, Vosk::LoadHandle& kept) {
  // Either a filled field or a valid handle is enough to go on, so a handle whose atlas has
  // already gone is still given back.
  if (!field && !kept.IsValid()) return;
  kept.Release();
  // The field gets a fresh handle, so a later call does not release the old load a second time
  // through it.
  kept = Vosk::LoadHandle();
  field.Reset();
}

// Picks the atlas by floor: -1, 2 and 3 have one, any other floor gives null and the caller then
// loads nothing. The strings become part of the asset address as they stand, so their spelling
// must match the asset.
const char* FloorBuildDetailsAtlasName(int32_t floor) {
  switch (floor) {
    case -1:
      return "UnLockLowerHoldAltas";
    case 2:
      return "UnLockFloor2Altas";
    case 3:
      return "UnLockFloor3Altas";
    default:
      return nullptr;
  }
}

// Tells whether a building type has a decoration atlas. GetAtlasPath turns a false into an empty
// address, so a new type must be listed here before LoadDIYAtlasAsync will load anything for it.
bool HasDIYAtlas(mc::BuildingType bType) {
  using B = mc::BuildingType;
  // The stated size must match the number of entries. A larger size would still compile and fill
  // the rest with the enum's zero value, which would then be reported as having an atlas.
  static constexpr std::array<B, 21> kTypes{
      B::Restaurant, B::FruitJuiceShop, B::Cinema,       B::ClothingShop,     B::Hydrotherapy,     B::Gym,
      B::YLZX,       B::Buffet,         B::Pub,          B::GiftStore,        B::PetHouse,         B::OperaHouse,
      B::Arena,      B::SaunaRoom,      B::WestrnRestaurant, B::JewelryStore, B::GuestRoomLv1,     B::GuestRoomLv2,
      B::PresidentialSuite, B::Toilet,  B::InformationDesk};
  for (B t : kTypes) {
    if (t == bType) return true;
  }
  return false;
}

}  // namespace

// Puts the atlas name into the shared path pattern. The synchronous and the asynchronous core
// atlas loads both build their address here, so a change of pattern moves them together.
std::string AssetsManager::CoreAtlasAddress(const std::string& atlasName) {
  return sys::Format(CoreAtlasPath, atlasName);
}

// ---- start-up atlases ----

#define MAROVIA_PANEL_ATLAS_LOADER(Loader, AtlasName, Field)                                          \
  void AssetsManager::Loader() {                                                                      \
    if (!resSubSystem) {                                                                              \
      engine::Debug::LogError(std::string("AssetsManager: no asset set to load \"") + AtlasName + "\""); \
      return;                                                                                         \
    }                                                                                                 \
    std::weak_ptr<int> guard = _assetGuard;                                                           \
    resSubSystem->LoadAssetAsync<SpriteAtlas>(CoreAtlasAddress(AtlasName),                            \
                                              [this, guard](Ref<SpriteAtlas> atlas) {                 \
                                                if (!guard.expired()) Field = atlas;                  \
                                              });                                                     \
  }

// Each of these lines defines one loader method. The completion callback captures a weak guard and
// tests it before writing the field, because the registry may be gone by the time the atlas
// arrives. Without an asset set the loader logs an error and leaves the field as it is.
MAROVIA_PANEL_ATLAS_LOADER(LoadIllustratedPanelAtlas, "IllustratedPanelAtlas", _illustratedPanelAtlas)
MAROVIA_PANEL_ATLAS_LOADER(LoadSettlementAtlas, "SettlementAtlas", _settlementAtlas)
MAROVIA_PANEL_ATLAS_LOADER(LoadShopAtlas, "ShopUIAtlas", _shopUIAtlas)
MAROVIA_PANEL_ATLAS_LOADER(LoadRolePaintingAtlas, "RolePaintingAtlas", _rolePaintingAtlas)
MAROVIA_PANEL_ATLAS_LOADER(LoadPortUIAtlas, "PortUIAtlas", _portUIAtlas)
MAROVIA_PANEL_ATLAS_LOADER(LoadPhotoPngAtlas, "PhotoPngAtlas", _photoPngAtlas)
MAROVIA_PANEL_ATLAS_LOADER(LoadAssuresUIAtlas, "AssuresUI", _assuresUI)
MAROVIA_PANEL_ATLAS_LOADER(LoadVisitorPilotAtlas, "VisitorPilot", _visitorPilot)
MAROVIA_PANEL_ATLAS_LOADER(LoadGiftIconAtlas, "GiftIconAtlas", _giftIconAtlas)
MAROVIA_PANEL_ATLAS_LOADER(LoadAsyncMainAtlas, "MainUIAtlas", _mainAtlas)

#undef MAROVIA_PANEL_ATLAS_LOADER

void AssetsManager::LoadPanelAtlas() {
  // Requests nine atlases without waiting for any of them, so a sprite getter called right
  // afterwards may find its field still empty. The main atlas is not among them and has its own
  // call, LoadAsyncMainAtlas.
  LoadIllustratedPanelAtlas();
  LoadSettlementAtlas();
  LoadShopAtlas();
  LoadRolePaintingAtlas();
  LoadPortUIAtlas();
  LoadPhotoPngAtlas();
  LoadAssuresUIAtlas();
  LoadVisitorPilotAtlas();
  LoadGiftIconAtlas();
}

// The const getters from here on start no load. They read a field that a loader must have filled
// earlier, unlike the lazy getters further down, which load on demand.
SpritePtr AssetsManager::GetIllustratedPanelSprite(const std::string& name) const {
  return SpriteOf(_illustratedPanelAtlas, name);
}
SpritePtr AssetsManager::GetSettlementPanelSprite(const std::string& name) const {
  return SpriteOf(_settlementAtlas, name);
}
SpritePtr AssetsManager::GetShopPanelSprite(const std::string& name) const { return SpriteOf(_shopUIAtlas, name); }
SpritePtr AssetsManager::GetRolePaintingSprite(const std::string& name) const {
  return SpriteOf(_rolePaintingAtlas, name);
}
SpritePtr AssetsManager::GetPortUISprite(const std::string& name) const { return SpriteOf(_portUIAtlas, name); }
SpritePtr AssetsManager::GetPhotoPngSprite(const std::string& name) const { return SpriteOf(_photoPngAtlas, name); }
SpritePtr AssetsManager::GetAssuresUISprite(const std::string& name) const { return SpriteOf(_assuresUI, name); }
SpritePtr AssetsManager::GetVisitorPilotSprite(const std::string& name) const { return SpriteOf(_visitorPilot, name); }
SpritePtr AssetsManager::GetGiftIconSprite(const std::string& name) const { return SpriteOf(_giftIconAtlas, name); }
// This atlas and the two after it come from the handle-kept loaders, so LoadSkinUIAtlasSync,
// LoadSkinPreviewAtlasSync or LoadLevelUpAtlas has to run before its getter is of use.
SpritePtr AssetsManager::GetSkinUI(const std::string& name) const { return SpriteOf(_skinUIAtlas, name); }
SpritePtr AssetsManager::GetSkinPreview(const std::string& name) const { return SpriteOf(_skinPreviewAtlas, name); }
SpritePtr AssetsManager::GetLevelUpSprite(const std::string& name) const { return SpriteOf(_levelUpAtlas, name); }
// One field serves all floors, so the sprite comes from the floor atlas loaded last. Call
// LoadFloorBuildDetailsAtlas for the wanted floor first.
SpritePtr AssetsManager::GetFloorBuildDetailsImage(const std::string& name) const {
  return SpriteOf(FloorBuildDetails, name);
}

SpritePtr AssetsManager::GetMissionUISprite(const std::string& name) const {
  // The empty field is caught here so that the log names the sprite that was asked for.
  if (!MissionUIAtlas) {
    engine::Debug::LogError("MissionUIAtlas is not loaded; no sprite " + name);
    return nullptr;
  }
  return SpriteOf(MissionUIAtlas, name);
}

// ---- lazy atlases ----

SpritePtr AssetsManager::GetRewardWheelUI(const std::string& name) {
  // The atlas name given here must be the same as in the matching release method, since it is the
  // key of the kept handle. It may differ from the field name: AutomationAtlas, for example, is
  // loaded and released as "Automation".
  return LazySprite(RewardWheelUIAtlas, "RewardWheelUIAtlas", _lazyAtlasHandleDic, name);
}
SpritePtr AssetsManager::GetPersonaliconUI(const std::string& name) {
  return LazySprite(PersonaliconAtlas, "PersonaliconAtlas", _lazyAtlasHandleDic, name);
}
SpritePtr AssetsManager::GetAutomationUI(const std::string& name) {
  return LazySprite(AutomationAtlas, "Automation", _lazyAtlasHandleDic, name);
}
SpritePtr AssetsManager::GetPassCardUI(const std::string& name) {
  return LazySprite(PassCardUIAtlas, "PassCardUIAtlas", _lazyAtlasHandleDic, name);
}
SpritePtr AssetsManager::GetEmployeeHeadSprite(const std::string& name) {
  return LazySprite(_employeeHeadAtlas, "EmployeeHead", _lazyAtlasHandleDic, name);
}
SpritePtr AssetsManager::GetFindGoodsSprite(const std::string& name) {
  return LazySprite(_FindGoodsAtlas, "FindGoods", _lazyAtlasHandleDic, name);
}
SpritePtr AssetsManager::GetHalloweenPanelSprite(const std::string& name) {
  return LazySprite(_halloweenPanelAtlas, "HalloweenPanelAtlas", _lazyAtlasHandleDic, name);
}
SpritePtr AssetsManager::GetTimePassCardSprite(const std::string& name) {
  return LazySprite(_timePassUIAtlas, "TimePassCardUIAtlas", _lazyAtlasHandleDic, name);
}
SpritePtr AssetsManager::GetChristmasUI(const std::string& name) {
  return LazySprite(_christmasAtlas, "ChristmasAtlas", _lazyAtlasHandleDic, name);
}
// This field has two sources. If LoadAsyncMainAtlas has already filled it, the sprite is served
// from there and no handle is recorded; otherwise the atlas is loaded here and its handle is kept.
SpritePtr AssetsManager::GetMainAtlasSprite(const std::string& name) {
  return LazySprite(_mainAtlas, "MainUIAtlas", _lazyAtlasHandleDic, name);
}
SpritePtr AssetsManager::GetOfflineSprite(const std::string& name) {
  return LazySprite(_offlineAtlas, "OfflineAtlas", _lazyAtlasHandleDic, name);
}

// Lets a caller take the load at a moment of its choosing, before the first sprite is needed.
void AssetsManager::LoadGuestLotteryAtlas() { EnsureLazy(_guestLotteryAtlas, "GuestLottery", _lazyAtlasHandleDic); }
SpritePtr AssetsManager::GetGuestLotterySprite(const std::string& name) {
  LoadGuestLotteryAtlas();
  return SpriteOf(_guestLotteryAtlas, name);
}

SpritePtr AssetsManager::LoadDIYUIAtlas(const std::string& imageName) {
  // An empty name does not trigger a load: with no atlas in the field the call ends with null.
  // Once the atlas is loaded, the name is passed on to the lookup whatever it is.
  if (!_diyUIAtlas) {
    if (imageName.empty()) return nullptr;
    EnsureLazy(_diyUIAtlas, DiyUIName, _lazyAtlasHandleDic);
  }
  return SpriteOf(_diyUIAtlas, imageName);
}

// These release methods empty the shared field, so one call ends its use for all panels that read
// it. A getter called afterwards loads the atlas anew and needs another release.
void AssetsManager::ReleaseRewardWheelAtlas() {
  ReleaseLazy(RewardWheelUIAtlas, "RewardWheelUIAtlas", _lazyAtlasHandleDic);
}
void AssetsManager::ReleasePersonaliconAtlas() {
  ReleaseLazy(PersonaliconAtlas, "PersonaliconAtlas", _lazyAtlasHandleDic);
}
void AssetsManager::ReleaseAutomationAtlas() { ReleaseLazy(AutomationAtlas, "Automation", _lazyAtlasHandleDic); }
void AssetsManager::ReleasePassCardUIAtlas() { ReleaseLazy(PassCardUIAtlas, "PassCardUIAtlas", _lazyAtlasHandleDic); }
void AssetsManager::ReleaseEmployeeHeadAtlas() { ReleaseLazy(_employeeHeadAtlas, "EmployeeHead", _lazyAtlasHandleDic); }
void AssetsManager::ReleaseFindGoodsAtlas() { ReleaseLazy(_FindGoodsAtlas, "FindGoods", _lazyAtlasHandleDic); }
void AssetsManager::ReleaseGuestLotteryAtlas() {
  ReleaseLazy(_guestLotteryAtlas, "GuestLottery", _lazyAtlasHandleDic);
}
void AssetsManager::ReleaseHalloweenPanelAtlas() {
  ReleaseLazy(_halloweenPanelAtlas, "HalloweenPanelAtlas", _lazyAtlasHandleDic);
}
void AssetsManager::ReleaseTimePassCardAtlas() {
  ReleaseLazy(_timePassUIAtlas, "TimePassCardUIAtlas", _lazyAtlasHandleDic);
}
void AssetsManager::ReleaseChristmasUIAtlas() { ReleaseLazy(_christmasAtlas, "ChristmasAtlas", _lazyAtlasHandleDic); }
void AssetsManager::ReleaseDiyUIAtlas() { ReleaseLazy(_diyUIAtlas, DiyUIName, _lazyAtlasHandleDic); }

// ---- handle-kept atlases ----

void AssetsManager::LoadSkinUIAtlasSync() { LoadKept(_skinUIAtlas, _skinUIHandle, "SkinUIAtlas"); }
void AssetsManager::LoadSkinPreviewAtlasSync() { LoadKept(_skinPreviewAtlas, _skinPreviewHandle, "ShipSkinPreview"); }
void AssetsManager::LoadLevelUpAtlas() { LoadKept(_levelUpAtlas, _levelUpAtlasHandle, "LevelUpAtlas"); }

void AssetsManager::LoadFloorBuildDetailsAtlas(int32_t floor) {
  const char* atlasName = FloorBuildDetailsAtlasName(floor);
  // A floor without an atlas leaves the current one in place. After floor 2, a call with floor 1
  // changes nothing, while a call with floor 3 swaps the atlas.
  if (!atlasName) return;
  // The new load comes first, so reloading the same floor's atlas does not read it again.
  auto handle = LoadNow<SpriteAtlas>(CoreAtlasAddress(atlasName));
  // There is no early return for a filled field as in LoadKept, because the field may hold another
  // floor's atlas. The former handle is given back at each change, so one floor's load is held at
  // a time.
  _floorBuildDetailsHandle.Release();
  _floorBuildDetailsHandle = handle.IsValid() ? Vosk::LoadHandle(handle) : Vosk::LoadHandle();
  FloorBuildDetails = handle.Result();
}

void AssetsManager::ReleaseSkinUI() { ReleaseKept(_skinUIAtlas, _skinUIHandle); }
void AssetsManager::ReleaseSkinPreview() { ReleaseKept(_skinPreviewAtlas, _skinPreviewHandle); }
void AssetsManager::ReleaseLevelUpAtlas() { ReleaseKept(_levelUpAtlas, _levelUpAtlasHandle); }
void AssetsManager::ReleaseFloorBuildDetailsAtlas() { ReleaseKept(FloorBuildDetails, _floorBuildDetailsHandle); }

// ---- decoration atlases ----

std::string AssetsManager::GetAtlasPath(mc::BuildingType bType) {
  // An empty string means that the type has no decoration atlas, and LoadDIYAtlasAsync tests for
  // it. For a type whose enum text is "Gym", the address ends in "DIY_Gym.spriteatlas".
  if (!HasDIYAtlas(bType)) return {};
  return std::string(DIYAtlasPath) + "DIY_" + sys::EnumToString(bType) + ".spriteatlas";
}

void AssetsManager::LoadDIYAtlasAsync(mc::BuildingType bType) {
  // Another type's atlas (loaded or still loading) goes first.
  if (!_diyAtlasHandleDic.Empty() && _diyAtlasBType != bType) ReleaseDIYAtlas();
  // The type is recorded even if it has no atlas. Such a call still drops the former atlas, so
  // GetDIYSprite then gives null and not a sprite of the previous building.
  _diyAtlasBType = bType;
  std::string address = GetAtlasPath(bType);
  if (address.empty()) return;
  // An entry stands for a load that is running or done, so repeated calls for the same type do not
  // start a second one.
  if (_diyAtlasHandleDic.ContainsKey(bType)) return;
  auto handle = engine::Addressables::LoadAssetAsync<SpriteAtlas>(address);
  // The entry must be in the table before the callback is attached, because the callback takes a
  // missing entry as a sign that the load was given back.
  _diyAtlasHandleDic.Set(bType, Vosk::LoadHandle(handle));
  std::weak_ptr<int> guard = _assetGuard;
  // A released load never completes; a failed one is forgotten so the next opening tries again.
  handle.Completed([this, guard, bType](engine::AsyncOperationHandle<SpriteAtlas> done) {
    // The guard is tested first, since the members may be read only while the registry still
    // exists.
    if (guard.expired() || !_diyAtlasHandleDic.ContainsKey(bType)) return;
    if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
      _diyAtlasHandleDic.Remove(bType);
      engine::Addressables::Release(done);
      return;
    }
    // The atlas is taken over only if its type is still the current one.
    if (_diyAtlasBType == bType) _diyAtlas = done.Result();
  });
}

// Takes no building type: the sprite comes from whichever decoration atlas is loaded at the
// moment. Null is also the normal answer while LoadDIYAtlasAsync is still running.
SpritePtr AssetsManager::GetDIYSprite(const std::string& name) const {
  if (name.empty() || !_diyAtlas) return nullptr;
  SpritePtr sprite = _diyAtlas->GetSprite(name);
  // Logged when an atlas is loaded but holds no sprite of this name. An empty name or a missing
  // atlas returns above without a message.
  if (!sprite) engine::Debug::LogError("DIYAtlas is null " + _diyAtlas->name() + " " + name);
  return sprite;
}

void AssetsManager::ReleaseDIYAtlas() {
  if (_diyAtlasHandleDic.Empty()) return;
  // Loads still running are given back as well, as their handles were stored at the start.
  // Clearing the table afterwards lets LoadDIYAtlasAsync load the same type again.
  for (auto& entry : _diyAtlasHandleDic) entry.second.Release();
  _diyAtlas.Reset();
  _diyAtlasHandleDic.Clear();
}

bool AssetsManager::HadDIYInfo(mc::BuildingType bType) const {
  // The foredeck is ruled out before the lookup, whatever the table holds for it.
  if (bType == mc::BuildingType::Foredeck) return false;
  const auto* items = Collections()._diyItemInfoDic.Find(bType);
  // A type that is missing from the table and one with an empty list both count as having no
  // decoration items.
  return items && !items->Empty();
}

SpritePtr AssetsManager::LoadDIYAtlas(mc::BuildingType /*bType*/, const std::string& /*imageName*/) { return nullptr; }

// ---- offline reward ----

engine::Ref<engine::SkeletonDataAsset> AssetsManager::GetOfflineSpine(const std::string& name) {
  if (!offlineSpine) offlineSpine = std::make_shared<sys::Dictionary<std::string, Ref<engine::SkeletonDataAsset>>>();
  // The cached reference is tested too, so an entry whose asset has gone leads to a new load and
  // not to an empty result.
  if (const auto* cached = offlineSpine->Find(name); cached && *cached) return *cached;
  // The name is both folder and file: "Cat" gives the offline path followed by "Cat/Cat.asset".
  auto handle = LoadNow<engine::SkeletonDataAsset>(std::string(OfflineSpinePath) + name + "/" + name + ".asset");
  if (!handle.IsValid()) return nullptr;  // not cached: asked again next time
  // An old handle can exist here when the cached asset had gone. It is given back before Set
  // replaces it, otherwise that load could no longer be released.
  if (Vosk::LoadHandle* old = _offlineSpineHandleDic.Find(name)) old->Release();
  _offlineSpineHandleDic.Set(name, Vosk::LoadHandle(handle));
  offlineSpine->Set(name, handle.Result());
  return handle.Result();
}

void AssetsManager::ReleaseOfflineAtlas() {
  if (!_offlineAtlas) return;
  ReleaseLazy(_offlineAtlas, "OfflineAtlas", _lazyAtlasHandleDic);
  // The handles are released before their table is cleared, since the table is where they are
  // kept. The skeleton cache is emptied along with them, so the next GetOfflineSpine loads again
  // and does not hand out a released asset.
  for (auto& entry : _offlineSpineHandleDic) entry.second.Release();
  _offlineSpineHandleDic.Clear();
  if (offlineSpine) offlineSpine->Clear();
}

}  // namespace Marovia
