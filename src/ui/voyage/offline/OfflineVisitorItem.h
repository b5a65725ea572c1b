#pragma once
// One passenger card of the offline passenger panel: head, stars, remaining time, and the
// disembarked look for one who has left.
#include <cstdint>
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
struct SolicitingVisitorInfo;

class OfflineVisitorItem : public Vosk::MonoBase {
  SYS_TYPE(OfflineVisitorItem, "Marovia.OfflineVisitorItem", Vosk::MonoBase)
 public:
  ~OfflineVisitorItem() override;
  std::type_index LifeScopeType() const override;

  void Init(AssetsManager* assetsManager, const SolicitingVisitorInfo& info);

  engine::Ref<engine::Image> headImg, iconBg, bottomBg, topBg;
  engine::Ref<engine::RectTransform> starList;
  engine::Ref<engine::GameObject> whiteMask, disembarkCover;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::RectTransform> timeCon;
};

}  // namespace Marovia
