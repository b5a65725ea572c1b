#pragma once
// A passenger on board.
#include <memory>

#include "people/persons/Person.h"

namespace Marovia {

struct VisitorInfo;

class Visitor : public Person {
  SYS_TYPE(Visitor, "Marovia.Visitor", Person)
 public:
  Visitor();
  ~Visitor() override;

  std::shared_ptr<VisitorInfo> Info;
};

}  // namespace Marovia
