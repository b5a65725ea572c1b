// The sprite queries over the start-up atlases: which atlas answers, what is cached, and the
// names built from a role.
#include <gtest/gtest.h>

#include <string>

#include "data/assets/AssetsManager.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SpriteAtlas.h"
#include "AssetsManagerAtlasTestWorld.h"

namespace {

using engine::Addressables;
using engine::Ref;
using engine::SpriteAtlas;
using Marovia::AssetsManager;
namespace mc = MaroviaCommon;

class AssetsManagerSpritesTest : public atlastest::AtlasWorld {
 protected:
  // This replaces the base store instead of extending it, so the catalog is written here as well.
  // "Restaurant" is put in both Icons and Body, so that the tests can tell which atlas answers
  // first.
  void WriteStore() override {
    WriteSprites("Icons", {"Restaurant"});
    WriteSprites("Body", {"Hull", "Restaurant"});
    WriteSprites("Other", {"Deck"});
    WriteSprites("Heads", {"img_pop_head_400001"});
    WriteSprites("Shards", {"img_tourist_sherd_400002", "img_tourist_sherd_super_256"});
    Write("catalog.json", R"({"folders": [{"path": ""}]})");
  }
  // A comma goes before each entry except the first, so {"Hull", "Restaurant"} becomes two objects
  // in one list. Names are inserted unescaped and must not hold quotes or backslashes.
  void WriteSprites(const std::string& atlas, std::initializer_list<const char*> names) {
    std::string sprites;
    for (const char* n : names) sprites += std::string(sprites.empty() ? "" : ",") + R"({"name": ")" + n + R"(", "rect": [0, 0, 8, 8]})";
    Write("Atlas/" + atlas + ".spriteatlas", R"({"sprites": [)" + sprites + "]}");
  }
  static Ref<SpriteAtlas> Load(const std::string& atlas) {
    auto handle = Addressables::LoadAssetAsync<SpriteAtlas>("Atlas/" + atlas + ".spriteatlas");
    return handle.WaitForCompletion();
  }
  // A null sprite becomes "(null)", so a failed comparison prints a readable name instead of
  // reading through a null pointer.
  static std::string NameOf(const std::shared_ptr<engine::Sprite>& s) { return s ? s->name : "(null)"; }
};

TEST_F(AssetsManagerSpritesTest, FacilityIconsComeFromTheIconAtlasThenTheFirstAtlasThatHasThem) {
  AssetsManager m;
  EXPECT_EQ(m.GetFacilitySprite("Restaurant"), nullptr);  // nothing loaded: null, and cached as such
  // The query above cached null for "Restaurant". Without this clear, the next one would return
  // that null and never reach the icon atlas.
  m._facilityIconDic.Clear();
  m._facilityIconAtlas = Load("Icons");
  // "Other" has no "Hull", so the search has to go on past the first atlas to find it in "Body".
  m.AllSprite = {Load("Other"), Load("Body")};
  EXPECT_EQ(m.GetFacilitySprite("Restaurant"), m._facilityIconAtlas->GetSprite("Restaurant"));
  EXPECT_EQ(NameOf(m.GetFacilitySprite("Hull")), "Hull");
  EXPECT_EQ(m.GetFacilitySprite(""), nullptr);
  // The atlases are searched once per name: an answer, null included, stays.
  EXPECT_EQ(m.GetFacilitySprite("Missing"), nullptr);
  m.AllSprite.push_back(Load("Heads"));
  m._facilityIconAtlas = Ref<SpriteAtlas>();
  EXPECT_EQ(NameOf(m.GetFacilitySprite("Hull")), "Hull");
  EXPECT_NE(m.GetFacilitySprite("Restaurant"), nullptr);
  // A name not asked for before is searched in the list as it stands now, so the atlas appended
  // after the earlier queries is found.
  EXPECT_EQ(m.GetFacilitySprite("img_pop_head_400001"), m.AllSprite.back()->GetSprite("img_pop_head_400001"));
}

TEST_F(AssetsManagerSpritesTest, SingleAtlasQueriesAndRoleNames) {
  AssetsManager m;
  // Not loaded: every query answers null.
  EXPECT_EQ(m.GetCommonSprite("Deck"), nullptr);
  EXPECT_EQ(m.GetNewEventSprite("Deck"), nullptr);
  EXPECT_EQ(m.GetVisitorSherdSp(mc::RoleType::None), nullptr);
  EXPECT_EQ(m.GetVisitorPopHeadSprite(mc::RoleType::Model), nullptr);

  m._commonResAtlas = Load("Other");
  m.NewEventAtlas = Load("Other");
  m.VisitorSherd = Load("Shards");
  m._visitorPopHeadAtlas = Load("Heads");
  EXPECT_EQ(NameOf(m.GetCommonSprite("Deck")), "Deck");
  EXPECT_EQ(m.GetCommonSprite(""), nullptr);
  EXPECT_EQ(NameOf(m.GetNewEventSprite("Deck")), "Deck");
  EXPECT_EQ(NameOf(m.GetVisitorSherdSp(mc::RoleType::Cartoonist)), "img_tourist_sherd_400002");
  // RoleType::None has a name of its own. Other roles put their number after the prefix, as
  // Cartoonist gives 400002 in the line above.
  EXPECT_EQ(NameOf(m.GetVisitorSherdSp(mc::RoleType::None)), "img_tourist_sherd_super_256");
  EXPECT_EQ(NameOf(m.GetVisitorPopHeadSprite(mc::RoleType::Model)), "img_pop_head_400001");
  // The name built for Cartoonist ends in 400002, and the Heads atlas holds just 400001, so a
  // loaded atlas still answers null.
  EXPECT_EQ(m.GetVisitorPopHeadSprite(mc::RoleType::Cartoonist), nullptr);
}

TEST_F(AssetsManagerSpritesTest, VisitorHeadsAreCachedOnlyOnceFound) {
  AssetsManager m;
  EXPECT_EQ(m.GetVisitorPopHeadSprite("img_pop_head_400001"), nullptr);  // not cached: the atlas is missing
  m._visitorPopHeadAtlas = Load("Heads");
  auto head = m.GetVisitorPopHeadSprite("img_pop_head_400001");
  ASSERT_NE(head, nullptr);
  // With the atlas taken away, the same pointer can only come from the cache. Unlike facility
  // icons, the null answered before the atlas arrived was not kept.
  m._visitorPopHeadAtlas = Ref<SpriteAtlas>();
  EXPECT_EQ(m.GetVisitorPopHeadSprite("img_pop_head_400001"), head);
}

}  // namespace
