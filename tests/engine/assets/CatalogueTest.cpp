/*
 * Checks how catalogue JSON becomes a ResourceLocator, and how sprite atlases, audio clips and
 * skeletons are read from JSON records. The locator tests write files under the world's temp
 * folder first, because folder rules look at what is on disk when the text is parsed. Locator
 * parsing gathers messages in a vector and still hands back a locator holding whatever was good,
 * while the FromJson readers refuse the whole record with null and one message. The last fixture
 * starts Addressables on the bundled store and checks the log and the addresses it yields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/files/FileSystem.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/Template.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class CatalogueTest : public testsupport::WorldTest {
 protected:
  std::string Root() const { return TempDir().generic_string(); }
  // A failed ASSERT in here returns from Put only, not from the test that called it, and gtest
  // allows ASSERT only in functions returning void.
  void Put(const std::string& relative) {
    std::string path = Root() + "/" + relative;
    // The parent folders come first: for "Prefabs/Views/Deep/C.prefab" this makes
    // Prefabs/Views/Deep under the root before the file is written.
    ASSERT_TRUE(FileSystem::CreateDirectory(FileSystem::GetDirectoryName(path)));
    ASSERT_TRUE(FileSystem::WriteAllText(path, "{}"));
  }
  // Messages land in the caller's vector, so a test that counts them passes a fresh one for each
  // parse.
  std::shared_ptr<ResourceLocator> Parse(const std::string& text, std::vector<std::string>& errors) {
    return ResourceLocator::Parse(text, Root(), errors);
  }
};

TEST_F(CatalogueTest, TypesLabelsAndFolders) {
  // B is written before A, so the sorted order expected below can't come from the order of
  // creation.
  Put("Prefabs/Views/B.prefab");
  Put("Prefabs/Views/A.prefab");
  Put("Prefabs/Views/Deep/C.prefab");
  Put("Prefabs/Views/notes.md");
  std::vector<std::string> errors;
  // Config/T.json is never put on disk, yet no error is expected: an explicit entry is accepted
  // without its file, whereas folder entries come from files that were found. Clip has neither
  // file nor extension and carries its content in "data".
  auto loc = Parse(R"({
    "entries": [
      {"address": "Config/T.json", "labels": ["Tables"]},
      {"address": "Prefabs/Views/A.prefab", "type": "TextAsset"},
      {"address": "Clip", "type": "AudioClip", "data": {"length": 1}}
    ],
    "folders": [{"path": "Prefabs/Views/", "labels": ["ViewPrefabs"]}],
    "labels": {"Tables": ["Clip", "Config/T.json"], "ViewPrefabs": ["Clip"]}
  })", errors);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());

  ASSERT_NE(loc->Find("Config/T.json"), nullptr);
  // No type was given, so the .json extension decides it.
  EXPECT_EQ(loc->Find("Config/T.json")->ResourceType, "TextAsset");
  // With neither "file" nor "data" in the entry, the address itself serves as the internal id.
  EXPECT_EQ(loc->Find("Config/T.json")->InternalId, "Config/T.json");
  // An explicit entry wins over the folder rule that also finds its file.
  EXPECT_EQ(loc->Find("Prefabs/Views/A.prefab")->ResourceType, "TextAsset");
  // The folder rule descends into subfolders, and .prefab implies Template.
  EXPECT_EQ(loc->Find("Prefabs/Views/Deep/C.prefab")->ResourceType, "Template");
  EXPECT_EQ(loc->Find("Prefabs/Views/notes.md"), nullptr);  // no asset type
  // An entry with inline data has no file to point at, so its internal id stays empty and Data is
  // set instead.
  EXPECT_TRUE(loc->Find("Clip")->InternalId.empty());
  ASSERT_TRUE(loc->Find("Clip")->Data);

  // Label order: first met, entries before folders before the map; no repeats.
  EXPECT_EQ(*loc->Label("Tables"), (std::vector<std::string>{"Config/T.json", "Clip"}));
  // A's own entry has no labels, but the folder rule still adds its label to it. The explicit
  // entry wins on type only, and A is listed once.
  EXPECT_EQ(*loc->Label("ViewPrefabs"),
            (std::vector<std::string>{"Prefabs/Views/A.prefab", "Prefabs/Views/B.prefab",
                                      "Prefabs/Views/Deep/C.prefab", "Clip"}));
  // An unknown label gives null, which differs from a known label with no addresses, where the
  // list is there but empty.
  EXPECT_EQ(loc->Label("Nothing"), nullptr);

  // The label covers four addresses and Locate keeps those whose type fits the one asked for, here
  // B and Deep/C.
  std::vector<ResourceLocation> found;
  EXPECT_TRUE(loc->Locate<Template>("ViewPrefabs", found));
  EXPECT_EQ(found.size(), 2u);  // A is a text asset here, Clip a clip
  // Asking for a base type accepts a derived asset, so Object matches the clip while the sibling
  // type TextAsset does not.
  EXPECT_TRUE(loc->Has<Object>("Clip"));
  EXPECT_FALSE(loc->Has<TextAsset>("Clip"));
}

TEST_F(CatalogueTest, BadEntriesAreLeftOutAndTheRestStands) {
  struct Case {
    // JSON of a single faulty entry, spliced into a catalogue after a good one.
    std::string entry;
    // A fragment the message must contain, so the rest of the wording can change freely.
    std::string error;
  };
  // Paths are judged by where they end up: "a/../../b.json" enters a, returns to the root, then
  // climbs out of it. That row also shows "file" being checked when the address is fine. The
  // repeated Good.json must lose to the first one.
  const std::vector<Case> cases = {
      {R"({"type": "TextAsset"})", "needs an \"address\""},
      {R"({"address": "../secret.json"})", "not a path inside the asset folder"},
      {R"({"address": "/etc/passwd.txt"})", "not a path inside the asset folder"},
      {R"({"address": "X.json", "file": "a/../../b.json"})", "not a path inside the asset folder"},
      {R"({"address": "X.json", "type": "Movie"})", "unknown type"},
      {R"({"address": "X.unknown"})", "none implied by the extension"},
      {R"({"address": "Good.json"})", "listed twice"},
      {R"({"address": "X.json", "labels": "A"})", "\"labels\" must be a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::vector<std::string> errors;
    // For the first case this yields {"entries": [{"address": "Good.json"}, {"type":
    // "TextAsset"}]}.
    auto loc = Parse(R"({"entries": [{"address": "Good.json"}, )" + c.entry + "]}", errors);
    // One fault gives exactly one message. This is an ASSERT because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    EXPECT_NE(loc->Find("Good.json"), nullptr);
    // Only Good.json remains, so the faulty entry left no key behind, not even a partly filled
    // one.
    EXPECT_EQ(loc->Keys().size(), 1u);
  }
}

TEST_F(CatalogueTest, BrokenCataloguesGiveAnEmptyOne) {
  // The last text is valid JSON with a list at the top, so the refusal covers the wrong root type
  // as well as broken syntax.
  for (const std::string text : {"", "{\"entries\": [", "[1, 2]"}) {
    SCOPED_TRACE(text);
    std::vector<std::string> errors;
    auto loc = Parse(text, errors);
    // Even a failed parse returns a locator, so callers can query it without a null check.
    ASSERT_TRUE(loc);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(loc->Keys().empty());
  }
  std::vector<std::string> errors;
  // Messages follow the order of reading, folders before the label map: Missing, then "..", then
  // the address Nope.
  auto loc = Parse(R"({"folders": [{"path": "Missing"}, {"path": ".."}], "labels": {"L": ["Nope"]}})", errors);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("no such folder"), std::string::npos);
  EXPECT_NE(errors[1].find("not a path inside"), std::string::npos);
  EXPECT_NE(errors[2].find("not an address of the catalogue"), std::string::npos);
  // The label survives although its one address was dropped, so a lookup finds an empty list and
  // not null.
  ASSERT_NE(loc->Label("L"), nullptr);
  EXPECT_TRUE(loc->Label("L")->empty());
}

// An atlas sprite with an outline draws with it; one without draws its whole rectangle.
TEST_F(CatalogueTest, AtlasSpritesKeepTheirOutline) {
  sys::Json json = sys::ParseJson(R"({"sprites": [
      {"name": "Cut", "rect": [0, 0, 200, 100], "vertices": [[-1, -0.5], [1, -0.5], [0, 0.5], [1, 0.5]],
       "triangles": [0, 1, 2, 2, 1, 3], "uv": [[0, 0], [1, 0], [0.5, 1], [1, 1]]},
      {"name": "Whole", "rect": [0, 0, 200, 100]}]})");
  std::string error;
  auto atlas = SpriteAtlas::FromJson(json, "X", error);
  ASSERT_TRUE(atlas) << error;
  auto cut = atlas->GetSprite("Cut");
  ASSERT_TRUE(cut);
  // Exact comparison works because values such as 0.5 and 1 have exact float forms.
  EXPECT_EQ(cut->Vertices(), (std::vector<Vector2>{{-1, -0.5f}, {1, -0.5f}, {0, 0.5f}, {1, 0.5f}}));
  EXPECT_EQ(cut->Triangles(), (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(cut->Uv(), (std::vector<Vector2>{{0, 0}, {1, 0}, {0.5f, 1}, {1, 1}}));
  auto whole = atlas->GetSprite("Whole");
  ASSERT_TRUE(whole);
  // Without an outline the sprite gets four corners and two triangles that share the edge between
  // corners 0 and 3.
  EXPECT_EQ(whole->Triangles(), (std::vector<uint16_t>{0, 1, 3, 3, 2, 0}));
  EXPECT_EQ(whole->Vertices().size(), 4u);
}

// Shapes of the named-entry files: each bad one is refused with a message naming the fault.
TEST_F(CatalogueTest, AssetRecordsRefuseBadShapes) {
  struct Case {
    // Chooses which FromJson reads the record.
    std::string kind;
    std::string json;
    std::string error;  // empty: accepted
  };
  // Limits worth noting: with three vertices the highest index is 2, so [0, 1, 3] is refused, and
  // two indices make no triangle. An event at time 1 in an animation lasting 1 is accepted, so the
  // end is inclusive, while time 2 is outside. Outline fields must come together or not at all.
  const std::vector<Case> cases = {
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1]}]})", ""},
      {"atlas", R"({"sprites": [{"rect": [0, 0, 1, 1]}]})", "needs a \"name\""},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1]}]})", "needs \"rect\""},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1], "pivot": "mid"}]})", "\"pivot\""},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1]}, {"name": "A", "rect": [0, 0, 1, 1]}]})",
       "listed twice"},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1], "pixelsPerUnit": 0}]})", "pixelsPerUnit"},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1], "vertices": [[0, 0], [1, 0], [0, 1]],
                    "triangles": [0, 1, 2], "uv": [[0, 0], [1, 0], [0, 1]]}]})", ""},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1], "vertices": [[0, 0], [1, 0], [0, 1]]}]})",
       "together"},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1], "vertices": [[0, 0], [1, 0], [0, 1]],
                    "triangles": [0, 1, 3], "uv": [[0, 0], [1, 0], [0, 1]]}]})", "does not have"},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1], "vertices": [[0, 0], [1, 0], [0, 1]],
                    "triangles": [0, 1], "uv": [[0, 0], [1, 0], [0, 1]]}]})", "three vertex indices"},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1], "vertices": [[0, 0], [1, 0], [0, 1]],
                    "triangles": [0, 1, 2], "uv": [[0, 0], [1, 0]]}]})", "one entry per vertex"},
      {"atlas", R"({"sprites": [{"name": "A", "rect": [0, 0, 1, 1], "vertices": [[0, 0], [1], [0, 1]],
                    "triangles": [0, 1, 2], "uv": [[0, 0], [1, 0], [0, 1]]}]})", "list of [x, y]"},
      {"clip", R"({"length": 1.5, "frequency": 8000})", ""},
      {"clip", R"({"frequency": 8000})", "needs \"length\""},
      {"clip", R"({"length": 1, "channels": 0})", "\"channels\""},
      {"clip", R"({"length": 1, "frequency": 1.5})", "\"frequency\""},
      {"skeleton", R"({"animations": [{"name": "walk", "duration": 1, "events": [{"name": "step", "time": 1}]}]})",
       ""},
      {"skeleton", R"({"animations": [{"name": "walk"}]})", "needs \"duration\""},
      {"skeleton", R"({"animations": [{"name": "walk", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
       "outside the animation"},
      {"skeleton", R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})", "listed twice"},
      {"skeleton", R"({"skins": "default"})", "list of names"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " " + c.json);
    sys::Json json = sys::ParseJson(c.json);
    std::string error;
    bool ok = false;
    // A kind that matches none of these leaves ok false and error empty, so a mistyped row fails
    // in either branch below instead of passing unnoticed.
    if (c.kind == "atlas") ok = SpriteAtlas::FromJson(json, "X", error) != nullptr;
    if (c.kind == "clip") ok = AudioClip::FromJson(json, "X", error) != nullptr;
    if (c.kind == "skeleton") ok = SkeletonDataAsset::FromJson(json, "X", error) != nullptr;
    if (c.error.empty()) {
      EXPECT_TRUE(ok) << error;
    } else {
      EXPECT_FALSE(ok);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The game's own catalogue: every file of the bundled store is addressable, and it reads cleanly.
class BundledCatalogueTest : public testsupport::WorldTest {};

TEST_F(BundledCatalogueTest, ReadsWithoutErrors) {
  Debug::SetEcho(false);
  // The capture has to exist before initialization starts, or messages logged while the catalogue
  // is read would be missed.
  LogCapture log;
  auto init = Addressables::InitializeAsync();
  // Status and result are read straight after, so the operation must have finished by then.
  init.WaitForCompletion();
  EXPECT_EQ(init.Status(), AsyncOperationStatus::Succeeded) << init.OperationException();
  // Only errors fail the test; other log types are let through.
  for (const LogEntry& e : log.Entries()) EXPECT_NE(e.type, LogType::Error) << e.condition;
  for (const std::string& address : init.Result()->Keys()) {
    // The catalogue must not list its own file as an asset.
    EXPECT_NE(address, "catalog.json");
    EXPECT_TRUE(Resources::IsSafePath(address)) << address;
  }
}

}  // namespace
}  // namespace engine
