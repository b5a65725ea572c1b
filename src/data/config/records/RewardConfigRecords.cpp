/*
 * Splits a question's answer text on first request and keeps the parts in the row, beside the JSON
 * code of the reward rows.
 */
#include "data/config/records/RewardConfigRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

// "a||b" gives "a", "" and "b", and empty text gives one empty part. The parts are not rebuilt, so
// OptionText must be final before the first call.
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

SYS_JSON_DEFINE(ReturnConfig)
SYS_JSON_DEFINE(SocialMediaConfig)
SYS_JSON_DEFINE(WheelInfo)
SYS_JSON_DEFINE(WheelConfig)
SYS_JSON_DEFINE(SignInfo)
SYS_JSON_DEFINE(SignConfig)
SYS_JSON_DEFINE(GiftSignInfo)
SYS_JSON_DEFINE(GiftBag)
SYS_JSON_DEFINE(HeadSculptureConfig)
SYS_JSON_DEFINE(QuestionnaireConfig)

}  // namespace Marovia
