// Sprite queries over the atlases the start-up load keeps.
#include "data/assets/AssetsManager.h"

#include "data/assets/AssetLoadHelpers.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

// Shared lookup of the queries below: an empty name gives null without asking the atlas.
std::shared_ptr<engine::Sprite> Find(const engine::Ref<engine::SpriteAtlas>& atlas, const std::string& name) {
  return name.empty() ? nullptr : assetloads::SpriteOf(atlas, name);
}

}  // namespace

// Looks in the dictionary of earlier answers first, then in the facility atlas, and last in the
// atlases of AllSprite.
std::shared_ptr<engine::Sprite> AssetsManager::GetFacilitySprite(const std::string& name) {
  if (name.empty()) return nullptr;
  std::shared_ptr<engine::Sprite> sprite;
  if (_facilityIconDic.TryGetValue(name, sprite)) return sprite;
  sprite = Find(_facilityIconAtlas, name);
  // The search stops at the first atlas that has the name, so the order of AllSprite decides when
  // several do.
  for (size_t i = 0; !sprite && i < AllSprite.size(); ++i) sprite = Find(AllSprite[i], name);
  _facilityIconDic.Set(name, sprite);
  return sprite;
}

std::shared_ptr<engine::Sprite> AssetsManager::GetNewEventSprite(const std::string& name) const {
  return Find(NewEventAtlas, name);
}

std::shared_ptr<engine::Sprite> AssetsManager::GetVisitorSherd(const std::string& name) const {
  return Find(VisitorSherd, name);
}

// None has a picture of its own. Other roles use their number, so the role with value 3 asks for
// "img_tourist_sherd_3"; renumbering the enum would change the pictures.
std::shared_ptr<engine::Sprite> AssetsManager::GetVisitorSherdSp(mc::RoleType roleType) const {
  if (roleType == mc::RoleType::None) return GetVisitorSherd("img_tourist_sherd_super_256");
  return GetVisitorSherd(sys::Format("img_tourist_sherd_{0}", static_cast<int32_t>(roleType)));
}

std::shared_ptr<engine::Sprite> AssetsManager::GetCommonSprite(const std::string& name) const {
  return Find(_commonResAtlas, name);
}

// Found sprites are answered from the dictionary, so the atlas is asked once for each of them.
std::shared_ptr<engine::Sprite> AssetsManager::GetVisitorPopHeadSprite(const std::string& name) {
  std::shared_ptr<engine::Sprite> sprite;
  if (_visitorPopHeadDic.TryGetValue(name, sprite)) return sprite;
  sprite = Find(_visitorPopHeadAtlas, name);
  // A name not found may appear with a later atlas: only found sprites are kept.
  if (sprite) _visitorPopHeadDic.Set(name, sprite);
  return sprite;
}

// Builds the name from the role's number, so value 5 gives "img_pop_head_5", and shares the
// dictionary of the overload by name.
std::shared_ptr<engine::Sprite> AssetsManager::GetVisitorPopHeadSprite(mc::RoleType roleType) {
  return GetVisitorPopHeadSprite(sys::Format("img_pop_head_{0}", static_cast<int32_t>(roleType)));
}

}  // namespace Marovia
