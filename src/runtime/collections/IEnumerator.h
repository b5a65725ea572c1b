#pragma once
// A forward cursor over a sequence, as the language library's enumerators: MoveNext steps and
// answers whether there is a current element; Dispose releases what the cursor holds.
namespace sys {

template <class T>
class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  virtual bool MoveNext() = 0;
  virtual T Current() const = 0;
  virtual void Reset() = 0;
  virtual void Dispose() = 0;
};

}  // namespace sys
