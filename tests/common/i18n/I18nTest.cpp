/*
 * Checks how the device's locales become a language, how texts are looked up and formatted in it,
 * and how bound components follow a switch. The fixture feeds ResourcesTextHolder from an
 * in-memory map and counts the paths it asks for, so a test sees when a table is loaded as well as
 * what it yields. Locales and files are set first, then Init or Instance is called, then texts are
 * read. Component tests add an engine step, because Start writes the first text.
 */
#include "common/i18n/I18n.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/i18n/Localization.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/android/Device.h"
#include "support/WorldTest.h"

namespace {

using StagioSDK::I18n;
using StagioSDK::ILocalizationTextElement;
using StagioSDK::ILocalizationTextHolder;
using StagioSDK::LanguageTextWriter;
using StagioSDK::Localization;
using StagioSDK::LocalizationType;
using StagioSDK::ResourcesNotFoundException;
using StagioSDK::ResourcesTextHolder;
using StagioSDK::SystemLanguageExtend;

// Small language files in memory: the index offers English, Simplified Chinese and Arabic.
class I18nTest : public testsupport::WorldTest {
 protected:
  // The files must be in place before a test first touches I18n or ResourcesTextHolder, because
  // the index is read when the holder is created. No table is loaded yet, so a test may still
  // replace one.
  void SetUp() override {
    WorldTest::SetUp();
    files["StagioI18n/i18n"] = LanguageTextWriter()
                                   .Add("English", "English")
                                   .Add("ChineseSimplified", "简体中文")
                                   .Add("Arabic", "العربية")
                                   .Bytes();
    // Broken has a placeholder that never closes, and NoValue is a key stored without a value,
    // which is not the same as an absent key. Coins, Broken and NoValue exist in this table alone.
    files["StagioI18n/English"] = LanguageTextWriter()
                                      .Add("Greeting", "Hello {0}")
                                      .Add("Coins", "{0:N0} coins")
                                      .Add("Broken", "Broken {0")
                                      .Add("NoValue", std::nullopt)
                                      .Bytes();
    files["StagioI18n/ChineseSimplified"] = LanguageTextWriter().Add("Greeting", "你好 {0}").Bytes();
    files["StagioI18n/Arabic"] = LanguageTextWriter().Add("Greeting", "مرحبا").Bytes();
    // The count goes up before the search, so a failed request counts too; the retry checks depend
    // on that. The lambda captures this and searches the live map, so a file erased in mid-test is
    // missing from the next request on.
    ResourcesTextHolder::SetLoader([this](const std::string& path) -> std::optional<std::vector<uint8_t>> {
      ++loads[path];
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
  }

  static void Locales(std::vector<platform::DeviceLocale> locales) { platform::Device::SetLocales(std::move(locales)); }

  std::map<std::string, std::vector<uint8_t>> files;
  std::map<std::string, int> loads;
};

// The locales stand in the device's order of preference. The name becomes the test's suffix, so it
// must be unique and made of letters, digits or underscores.
struct LocaleCase {
  const char* name;
  std::vector<platform::DeviceLocale> locales;
  engine::SystemLanguage engineLanguage;
  const char* expected;
};

class I18nLocaleTest : public I18nTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(I18nLocaleTest, DeviceLanguageFromTheLocaleList) {
  const LocaleCase& c = GetParam();
  Locales(c.locales);
  engine::Application::SetSystemLanguage(c.engineLanguage);
  EXPECT_EQ(I18n::RequestSystemLanguage(false).Name, c.expected);
}

// For zh the region decides: TW gives Traditional, CN Simplified. The list xx, fr gives French
// when the engine says English, but Indonesian when the engine says Indonesian, so that engine
// answer wins over the later locales. The code no is accepted as Norwegian although that record's
// own Code is nn.
INSTANTIATE_TEST_SUITE_P(
    Devices, I18nLocaleTest,
    ::testing::Values(LocaleCase{"GermanFirst", {{"de", "AT"}, {"en", "US"}}, engine::SystemLanguage::English, "German"},
                      LocaleCase{"Taiwan", {{"zh", "TW"}}, engine::SystemLanguage::English, "ChineseTraditional"},
                      LocaleCase{"Mainland", {{"zh", "CN"}}, engine::SystemLanguage::English, "ChineseSimplified"},
                      LocaleCase{"UnknownCode", {{"xx", "YY"}}, engine::SystemLanguage::English, "English"},
                      LocaleCase{"UnknownCodeOnIndonesianDevice", {{"xx", "YY"}, {"fr", "FR"}},
                                 engine::SystemLanguage::Indonesian, "Indonesian"},
                      LocaleCase{"UnknownThenKnown", {{"xx", "YY"}, {"fr", "FR"}}, engine::SystemLanguage::English, "French"},
                      LocaleCase{"NorwegianCode", {{"no", "NO"}}, engine::SystemLanguage::English, "Norwegian"}),
    [](const auto& info) { return std::string(info.param.name); });

// With true the engine's answer comes first: Japanese wins over de and fr. The locale list decides
// once the engine says Unknown, and its first entry de gives German.
TEST_F(I18nTest, EngineModeAndOldDevices) {
  Locales({{"de", "AT"}, {"fr", "FR"}});
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Japanese);
  EXPECT_EQ(I18n::RequestSystemLanguage(true).Name, "Japanese");
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Unknown);
  EXPECT_EQ(I18n::RequestSystemLanguage(true).Name, "German");
  // Before API level 24 only the configuration's single locale is read.
  platform::Device::SetSdkInt(23);
  // On a newer device this list can give French; here the second entry goes unread, so the unknown
  // xx ends in English.
  Locales({{"xx", "YY"}, {"fr", "FR"}});
  EXPECT_EQ(I18n::RequestSystemLanguage(false).Name, "English");
}

// Without an Init call, the first use of Instance picks the language itself. Item returns the
// stored text as it is, so {0} stays in it.
TEST_F(I18nTest, CurrentLanguageIsTheDeviceOneWhenTheTablesOfferIt) {
  Locales({{"zh", "CN"}});
  EXPECT_EQ(I18n::Instance().Item("Greeting"), "你好 {0}");
  EXPECT_EQ(I18n::Instance().CurrentLanguageExtend(), SystemLanguageExtend::ChineseSimplified());
}

// Init with Unknown means choosing from the device. French is a known language, but the index
// lacks it, so English is taken.
TEST_F(I18nTest, UnofferedDeviceLanguageFallsBackToEnglish) {
  Locales({{"fr", "FR"}});
  I18n::Init(SystemLanguageExtend::Unknown());
  EXPECT_EQ(I18n::Instance().CurrentLanguageExtend(), SystemLanguageExtend::English());
  EXPECT_EQ(I18n::Instance().CurrentLanguage(), 10);
}

// The two setters follow different rules: SetLocaleHolder checks the index and changes nothing
// when the language is not in it, while SetCurrentLanguageExtend takes the value unchecked, so a
// lookup has to cope with a language that has no table.
TEST_F(I18nTest, SetLocaleHolderIgnoresLanguagesTheTablesDoNotOffer) {
  I18n::Init(SystemLanguageExtend::ChineseSimplified());
  auto& i18n = I18n::Instance();
  i18n.SetLocaleHolder(SystemLanguageExtend::FromSystemLanguage(15), true);  // German
  EXPECT_EQ(i18n.CurrentLanguageExtend(), SystemLanguageExtend::ChineseSimplified());
  // Written directly, the language is taken without checking the tables; with no table of its own
  // it reads the English texts, loaded once.
  i18n.SetCurrentLanguageExtend(SystemLanguageExtend::FromSystemLanguage(15));
  EXPECT_EQ(i18n.CurrentLanguage(), 15);
  EXPECT_EQ(i18n.GetTextOrNull("Greeting"), "Hello {0}");
  EXPECT_EQ(i18n.Item("Coins"), "{0:N0} coins");
  // The first lookup tried German, found no file and went on to English; the second was served
  // from the table already in memory.
  EXPECT_EQ(loads["StagioI18n/German"], 1);
  EXPECT_EQ(loads["StagioI18n/English"], 1);
  // Without the English table either, nothing is found and the next lookup tries again.
  files.erase("StagioI18n/English");
  i18n.SetCurrentLanguageExtend(SystemLanguageExtend::FromSystemLanguage(14));  // French
  EXPECT_EQ(i18n.GetTextOrNull("Greeting"), std::nullopt);
  EXPECT_EQ(i18n.GetTextOrNull("Greeting"), std::nullopt);
  // Both lookups ended without a table, so each asked for French again: 1 + 1 = 2.
  EXPECT_EQ(loads["StagioI18n/French"], 2);
}

// Item, GetText and GetFormattedText throw for an absent key, while GetTextOrNull gives an empty
// optional. An extension that is not found counts as missing even when its key exists, and the
// message then names the extension.
TEST_F(I18nTest, MissingTextsAndExtensions) {
  I18n::Init(SystemLanguageExtend::English());
  auto& i18n = I18n::Instance();
  try {
    i18n.Item("Nope");
    FAIL() << "no error";
  } catch (const ResourcesNotFoundException& e) {
    EXPECT_STREQ(e.what(), "Nopenot found.");
  }
  EXPECT_THROW(i18n.GetText("Nope"), ResourcesNotFoundException);
  EXPECT_THROW(i18n.GetFormattedText("Nope", sys::MakeArgs(1)), ResourcesNotFoundException);
  try {
    i18n.GetText("Greeting", "Extra");
    FAIL() << "no error";
  } catch (const ResourcesNotFoundException& e) {
    EXPECT_STREQ(e.what(), "not found ext: Extra");
  }
  EXPECT_EQ(i18n.GetTextOrNull("Nope"), std::nullopt);
  EXPECT_EQ(i18n.GetTextOrNull("Greeting", "Extra"), std::nullopt);
  // A key stored without a value is found, as an empty reference.
  EXPECT_EQ(i18n.GetText("NoValue"), std::nullopt);
  // Item turns the missing value into an empty string, so its caller cannot tell the two apart.
  EXPECT_EQ(i18n.Item("NoValue"), "");
}

TEST_F(I18nTest, FormattedTexts) {
  I18n::Init(SystemLanguageExtend::English());
  auto& i18n = I18n::Instance();
  EXPECT_EQ(i18n.GetFormattedText("Greeting", sys::MakeArgs(std::string("Ann"))), "Hello Ann");
  EXPECT_EQ(i18n.GetFormattedText("Coins", sys::MakeArgs(1234567)), "1,234,567 coins");
  // A broken translation gives its text unformatted, never a crash.
  EXPECT_EQ(i18n.GetFormattedText("Broken", sys::MakeArgs(1)), "Broken {0");
}

// With no component bound, a switch merely records the choice: the Chinese count stays 0 until
// Item needs the table.
TEST_F(I18nTest, OneTableInMemoryLoadedOnTheFirstLookupAfterASwitch) {
  I18n::Init(SystemLanguageExtend::English());
  auto& i18n = I18n::Instance();
  i18n.Item("Greeting");
  i18n.Item("Coins");
  EXPECT_EQ(loads["StagioI18n/English"], 1);
  i18n.SetCurrentLanguageExtend(SystemLanguageExtend::ChineseSimplified());
  EXPECT_EQ(loads["StagioI18n/ChineseSimplified"], 0);
  EXPECT_EQ(i18n.Item("Greeting"), "你好 {0}");
  EXPECT_EQ(loads["StagioI18n/ChineseSimplified"], 1);
  // A table that cannot be loaded leaves the loaded language as it was; the next lookup retries.
  files.erase("StagioI18n/English");
  i18n.SetCurrentLanguageExtend(SystemLanguageExtend::English());
  EXPECT_EQ(i18n.GetTextOrNull("Greeting"), std::nullopt);
  // Chinese is still the loaded table, yet the lookup above gave nothing: texts of the earlier
  // language are not handed out for the current one.
  EXPECT_EQ(ResourcesTextHolder::Instance().CurrentLoadLanguage(), SystemLanguageExtend::ChineseSimplified());
  i18n.GetTextOrNull("Greeting");
  // One load at the start plus two failed lookups makes 3, so a failed lookup asks for English
  // once, not again as its own fallback.
  EXPECT_EQ(loads["StagioI18n/English"], 3);
}

// The index is replaced before the first Instance call, which reads it. One name without a
// language record makes that call throw although English is valid, so a new index entry needs its
// record first.
TEST_F(I18nTest, UnknownLanguageInTheIndexFailsTheHolder) {
  files["StagioI18n/i18n"] = LanguageTextWriter().Add("English", "English").Add("Klingon", "tlhIngan").Bytes();
  try {
    ResourcesTextHolder::Instance();
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown language: Klingon");
  }
}

struct LanguageCase {
  const char* name;
  int32_t flag;
  const char* expectedName;
  int32_t engineValue;
};

class SystemLanguageExtendTest : public I18nTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SystemLanguageExtendTest, FromFlagAndBack) {
  const LanguageCase& c = GetParam();
  const SystemLanguageExtend l = SystemLanguageExtend::FromFlag(c.flag);
  EXPECT_EQ(l.Name, c.expectedName);
  EXPECT_EQ(l.ToSystemLanguage(), c.engineValue);
}

// Hindi is reached by two flags: 42 maps back to 42, while 0x0F000001 gives 43, as do Malay and
// the Unknown results. Going through the engine value therefore loses the extended flags. -1 and
// 0x0F000003 match no record and yield Unknown instead of an error.
INSTANTIATE_TEST_SUITE_P(Flags, SystemLanguageExtendTest,
                         ::testing::Values(LanguageCase{"Hindi", 0x0F000001, "Hindi", 43},
                                           LanguageCase{"Malay", 0x0F000002, "Malay", 43},
                                           LanguageCase{"Negative", -1, "Unknown", 43},
                                           LanguageCase{"BeyondExtended", 0x0F000003, "Unknown", 43},
                                           LanguageCase{"EngineHindiHasNoEntry", 42, "Hindi", 42},
                                           LanguageCase{"ChineseSimplified", 40, "ChineseSimplified", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names match case-sensitively, so english is a miss, and the second argument decides whether a
// miss throws or returns Unknown. A record also compares directly with a number, its flag: English
// equals 10.
TEST_F(I18nTest, LanguageRecordsCompareByFlag) {
  EXPECT_EQ(SystemLanguageExtend::All().size(), 45u);
  EXPECT_EQ(SystemLanguageExtend::FromSystemLanguage(42).Code, "");
  EXPECT_EQ(SystemLanguageExtend::CreateFrom("english", false), SystemLanguageExtend::Unknown());
  EXPECT_THROW(SystemLanguageExtend::CreateFrom("english", true), std::invalid_argument);
  EXPECT_TRUE(SystemLanguageExtend::English() == 10);
  EXPECT_EQ(SystemLanguageExtend::Find("Norwegian")->Code, "nn");
}

// A rich-text element for the kinds the component binds by itself.
class FakeRichText : public engine::MonoBehaviour, public ILocalizationTextElement {
 public:
  explicit FakeRichText(LocalizationType kind) : kind_(kind) {}
  std::string Text() const override { return text; }
  void SetText(const std::string& t) override { text = t; }
  LocalizationType ElementKind() const override { return kind_; }
  void SetRightToLeft(bool value) override { rtl = value; }
  std::string text;
  bool rtl = false;

 private:
  LocalizationType kind_;
};

// This is not an engine component, so it cannot be attached to a game object; a Localization gets
// it through SetHolder.
class HandHolder : public ILocalizationTextHolder {
 public:
  std::string Text() const override { return text; }
  void SetText(const std::string& t) override { text = t; }
  std::string text;
};

class LocalizationTest : public I18nTest {
 protected:
  void SetUp() override {
    I18nTest::SetUp();
    I18n::Init(SystemLanguageExtend::English());
  }
  // Start has not run when AddComponent returns, so the kind and key set here are in place when
  // the first engine step shows the text.
  static Localization* Bound(engine::GameObject* go, const std::string& key, LocalizationType kind = LocalizationType::Text) {
    auto* l = go->AddComponent<Localization>();
    l->holderType = kind;
    l->key = key;
    return l;
  }
};

TEST_F(LocalizationTest, ComponentsFollowALanguageChange) {
  auto* plain = engine::GameObject::Create("Plain");
  auto* text = plain->AddComponent<engine::Text>();
  Bound(plain, "Greeting");
  auto* rich = engine::GameObject::Create("Rich");
  auto* richText = rich->AddComponent<FakeRichText>(LocalizationType::RichTextUI);
  Bound(rich, "Greeting", LocalizationType::RichTextUI);
  int changes = 0;
  // The event passes the base type, and this cast to a reference throws if anything but
  // LanguageConfigures arrives. Two switches follow, hence 2 below.
  I18n::Instance().OnLanguageChanged = [&](const StagioSDK::IConfigures& c) {
    changes += dynamic_cast<const StagioSDK::LanguageConfigures&>(c).LanguageChange ? 1 : 0;
  };
  engine::Engine::Step(0.02f);  // Start shows the texts
  EXPECT_EQ(text->text(), "Hello {0}");
  EXPECT_EQ(richText->text, "Hello {0}");

  I18n::Instance().SetCurrentLanguageExtend(SystemLanguageExtend::ChineseSimplified());
  EXPECT_EQ(text->text(), "你好 {0}");
  EXPECT_EQ(richText->text, "你好 {0}");
  EXPECT_FALSE(richText->rtl);
  I18n::Instance().SetCurrentLanguageExtend(SystemLanguageExtend::Arabic());
  EXPECT_EQ(richText->text, "مرحبا");
  EXPECT_TRUE(richText->rtl);  // rich texts read right to left exactly in Arabic
  EXPECT_EQ(changes, 2);
  // Init switches without refreshing: texts follow on their next showing.
  I18n::Init(SystemLanguageExtend::English());
  EXPECT_EQ(text->text(), "مرحبا");
}

// Disabling the component itself takes it out of language refreshes, whereas hiding its object
// does not, as the next test shows.
TEST_F(LocalizationTest, DisabledComponentsAreLeftAlone) {
  auto* go = engine::GameObject::Create("Hidden");
  auto* text = go->AddComponent<engine::Text>();
  auto* l = Bound(go, "Greeting");
  engine::Engine::Step(0.02f);
  l->SetEnabled(false);
  I18n::Instance().SetCurrentLanguageExtend(SystemLanguageExtend::ChineseSimplified());
  EXPECT_EQ(text->text(), "Hello {0}");
}

// A kept, hidden panel must show the new language when it is shown again.
TEST_F(LocalizationTest, InactiveObjectsFollowALanguageChangeAndAKeyChange) {
  auto* panel = engine::GameObject::Create("KeptPanel");
  auto* label = engine::GameObject::Create("Label", panel->transform());
  auto* text = label->AddComponent<engine::Text>();
  auto* l = Bound(label, "Greeting");
  engine::Engine::Step(0.02f);
  panel->SetActive(false);
  I18n::Instance().SetCurrentLanguageExtend(SystemLanguageExtend::ChineseSimplified());
  EXPECT_EQ(text->text(), "你好 {0}");
  // Setting the same key again while the panel is hidden must not detach the component: the switch
  // to Arabic still reaches it.
  l->SetKey("Greeting");
  I18n::Instance().SetCurrentLanguageExtend(SystemLanguageExtend::Arabic());
  EXPECT_EQ(text->text(), "مرحبا");
  l->immuneError = true;
  l->SetKey("Missing");
  EXPECT_EQ(text->text(), "");
}

TEST_F(LocalizationTest, AbsentKeysTransformsAndHandSetHolders) {
  auto* go = engine::GameObject::Create("Label");
  auto* text = go->AddComponent<engine::Text>();
  text->SetText("placeholder");
  auto* l = Bound(go, "Missing");
  l->immuneError = true;
  l->RefreshText();
  EXPECT_EQ(text->text(), "");  // an absent key writes an empty text
  // Otherwise the key itself shows, and the log names it, instead of an error escaping the frame.
  l->immuneError = false;
  EXPECT_NO_THROW(l->RefreshText());
  EXPECT_EQ(text->text(), "Missing");
  EXPECT_TRUE(engine::Debug::CapturedContains("no text for the key 'Missing'", engine::LogType::Error));

  std::vector<std::string> received;
  // With a listener present, SetKey sends the looked-up text there and leaves the element
  // untouched, so a listener that wants it shown must write it itself.
  auto token = l->transformText.Subscribe([&](Localization*, const std::string& t) { received.push_back(t); });
  text->SetText("kept");
  l->SetKey("Greeting");
  EXPECT_EQ(received, std::vector<std::string>{"Hello {0}"});
  EXPECT_EQ(text->text(), "kept");  // listeners get the text instead of the element

  auto* handGo = engine::GameObject::Create("Hand");
  HandHolder hand;
  // This object has no text element, so the hand-set holder is the sole target. If Rebind dropped
  // it, the last RefreshText would leave hand.text empty.
  auto* byHand = Bound(handGo, "Greeting", LocalizationType::LocalizationTextHolder);
  byHand->RefreshText();  // kind 2 without a holder: nothing to write to
  byHand->SetHolder(&hand);
  byHand->Rebind();  // kind 2 keeps the holder set by hand
  byHand->RefreshText();
  EXPECT_EQ(hand.text, "Hello {0}");
}

}  // namespace
