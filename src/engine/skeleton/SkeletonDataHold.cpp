/*
 * Keeps one skeleton data asset together with the load handle that must be given back for it.
 */
#include "engine/skeleton/SkeletonDataHold.h"

#include "engine/assets/Addressables.h"

namespace engine::skeleton {

bool SkeletonDataHold::Load(const std::string& address) {
  // The old hold goes first, so a failed load leaves nothing held; `address` must not refer to
  // this hold's own address().
  Reset();
  if (address.empty()) return false;
  auto handle = Addressables::LoadAssetAsync<SkeletonDataAsset>(address);
  Ref<SkeletonDataAsset> data = handle.WaitForCompletion();
  if (!data) {
    Addressables::Release(handle);
    return false;
  }
  handle_ = handle;
  data_ = data;
  address_ = address;
  return true;
}

void SkeletonDataHold::Reset() {
  if (handle_.IsValid()) Addressables::Release(handle_);
  handle_ = {};
  data_ = Ref<SkeletonDataAsset>();
  address_.clear();
}

}  // namespace engine::skeleton
