// Port templates: the set of the port where the ship lies or is bound, queued at start.
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/templates/Template.h"
#include "framework/res/ResSubSystem.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

void AssetsManager::LoadPortBuilding() {
  if (!_saveModel || !_saveModel->SailingSaveData || !resSubSystem) return;
  const SailingSaveData& sailing = *_saveModel->SailingSaveData;
  const PortType port = sailing.IsAtWharf ? sailing.StartPort : sailing.EndPort;
  if (port == PortType::None) return;

  // A port without a level list has its first level; kept in memory only.
  std::vector<int32_t> levels{1};
  if (auto& portData = _saveModel->PortBuildingData) {
    if (!portData->UnLockPortLevelDic.ContainsKey(port)) portData->UnLockPortLevelDic.Add(port, std::vector<int32_t>{1});
    levels = portData->UnLockPortLevelDic.At(port);
  }

  _PortBuildingDic.Clear();
  const std::string portName = sys::EnumToString(port);
  engine::Ref<AssetsManager> alive(this);
  for (int32_t level : levels) {
    const std::string name = sys::Format(PortBuildingNameFormat, portName, level);
    resSubSystem->LoadAssetAsync<engine::Template>(
        sys::Format(PortBuildingPath, name), [this, alive, port](engine::Ref<engine::Template> t) {
          if (!alive || !t) return;
          _PortBuildingDic[port].TryAdd(t->name(), t);
        });
  }

  _portPrefab.Clear();
  resSubSystem->LoadAssetAsync<engine::Template>(
      sys::Format(PortPrefabPath, portName), [this, alive, port](engine::Ref<engine::Template> t) {
        if (!alive || !t) return;
        _portPrefab.TryAdd(port, t);
      });
}

}  // namespace Marovia
