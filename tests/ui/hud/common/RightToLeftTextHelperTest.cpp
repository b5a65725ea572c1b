// In Arabic a right-to-left text is anchored by its alignment and mirrored; in any other language
// its first alignment comes back. Language changes reach the helper until it is destroyed.
#include "ui/hud/common/RightToLeftTextHelper.h"

#include <gtest/gtest.h>

#include "common/i18n/I18n.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

using A = Utility::TextAlignmentOptions;
using StagioSDK::I18n;
using StagioSDK::SystemLanguageExtend;

// Prepares a label that is still inactive, so each test can choose the language and the helper's
// settings before activating it.
class RightToLeftTextHelperTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The language belongs to a singleton that outlives the test, so it is set here rather than
    // taken from whichever test ran before.
    I18n::Instance().SetCurrentLanguageExtend(SystemLanguageExtend::English());
    obj = engine::GameObject::Create("label");
    obj->SetActive(false);
    obj->AddComponent<engine::RectTransform>();
    text = obj->AddComponent<Utility::RtlTextMesh>();
    helper = obj->AddComponent<RightToLeftTextHelper>();
  }
  static void Switch(const SystemLanguageExtend& language) { I18n::Instance().SetCurrentLanguageExtend(language); }

  engine::GameObject* obj = nullptr;
  Utility::RtlTextMesh* text = nullptr;
  RightToLeftTextHelper* helper = nullptr;
};

TEST_F(RightToLeftTextHelperTest, ArabicMirrorsByTheAnchorAndOtherLanguagesRestore) {
  struct Case {
    A alignment;
    A arabic;
  };
  // Only the left-hand alignments change, each to its right-hand partner; centred and right-hand
  // ones stay as they are.
  const std::vector<Case> cases{{A::TopLeft, A::TopRight},   {A::Top, A::Top},       {A::Left, A::Right},
                                {A::Center, A::Center},      {A::Right, A::Right},   {A::BottomLeft, A::BottomRight},
                                {A::Bottom, A::Bottom},      {A::BottomRight, A::BottomRight}};
  for (const Case& c : cases) {
    Switch(SystemLanguageExtend::English());
    auto* o = engine::GameObject::Create("label");
    o->SetActive(false);
    auto* t = o->AddComponent<Utility::RtlTextMesh>();
    // Set before the helper is added and activated, so this is the alignment it has to bring back.
    t->SetAlignment(c.alignment);
    o->AddComponent<RightToLeftTextHelper>();
    o->SetActive(true);
    EXPECT_EQ(t->alignment(), c.alignment);
    Switch(SystemLanguageExtend::Arabic());
    EXPECT_EQ(t->alignment(), c.arabic) << static_cast<int>(c.alignment);
    Switch(SystemLanguageExtend::English());
    EXPECT_EQ(t->alignment(), c.alignment) << static_cast<int>(c.alignment);
    // Takes the helper away with its object, so it no longer answers the language changes of later
    // cases.
    engine::Component::DestroyImmediate(o);
  }
}

// The alignment is never set here, so TopLeft is the text's default; mirroring would have made it
// TopRight.
TEST_F(RightToLeftTextHelperTest, IgnoreAlignmentLeavesArabicTextsAlone) {
  helper->IgnoreAlignment = true;
  Switch(SystemLanguageExtend::Arabic());
  obj->SetActive(true);
  EXPECT_EQ(text->alignment(), A::TopLeft);
}

// The language changes while the label is inactive, so the helper has to catch up on activation.
TEST_F(RightToLeftTextHelperTest, BecomingActiveInArabicMirrorsAndADestroyedHelperHearsNothing) {
  Switch(SystemLanguageExtend::Arabic());
  obj->SetActive(true);
  EXPECT_EQ(text->alignment(), A::TopRight);
  Switch(SystemLanguageExtend::English());
  EXPECT_EQ(text->alignment(), A::TopLeft);
  // Destroys only the helper and leaves the text. A helper still listening would turn the Left set
  // next into Right.
  engine::Component::DestroyImmediate(helper);
  text->SetAlignment(A::Left);
  Switch(SystemLanguageExtend::Arabic());
  EXPECT_EQ(text->alignment(), A::Left);
}

}  // namespace
}  // namespace Marovia
