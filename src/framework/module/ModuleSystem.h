#pragma once
// The program's modules under integer ids: enter and leave them, move them between foreground and
// background, send them numbered messages. Modules of child scopes are held weakly, so disposing
// their scope leaves nothing dangling here.
#include <any>
#include <memory>
#include <vector>

#include "framework/module/IModule.h"
#include "framework/scope/AbstractRoles.h"

namespace Vosk {

class ModuleSystem : public AbstractSystem {
  SYS_TYPE(ModuleSystem, "Vosk.ModuleSystem", AbstractSystem)
  ModuleSystem();
  ~ModuleSystem() override;
 public:
  void OnInit() override;
  // An id already present is std::invalid_argument.
  void AddModule(int32_t id, const std::shared_ptr<IModule>& module);
  // Enter and Exit of an id never added are std::out_of_range.
  void Enter(int32_t target);
  void EnterForeground(int32_t target);
  void Exit(int32_t target);
  void EnterBackGround(int32_t target);
  bool IsForeground(int32_t target) const;
  // Unknown ids are ignored (InvokeReturn answers null).
  void Invoke(int32_t moduleType, int32_t msgID, const sys::Args& args);
  std::any InvokeReturn(int32_t moduleType, int32_t msgID, const sys::Args& args);

  const std::vector<int32_t>& ForegroundList() const { return foregroundList; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  // Null when the id is absent or its module is gone.
  std::shared_ptr<IModule> Find(int32_t id) const;
  std::shared_ptr<IModule> Require(int32_t id) const;

  std::vector<std::pair<int32_t, std::weak_ptr<IModule>>> modulePair;
  std::vector<int32_t> foregroundList;
};

}  // namespace Vosk
