#pragma once
// A node of a graph as callers see it: its key, its edges and the neighbours it has edges to, in
// the order the edges were added.
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Stagio_Tools::Collections {

template <class T>
class IGraphNode {
 public:
  virtual ~IGraphNode() = default;
  virtual const T& Key() const = 0;
  virtual bool HasEdgeTo(const IGraphNode<T>* node) const = 0;
  virtual int32_t Count() const = 0;
  virtual const IGraphNode<T>* At(int32_t index) const = 0;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = const IGraphNode<T>*;
    using difference_type = std::ptrdiff_t;
    using reference = value_type;
    using pointer = void;
    Iterator() = default;
    Iterator(const IGraphNode<T>* node, int32_t index) : node_(node), index_(index) {}
    value_type operator*() const { return node_->At(index_); }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator copy = *this;
      ++index_;
      return copy;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const IGraphNode<T>* node_ = nullptr;
    int32_t index_ = 0;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, Count()); }
};

}  // namespace Stagio_Tools::Collections
