#pragma once
// A linked list of values that can also be reached by an integer index. Indices are kept in a
// map: appending under an index already mapped takes the index over (the older node stays in the
// chain, unreachable by index). The list owns every node it ever made, so a node handed out stays
// valid, with its links as they were, after it is removed.
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

template <class T>
class Node {
 public:
  Node(T data, int32_t index) : data_(std::move(data)), index_(index) {}

  const T& Data() const { return data_; }
  T& Data() { return data_; }
  void SetData(T v) { data_ = std::move(v); }
  Node* Prev() const { return prev_; }
  void SetPrev(Node* n) { prev_ = n; }
  Node* Next() const { return next_; }
  void SetNext(Node* n) { next_ = n; }
  int32_t Index() const { return index_; }
  void SetIndex(int32_t i) { index_ = i; }

 private:
  T data_;
  Node* prev_ = nullptr;
  Node* next_ = nullptr;
  int32_t index_ = 0;
};

template <class T>
class DoublyLinkedList {
 public:
  DoublyLinkedList() = default;
  DoublyLinkedList(const DoublyLinkedList&) = delete;
  DoublyLinkedList& operator=(const DoublyLinkedList&) = delete;

  void Append(T data, int32_t newIndex) {
    nodes_.push_back(std::make_unique<Node<T>>(std::move(data), newIndex));
    Node<T>* node = nodes_.back().get();
    if (!tail_) {
      head_ = tail_ = node;
    } else {
      tail_->SetNext(node);
      node->SetPrev(tail_);
      tail_ = node;
    }
    indexMap_.Set(newIndex, node);
  }
  void Append(T data) { Append(std::move(data), static_cast<int32_t>(indexMap_.Count())); }

  Node<T>* GetNodeByIndex(int32_t index) const {
    Node<T>* const* found = indexMap_.Find(index);
    return found ? *found : nullptr;
  }

  std::vector<int32_t> GetAllIndices() const {
    std::vector<int32_t> out;
    out.reserve(indexMap_.Count());
    for (const auto& kv : indexMap_) out.push_back(kv.first);
    return out;
  }

  Node<T>* GetHead() const { return head_; }
  Node<T>* GetTail() const { return tail_; }

  // Visits values from the head; stops after the first call that answers false.
  void ForEach(const std::function<bool(const T&)>& action) const {
    for (Node<T>* n = head_; n; n = n->Next()) {
      if (!action(n->Data())) return;
    }
  }

  // Unlinks the first node holding a value equal to `data` and drops its index.
  void Remove(const T& data) {
    Node<T>* n = head_;
    while (n && !(n->Data() == data)) n = n->Next();
    if (!n) return;
    if (n->Prev()) {
      n->Prev()->SetNext(n->Next());
    } else {
      head_ = n->Next();
    }
    if (n->Next()) {
      n->Next()->SetPrev(n->Prev());
    } else {
      tail_ = n->Prev();
    }
    // Only the index this node still holds: a newer node may have taken it over.
    if (GetNodeByIndex(n->Index()) == n) indexMap_.Remove(n->Index());
  }

  // Diagnostics: every value to the error log, from the head or from the tail.
  void TraverseForward() const {
    for (Node<T>* n = head_; n; n = n->Next()) engine::Debug::LogError(Describe(n->Data()));
  }
  void TraverseBackward() const {
    for (Node<T>* n = tail_; n; n = n->Prev()) engine::Debug::LogError(Describe(n->Data()));
  }

 private:
  static std::string Describe(const T& value) {
    if constexpr (requires(std::ostream& os) { os << value; }) {
      std::ostringstream os;
      os.imbue(std::locale::classic());
      os << value;
      return os.str();
    } else {
      return "(value)";
    }
  }

  Node<T>* head_ = nullptr;
  Node<T>* tail_ = nullptr;
  sys::Dictionary<int32_t, Node<T>*> indexMap_;
  std::vector<std::unique_ptr<Node<T>>> nodes_;
};

}  // namespace Marovia
