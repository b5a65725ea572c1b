#pragma once
// How a requested asset type is kept in the store and handed out: an engine object type T is
// kept as itself and handed out as Ref<T>; a sprite (a shared value, not an engine object) is
// kept in a SpriteAsset and handed out as std::shared_ptr<Sprite>.
#include <memory>

#include "engine/assets/SpriteAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {

template <class T>
struct AssetView {
  using Stored = T;
  using Result = Ref<T>;
  static Result From(Object* o) { return Result(dynamic_cast<T*>(o)); }
  static T* Pointer(const Result& r) { return r.Get(); }
};

template <>
struct AssetView<Sprite> {
  using Stored = SpriteAsset;
  using Result = std::shared_ptr<Sprite>;
  static Result From(Object* o) {
    auto* s = dynamic_cast<SpriteAsset*>(o);
    return s ? s->sprite : nullptr;
  }
  static Sprite* Pointer(const Result& r) { return r.get(); }
};

}  // namespace engine
