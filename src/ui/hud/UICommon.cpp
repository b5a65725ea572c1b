#include "ui/hud/UICommon.h"

#include <stdexcept>

#include "common/i18n/SystemLanguageExtend.h"

namespace Marovia {

const std::vector<int32_t>& UICommon::LanguageExtends() {
  static const std::vector<int32_t> flags = [] {
    std::vector<int32_t> out;
    for (const char* name : {"English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "French",
                             "German", "Indonesian", "Italian", "Portuguese", "Spanish", "Thai", "Vietnamese", "Hindi",
                             "Malay", "Russian", "Arabic", "Polish", "Turkish"}) {
      const auto* language = StagioSDK::SystemLanguageExtend::Find(name);
      if (!language) throw std::logic_error(std::string("unknown offered language ") + name);
      out.push_back(language->Flag());
    }
    return out;
  }();
  return flags;
}

std::string UICommon::RewardIconName(MaroviaCommon::GoodsType type) {
  using G = MaroviaCommon::GoodsType;
  switch (type) {
    case G::coin: return "ic_common_coin_b";
    case G::diamond: return "ic_common_diamond_b";
    case G::Oil: return "ic_common_gas_s";
    case G::loveHeart: return "ic_status_praise_heart";
    case G::Exp: return "ic_common_exp_b";
    case G::EmployeeCertificate: return "img_certificate_more";
    case G::Invest: return "PIC_port_invest_coin_1";
    case G::MergeUnlockKey: return "PIC_merge_key_1";
    case G::Skin: return "Task_MaroviaLv";
    default: return "";
  }
}

}  // namespace Marovia
