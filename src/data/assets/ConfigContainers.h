#pragma once
// How the assets manager holds and shares configuration rows.
#include <memory>
#include <vector>

#include "runtime/collections/Dictionary.h"

namespace Marovia {

// A configuration row as the registry shares it.
template <class T>
using ConfigRow = std::shared_ptr<const T>;
template <class K, class T>
using ConfigDic = sys::Dictionary<K, ConfigRow<T>>;
template <class T>
using ConfigList = std::vector<ConfigRow<T>>;

}  // namespace Marovia
