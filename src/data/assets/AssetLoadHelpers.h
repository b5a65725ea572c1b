#pragma once
// Small helpers the registry's asset files share.
#include <memory>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/SpriteAtlas.h"

namespace Marovia::assetloads {

// A sprite of an atlas; null when the atlas is not loaded or has no sprite of that name.
inline std::shared_ptr<engine::Sprite> SpriteOf(const engine::Ref<engine::SpriteAtlas>& atlas,
                                                const std::string& name) {
  engine::SpriteAtlas* a = atlas.Get();
  return a ? a->GetSprite(name) : nullptr;
}

// A synchronous load of one asset; a failed load is given back at once, so only a handle of a
// loaded asset is ever returned (invalid otherwise).
template <class T>
engine::AsyncOperationHandle<T> LoadNow(const std::string& address) {
  auto handle = engine::Addressables::LoadAssetAsync<T>(address);
  handle.WaitForCompletion();
  if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
    engine::Addressables::Release(handle);
    return {};
  }
  return handle;
}

}  // namespace Marovia::assetloads
