#pragma once
// Generic helpers over sequences and indexed lists (any container with size(), operator[],
// and for the list forms erase/push_back). Scratch lists come from GlobalListPool and are given
// back before returning; CreateList hands its pooled list to the caller.
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "lib/collections/pooling/GlobalListPool.h"
#include "runtime/core/Exceptions.h"
#include "runtime/math/Compare.h"

namespace Stagio_Tools::Core {

class CollectionUtil {
 public:
  // The index of the last element not greater than value (comparer(element, value) <= 0) in a
  // list sorted ascending, or -1; an empty list is never compared.
  template <class L, class V, class Comparer>
  static int32_t BinarySearchLocation(const L& items, const V& value, Comparer&& comparer) {
    int32_t count = static_cast<int32_t>(std::size(items));
    if (count == 0) return -1;
    int32_t lo = 0, hi = count;
    while (lo < hi) {
      int32_t mid = lo + (hi - lo) / 2;
      int32_t c = comparer(items[mid], value);
      if (c > 0) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo - 1;
  }
  template <class L, class V>
  static int32_t BinarySearchLocation(const L& items, const V& value) {
    return BinarySearchLocation(items, value, [](const auto& a, const auto& b) { return sys::CompareTo(a, b); });
  }

  // Appends what the cursor still yields; the cursor is left at the end.
  template <class It, class L>
  static void CopyTo(It& first, It last, L& output) {
    for (; first != last; ++first) output.push_back(*first);
  }
  template <class It>
  static std::vector<typename std::iterator_traits<It>::value_type> ToArray(It first, It last) {
    using T = typename std::iterator_traits<It>::value_type;
    auto scratch = Pooling::GlobalListPool<T>::Get();
    CopyTo(first, last, *scratch);
    std::vector<T> result(scratch->begin(), scratch->end());
    Pooling::GlobalListPool<T>::Put(std::move(scratch));
    return result;
  }

  // first, next(first), next(next(first)) ...; a negative length raises
  // ArgumentOutOfRangeException ("length").
  template <class T, class Next>
  static std::vector<T> CreateArray(int32_t length, T first, Next&& next) {
    CheckLength(length);
    std::vector<T> result;
    if (length == 0) return result;
    result.reserve(static_cast<size_t>(length));
    result.push_back(std::move(first));
    for (int32_t i = 1; i < length; ++i) result.push_back(next(result.back()));
    return result;
  }
  // The same in a list from GlobalListPool (a new one for length 0), owned by the caller.
  template <class T, class Next>
  static std::unique_ptr<std::vector<T>> CreateList(int32_t length, T first, Next&& next) {
    CheckLength(length);
    if (length == 0) return std::make_unique<std::vector<T>>();
    auto list = Pooling::GlobalListPool<T>::Get(length);
    list->push_back(std::move(first));
    while (static_cast<int32_t>(list->size()) < length) list->push_back(next(list->back()));
    return list;
  }

  template <class L>
  static auto ExtractLast(L& items) {
    if (std::size(items) == 0) throw sys::InvalidOperationException("Can't extract the last element of an empty list.");
    auto item = std::move(items[std::size(items) - 1]);
    items.erase(std::prev(items.end()));
    return item;
  }
  template <class L>
  static auto ExtractFirst(L& items) {
    if (std::size(items) == 0) throw sys::InvalidOperationException("Can't extract the first element of an empty list.");
    auto item = std::move(items[0]);
    items.erase(items.begin());
    return item;
  }
  template <class L, class T>
  static bool TryExtractLast(L& items, T& item) {
    if (std::size(items) == 0) {
      item = T{};
      return false;
    }
    item = ExtractLast(items);
    return true;
  }
  template <class L, class T>
  static bool TryExtractFirst(L& items, T& item) {
    if (std::size(items) == 0) {
      item = T{};
      return false;
    }
    item = ExtractFirst(items);
    return true;
  }

  // The accepted elements in order, gathered in a pooled list with room for all of them.
  template <class L, class Pred>
  static auto Filter(const L& items, Pred&& filter) {
    using T = std::decay_t<decltype(items[0])>;
    auto scratch = Pooling::GlobalListPool<T>::Get(static_cast<int32_t>(std::size(items)));
    for (const auto& item : items) {
      if (filter(item)) scratch->push_back(item);
    }
    std::vector<T> result(scratch->begin(), scratch->end());
    Pooling::GlobalListPool<T>::Put(std::move(scratch));
    return result;
  }

  // With an action (no result): calls it on each element in order. With a modifier (element to
  // element, or element and index to element): replaces each element in turn, reading the count
  // again before every step.
  template <class L, class F>
  static void ForAll(L& items, F&& f) {
    using T = std::decay_t<decltype(items[0])>;
    if constexpr (std::is_invocable_v<F&, T&, int32_t>) {
      for (int32_t i = 0; i < static_cast<int32_t>(std::size(items)); ++i) items[i] = f(items[i], i);
    } else if constexpr (std::is_void_v<std::invoke_result_t<F&, T&>>) {
      for (auto& item : items) f(item);
    } else {
      for (int32_t i = 0; i < static_cast<int32_t>(std::size(items)); ++i) items[i] = f(items[i]);
    }
  }

  // A new array of mapper(items[i]) in index order; an empty mapper (a null function) raises
  // ArgumentNullException ("mapper").
  template <class L, class Mapper>
  static auto Map(const L& items, const Mapper& mapper) {
    if constexpr (std::is_constructible_v<bool, const Mapper&>) {
      if (!static_cast<bool>(mapper)) throw sys::ArgumentNullException("mapper");
    }
    using TOut = std::decay_t<decltype(mapper(items[0]))>;
    std::vector<TOut> result;
    result.reserve(std::size(items));
    for (size_t i = 0; i < std::size(items); ++i) result.push_back(mapper(items[i]));
    return result;
  }

  // Swaps every position with one drawn from the whole list by the engine's shared generator
  // (n draws); the result is a permutation.
  template <class L>
  static void Shuffle(L& items) {
    int32_t n = static_cast<int32_t>(std::size(items));
    if (n < 1) return;
    for (int32_t i = 0; i < n; ++i) {
      int32_t j = engine::Random::Range(0, n);
      auto value = std::move(items[j]);
      items[j] = std::move(items[i]);
      items[i] = std::move(value);
    }
  }

 private:
  static void CheckLength(int32_t length) {
    if (length < 0) throw sys::ArgumentOutOfRangeException("length", "Length must be non-negative.");
  }
};

}  // namespace Stagio_Tools::Core
