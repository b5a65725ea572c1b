/*
 * Builds ready-made Java objects, lists and enumeration constants, by defining small functions on
 * a plain object. Their values are captured when the object is made, so a list never changes its
 * size or items afterwards.
 */
#include "platform/android/JavaObjectImpl.h"

#include "platform/android/AndroidJavaException.h"

namespace platform {

std::shared_ptr<JavaObjectImpl> JavaObjectImpl::MakeList(std::vector<std::any> items, std::string className) {
  auto list = Make(std::move(className));
  // The items are shared with the "get" function, which keeps them alive as long as it exists;
  // copying that function does not copy the items.
  auto shared = std::make_shared<const std::vector<std::any>>(std::move(items));
  int32_t n = static_cast<int32_t>(shared->size());
  list->SetField("size", n);
  list->Def("size", [n](const sys::Args&) { return std::any(n); });
  list->Def("isEmpty", [n](const sys::Args&) { return std::any(n == 0); });
  list->Def("get", [shared](const sys::Args& args) {
    int32_t i = sys::ArgAt<int32_t>(args, 0);
    // With 3 items the indexes 0 to 2 are valid; 3 or -1 raises the Java exception with "Size: 3".
    if (i < 0 || i >= static_cast<int32_t>(shared->size())) {
      throw AndroidJavaException("java.lang.IndexOutOfBoundsException",
                                 "Index: " + std::to_string(i) + ", Size: " + std::to_string(shared->size()));
    }
    return (*shared)[static_cast<size_t>(i)];
  });
  return list;
}

std::shared_ptr<JavaObjectImpl> JavaObjectImpl::MakeEnum(std::string className, std::string name, int32_t ordinal) {
  auto e = Make(std::move(className));
  e->Def("name", [name](const sys::Args&) { return std::any(name); });
  e->Def("toString", [name](const sys::Args&) { return std::any(name); });
  e->Def("ordinal", [ordinal](const sys::Args&) { return std::any(ordinal); });
  return e;
}

}  // namespace platform
