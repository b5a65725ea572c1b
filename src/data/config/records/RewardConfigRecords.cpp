#include "data/config/records/RewardConfigRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

const std::vector<std::string>& QuestionnaireConfig::Options() const {
  if (!_options) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
      auto bar = OptionText.find('|', start);
      if (bar == std::string::npos) {
        parts.push_back(OptionText.substr(start));
        break;
      }
      parts.push_back(OptionText.substr(start, bar - start));
      start = bar + 1;
    }
    _options = std::move(parts);
  }
  return *_options;
}

// JSON of the rows, compiled here once.

MAROVIA_ROW_JSON_DEFINE(ReturnConfig)
MAROVIA_ROW_JSON_DEFINE(SocialMediaConfig)
MAROVIA_ROW_JSON_DEFINE(WheelInfo)
MAROVIA_ROW_JSON_DEFINE(WheelConfig)
MAROVIA_ROW_JSON_DEFINE(SignInfo)
MAROVIA_ROW_JSON_DEFINE(SignConfig)
MAROVIA_ROW_JSON_DEFINE(GiftSignInfo)
MAROVIA_ROW_JSON_DEFINE(GiftBag)
MAROVIA_ROW_JSON_DEFINE(HeadSculptureConfig)
MAROVIA_ROW_JSON_DEFINE(QuestionnaireConfig)

}  // namespace Marovia
