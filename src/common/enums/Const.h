/*
 * Holds compile-time text constants and one message number, with no logic or state. Callers pass
 * the literals on as storage keys or sprite names, so the text itself is the contract: a constant
 * can be renamed freely along with its users, while an edited literal no longer matches the stored
 * data or the atlas.
 */
#pragma once
// Shared storage keys, the hide-panel message and sprite names of the game's atlases.
#include <cstdint>

namespace MaroviaCommon {

struct Const {
  // Data stored under a key is found only by this exact text, so changing the literal leaves
  // existing entries unread.
  static constexpr const char* UserDataPath = "UserDataPath";
  static constexpr const char* RestoreSaveDataPath = "RestoreSaveDataPath";
  // Integer panel message that hides a panel.
  static constexpr int32_t InvokeHidePanel = -1;

  static constexpr const char* BlackBtnSpName = "btn_black";
  static constexpr const char* GreenBtnSpName = "btn_green";
  static constexpr const char* YellowBtnSpName = "btn_yellow";

  // These are plain char pointers: == on them compares addresses, so compare their text instead.
  static constexpr const char* ResDiamondSpName = "img_get_resource_diamond_1";
  static constexpr const char* ResCashSpName = "img_get_resource_coin_1";
  static constexpr const char* ResFuelSpName = "img_get_resource_gas_1";
  static constexpr const char* ResCertificateSpName = "img_certificate_more";
  static constexpr const char* ResInvestSpName = "PIC_port_invest_coin_1";
  // A complete name, although it begins with the same text as the prefix below. Appending role id
  // 400001 to that prefix gives img_tourist_sherd_400001, whereas this one is used as it stands.
  static constexpr const char* ResUniversalSherdSpName = "img_tourist_sherd_super_256";
  // Prefix: the role id follows.
  static constexpr const char* ResVisitorSherdSpName = "img_tourist_sherd_";

  // The constants go by colour but the literals mostly go by content: green is the coin card,
  // yellow the item card and purple the dimond card.
  static constexpr const char* Reward_Bg_Green = "bg_reward_card_coin";
  static constexpr const char* Reward_Bg_Blue = "bg_reward_card_blue";
  static constexpr const char* Reward_Bg_Yellow = "bg_reward_card_item";
  static constexpr const char* Reward_Bg_Purple = "bg_reward_card_dimond";
  // The _s names repeat the four card literals above with a suffix, so Reward_Bg_Yellow pairs with
  // bg_reward_card_item_s.
  static constexpr const char* bg_reward_card_coin_s = "bg_reward_card_coin_s";
  static constexpr const char* bg_reward_card_blue_s = "bg_reward_card_blue_s";
  static constexpr const char* bg_reward_card_dimond_s = "bg_reward_card_dimond_s";
  static constexpr const char* bg_reward_card_item_s = "bg_reward_card_item_s";

  // Many of these names resemble LevelUpItemType entries, but no table here ties the two together.
  static constexpr const char* LevelUp_Item_Port_SpName = "pic_levelup_port";
  static constexpr const char* LevelUp_Item_Signin_SpName = "icon_mission_head_complete_daily_mission";
  static constexpr const char* LevelUp_Item_Turntable_SpName = "icon_mission_head_lucky_wheel";
  static constexpr const char* LevelUp_Item_Recharge_SpName = "pic_choose_first_purchase_pack_alalei";
  static constexpr const char* LevelUp_Item_Endless_SpName = "pic_unlimit_pack";
  static constexpr const char* LevelUp_Item_DailyPack_SpName = "pic_daily_pack";
  static constexpr const char* LevelUp_Item_Limitedtime_SpName = "pic_choose_pack";
  static constexpr const char* LevelUp_Item_Navigation_SpName = "pic_progress_pack_chest_2";
  static constexpr const char* LevelUp_Item_Luxurious_SpName = "pic_progress_pack_chest_3";
  static constexpr const char* LevelUp_Item_PortBuilding_SpName = "pic_port_build";
  static constexpr const char* LevelUp_Item_Building_SpName = "pic_levelup_build";
  static constexpr const char* LevelUp_Item_Offline = "pic_offline_benifit";
  static constexpr const char* LevelUp_Item_Activity_Merge = "pic_active_merge_juicy";
  static constexpr const char* LevelUp_Item_Activity_OpenGrid = "pic_active_cave_treasure";
  static constexpr const char* LevelUp_Item_Activity_SkinMerge = "pic_choose_marovia_skin_pack";
  static constexpr const char* LevelUp_Item_DrawUnlock_SpName = "pic_guest_lottery";

  // The literal can't always be worked out from the constant: most swap Icon for ic, while the
  // shop gas and certificate pile icons start with img.
  static constexpr const char* Icon_common_coin_s = "ic_common_coin_s";
  static constexpr const char* Icon_shop_gas = "img_shop_gas";
  static constexpr const char* Icon_common_diamond_s = "ic_common_diamond_s";
  static constexpr const char* Icon_status_praise_heart = "ic_status_praise_heart";
  static constexpr const char* Icon_common_exp_level = "ic_common_exp_level";
  static constexpr const char* Icon_common_port_invest_coin = "ic_common_port_invest_coin";
  static constexpr const char* Icon_common_coin_port_build = "ic_common_coin_port_build";
  static constexpr const char* Icon_certificate_pile = "img_certificate_pile";
  static constexpr const char* Icon_common_merge_key_s = "ic_common_merge_key_s";
};

}  // namespace MaroviaCommon
