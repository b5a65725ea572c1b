/*
 * Looks up the flag of each offered language by name in the SDK's table, once, on the first call;
 * later calls return the same vector.
 */
#include "data/records/OfferedLanguages.h"

#include <stdexcept>
#include <string>

#include "common/i18n/SystemLanguageExtend.h"

namespace Marovia {

const std::vector<int32_t>& OfferedLanguages::Flags() {
  static const std::vector<int32_t> flags = [] {
    std::vector<int32_t> out;
    for (const char* name : {"English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "French",
                             "German", "Indonesian", "Italian", "Portuguese", "Spanish", "Thai", "Vietnamese", "Hindi",
                             "Malay", "Russian", "Arabic", "Polish", "Turkish"}) {
      const auto* language = StagioSDK::SystemLanguageExtend::Find(name);
      // Throwing leaves the static uninitialised, so no shortened list is ever kept and the next
      // call builds again.
      if (!language) throw std::logic_error(std::string("unknown offered language ") + name);
      out.push_back(language->Flag());
    }
    return out;
  }();
  return flags;
}

}  // namespace Marovia
