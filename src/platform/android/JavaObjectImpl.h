#pragma once
// The simulated side of one Java object: instance methods and fields by name. Simulated libraries
// build these (or subclass them) and hand them to the game wrapped in AndroidJavaObject.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/android/JavaMembers.h"

namespace platform {

class JavaObjectImpl : public JavaMembers, public std::enable_shared_from_this<JavaObjectImpl> {
 public:
  explicit JavaObjectImpl(std::string className) : JavaMembers(std::move(className), false) {}

  const std::string& ClassName() const { return OwnerName(); }

  // A plain data object: the given fields, and `getX()`-style getters where asked.
  static std::shared_ptr<JavaObjectImpl> Make(std::string className) {
    return std::make_shared<JavaObjectImpl>(std::move(className));
  }
  // java.util.List: `size()`, `get(int)` and, as some readers use it, a field `size`.
  static std::shared_ptr<JavaObjectImpl> MakeList(std::vector<std::any> items,
                                                  std::string className = "java.util.ArrayList");
  // An enumeration constant: `name()`, `ordinal()`, `toString()`.
  static std::shared_ptr<JavaObjectImpl> MakeEnum(std::string className, std::string name, int32_t ordinal);
};

}  // namespace platform
