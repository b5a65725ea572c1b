#pragma once

namespace FirebaseExt::Entity {

// A change command that may carry no change at all.
class INothing {
 public:
  virtual ~INothing();
  virtual bool Nothing() const = 0;
};

}  // namespace FirebaseExt::Entity
