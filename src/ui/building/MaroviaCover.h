#pragma once
// The dark cover laid over the ship while the building panel (or the port building panel) is
// open: a tap on the cover itself is passed to whichever of the two panels is open.
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "framework/scope/MonoBase.h"
#include "runtime/core/Event.h"

namespace Marovia {

class DiyUIExecutor;
class PortBuildingExecutor;
class PortBuildingManager;

class MaroviaCover : public Vosk::MonoBase, public virtual engine::IPointerClickHandler {
  SYS_TYPE(MaroviaCover, "Marovia.MaroviaCover", Vosk::MonoBase)
 public:
  // The opacity of its black.
  static constexpr float CoverAlpha = 0.6f;

  ~MaroviaCover() override;
  std::type_index LifeScopeType() const override;

  // Resolves the two panels and the port building manager, and lays the cover in front of the ship.
  void Init();
  // Shows or hides the cover, then tells the listeners.
  void Show(bool isShow);
  bool IsInit() const { return init_; }

  // Listeners are keyed, so listening again with the same key replaces the earlier one.
  void ListenCoverShow(const sys::EventKey& key, sys::Action<bool> cb);
  void RemoveCoverShow(const sys::EventKey& key);

  void OnPointerClick(engine::PointerEventData& eventData) override;


 private:
  bool init_ = false;
  DiyUIExecutor* diyUI_ = nullptr;
  PortBuildingExecutor* portBuildingUI_ = nullptr;
  PortBuildingManager* portBuildingManager_ = nullptr;
  sys::Event<bool> onCoverShow_;
};

}  // namespace Marovia
