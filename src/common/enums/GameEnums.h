#pragma once
// The game-wide enumerations. Their numbers are stored in saved records and configuration tables
// and sent to analytics, so every value is fixed; each has a name table for text round trips.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace MaroviaCommon {

// Kinds of goods in rewards, shops and flying icons. 13 carries two names; 998 groups the fragments of one role when reward lines merge.
SYS_ENUM(GoodsType, int32_t,
  None = -1,
  coin = 0,
  diamond = 1,
  Oil = 2,
  loveHeart = 3,
  Exp = 4,
  EmployeeCertificate = 5,
  Gift = 6,
  DIYShin = 7,
  Visitor = 10,
  Invest = 11,
  RoleShred = 12,
  Box = 13,
  EdPassCardExp = 13,
  MaroviaHead = 14,
  Socks = 15,
  MergeUnlockKey = 16,
  Skin = 99,
  MergeProp = 990,
  GridProp = 991,
  BottleProp = 992,
  JigsawPuzzleProp = 993,
  TempRoleShred = 998,
  PortBuilding = 999
)

// How goods are paid.
SYS_ENUM(CostType, int32_t,
  Ad = 0,
  Diamond = 1,
  InApp = 2,
  Free = 3,
  Special = 5
)

// The saved currencies and amounts.
SYS_ENUM(PropertyType, int32_t,
  All = 0,
  Coin = 1,
  Diamond = 2,
  Exp = 3,
  Oil = 4,
  EmployeeCertificate = 5,
  Water = 6,
  Power = 7,
  OilMax = 8,
  Invest = 9,
  Skin_dawn_pack_a = 10,
  Skin_gift_halloween_a = 11,
  Skin_gift_christmas_b = 12,
  Skin_gift_christmas_a = 13,
  skin_halloween_pass = 14,
  alldebris = 15,
  roledebris = 16,
  merge_key = 17
)

// Direction of a currency change event.
SYS_ENUM(PropertyChange, int32_t,
  None = 0,
  Add = 1,
  Reduce = 2
)

// Reason of every currency gain (analytics vocabulary: the numbers are fixed).
SYS_ENUM(AddPropertyType, int32_t,
  None = 0,
  AD = 1,
  Store = 2,
  Bubble = 3,
  Build = 4,
  Task = 5,
  Settlement_bill = 6,
  Settlement_bill_double = 7,
  Offline = 8,
  Offline_double = 9,
  Diamond = 10,
  offlinelvup = 11,
  Event = 12,
  Get_Stamina = 13,
  LvUp = 14,
  Iecberg = 15,
  Christmas_skin = 16,
  Dawn_pack = 17,
  gift_halloween_a = 18,
  gift_christmas_a = 19,
  gift_christmas_b = 20,
  halloween = 21,
  gift_combopack_a = 22,
  Randombox = 23,
  Poolparty_autocash = 24,
  Poolparty_clickcash = 25,
  Tycoon_autocash = 26,
  Tycoon_clickcash = 27,
  Icebergs_cash = 28,
  Online_stamina = 29,
  Offline_stamina = 30,
  Init_stamina = 31,
  Init_certificate = 32,
  Mechanical = 33,
  Scenery = 34,
  Offline_claim = 35,
  offline_benefits = 36,
  offline_benefits_1 = 37,
  offline_benefits_5 = 38,
  offline_benefits_6 = 39,
  offline_benefits_7 = 40,
  Ocean = 41,
  Collection = 42,
  Turntable = 43,
  SignDay = 44,
  Seek = 45,
  get_certificate = 46,
  randombox = 47,
  Gratuity = 48,
  completion_cash = 49,
  completion_stamina = 50,
  completion_certificate = 51,
  ad_popwindows_cash = 52,
  ad_popwindows_stamina = 53,
  gift_pass_normal = 54,
  gift_pass_vip = 55,
  gift_pass_svip = 56,
  daily_task = 57,
  stop_normal_start = 58,
  stop_force_start = 59,
  stop_click_add = 60,
  marovia_click_add = 61,
  marovia_rescue_start = 62,
  gift_pass = 63,
  gift_sailing = 64,
  gift_navigation = 65,
  gift_luxurious = 66,
  gift_daily = 67,
  gift_daily_progress = 68,
  gift_limitedtime = 69,
  savingpot = 70,
  gift_endless = 71,
  tip = 72,
  drift = 73,
  compensate = 74,
  room_rev = 75,
  gift_recharge_a = 76,
  port_invest = 77,
  get_invest = 78,
  turntable = 79,
  SocialMedia = 80,
  lvup = 81,
  portbuild_reward = 82,
  cdkey = 83,
  auto_employee = 84,
  auto_employeelvup = 85,
  activity_grid = 86,
  activity_merge = 87,
  activity_merge2 = 88,
  activity_match = 89,
  activity_puzzle = 90,
  activity_rank = 91,
  passenger_transform = 92,
  draw_prize = 93,
  chaptereward = 94,
  taskdailyreward = 95,
  activity_merge_box = 96,
  activity_merge_box_10 = 97,
  activity_merge_box_gold = 98,
  halloween_pass = 99,
  gift_completion = 100,
  free = 101,
  edpasscardreward = 102,
  joincamp = 103,
  christmasprogress = 104,
  campreward = 105,
  buildshop = 106
)

// Reason of every currency use.
SYS_ENUM(UsePropertyType, int32_t,
  Coin = 0,
  Building = 1,
  BuyFacility = 2,
  offlinelvup = 3,
  DiamondsBuild = 4,
  diy_facilities_diamonds = 5,
  diy_facilities_cash = 6,
  start = 7,
  get_stamina = 8,
  speedup = 9,
  turntable = 10,
  other_passenger = 11,
  bill_double = 12,
  advanced = 13,
  get_certificate = 14,
  employee_lvup = 15,
  completion_cash = 16,
  completion_stamina = 17,
  completion_certificate = 18,
  normal_start = 19,
  force_start = 20,
  rescue_start = 21,
  buy_manager = 22,
  port_invest = 23,
  get_invest = 24,
  portbuild = 25,
  manage_lvup = 26,
  activity_grid = 27,
  activity_merge = 28,
  activity_match = 29,
  merge_passenger = 30,
  activity_grid_speed = 31,
  activity_match_speed = 32,
  draw_prize = 33,
  buy_build_manager = 34,
  build_manage = 35,
  activity_merge_bubble = 36,
  activity_merge_speed = 37,
  unlock_activity_merge = 38,
  unlock_activity_merge2 = 39
)

// Visitor roles.
SYS_ENUM(RoleType, int32_t,
  None = 0,
  Model = 400001,
  Cartoonist = 400002,
  Explorer = 400003,
  Foodie = 400004,
  Backpacker = 400005,
  Gardener = 400006,
  Painter = 400007,
  Bartender = 400008,
  Businessman = 400009,
  Cooker = 400010,
  Student = 400011,
  Reporter = 400012,
  Doctor = 400013,
  Youtuber = 400015,
  Geshou = 400016,
  Banqiu = 400017,
  Zuqiu = 400018,
  Zhanbushi = 400019,
  Douniu = 400020,
  Mi = 400021,
  Chonglang = 400022,
  Caoqun = 400023,
  Gejubiaoyanjia = 400024,
  Xunshou = 400025,
  Balei = 400026,
  Gongfu = 400027,
  Dancer = 400028,
  Moshushi = 400029,
  HaiShen = 400030,
  Haiyang = 400031,
  Qianshui = 400032,
  Chuanyuan = 400033,
  Haidao = 400034,
  Mao = 400035,
  Shangren = 400036,
  Cosplay = 400037,
  Xiaotou = 400038,
  Aijiyanhou = 400039,
  Jisi = 400040,
  Tuhao = 400041,
  Sorceress = 400042,
  jackalope = 400043,
  Wednesdays = 400044,
  Ghostbride = 400045,
  SantaClaus = 400051,
  Diver = 400052,
  Arale = 400053,
  Weimi = 400054,
  Yatenvwang = 400055,
  Guozhishaonv = 400056,
  Huashi = 400057,
  Lufei = 400058,
  Chunli = 400059,
  Kuyila = 400060,
  Yueshou = 400061,
  Babi = 400062,
  Guowang = 400063,
  Baihuzi = 400064,
  Duobaan = 400065,
  Jinganglang = 400066,
  Meizhuangwanghong = 400067,
  Jixieji = 400068,
  Nvheike = 400069,
  Zibenjia = 400070,
  Shayunan = 400071,
  Maonv = 400072,
  Honghuzi = 400073,
  Yuyanjia = 400074,
  Nvqiangshou = 400075,
  Qiuzhang = 400076,
  Hanlengxingren = 400077,
  Weijingren = 400078,
  Dengtashou = 400079,
  Jianshennan = 400080,
  Jiakenv = 400081,
  Tiaoshui = 400082,
  Haiyuan = 400083,
  Bangqiunan = 400084,
  Qingrennan = 400085,
  Qingrennv = 400086,
  Aimeili = 400087,
  Mianjunv = 400088,
  Xixuegui = 400089,
  Xunmengnv = 400090,
  Shengdannv = 400091,
  Xuenv = 400092,
  Zhudi = 400093,
  Laochuanzhang = 400094,
  Normal1 = 490001,
  Normal2 = 490002,
  Normal3 = 490003,
  Normal4 = 490004,
  Normal5 = 490005,
  Normal6 = 490006
)

// Guided tutorial modes; None means no tutorial runs.
SYS_ENUM(TutMode, int32_t,
  None = 0,
  Plot = 1,
  FirstFloor = 2,
  Prologue = 3,
  BuildRestaurant = 4,
  Recruit = 5,
  ManualOperation = 6,
  MissionReward = 7,
  DIY = 8,
  SailSettle = 9,
  SecondSail = 10,
  Setport = 11,
  Evaluate = 12,
  PortRd = 13,
  ClearArea = 14,
  RecruitEmployee = 15,
  ResidentVisitor = 16,
  AutoResidentVisitor = 17,
  SkinShop = 18,
  PassengerOrder = 19,
  ChefCooking = 20,
  PlateDelivery = 21,
  Checkout = 22,
  UnlockCheckin = 23,
  Turntable = 24,
  PortInvest = 25,
  FindGoods = 26,
  ActivitOpenGrid = 27,
  ActivityPuzzleMatch = 28,
  ActivityMerge = 29,
  Leaderboard = 30,
  JigsawPuzzle = 31,
  EndlessGift = 32,
  GuestLottery = 33
)

// Kinds of facility: 1-23 facilities (LH_ the lower-hold rooms), 101-103 guest rooms, 201-203 services, 901-902 ship parts.
SYS_ENUM(BuildingType, int32_t,
  None = -1,
  Restaurant = 1,
  FruitJuiceShop = 2,
  Cinema = 3,
  ClothingShop = 4,
  Hydrotherapy = 5,
  Gym = 6,
  YLZX = 7,
  Buffet = 8,
  Pub = 9,
  ServiceCenter = 10,
  GiftStore = 11,
  PetHouse = 12,
  LH_WaterRoom = 13,
  LH_PowerRoom = 14,
  LH_DynamicRoom = 15,
  OperaHouse = 16,
  Arena = 17,
  SaunaRoom = 18,
  WestrnRestaurant = 19,
  JewelryStore = 20,
  ObservationDeck = 21,
  LH_FreightHouseAreaRoom = 23,
  GuestRoomLv1 = 101,
  GuestRoomLv2 = 102,
  PresidentialSuite = 103,
  Toilet = 201,
  InformationDesk = 202,
  ServiceCenter_3F = 203,
  Foredeck = 901,
  MaroviaBody = 902
)

// How role fragments in a reward are presented.
SYS_ENUM(RewardShredType, int32_t,
  None = 0,
  Progress = 1,
  Conversion = 2
)

// Layout of the reward pop-up.
SYS_ENUM(GetRewardPanelType, int32_t,
  Normal = 0,
  SignDay = 1,
  Settlement = 2,
  Mission = 3,
  TaskCard = 4,
  EndlessGift = 5,
  HalloweenProgress = 6,
  FindGoods = 7,
  EdPassCard = 8,
  TimePassCard = 9,
  ChristmasScoreRewardPanel = 10
)

// Limited-time activities.
SYS_ENUM(ActivityId, int32_t,
  None = -1,
  GridBasedGame = 1,
  PuzzleMatch = 2,
  MergeActivity = 3,
  Leaderboard = 4,
  JigsawPuzzle = 5
)

// Stage of one activity.
SYS_ENUM(ActivityDetailStatus, int32_t,
  LvPreview = 0,
  Preview = 1,
  Open = 2,
  Finish = 3,
  Close = 4
)

// Kind of an activity in a rotation group.
SYS_ENUM(ActivityCarouselType, int32_t,
  Consumable = 0,
  Leaderboard = 1
)

// Stage of the race.
SYS_ENUM(LeaderboardStatus, int32_t,
  WaitToOpen = 0,
  Open = 1,
  WaitToEnd = 2,
  WaitToPreview = 3,
  Preview = 4
)

// How simulated racers advance.
SYS_ENUM(LeaderboardSimulateMode, int32_t,
  None = 0,
  InProgressUpdate = 1,
  ProgressLeading = 2,
  RankInTarget = 3
)

// Racer temperaments.
SYS_ENUM(LeaderboardAIType, int32_t,
  Player = -1,
  Actively = 0,
  Normal = 1,
  Lazy = 2
)

// State of a building merge board.
SYS_ENUM(BuildingMergeState, int32_t,
  None = 0,
  Lock = 1,
  Unlock = 2,
  Complete = 3
)

// Kind of a merge item.
SYS_ENUM(MergeDragState, int32_t,
  None = 0,
  Merge = 1,
  NotMerge = 2,
  Money = 3,
  Diamond = 4,
  Box = 5,
  AdMerge = 6,
  Socks = 7,
  MergeUnlockKey = 8
)

// What unlocks a merge cell.
SYS_ENUM(MergeLockCondition, int32_t,
  None = 0,
  AD = 1,
  Diamond = 2
)

// State of a merge box.
SYS_ENUM(MergeBoxState, int32_t,
  None = 0,
  Lock = 1,
  Cd = 2,
  Unlock = 3
)

// State of a merge level reward.
SYS_ENUM(MergeRewardState, int32_t,
  None = 0,
  Claimable = 1,
  UnClaimable = 2
)

// Ship skins.
SYS_ENUM(MaroviaSkinType, int32_t,
  UnLock = -2,
  Lock = -1,
  Original = 0,
  Xmas = 1,
  BreakIce = 2,
  Hallowmas = 3,
  Frog = 4,
  Halloween2024 = 5
)

// Parts of a decorated ship.
SYS_ENUM(MaroviaSkinDiyPart, int32_t,
  Set = 0,
  Foredeck = 1,
  Bottom = 2,
  Decor = 3,
  Top = 4
)

// Styles of a decorated part.
SYS_ENUM(MaroviaSkinDiyStyle, int32_t,
  Original = 1,
  Style1 = 2,
  Style2 = 3
)

// Player avatar heads.
SYS_ENUM(PlayerHeadType, int32_t,
  Personal_000001 = 1,
  Personal_000002 = 2,
  Personal_000003 = 3,
  Personal_000004 = 4,
  Personal_000005 = 5,
  Personal_000006 = 6,
  Personal_000007 = 7,
  Personal_000008 = 8,
  Personal_000009 = 9,
  Personal_000010 = 10,
  Personal_000011 = 11,
  Personal_000012 = 12,
  Personal_000013 = 13
)

// Emojis of the social views.
SYS_ENUM(EmojiType, int32_t,
  emoji_0 = 0,
  emoji_1 = 1,
  emoji_2 = 2,
  emoji_collection_2_0 = 3,
  emoji_collection_2_1 = 4,
  emoji_collection_2_2 = 5,
  emoji_collection_2_3 = 6,
  emoji_collection_2_4 = 7,
  emoji_collection_2_5 = 8,
  emoji_collection_2_6 = 9,
  emoji_collection_2_7 = 10,
  emoji_collection_2_8 = 11,
  emoji_collection_2_9 = 12,
  emoji_collection_2_10 = 13,
  emoji_collection_2_11 = 14,
  emoji_collection_2_12 = 15,
  emoji_collection_2_13 = 16
)

// Social media links.
SYS_ENUM(SocialMediaType, int32_t,
  None = -1,
  Discord = 0,
  Facebook = 1,
  Twitter = 2,
  Instagram = 3,
  Youtube = 4
)

// Items shown on the ship level-up panel.
SYS_ENUM(LevelUpItemType, int32_t,
  Signin = 1,
  Turntable = 2,
  Offline = 3,
  PortBuilding = 4,
  UnlockBuilding = 5,
  Recharge = 11,
  Endless = 12,
  Navigation = 14,
  Limitedtime = 15,
  Luxurious = 16,
  SkinMerge = 17,
  DailyPack = 18,
  ActivityMerge = 21,
  ActivityOpenGrid = 22,
  DrawUnlock = 23,
  Port = 100,
  Oil = 101,
  Certificate = 103,
  Invest = 104
)

}  // namespace MaroviaCommon
