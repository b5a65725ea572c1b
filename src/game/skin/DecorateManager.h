#pragma once
// The decoration objects of the decks' locked areas, by area id, that a lock-area view hides while
// its area is locked. Reached through I(); emptied whenever a deck's lock-area items are read.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

class DecorateManager {
 public:
  using DecorateDic = sys::Dictionary<int32_t, std::vector<engine::Ref<engine::Transform>>>;

  static DecorateManager& I() { return sys::Singleton<DecorateManager>::I(); }
  virtual ~DecorateManager();

  // Creates the map when missing and empties it.
  void InitDic();
  // Appends to the list of the area, created when missing.
  void SetDecorateItem(int32_t id, engine::Transform* trans);
  // Null until InitDic or the first item.
  DecorateDic* GetDecorateDic() { return _decorates.get(); }

 private:
  std::unique_ptr<DecorateDic> _decorates;
};

}  // namespace Marovia
