// One key of the save model and how its record is changed and read back.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Marovia {
class MaroviaSaveModel;
}

namespace savetest {

struct KeyCase {
  std::string key;
  // Changes one value of the record and saves it through the model.
  std::function<void(Marovia::MaroviaSaveModel&)> change;
  // True when a fresh model read the changed value back.
  std::function<bool(Marovia::MaroviaSaveModel&)> restored;
};

// The keys from the event red marks on: the wheel, sign-in, pass card, lobby, activities and the
// per-building and per-visitor records.
std::vector<KeyCase> LaterKeyCases();

}  // namespace savetest
