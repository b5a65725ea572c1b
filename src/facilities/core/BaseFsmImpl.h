#pragma once
// Base of the controllers that own persons (a building's visitor flow, the deck): the visitors
// held, by person id, and one delay in game time (frame time x game speed, as given to OnUpdate)
// that reports its progress and ends once its time is exceeded.
#include <cstdint>
#include <functional>

#include "runtime/collections/Dictionary.h"

namespace Marovia {

class Building;
class Visitor;

class BaseFsmImpl {
 public:
  explicit BaseFsmImpl(Building* building = nullptr);
  virtual ~BaseFsmImpl();
  BaseFsmImpl(const BaseFsmImpl&) = delete;
  BaseFsmImpl& operator=(const BaseFsmImpl&) = delete;

  virtual void AddVisitor(Visitor* visitor) = 0;
  virtual void VisitorExit(Visitor*) {}
  // Stops the delay and forgets every visitor.
  virtual void ResetStatus();
  virtual void OnUpdate(float deltaTime, float speedUpDeltaTime);

  Visitor* FindVisitor(int32_t id) const;
  // The visitor's record leaves the building and the visitor leaves the table.
  void RemoveVisitor(Visitor* visitor);
  const sys::Dictionary<int32_t, Visitor*>& Visitors() const { return _visitors; }

  void PerformDelay(float second, std::function<void()> cb, std::function<void(float)> progressCb);
  void PauseDealy(bool pause) { _pauseDealy = pause; }
  void CancelPerformDelay();

 protected:
  sys::Dictionary<int32_t, Visitor*> _visitors;
  float _timer = 0.0f;
  float _tarTime = 0.0f;
  std::function<void()> _delayCb;
  std::function<void(float)> _progressCb;
  bool _beginDoNext = false;
  bool _pauseDealy = false;
};

}  // namespace Marovia
