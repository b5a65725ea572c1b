/*
 * Gives the game's sounds compile-time names, so that callers share one spelling of each clip and
 * a clip can be swapped by changing a single string.
 */
#pragma once
// Clip names of the game's sounds (callers pass them to AudioManager) and the music volume.
namespace Marovia {

// The members are pointers to string literals, which live as long as the program, so they can be
// stored freely. Comparing two of them with == compares addresses; compare the text instead.
struct AudioCommon {
  // The one number in this struct; the other members are clip names.
  static constexpr float BGM_MAX_VOLUME = 0.35f;

  // The prefix is written Se_ in some names and se_ in others. The case is part of the string, so
  // copy it exactly and do not derive it from the constant's name.
  static constexpr const char* BGM_Game = "Se_bgm";
  static constexpr const char* BGM_Port_Asia = "Se_Port_Asia";
  static constexpr const char* BGM_Port_Europe = "Se_Port_Europe";
  static constexpr const char* BGM_Port_MiddleEast = "Se_Port_MiddleEast";
  static constexpr const char* Button_Click = "se_Click";
  // Shares its clip with Button_Click: replacing the sound behind se_Click changes both, while
  // giving closing its own sound needs only a new string here.
  static constexpr const char* Button_Close = "se_Click";
  static constexpr const char* Button_Toggle = "se_Toggle";
  static constexpr const char* Complete_mission = "Complete_mission";
  static constexpr const char* Get_reward = "se_Reward";
  static constexpr const char* Level_up = "se_LevelUp";
  // The constant names the occasion and the string names the clip, and the two can differ, as here
  // and in Build_Complete, which uses se_House. Search for both when tracing a sound.
  static constexpr const char* Create_Building = "Se_Purchase";
  static constexpr const char* Build_Complete = "se_House";
  static constexpr const char* Begin_Sail = "se_Sail";
  static constexpr const char* Show_PopUp = "Se_PopUp";
  static constexpr const char* Ladder = "se_Ladder";
  static constexpr const char* Settlement_Score = "se_SailEnd";
  static constexpr const char* Collect_Coin = "se_Coin";
  static constexpr const char* Show_Solicit = "se_Solicit";
  static constexpr const char* Close_Whaf = "se_Whaf";
  static constexpr const char* Progress = "se_Progress";
  static constexpr const char* Photo = "se_Photo";
  static constexpr const char* ShipBody_Lv_Progress = "se_shipbody_lv_progress";

  // Activity sounds: each name is its own clip name.
  static constexpr const char* activity_baochujiangli = "activity_baochujiangli";
  // Because constant and clip name are equal in this group, renaming a constant must leave its
  // string alone unless the clip is renamed too.
  static constexpr const char* activity_bottlepipei = "activity_bottlepipei";
  static constexpr const char* activity_deng = "activity_deng";
  static constexpr const char* activity_gulugulu = "activity_gulugulu";
  static constexpr const char* activity_merge = "activity_merge";
  static constexpr const char* activity_phb_hx = "activity_phb_hx";
  static constexpr const char* activity_pingzizhakai = "activity_pingzizhakai";
  static constexpr const char* activity_washa = "activity_washa";
  static constexpr const char* activity_xiu = "activity_xiu";
  static constexpr const char* activity_gemxiangqian = "activity_gemxiangqian";
  static constexpr const char* activity_daoshui = "activity_daoshui";
  static constexpr const char* activity_hechengwuhuode = "activity_hechengwuhuode";
  static constexpr const char* activity_huanguanzi = "activity_huanguanzi";
  static constexpr const char* activity_kaimen = "activity_kaimen";
  static constexpr const char* activity_baoxiangdakai = "activity_baoxiangdakai";
  static constexpr const char* activity_baoxiangluoxia = "activity_baoxiangluoxia";
  static constexpr const char* activity_jinshuqiaoji = "activity_jinshuqiaoji";
  static constexpr const char* activity_leaderboard_open_chest = "activity_leaderboard_open_chest";
  // The jigsaw puzzle has separate clips for completing one, a list and all, so the caller has to
  // choose the one that fits.
  static constexpr const char* activity_jigsawPuzzle_complete_one = "activity_jigsawPuzzle_complete_one";
  static constexpr const char* activity_jigsawPuzzle_complete_list = "activity_jigsawPuzzle_complete_list";
  static constexpr const char* activity_jigsawPuzzle_complete_all = "activity_jigsawPuzzle_complete_all";
  static constexpr const char* activity_jigsawPuzzle_get_role = "activity_jigsawPuzzle_get_role";
};

}  // namespace Marovia
