// Placeholder pictures shown while a building's template loads, counted per building, and the
// decoration item templates, each loaded once.
#include <memory>
#include <string>

#include "data/assets/AssetsManager.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/templates/Template.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {
// A held load that failed is given back so the next request tries again.
template <class R>
bool Usable(sys::Dictionary<std::string, engine::AsyncOperationHandle<R>>& held, const std::string& key) {
  auto* h = held.Find(key);
  if (!h) return false;
  if (h->IsValid() && !(h->IsDone() && !h->Result())) return true;
  if (h->IsValid()) engine::Addressables::Release(*h);
  held.Remove(key);
  return false;
}
}  // namespace

void AssetsManager::AddPHCounter(int32_t bId, const std::string& spName) {
  if (!_buildingPHHandleCounterDic.ContainsKey(spName)) _buildingPHHandleCounterDic.Add(spName, {});
  _buildingPHHandleCounterDic[spName].Add(bId);
}

engine::Task<std::shared_ptr<engine::Sprite>> AssetsManager::GetBuildingPlaceHolderSp(int32_t bId,
                                                                                    const std::string& spName) {
  if (spName.empty()) return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
  AddPHCounter(bId, spName);
  if (Usable(_buildingPHHandleDic, spName)) return _buildingPHHandleDic[spName].ToTask();
  auto handle = engine::Addressables::LoadAssetAsync<engine::Sprite>(sys::Format(BuildingPlaceholderPath, spName));
  _buildingPHHandleDic.Set(spName, handle);
  return handle.ToTask();
}

void AssetsManager::ReleasePlaceHolderSp(int32_t bId, const std::string& spName) {
  if (spName.empty()) return;
  sys::HashSet<int32_t>* showing = _buildingPHHandleCounterDic.Find(spName);
  if (!showing || !showing->Remove(bId)) return;
  if (showing->Count() > 0) return;
  // The empty set stays; the next request loads the picture again.
  if (const auto* held = _buildingPHHandleDic.Find(spName)) {
    if (held->IsValid()) engine::Addressables::Release(*held);
    _buildingPHHandleDic.Remove(spName);
  }
}

engine::Task<engine::Ref<engine::Template>> AssetsManager::GetDIYItemPrefab(const std::string& name) {
  const std::string address = sys::Format(DIYPrefabPath, name);
  if (DIYItemLoad* held = _diyHandleDic.Find(address)) {
    const bool failed = held->result.IsCompleted() && !(held->result.IsCompletedSuccessfully() && held->result.Result());
    if (held->handle.IsValid() && !failed) return held->result;
    held->handle.Release();  // a failed load is tried again
    _diyHandleDic.Remove(address);
  }
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(address);
  DIYItemLoad load{Vosk::LoadHandle(handle), handle.ToTask()};
  _diyHandleDic.Set(address, load);
  return load.result;
}

}  // namespace Marovia
