/*
 * Maps a kind of goods to the name of its icon sprite through one switch, with no state and no
 * check that the sprite exists.
 */
#include "ui/hud/UICommon.h"

namespace Marovia {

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
    // A kind newly added to the enum ends here until it gets its own case.
    default: return "";
  }
}

}  // namespace Marovia
