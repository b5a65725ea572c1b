#pragma once
// A hash map whose iteration order is the order of its entry array: entries are appended in
// insertion order, and a slot freed by a removal goes on a free list and is reused by the next
// insertion (the most recently freed slot first). So after Remove(a); Add(x), x iterates where a
// was. Entries live in a deque, so a reference to a value stays valid while other keys are added.
//
// Any insertion of a new key, removal or Clear makes running iterations fail on their next step
// with std::logic_error (replacing the value of an existing key does not: it cannot disturb the
// walk). Copy keys first (Keys().ToVector()) to change the map while walking it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sys {

// Hash of text keys that also takes string_view and const char* without a copy.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

template <class K>
struct DefaultKeyHash {
  using type = std::hash<K>;
};
template <>
struct DefaultKeyHash<std::string> {
  using type = StringHash;
};
template <class K>
struct DefaultKeyEqual {
  using type = std::equal_to<K>;
};
template <>
struct DefaultKeyEqual<std::string> {
  using type = std::equal_to<>;
};

namespace detail {

[[noreturn]] inline void ThrowCollectionModified() {
  throw std::logic_error("Collection was modified; enumeration operation may not execute.");
}

template <class K>
std::string DuplicateKeyMessage(const K& key) {
  std::string message = "An item with the same key has already been added.";
  if constexpr (std::is_convertible_v<const K&, std::string_view>) {
    message += " Key: " + std::string(std::string_view(key));
  } else if constexpr (std::is_arithmetic_v<K>) {
    message += " Key: " + std::to_string(key);
  } else if constexpr (std::is_enum_v<K>) {
    message += " Key: " + std::to_string(static_cast<int64_t>(key));
  }
  return message;
}

// Smallest prime >= n (bucket counts).
inline std::size_t NextPrime(std::size_t n) {
  if (n <= 3) return 3;
  for (std::size_t candidate = n | 1;; candidate += 2) {
    bool prime = true;
    for (std::size_t d = 3; d * d <= candidate; d += 2) {
      if (candidate % d == 0) {
        prime = false;
        break;
      }
    }
    if (prime) return candidate;
  }
}

}  // namespace detail

template <class K, class V, class Hash = typename DefaultKeyHash<K>::type,
          class KeyEqual = typename DefaultKeyEqual<K>::type>
class Dictionary {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = std::size_t;

 private:
  struct Entry {
    std::size_t hash = 0;
    int32_t next = -1;  // next entry of the bucket chain, or the next free slot
    std::optional<value_type> kv;
  };

  template <class Q>
  static constexpr bool kLookup = std::is_convertible_v<const Q&, const K&> ||
                                  requires { typename Hash::is_transparent; };

  template <bool Const>
  class Iter {
    using Owner = std::conditional_t<Const, const Dictionary, Dictionary>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Dictionary::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iter() = default;
    Iter(Owner* owner, std::size_t index) : owner_(owner), index_(index), version_(owner->version_) { Skip(); }
    operator Iter<true>() const requires(!Const) { return Iter<true>(owner_, index_, version_); }

    reference operator*() const { return *owner_->entries_[index_].kv; }
    pointer operator->() const { return &*owner_->entries_[index_].kv; }
    Iter& operator++() {
      if (owner_->version_ != version_) detail::ThrowCollectionModified();
      ++index_;
      Skip();
      return *this;
    }
    Iter operator++(int) {
      Iter old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.index_ == b.index_; }

   private:
    friend class Dictionary;
    template <bool>
    friend class Iter;
    Iter(Owner* owner, std::size_t index, uint64_t version) : owner_(owner), index_(index), version_(version) {}
    void Skip() {
      while (index_ < owner_->entries_.size() && !owner_->entries_[index_].kv) ++index_;
    }
    Owner* owner_ = nullptr;
    std::size_t index_ = 0;
    uint64_t version_ = 0;
  };

  // Keys() and Values(): walks of one side of the entries, in the map's order.
  template <class Base, class Ref, class Get>
  class SideIter {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_cvref_t<Ref>;
    using difference_type = std::ptrdiff_t;
    using reference = Ref;
    using pointer = std::remove_reference_t<Ref>*;
    SideIter() = default;
    explicit SideIter(Base it) : it_(it) {}
    reference operator*() const { return Get{}(*it_); }
    pointer operator->() const { return &Get{}(*it_); }
    SideIter& operator++() {
      ++it_;
      return *this;
    }
    SideIter operator++(int) {
      SideIter old = *this;
      ++it_;
      return old;
    }
    friend bool operator==(const SideIter& a, const SideIter& b) { return a.it_ == b.it_; }

   private:
    Base it_;
  };
  struct GetKey {
    const K& operator()(const value_type& kv) const { return kv.first; }
  };
  struct GetValue {
    V& operator()(value_type& kv) const { return kv.second; }
  };
  struct GetConstValue {
    const V& operator()(const value_type& kv) const { return kv.second; }
  };
  template <class It>
  class View {
   public:
    View(It b, It e) : begin_(b), end_(e) {}
    It begin() const { return begin_; }
    It end() const { return end_; }
    // A copy of the walked items, safe to keep while the map changes.
    std::vector<typename It::value_type> ToVector() const { return {begin_, end_}; }

   private:
    It begin_, end_;
  };

 public:
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;
  using KeyIterator = SideIter<const_iterator, const K&, GetKey>;
  using ValueIterator = SideIter<iterator, V&, GetValue>;
  using ConstValueIterator = SideIter<const_iterator, const V&, GetConstValue>;

  Dictionary() = default;
  explicit Dictionary(std::size_t capacity) { EnsureCapacity(capacity); }
  Dictionary(std::initializer_list<std::pair<K, V>> items) {
    for (const auto& item : items) Add(item.first, item.second);
  }
  Dictionary(const Dictionary&) = default;
  Dictionary(Dictionary&& other) noexcept { Swap(other); }
  Dictionary& operator=(Dictionary other) noexcept {
    Swap(other);
    ++version_;
    return *this;
  }
  ~Dictionary() = default;

  void Swap(Dictionary& other) noexcept {
    using std::swap;
    swap(entries_, other.entries_);
    swap(buckets_, other.buckets_);
    swap(freeList_, other.freeList_);
    swap(freeCount_, other.freeCount_);
    swap(version_, other.version_);
    swap(hash_, other.hash_);
    swap(equal_, other.equal_);
  }

  std::size_t Count() const { return entries_.size() - freeCount_; }
  bool Empty() const { return Count() == 0; }

  // Adds a new key; a key already present is std::invalid_argument.
  template <class KK = K, class VV = V>
  void Add(KK&& key, VV&& value) {
    if (!Insert(std::forward<KK>(key), std::forward<VV>(value), false)) {
      throw std::invalid_argument(detail::DuplicateKeyMessage(key));
    }
  }
  // Adds a new key; false (and nothing changed) when it is already present.
  template <class KK = K, class VV = V>
  bool TryAdd(KK&& key, VV&& value) {
    return Insert(std::forward<KK>(key), std::forward<VV>(value), false);
  }
  // Adds the key or replaces its value in place (an existing key keeps its position).
  template <class KK = K, class VV = V>
  void Set(KK&& key, VV&& value) {
    Insert(std::forward<KK>(key), std::forward<VV>(value), true);
  }
  // The value of the key, added with a default value when missing.
  V& operator[](const K& key) {
    std::size_t h = hash_(key);
    int32_t i = FindIndex(key, h);
    if (i < 0) i = Emplace(h, key, V{});
    return entries_[i].kv->second;
  }

  // The value of a present key; a missing key is std::out_of_range.
  template <class Q = K>
    requires kLookup<Q>
  V& At(const Q& key) {
    int32_t i = FindIndex(key, hash_(key));
    if (i < 0) throw std::out_of_range(MissingKeyMessage(key));
    return entries_[i].kv->second;
  }
  template <class Q = K>
    requires kLookup<Q>
  const V& At(const Q& key) const {
    int32_t i = FindIndex(key, hash_(key));
    if (i < 0) throw std::out_of_range(MissingKeyMessage(key));
    return entries_[i].kv->second;
  }
  // Pointer to the value, null when missing.
  template <class Q = K>
    requires kLookup<Q>
  V* Find(const Q& key) {
    int32_t i = FindIndex(key, hash_(key));
    return i < 0 ? nullptr : &entries_[i].kv->second;
  }
  template <class Q = K>
    requires kLookup<Q>
  const V* Find(const Q& key) const {
    int32_t i = FindIndex(key, hash_(key));
    return i < 0 ? nullptr : &entries_[i].kv->second;
  }
  template <class Q = K>
    requires kLookup<Q>
  bool TryGetValue(const Q& key, V& value) const {
    const V* found = Find(key);
    if (!found) return false;
    value = *found;
    return true;
  }
  template <class Q = K>
    requires kLookup<Q>
  bool ContainsKey(const Q& key) const {
    return FindIndex(key, hash_(key)) >= 0;
  }
  bool ContainsValue(const V& value) const {
    for (const auto& e : entries_) {
      if (e.kv && e.kv->second == value) return true;
    }
    return false;
  }

  template <class Q = K>
    requires kLookup<Q>
  bool Remove(const Q& key) {
    return RemoveImpl(key, nullptr);
  }
  // Removes the key and moves its value into `value`.
  template <class Q = K>
    requires kLookup<Q>
  bool Remove(const Q& key, V& value) {
    return RemoveImpl(key, &value);
  }

  void Clear() {
    if (entries_.empty()) return;
    entries_.clear();
    std::fill(buckets_.begin(), buckets_.end(), 0);
    freeList_ = -1;
    freeCount_ = 0;
    ++version_;
  }

  void EnsureCapacity(std::size_t capacity) {
    if (capacity > buckets_.size()) Rehash(detail::NextPrime(capacity));
  }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, entries_.size()); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, entries_.size()); }

  View<KeyIterator> Keys() const { return {KeyIterator(begin()), KeyIterator(end())}; }
  View<ValueIterator> Values() { return {ValueIterator(begin()), ValueIterator(end())}; }
  View<ConstValueIterator> Values() const { return {ConstValueIterator(begin()), ConstValueIterator(end())}; }

 private:
  template <class Q>
  std::string MissingKeyMessage(const Q& key) const {
    std::string message = "The given key was not present in the dictionary.";
    if constexpr (std::is_convertible_v<const Q&, std::string_view>) {
      message += " Key: " + std::string(std::string_view(key));
    } else if constexpr (std::is_arithmetic_v<Q>) {
      message += " Key: " + std::to_string(key);
    }
    return message;
  }

  template <class Q>
  int32_t FindIndex(const Q& key, std::size_t h) const {
    if (buckets_.empty()) return -1;
    for (int32_t i = buckets_[h % buckets_.size()] - 1; i >= 0; i = entries_[i].next) {
      const Entry& e = entries_[i];
      if (e.hash == h && equal_(e.kv->first, key)) return i;
    }
    return -1;
  }

  template <class KK, class VV>
  bool Insert(KK&& key, VV&& value, bool replace) {
    std::size_t h = hash_(key);
    int32_t i = FindIndex(key, h);
    if (i >= 0) {
      if (!replace) return false;
      entries_[i].kv->second = std::forward<VV>(value);
      return true;
    }
    Emplace(h, std::forward<KK>(key), std::forward<VV>(value));
    return true;
  }

  template <class KK, class VV>
  int32_t Emplace(std::size_t h, KK&& key, VV&& value) {
    int32_t index;
    if (freeCount_ > 0) {
      index = freeList_;
      entries_[index].kv.emplace(std::forward<KK>(key), std::forward<VV>(value));
      freeList_ = entries_[index].next;
      --freeCount_;
    } else {
      // A deque keeps existing entries in place, so `key` may even refer to one of them.
      Entry& e = entries_.emplace_back();
      try {
        e.kv.emplace(std::forward<KK>(key), std::forward<VV>(value));
      } catch (...) {
        entries_.pop_back();
        throw;
      }
      index = static_cast<int32_t>(entries_.size() - 1);
      if (entries_.size() > buckets_.size()) {
        entries_[index].hash = h;
        entries_[index].next = -1;
        Rehash(detail::NextPrime(entries_.size() * 2), index);
      }
    }
    Entry& e = entries_[index];
    e.hash = h;
    std::size_t b = h % buckets_.size();
    e.next = buckets_[b] - 1;
    buckets_[b] = index + 1;
    ++version_;
    return index;
  }

  // Rebuilds the bucket chains; `skip` is an entry not linked yet.
  void Rehash(std::size_t bucketCount, int32_t skip = -1) {
    buckets_.assign(bucketCount, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (!e.kv || static_cast<int32_t>(i) == skip) continue;
      std::size_t b = e.hash % bucketCount;
      e.next = buckets_[b] - 1;
      buckets_[b] = static_cast<int32_t>(i) + 1;
    }
  }

  template <class Q>
  bool RemoveImpl(const Q& key, V* out) {
    if (buckets_.empty()) return false;
    std::size_t h = hash_(key);
    std::size_t b = h % buckets_.size();
    int32_t prev = -1;
    for (int32_t i = buckets_[b] - 1; i >= 0; prev = i, i = entries_[i].next) {
      Entry& e = entries_[i];
      if (e.hash != h || !equal_(e.kv->first, key)) continue;
      if (prev < 0) {
        buckets_[b] = e.next + 1;
      } else {
        entries_[prev].next = e.next;
      }
      if (out) *out = std::move(e.kv->second);
      e.kv.reset();
      e.next = freeList_;
      freeList_ = i;
      ++freeCount_;
      ++version_;
      return true;
    }
    return false;
  }

  std::deque<Entry> entries_;
  std::vector<int32_t> buckets_;  // head entry of each chain, plus one (0: empty)
  int32_t freeList_ = -1;
  std::size_t freeCount_ = 0;
  uint64_t version_ = 0;
  [[no_unique_address]] Hash hash_{};
  [[no_unique_address]] KeyEqual equal_{};
};

}  // namespace sys
