/*
 * Gives configuration records typed keys in place of bare numbers, with each value written out.
 * Every enum is stored as int32_t and is followed by a SYS_ENUM_NAMES line that repeats its
 * enumerators by hand, so adding or renaming one means editing both places. Numbers are unique
 * only within one enum: 1 is Normal in PassCardType, Free in EDPassCardType and VipCard in
 * TimePassCardType. A number therefore has to be converted to the enum its own field declares.
 */
#pragma once
// Enumerations of neighbouring features that the configuration tables use as keys and field
// types: ports, offline assistants, offers, pass cards, sailing events and the seasonal passes.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

// The values skip 500004 between Melbourne and Miami, so counting up from AllPort passes through a
// number without a name. AllPort lies directly below the single ports, and a range test starting
// at 500000 includes it.
enum class PortType : int32_t {
  None = 0,
  AllPort = 500000,
  Egypt = 500001,
  HongKong = 500002,
  Melbourne = 500003,
  Miami = 500005,
  Boston = 500006,
  Barcelona = 500007,
  Amsterdam = 500008,
  Venice = 500009,
};
SYS_ENUM_NAMES(PortType, None, AllPort, Egypt, HongKong, Melbourne, Miami, Boston, Barcelona, Amsterdam, Venice)

// The offline earning assistants.
enum class OfflineRoleType : int32_t {
  // The number in a name is not its value: VisitorName_400046 is 600001. No enumerator is 0, so an
  // OfflineLvUpConfig whose AssistantId was never filled matches no assistant.
  VisitorName_400046 = 600001,
  VisitorName_400047 = 600002,
  VisitorName_400048 = 600003,
  VisitorName_400049 = 600004,
  VisitorName_400050 = 600005,
};
SYS_ENUM_NAMES(OfflineRoleType, VisitorName_400046, VisitorName_400047, VisitorName_400048, VisitorName_400049,
               VisitorName_400050)

// Offer kinds (16 is not used).
enum class GiftType : int32_t {
  // Offer rows start their Type here, so a row without that key stays distinct from the real
  // kinds.
  None = 0,
  XMAS_Skin = 1,
  Aurora_Skin = 2,
  Gift_Sailing = 3,
  Gift_Daily = 4,
  Gift_Limitedtime = 5,
  Gift_Recharge = 6,
  gift_boatman_b = 7,
  gift_Endless = 8,
  gift_Pass = 9,
  Hallowmas_Skin = 10,
  Christmas_Skin = 11,
  Frog_Skin = 12,
  NoAD_Interstitial = 13,
  ShinMergeGift = 14,
  gift_Saving = 15,
  // Without its explicit number this enumerator would follow on as 16 and no longer match data
  // that holds 17.
  gift_DiamondTimelimited = 17,
  gift_EmpTimelimited = 18,
  gift_CoinDisposable = 19,
};
SYS_ENUM_NAMES(GiftType, None, XMAS_Skin, Aurora_Skin, Gift_Sailing, Gift_Daily, Gift_Limitedtime, Gift_Recharge,
               gift_boatman_b, gift_Endless, gift_Pass, Hallowmas_Skin, Christmas_Skin, Frog_Skin, NoAD_Interstitial,
               ShinMergeGift, gift_Saving, gift_DiamondTimelimited, gift_EmpTimelimited, gift_CoinDisposable)

enum class PassCardType : int32_t {
  // Counting starts at 1, while PassCardConfig value-initialises its Id to 0, so an unfilled row
  // equals none of the three cards.
  Normal = 1,
  VipCard = 2,
  SVipCard = 3,
};
SYS_ENUM_NAMES(PassCardType, Normal, VipCard, SVipCard)

// Sailing event kinds; the names build sprite names, so they are part of the asset contract.
enum class SailingEventType : int32_t {
  None = 0,
  Treasure = 1,
  SwimmingParty = 2,
  DropMoney = 3,
  Iceberg = 4,
  Vortex = 5,
  Rubbish = 6,
  Hot_Air_Balloon = 7,
  Statue = 8,
  Rainbow = 9,
  Aurora = 10,
  Whale = 11,
  Sunset_Glow = 12,
  Dolphin = 13,
  Maintain = 14,
  BowTie = 15,
  Headset = 16,
  Guitar = 17,
  Camera = 18,
  Picture = 19,
  Wallet = 20,
  Tip_1 = 21,
  Tip_2 = 22,
  Tip_3 = 23,
  WoodenBox = 24,
  SmallContainer = 25,
  LargeContainer = 26,
  Helicopter = 27,
  New_Hot_Air_Balloon = 28,
  // The tips are not contiguous: Tip_1 to Tip_3 are 21 to 23, this one is 29 and Tip_4_1 is 30. A
  // range test over 21 to 23 misses the last two.
  Tip_4 = 29,
  Tip_4_1 = 30,
  QuanJiShouTao = 31,
  ShouBiao = 32,
  XiangJi = 33,
  JinTiao = 34,
  // A separate kind from ShouBiao (32) and HuiSeShouBiao (60), so names have to be compared whole,
  // not by their ending.
  YunDongShouBiao = 35,
  YanJing = 36,
  XiangZi = 37,
  YouXiShouBing = 38,
  SaiHongHe = 39,
  CheYaoShi = 40,
  FenSeJianDao = 41,
  XianShiPing = 42,
  BiJiBen = 43,
  SiJin = 44,
  HuaBan = 45,
  HuangGuan = 46,
  XiaoMoFang = 47,
  QiCheMoXing = 48,
  HongShouTao = 49,
  ShouJi = 50,
  Gu = 51,
  MoJing = 52,
  QianBao = 53,
  MoFang = 54,
  BangQiuMao = 55,
  ShouHuan = 56,
  XiaoLaBa = 57,
  ZuanShiXiangLian = 58,
  TaiYangJing = 59,
  HuiSeShouBiao = 60,
  ShouTiBao = 61,
  PaiLiDe = 62,
  WeiDan = 63,
  FenSeQianBao = 64,
  HuaZhuangHe = 65,
  BiJiBenDianNao = 66,
  DiQiuYi = 67,
  SaiHongPan = 68,
  PaoCheMoXing = 69,
  GuaHuDao = 70,
  JianPan = 71,
  YouXiJi = 72,
  XiaoXiongWanOu = 73,
  AiXinYouPiao = 74,
  HuiSeMaoZi = 75,
  MaoXianMao = 76,
  ShuBao = 77,
  JiTa = 78,
  PiDai = 79,
  ZuQiu = 80,
  FanBuXie = 81,
  ZuiXinKuanYouXiJi = 82,
  YuSan = 83,
  DianZiQin = 84,
  HuangJinMianJu = 85,
  YeMingZhu = 86,
  ZhenZhuShouLian = 87,
  ZuanShiJieZhi = 88,
  VRYouXiJi = 89,
  BuWaWa = 90,
  PinTu = 91,
  XiangKuang = 92,
  FengJingTu = 93,
  FangDaJing = 94,
  ZhenZhiDai = 95,
  ShuBiao = 96,
  ZhenZhuKou = 97,
  FenSeShouBing = 98,
  XiangShui = 99,
  XiongZhen = 100,
  ShouLian = 101,
  ShouZhuo = 102,
  HuaPing = 103,
  ChongWuGou = 104,
  TuZiWanOu = 105,
  ChongWuMao = 106,
  XiaoWuGui = 107,
  BaiMao = 108,
  XiaoHuangGou = 109,
  YingWu = 110,
  KaPianBao = 111,
  LvSePiBao = 112,
  LingQianBao = 113,
  CDJi = 114,
  WangYuanJing = 115,
  JieDianXian = 116,
  ShouSi = 117,
  BingQiLin = 118,
  DiaoYu = 119,
  YongChiPaiDui = 120,
  MoFaBiaoYan = 121,
  FaFangLiWu = 122,
  DaoYanLiao = 123,
  TiaoSe = 124,
  QingLiLaJi = 125,
};
// The values run from 0 to 125 without a gap, and this list names all 126 in the same order.
SYS_ENUM_NAMES(SailingEventType, None, Treasure, SwimmingParty, DropMoney, Iceberg, Vortex, Rubbish, Hot_Air_Balloon,
               Statue, Rainbow, Aurora, Whale, Sunset_Glow, Dolphin, Maintain, BowTie, Headset, Guitar, Camera,
               Picture, Wallet, Tip_1, Tip_2, Tip_3, WoodenBox, SmallContainer, LargeContainer, Helicopter,
               New_Hot_Air_Balloon, Tip_4, Tip_4_1, QuanJiShouTao, ShouBiao, XiangJi, JinTiao, YunDongShouBiao, YanJing, XiangZi, YouXiShouBing, SaiHongHe, CheYaoShi, FenSeJianDao, XianShiPing, BiJiBen, SiJin, HuaBan, HuangGuan, XiaoMoFang, QiCheMoXing, HongShouTao, ShouJi, Gu, MoJing, QianBao, MoFang, BangQiuMao, ShouHuan, XiaoLaBa, ZuanShiXiangLian, TaiYangJing, HuiSeShouBiao, ShouTiBao, PaiLiDe, WeiDan, FenSeQianBao, HuaZhuangHe, BiJiBenDianNao, DiQiuYi, SaiHongPan, PaoCheMoXing, GuaHuDao, JianPan, YouXiJi, XiaoXiongWanOu, AiXinYouPiao, HuiSeMaoZi, MaoXianMao, ShuBao, JiTa, PiDai, ZuQiu, FanBuXie, ZuiXinKuanYouXiJi, YuSan, DianZiQin, HuangJinMianJu, YeMingZhu, ZhenZhuShouLian, ZuanShiJieZhi, VRYouXiJi, BuWaWa, PinTu, XiangKuang, FengJingTu, FangDaJing, ZhenZhiDai, ShuBiao, ZhenZhuKou, FenSeShouBing, XiangShui, XiongZhen, ShouLian, ShouZhuo, HuaPing, ChongWuGou, TuZiWanOu, ChongWuMao, XiaoWuGui, BaiMao, XiaoHuangGou, YingWu, KaPianBao, LvSePiBao, LingQianBao, CDJi, WangYuanJing,
               JieDianXian, ShouSi, BingQiLin, DiaoYu, YongChiPaiDui, MoFaBiaoYan, FaFangLiWu, DaoYanLiao, TiaoSe,
               QingLiLaJi)

enum class HalloweenCardType : int32_t {
  // The normal card is 0 here, so a value-initialised field already means NormalCard.
  NormalCard = 0,
  VipCard = 1,
};
SYS_ENUM_NAMES(HalloweenCardType, NormalCard, VipCard)

enum class EDPassCardType : int32_t {
  // Starts at 1, unlike the Halloween and time pass cards: casting their VipCard (1) to this type
  // would give Free.
  Free = 1,
  Vip = 2,
};
SYS_ENUM_NAMES(EDPassCardType, Free, Vip)

enum class TimePassCardType : int32_t {
  NormalCard = 0,
  VipCard = 1,
};
SYS_ENUM_NAMES(TimePassCardType, NormalCard, VipCard)

enum class PassSeasonType : int32_t {
  // These numbers are separate from GiftType, where 17 is gift_DiamondTimelimited.
  EdPassCard = 16,
  TimePassCard = 17,
};
SYS_ENUM_NAMES(PassSeasonType, EdPassCard, TimePassCard)

}  // namespace Marovia
