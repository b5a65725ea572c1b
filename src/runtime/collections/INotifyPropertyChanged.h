#pragma once
#include <string>

#include "runtime/core/Event.h"

namespace sys {

// An object that announces changes of its properties by name.
class INotifyPropertyChanged {
 public:
  using PropertyChangedEvent = Event<const void*, const std::string&>;
  virtual ~INotifyPropertyChanged();
  virtual PropertyChangedEvent& PropertyChanged() = 0;
};

}  // namespace sys
