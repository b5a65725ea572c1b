#pragma once
// Common base of the visitor-flow controllers (a facility's and the decks'): the visitors it holds
// and one delay timer measured in game time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

class Building;
class FSMState;
class Person;
class Visitor;

class BaseFsmImpl {
 public:
  // The building is not kept here.
  explicit BaseFsmImpl(Building* building);
  virtual ~BaseFsmImpl();
  BaseFsmImpl(const BaseFsmImpl&) = delete;
  BaseFsmImpl& operator=(const BaseFsmImpl&) = delete;

  virtual void AddVisitor(Visitor* visitor) = 0;
  virtual void VisitorExit(Visitor* visitor);
  // Stops the delay and forgets every visitor.
  virtual void ResetStatus();
  // Frame seconds and the same times the game speed; the delay follows the latter.
  virtual void OnUpdate(float deltaTime, float speedUpDeltaTime);

  // Replaces any running delay.
  void PerformDelay(float second, std::function<void()> cb, std::function<void(float)> progressCb);
  void PauseDealy(bool pause) { _pauseDealy = pause; }
  void CancelPerformDelay();
  bool DelayRunning() const { return _beginDoNext; }

  // The visitor leaves the building it was in and this controller.
  void RemoveVisitor(Visitor* visitor);
  // Looks among every visitor on board, not only those held here; null when absent.
  Visitor* FindVisitor(int32_t id) const;
  bool HoldsVisitor(int32_t id) const { return _visitors.ContainsKey(id); }
  int32_t VisitorCount() const { return _visitors.Count(); }

 protected:
  // A state of that name that only takes the person's messages; the people's own states give the
  // behaviour.
  static std::shared_ptr<FSMState> PlainState(Person* owner, const std::string& name);

  sys::Dictionary<int32_t, engine::Ref<Visitor>> _visitors;
  float _timer = 0.0f;
  float _tarTime = 0.0f;
  std::function<void()> _delayCb;
  std::function<void(float)> _progressCb;
  bool _beginDoNext = false;
  bool _pauseDealy = false;
};

}  // namespace Marovia
