/*
 * Checks a label that stores its own text and style and shows them through one of two child
 * objects, a plain text or a right-to-left mesh. The backend is chosen when text is written, from
 * the current language and two flags; it is created on first need and the other one is switched
 * off. Properties set on the label are kept there, so they reach a backend made later. The reveal
 * tests advance frames by hand, because the effect shows characters in timed steps and then calls
 * back. The language is global, so the fixture starts each test in English.
 */
#include "utility/ui/TextBlend.h"

#include <gtest/gtest.h>

#include <string>

#include "../../engine/ui/UiFixture.h"
#include "common/i18n/I18n.h"
#include "common/i18n/SystemLanguageExtend.h"
#include "utility/ui/RtlTextShaper.h"

namespace {

using engine::GameObject;
using engine::TextAnchor;
using StagioSDK::I18n;
using StagioSDK::SystemLanguageExtend;
using Utility::TextAlignmentOptions;
using Utility::TextBlend;

class TextBlendTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    I18n::Instance().SetCurrentLanguageExtend(SystemLanguageExtend::English());
    label = Rect("Label", canvasObject->transform(), {0.0f, 0.0f}, {300.0f, 60.0f})
                ->gameObject()
                ->AddComponent<TextBlend>();
  }
  static void Arabic() { I18n::Instance().SetCurrentLanguageExtend(SystemLanguageExtend::Arabic()); }
  // Gives null while the backend of that name has not been created, which the tests use to see
  // that creation waits for a write.
  GameObject* Child(const char* name) const {
    engine::Transform* t = label->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }

  TextBlend* label = nullptr;
};

TEST_F(TextBlendTest, TheBackendFollowsTheLanguageAtEachWrite) {
  label->SetText("hello");
  ASSERT_NE(Child("UGUIText"), nullptr);
  EXPECT_TRUE(Child("UGUIText")->activeSelf());
  // A label that has just been written in English does not pay for a right-to-left mesh.
  EXPECT_EQ(Child("RTLTextMesh"), nullptr);
  EXPECT_EQ(label->targetText(), label->UguiText());
  EXPECT_EQ(label->UguiText()->text(), "hello");

  Arabic();
  EXPECT_EQ(label->targetText(), label->UguiText());  // nothing changes until the next write
  label->SetText("hello");
  ASSERT_NE(Child("RTLTextMesh"), nullptr);
  EXPECT_TRUE(Child("RTLTextMesh")->activeSelf());
  // The former backend is switched off, not destroyed; if it stayed active, both texts would be
  // drawn over each other.
  EXPECT_FALSE(Child("UGUIText")->activeSelf());
  EXPECT_EQ(label->targetText(), label->RtlTextMesh());
  // The child fills its parent.
  EXPECT_FLOAT_EQ(label->RtlTextMesh()->rectTransform()->rect().width, 300.0f);
}

TEST_F(TextBlendTest, DirectionFlags) {
  struct Case {
    bool force, ignore, arabic, rtl;
  };
  // Force wins over everything, even in English and together with ignore. Ignore matters just when
  // the language is Arabic and force is off.
  for (Case c : {Case{false, false, false, false}, Case{false, false, true, true}, Case{false, true, true, false},
                 Case{true, false, false, true}, Case{true, true, false, true}}) {
    I18n::Instance().SetCurrentLanguageExtend(c.arabic ? SystemLanguageExtend::Arabic()
                                                       : SystemLanguageExtend::English());
    label->RTL_Force = c.force;
    label->RTL_Ignore = c.ignore;
    EXPECT_EQ(label->RTL(), c.rtl) << c.force << c.ignore << c.arabic;
  }
}

TEST_F(TextBlendTest, RightToLeftAlignmentMirrorsLeftAnchorsUnlessForced) {
  Arabic();
  label->SetAlignment(TextAnchor::UpperLeft);
  label->SetText("x");
  EXPECT_EQ(label->RtlTextMesh()->alignment(), TextAlignmentOptions::TopRight);
  label->ForceTextAnchor = true;
  // The alignment is written once more with the flag set, and now left stays left.
  label->SetAlignment(TextAnchor::UpperLeft);
  EXPECT_EQ(label->RtlTextMesh()->alignment(), TextAlignmentOptions::TopLeft);

  struct Case {
    TextAnchor anchor;
    TextAlignmentOptions unforced, forced;
  };
  // This is not a full mirror: left anchors move to the right, but right anchors stay on the right
  // and centred ones do not change. Forcing keeps left anchors on the left.
  for (Case c : {Case{TextAnchor::UpperCenter, TextAlignmentOptions::Top, TextAlignmentOptions::Top},
                 Case{TextAnchor::UpperRight, TextAlignmentOptions::TopRight, TextAlignmentOptions::TopRight},
                 Case{TextAnchor::MiddleLeft, TextAlignmentOptions::Right, TextAlignmentOptions::Left},
                 Case{TextAnchor::MiddleCenter, TextAlignmentOptions::Center, TextAlignmentOptions::Center},
                 Case{TextAnchor::MiddleRight, TextAlignmentOptions::Right, TextAlignmentOptions::Right},
                 Case{TextAnchor::LowerLeft, TextAlignmentOptions::BottomRight, TextAlignmentOptions::BottomLeft},
                 Case{TextAnchor::LowerCenter, TextAlignmentOptions::Bottom, TextAlignmentOptions::Bottom}}) {
    EXPECT_EQ(Utility::RtlTextMesh::MapAnchor(c.anchor, false), c.unforced);
    EXPECT_EQ(Utility::RtlTextMesh::MapAnchor(c.anchor, true), c.forced);
  }
}

// An alignment set before any write is kept for the backend a later write makes, in either
// direction, and for the other backend after a change of language.
TEST_F(TextBlendTest, AnAlignmentSetBeforeTheFirstWriteReachesEachBackend) {
  label->SetAlignment(TextAnchor::MiddleRight);
  // The alignment was set with no text written yet, so it has to come from the label when this
  // write sets up the backend.
  label->SetText("x");
  EXPECT_EQ(label->UguiText()->alignment(), TextAnchor::MiddleRight);
  Arabic();
  label->SetText("x");
  EXPECT_EQ(label->RtlTextMesh()->alignment(), TextAlignmentOptions::Right);
}

TEST_F(TextBlendTest, ArabicIsShapedAndOrderedForDisplay) {
  struct Case {
    std::string logical;
    // Characters in drawing order from left to right, so the first letter read stands last.
    std::u32string visual;
  };
  // "مرحبا": meem initial, reh final, hah initial, beh medial, alef final, drawn from the right.
  for (const Case& c : {Case{"مرحبا", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
                        Case{"abc مرحبا", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3 abc"},
                        Case{"مرحبا\n12", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\n12"}, Case{"", U""}}) {
    // In the mixed case "abc" comes first in reading order and so ends up at the right, with its
    // own letters still left to right. Lines are ordered one by one, and the digits 12 keep their
    // order. Empty input gives empty output.
    Utility::ShapedText shaped = Utility::RtlTextShaper::Shape(c.logical);
    EXPECT_EQ(shaped.visual, c.visual) << c.logical;
  }
  Arabic();
  label->SetText("مرحبا");
  // The shaped form is for drawing alone; both the mesh and the label hand back the text as it was
  // written, so reading and writing again does not shape it twice.
  EXPECT_EQ(label->RtlTextMesh()->text(), "مرحبا");
  EXPECT_EQ(label->RtlTextMesh()->displayedText(), Utility::RtlTextShaper::ToUtf8(U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"));
  EXPECT_EQ(label->text(), "مرحبا");
}

TEST_F(TextBlendTest, PropertiesAreKeptAndForwardedToTheBackendInUse) {
  // These come before the first write; the backend has to take them over from the label.
  label->SetFontSize(30);
  label->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetText("abc");
  Utility::TextPro* legacy = label->UguiText();
  EXPECT_EQ(legacy->fontSize(), 30);
  // The upper limit for automatic sizing follows the font size, so resized text does not grow
  // beyond the size asked for.
  EXPECT_EQ(legacy->resizeTextMaxSize(), 30);
  EXPECT_EQ(legacy->fontStyle(), engine::FontStyle::Bold);
  EXPECT_EQ(legacy->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(legacy->font(), TextBlend::kOriginFont);
  label->SetFontSize(24);
  // Once a backend is in use, a change reaches it without a new write of the text.
  EXPECT_EQ(legacy->fontSize(), 24);
  EXPECT_EQ(label->FontSize(), 24);

  Arabic();
  label->SetText("abc");
  Utility::RtlTextMesh* rtl = label->RtlTextMesh();
  // The mesh gets the latest size, 24, and not the 30 from before, because the label holds the
  // current value.
  EXPECT_EQ(rtl->fontSize(), 24.0f);
  EXPECT_EQ(rtl->fontStyle(), engine::FontStyle::Normal);  // always normal
  label->SetFontStyle(engine::FontStyle::Italic);
  EXPECT_EQ(rtl->fontStyle(), engine::FontStyle::Normal);
  // The label remembers the style even though the mesh does not take it, so it is not lost for the
  // plain backend.
  EXPECT_EQ(label->FontStyle(), engine::FontStyle::Italic);
  EXPECT_FALSE(rtl->raycastTarget());
  label->SetRaycastTarget(true);
  EXPECT_TRUE(rtl->raycastTarget());
}

TEST_F(TextBlendTest, LayoutSizesFromThePreferredSize) {
  label->SetFontSize(20);
  // Without wrapping the preferred width is that of the whole line, whatever the width of the
  // label.
  label->SetHorizontalWrapMode(engine::HorizontalWrapMode::Overflow);
  label->SetText("abcdefghijkl");  // 12 narrow characters of 10
  ASSERT_FLOAT_EQ(label->preferredWidth(), 120.0f);
  label->SetLayout(engine::RectTransform::Axis::Horizontal);
  // The label gets 2 units more than the preferred 120.
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, 122.0f);
  label->SetLayoutWithFixed(engine::RectTransform::Axis::Horizontal, 100.0f);
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, 100.0f);
  // The given axis takes exactly the fixed size, with nothing added, and the other axis takes its
  // preferred size.
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, label->preferredHeight());
}

TEST_F(TextBlendTest, RevealOfAnEmptyTextCallsBackAtOnce) {
  int calls = 0;
  // There is no character to wait for, but the caller still gets its callback, already inside this
  // call.
  label->PlayEffect([&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(TextBlendTest, LegacyRevealShowsOneCharacterPerStepAndCallsBackAStepLater) {
  label->SetText("Hello");
  int calls = 0;
  label->PlayEffect([&calls] { ++calls; });
  Utility::TextPro* legacy = label->UguiText();
  // Frames of 0.05 s: each 0.08 s wait ends on the second frame.
  for (int shown = 1; shown <= 5; ++shown) {
    EXPECT_EQ(legacy->drawnCharacterCount(), shown);
    EXPECT_EQ(calls, 0);
    Frames(2, 0.05f);
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(legacy->drawnCharacterCount(), 5);
  // More frames must not bring a second callback.
  Frames(4, 0.05f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TextBlendTest, LegacyEffectEndShowsAllAndTheCallbackStillComesAStepLater) {
  label->SetText("Hello");
  int calls = 0;
  label->PlayEffect([&calls] { ++calls; });
  Frames(2, 0.05f);
  // Ending early shows the full text at once, but the callback still waits for the step that is
  // running, two frames later.
  label->EffectEnd();
  EXPECT_EQ(label->UguiText()->drawnCharacterCount(), 5);
  EXPECT_EQ(calls, 0);
  Frames(2, 0.05f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TextBlendTest, RightToLeftRevealAndEffectEnd) {
  Arabic();
  label->SetText("مرحبا بك");
  int calls = 0;
  label->PlayEffect([&calls] { ++calls; });
  Utility::RtlTextMesh* rtl = label->RtlTextMesh();
  // Eight characters with the space, seven of which are visible; the space does not count as a
  // step.
  EXPECT_EQ(rtl->visibleCharacterCount(), 7);
  // Unlike the plain backend, this one starts with nothing shown, and its first character comes
  // after the first step.
  EXPECT_EQ(rtl->shownCharacterCount(), 0);
  Frames(2, 0.05f);
  EXPECT_EQ(rtl->shownCharacterCount(), 1);
  // The first character read is the rightmost one drawn.
  EXPECT_EQ(rtl->characterAlphas().back(), 255);
  label->EffectEnd();
  EXPECT_EQ(rtl->shownCharacterCount(), 7);
  // Here the callback comes inside EffectEnd, while the plain backend delays it by a step. The
  // frames below make sure it is not called again.
  EXPECT_EQ(calls, 1);
  Frames(4, 0.05f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TextBlendTest, LocalisationWritesThroughTheLabel) {
  label->SetText("before");
  // The component is added to the label's own object and reads its starting text from the label.
  auto* loc = label->gameObject()->AddComponent<StagioSDK::Localization>();
  EXPECT_EQ(loc->Text(), "before");
  Arabic();
  loc->SetText("after");
  EXPECT_EQ(label->text(), "after");
  // Writing through the component picks the backend anew, just like a direct write to the label,
  // so the change of language takes effect here.
  EXPECT_EQ(label->targetText(), label->RtlTextMesh());
}

TEST_F(TextBlendTest, RightToLeftFontAssetIsLoadedOnceFromTheResources) {
  // The bundled resources may or may not carry the font; either way the answer is stable.
  engine::TextAsset* first = TextBlend::FontAsset_AR();
  // The pointer may be null when the font is not there; both comparisons still hold then.
  EXPECT_EQ(TextBlend::FontAsset_AR(), first);
  Arabic();
  label->SetText("x");
  EXPECT_EQ(label->RtlTextMesh()->font(), first);
}

}  // namespace
