#pragma once
// A two-level dictionary: the outer map's value for a first key is the map of second keys.
#include "runtime/collections/Dictionary.h"

namespace Marovia {

template <class K1, class K2, class V>
class MultiKeyDictionary : public sys::Dictionary<K1, sys::Dictionary<K2, V>> {
  using Base = sys::Dictionary<K1, sys::Dictionary<K2, V>>;

 public:
  using Base::ContainsKey;
  // operator[] of the outer map gives the inner map of a first key, created empty when absent.
  using Base::operator[];

  bool ContainsKey(const K1& key1, const K2& key2) const {
    const auto* inner = Base::Find(key1);
    return inner && inner->ContainsKey(key2);
  }
};

}  // namespace Marovia
