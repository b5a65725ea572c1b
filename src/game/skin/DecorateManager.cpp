/*
 * Groups scene objects by area id; the map is created on demand, so items added before InitDic are
 * kept until it empties them.
 */
#include "game/skin/DecorateManager.h"

namespace Marovia {

DecorateManager::~DecorateManager() = default;

void DecorateManager::InitDic() {
  if (!_decorates) _decorates = std::make_unique<DecorateDic>();
  _decorates->Clear();
}

void DecorateManager::SetDecorateItem(int32_t id, engine::Transform* trans) {
  if (!_decorates) _decorates = std::make_unique<DecorateDic>();
  (*_decorates)[id].emplace_back(trans);
}

}  // namespace Marovia
