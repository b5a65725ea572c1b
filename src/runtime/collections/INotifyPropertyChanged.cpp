/*
 * Holds the out-of-line destructor that listeners' shared interface declares.
 */
#include "runtime/collections/INotifyPropertyChanged.h"

namespace sys {

INotifyPropertyChanged::~INotifyPropertyChanged() = default;

}  // namespace sys
