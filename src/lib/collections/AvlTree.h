/*
 * Stores entries in a binary search tree that rotates itself back into balance after each
 * insertion or removal. The outer class holds the root and the count and deals with the empty
 * tree; the static node functions do the recursive work and need a node to start from. A change
 * goes down by comparison, and on the way back up each level is rebalanced and then has its height
 * recomputed. This order matters, as balance is judged from the stored heights of the children.
 */
#pragma once
// A height-balanced ordered map from keys to values (keys ordered by their own CompareTo). Only
// single-entry operations: no walk, no ordered queries.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/core/Exceptions.h"
#include "runtime/math/Compare.h"

namespace Stagio_Tools::Collections {

template <class TKey, class TValue>
class AvlTree {
 public:
  // A node owns its two children, so moving a pointer moves the whole subtree. Smaller keys lie on
  // the left, greater ones on the right, and a leaf has height 1.
  class AvlNode {
   public:
    AvlNode() = default;
    AvlNode(TKey key, TValue value) : key(std::move(key)), value(std::move(value)), height(1) {}

    TKey key{};
    TValue value{};
    int32_t height = 0;
    std::unique_ptr<AvlNode> left;
    std::unique_ptr<AvlNode> right;

    using Ptr = std::unique_ptr<AvlNode>;

    // An empty subtree counts as 0, which lets the formulas below work with missing children.
    static int32_t Height(const AvlNode* n) { return n ? n->height : 0; }
    static int32_t CalculateHeight(const AvlNode* n) {
      return std::max(Height(n->left.get()), Height(n->right.get())) + 1;
    }
    // Positive when the left side is deeper, negative when the right side is.
    static int32_t BalanceFactor(const AvlNode* n) {
      return n ? Height(n->left.get()) - Height(n->right.get()) : 0;
    }
    static AvlNode* MinValueNode(AvlNode* n) {
      while (n->left) n = n->left.get();
      return n;
    }

    // Lifts the right child above `x`; that child must exist. Its left subtree holds keys between
    // the two, so it becomes the right subtree of `x` and the key order is kept.
    static Ptr LeftRotation(Ptr x) {
      Ptr y = std::move(x->right);
      x->right = std::move(y->left);
      // `x` is now the lower node, so its height must be settled before that of `y`, which is
      // computed from it.
      x->height = CalculateHeight(x.get());
      y->left = std::move(x);
      y->height = CalculateHeight(y.get());
      return y;
    }
    static Ptr RightRotation(Ptr x) {
      Ptr y = std::move(x->left);
      x->left = std::move(y->right);
      x->height = CalculateHeight(x.get());
      y->right = std::move(x);
      y->height = CalculateHeight(y.get());
      return y;
    }
    // For a left child that leans right: the first rotation makes the lean straight, and the
    // second lifts the middle key to the top.
    static Ptr LeftRightRotation(Ptr x) {
      x->left = LeftRotation(std::move(x->left));
      return RightRotation(std::move(x));
    }
    static Ptr RightLeftRotation(Ptr x) {
      x->right = RightRotation(std::move(x->right));
      return LeftRotation(std::move(x));
    }

    // Returns the new root of the subtree. The heights of both children must be up to date; that
    // of `n` itself isn't read, and without a rotation it is left for the caller to recompute.
    static Ptr Rebalance(Ptr n) {
      if (!n) return n;
      int32_t b = BalanceFactor(n.get());
      if (b < -1) {
        // Keys 1, 3, 2 added in turn give 1 a balance of -2 and its right child 3 a balance of 1,
        // so the double rotation puts 2 on top. A right child at 0, possible after a removal,
        // needs just the single one.
        return BalanceFactor(n->right.get()) < 1 ? LeftRotation(std::move(n)) : RightLeftRotation(std::move(n));
      }
      if (b > 1) {
        return BalanceFactor(n->left.get()) < 0 ? LeftRightRotation(std::move(n)) : RightRotation(std::move(n));
      }
      return n;
    }

    // Inserts a new key below `self`; `self` becomes the subtree's root afterwards.
    static bool Add(Ptr& self, const TKey& key, const TValue& value) {
      int32_t c = sys::CompareTo(key, self->key);
      if (c == 0) return false;
      Ptr& child = c < 0 ? self->left : self->right;
      if (!child) {
        child = std::make_unique<AvlNode>(key, value);
        // The side was empty, so in a balanced tree the other side is at most one node high. The
        // height is therefore 2 either way.
        self->height = 2;
        return true;
      }
      // A duplicate key returns false all the way up, with no value, height or link changed.
      if (!Add(child, key, value)) return false;
      self = Rebalance(std::move(self));
      self->height = CalculateHeight(self.get());
      return true;
    }

    // Takes ownership of the subtree and returns its root, which may be another node after a
    // rotation. The caller must store the result, or the subtree is lost.
    static Ptr AddOrReplace(Ptr self, const TKey& key, const TValue& value) {
      int32_t c = sys::CompareTo(key, self->key);
      if (c == 0) {
        // Replacing a value leaves the shape as it was, so no height changes here.
        self->value = value;
        return self;
      }
      Ptr& child = c < 0 ? self->left : self->right;
      if (!child) {
        child = std::make_unique<AvlNode>(key, value);
        self->height = 2;
        return self;
      }
      child = AddOrReplace(std::move(child), key, value);
      Ptr r = Rebalance(std::move(self));
      r->height = CalculateHeight(r.get());
      return r;
    }

    bool TryGet(const TKey& key, TValue& out) const {
      const AvlNode* n = this;
      while (n) {
        int32_t c = sys::CompareTo(key, n->key);
        if (c == 0) {
          out = n->value;
          return true;
        }
        n = c < 0 ? n->left.get() : n->right.get();
      }
      // A miss resets `out` to a default value, so whatever the caller had in it is overwritten.
      out = TValue{};
      return false;
    }

    bool ContainsKey(const TKey& key) const {
      const AvlNode* n = this;
      while (n) {
        int32_t c = sys::CompareTo(key, n->key);
        if (c == 0) return true;
        n = c < 0 ? n->left.get() : n->right.get();
      }
      return false;
    }

    // Removes a key below `self`; `self` becomes the subtree's root afterwards (null when empty).
    static bool Remove(Ptr& self, const TKey& key) {
      int32_t c = sys::CompareTo(key, self->key);
      if (c != 0) {
        Ptr& child = c < 0 ? self->left : self->right;
        // A key that isn't found leaves the tree untouched on the whole path.
        if (!child || !Remove(child, key)) return false;
        self = Rebalance(std::move(self));
        self->height = CalculateHeight(self.get());
        return true;
      }
      // With at most one child, that child moves up in place of the node; for a leaf this makes
      // `self` null.
      if (!self->left) {
        self = std::move(self->right);
        return true;
      }
      if (!self->right) {
        self = std::move(self->left);
        return true;
      }
      // The in-order successor takes the removed node's place.
      Ptr right = std::move(self->right);
      // The successor is cut out of the right subtree before it is linked in. Removing 2 from a
      // tree with 1 on its left and 4 over 3 and 5 on its right detaches 3, which then holds 1 and
      // 4.
      Ptr successor = DetachMin(right);
      successor->left = std::move(self->left);
      successor->right = std::move(right);
      self = Rebalance(std::move(successor));
      self->height = CalculateHeight(self.get());
      return true;
    }

   private:
    // Unlinks the smallest node below `self`, rebalancing on the way back up as a removal would.
    static Ptr DetachMin(Ptr& self) {
      // The smallest node has no left child but may have a right one, which takes its place.
      if (!self->left) {
        Ptr min = std::move(self);
        self = std::move(min->right);
        return min;
      }
      Ptr min = DetachMin(self->left);
      self = Rebalance(std::move(self));
      self->height = CalculateHeight(self.get());
      return min;
    }
  };

  AvlTree() = default;

  // Throws for a missing key, also on an empty tree; TryGet reports the same case by returning
  // false.
  const TValue& operator[](const TKey& key) const {
    const AvlNode* n = root_.get();
    while (n) {
      int32_t c = sys::CompareTo(key, n->key);
      if (c == 0) return n->value;
      n = c < 0 ? n->left.get() : n->right.get();
    }
    throw sys::ArgumentException("The key isn't part of this collection.", "key");
  }

  // The number of entries held.
  int32_t Count() const { return count_; }

  // Leaves an existing entry as it is and returns false; SetValue is the call that overwrites.
  bool Add(const TKey& key, const TValue& value) {
    if (!root_) {
      root_ = std::make_unique<AvlNode>(key, value);
      ++count_;
      return true;
    }
    if (!AvlNode::Add(root_, key, value)) return false;
    ++count_;
    return true;
  }

  bool ContainsKey(const TKey& key) const { return root_ && root_->ContainsKey(key); }

  bool Remove(const TKey& key) {
    if (!root_ || !AvlNode::Remove(root_, key)) return false;
    --count_;
    return true;
  }

  void SetValue(const TKey& key, const TValue& value) {
    if (!root_) {
      root_ = std::make_unique<AvlNode>(key, value);
      ++count_;
      return;
    }
    // Only a new key adds to the count.
    bool present = root_->ContainsKey(key);
    // The root is moved out during the call and must be assigned back, as a rotation can put
    // another node on top.
    root_ = AvlNode::AddOrReplace(std::move(root_), key, value);
    if (!present) ++count_;
  }

  bool TryGet(const TKey& key, TValue& value) const {
    if (!root_) {
      value = TValue{};
      return false;
    }
    return root_->TryGet(key, value);
  }

  // The top node, or null when empty (for shape checks).
  const AvlNode* Root() const { return root_.get(); }

 private:
  std::unique_ptr<AvlNode> root_;
  int32_t count_ = 0;
};

}  // namespace Stagio_Tools::Collections
