// The whole-save map's entries: the offers' records, the activities' and the merge boards'.
// Listed apart from the others so that the record types' readers and writers do not all
// compile in one unit.
#include "online/cloudsave/CloudSaveMap.h"

namespace Marovia {

using namespace cloudmap;

// Adds one entry per saved record to the end of the given list and leaves what is already there in
// place. Most lines name a storage key, the record's type, the member that holds it and the method
// that saves it, so these four have to stay matched when a line is edited. The key is what stored
// data is found by, so a changed key no longer finds what was saved under the old one.
void RemoteGameSavingManager::AppendOffersEntries(std::vector<Entry>& v) {
  using K = CloudEntryKind;
  using I = CloudEntryInclude;
  // The last argument picks the rule for including the entry, Always here and RecordStored on the
  // next line. It differs from record to record, so a line copied from a neighbour brings that
  // neighbour's rule with it.
  v.push_back(CLOUD_GIFT_RECORD("UnderWayGiftSaveData", UnderWayGiftData, UnderWayGiftData, SaveUnderWayGift, I::Always));
  v.push_back(CLOUD_GIFT_RECORD("SavingGiftStartData", GiftSaveData, giftSaveData, SaveSavingGiftData, I::RecordStored));
  // A plain text preference among the records, with neither a record type nor a save method.
  v.push_back(CloudPref("IsFirstShowSavingGiftPanel", K::PrefText, I::PrefPresent));
  // Key, member and setter are spelled differently here, so none of them can be derived from
  // another.
  v.push_back(CLOUD_GIFT_RECORD("SailingStarGiftData", SailingStarGiftData, SailingStarData, SetSalingStarData,
                                I::RecordStored));
  v.push_back(CLOUD_GIFT_RECORD("ProgressGiftSaveData", ProgressGiftData, ProgressGiftData, SaveProgressData, I::Always));
  v.push_back(CLOUD_GIFT_RECORD("ShopDoubleDiamondSaveData", ShopDoubleDiamondData, ShopDoubleDiamondData,
                                SaveShopDoubleDiamondData, I::Always));
  v.push_back(CLOUD_GIFT_RECORD("FirstGiftSaveData", FirstGiftData, FirstGiftData, SaveFirstGiftData, I::RecordStored));
  v.push_back(CLOUD_GIFT_RECORD("EndlessGiftSaveData", EndlessGiftData, EndlessGiftData, SaveEndlessGiftData,
                                I::RecordStored));
  v.push_back(CLOUD_GIFT_RECORD("DailyGiftSaveData", DailyGiftData, DailyGiftData, SaveDailyGiftData, I::RecordStored));
  v.push_back(CLOUD_GIFT_RECORD("InterstitialGiftSaveData", InterstitialGiftData, InterstitialGiftData,
                                SaveInterstitialGiftData, I::Always));
  v.push_back(CLOUD_GIFT_RECORD("ShinMergeGiftSaveData", ShinMergeGiftData, ShinMergeGiftData, SaveShinMergeGift,
                                I::Always));
  v.push_back(CLOUD_GIFT_RECORD("ResGiftLimitationSaveData", ResGiftLimitationData, ResGiftLimitationData,
                                SaveResGiftLimitationData, I::Always));
  // The save model's entries take no include rule as an argument.
  v.push_back(CLOUD_SAVE_MODEL_RECORD("OpenGridActivitySaveDataPath", OpenGridActivityData, OpenGridActivityData,
                                      SaveOpenGridActivityData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("LeaderboardSaveDataPath", LeaderboardSaveData, LeaderboardSaveData,
                                      SaveLeaderboardData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("PuzzleMatchSaveDataPath", PuzzleMatchData, PuzzleMatchData, SaveMagicCauldronData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("JigsawPuzzleSaveDataPath", JigsawPuzzleSaveData, JigsawPuzzleSaveData,
                                      SaveJigsawPuzzleSaveData));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("ActivityCarouselSaveDataPath", ActivityCarouselSaveData,
                                      ActivityCarouselSaveData, SaveActivityCarouselData));
  {
    // Uploaded, never restored.
    Entry merge = CLOUD_SAVE_MODEL_RECORD(MergeActivitySaveDataPath, MergeActivityData, MergeActivityData, SaveProperty);
    // Kind and reader are changed together, after the macro has filled in a full record entry and
    // before the list takes it. The entry stays in the list, so its key still belongs to the map.
    merge.kind = K::Ignored;
    merge.parse = nullptr;
    v.push_back(std::move(merge));
  }
  v.push_back(CLOUD_SAVE_MODEL_RECORD("BuildingMergeSaveDataPath", BuildingMergeData, BuildingMergeData,
                                      SaveBuildingMergeData));
}

}  // namespace Marovia
