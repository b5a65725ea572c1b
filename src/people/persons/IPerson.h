#pragma once
// What the visitor manager calls on every registered person: the frame update and the stay tick.

namespace Marovia {

class IPerson {
 public:
  virtual ~IPerson() = default;
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void VisitorDurationUpdate(float addTime) = 0;
};

}  // namespace Marovia
