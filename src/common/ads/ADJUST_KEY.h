#pragma once
// Event tokens of the attribution service (six characters each) that the advert service and the
// analytics code send. The values are this game's configuration on the attribution dashboard.
namespace Marovia {

struct ADJUST_KEY {
  // Watched rewarded adverts.
  static constexpr const char* video_end_total = "12u1as";
  static constexpr const char* video_end_cash = "xx3z28";
  static constexpr const char* video_end_8 = "hiqhzl";
  static constexpr const char* video_end_10 = "gaxg23";
  static constexpr const char* video_end_12 = "fzuvt5";
  static constexpr const char* video_end_14 = "pxjfcg";
  static constexpr const char* video_end_17 = "j15bak";
  static constexpr const char* video_end_20 = "x1yhth";
  static constexpr const char* video_end_25 = "yykmce";

  // Revenue of one rewarded advert, by bucket.
  static constexpr const char* video_revenue_0_1 = "ucs6et";  // >= 0.1
  static constexpr const char* video_revenue_0_09 = "dn3n77";  // [0.09, 0.1)
  static constexpr const char* video_revenue_0_08 = "z023d1";  // [0.08, 0.09)
  static constexpr const char* video_revenue_0_07 = "6s193g";  // [0.07, 0.08)
  static constexpr const char* video_revenue_0_06 = "5d1tzc";  // [0.06, 0.07)
  static constexpr const char* video_revenue_0_05 = "9bzk3g";  // [0.05, 0.06)
  static constexpr const char* video_revenue_0_04 = "maek9p";  // [0.04, 0.05)
  static constexpr const char* video_revenue_0_03 = "puf2fg";  // [0.03, 0.04)
  static constexpr const char* video_revenue_0_02 = "yfq4nc";  // [0.02, 0.03)
  static constexpr const char* video_revenue_0_01 = "b3vk8e";  // [0.01, 0.02)
  static constexpr const char* video_revenue_0_005 = "w525dx";  // [0.005, 0.01)
  static constexpr const char* video_revenue_0_004 = "g05m41";  // [0.004, 0.005)

  // Cumulative advert revenue in US dollars, by bucket.
  static constexpr const char* usd_revenue_1_5 = "1wy1zy";  // >= 1.5
  static constexpr const char* usd_revenue_1_2 = "6yac63";  // [1.2, 1.5)
  static constexpr const char* usd_revenue_0_9 = "9wnqpl";  // [0.9, 1.2)
  static constexpr const char* usd_revenue_0_7 = "wocow5";  // [0.7, 0.9)
  static constexpr const char* usd_revenue_0_5 = "dgkogc";  // [0.5, 0.7)
  static constexpr const char* usd_revenue_0_3 = "wkklp5";  // [0.3, 0.5)
  static constexpr const char* usd_revenue_0_2 = "z941wf";  // [0.2, 0.3)
  static constexpr const char* usd_revenue_0_15 = "m491yo";  // [0.15, 0.2)
  static constexpr const char* usd_revenue_0_1 = "fqn7am";  // [0.1, 0.15)
  static constexpr const char* usd_revenue_0_06 = "038d7o";  // [0.06, 0.1)

  // China-channel tokens of watched adverts.
  static constexpr const char* cn_video_end_every = "y27yr5";  // every watched advert
  static constexpr const char* cn_video_end_10 = "hn7n68";  // the 10th
  static constexpr const char* cn_video_end_12 = "1tergz";  // the 12th

  // A purchase of at least 7 whole currency units (China channel).
  static constexpr const char* cn_iap_7 = "k7p2qd";

  // The revenue event names are their own names.
  static constexpr const char* PlayerAdjustADRevenue = "PlayerAdjustADRevenue";
  static constexpr const char* PlayerAdjustADUSDRevenue = "PlayerAdjustADUSDRevenue";

  // Highest revenue per thousand adverts reached by the n-th advert (China channel).
  static constexpr const char* Video5AndEcmp30 = "yqvv2k";
  static constexpr const char* Video5AndEcmp50 = "5k1m6l";
  static constexpr const char* Video5AndEcmp80 = "x1t9b9";
  static constexpr const char* Video5AndEcmp110 = "6pai4s";
  static constexpr const char* Video5AndEcmp150 = "lo4rnc";
  static constexpr const char* Video5AndEcmp200 = "dba5ol";
  static constexpr const char* Video8AndEcmp30 = "0xm4ry";
  static constexpr const char* Video8AndEcmp50 = "widnl0";
  static constexpr const char* Video8AndEcmp80 = "0tvlv2";
  static constexpr const char* Video8AndEcmp110 = "rvii73";
  static constexpr const char* Video8AndEcmp150 = "dlo6as";
  static constexpr const char* Video8AndEcmp200 = "j3p7j8";
  static constexpr const char* Video10AndEcmp4 = "jjxuut";
  static constexpr const char* Video10AndEcmp35 = "xovxdz";
  static constexpr const char* Video10AndEcmp50 = "ody1jv";
  static constexpr const char* Video10AndEcmp90 = "q5z0xd";
  static constexpr const char* Video14AndEcmp3 = "rurtwd";
  static constexpr const char* Video14AndEcmp30 = "3jeo4b";
  static constexpr const char* Video14AndEcmp50 = "4hsen0";
  static constexpr const char* Video14AndEcmp80 = "j1nj7p";
  static constexpr const char* Video17AndEcmp2_5 = "dvx8iz";
  static constexpr const char* Video17AndEcmp5 = "taydo7";
  static constexpr const char* Video17AndEcmp30 = "vonwdl";
  static constexpr const char* Video17AndEcmp50 = "3sl0xg";
  static constexpr const char* Video17AndEcmp80 = "1zmnqq";
  static constexpr const char* Halloween_Skin = "Halloween_Skin";
  static constexpr const char* Halloween_Head = "Halloween_Head";
};

}  // namespace Marovia
