#pragma once
// The activity rotation: the groups and their entries as soon as the rotation record is loaded,
// then every change of an entry's status, every new entry and every entry leaving its group.
#include <map>
#include <memory>
#include <vector>

#include "HeldService.h"

namespace Marovia {
class MaroviaSaveModel;
struct ActivityDetailSaveData;
}  // namespace Marovia

namespace runner {

class ActivitiesReport {
 public:
  void Poll();

 private:
  struct Seen {
    std::shared_ptr<Marovia::ActivityDetailSaveData> entry;
    int32_t status = 0;
  };
  HeldService<Marovia::MaroviaSaveModel> save_;
  const void* record_ = nullptr;
  std::vector<Seen> seen_;
};

}  // namespace runner
