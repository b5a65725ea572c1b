/*
 * Checks an input field that creates one of two editing components, plain or right-to-left,
 * according to the current language when Init runs. Settings, listeners and clearing reach the
 * component through the wrapper, and a change of language takes effect at the next Init, not
 * before. The language lives in a global singleton, so the fixture sets English before each test
 * and the tests switch it themselves. A second fixture covers an image that scrolls its texture by
 * moving the horizontal texture coordinate a little each frame.
 */
#include "utility/ui/InputFieldBlend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/ui/UiFixture.h"
#include "common/i18n/I18n.h"
#include "common/i18n/SystemLanguageExtend.h"
#include "engine/core/Time.h"
#include "utility/ui/UVImage.h"

namespace {

using StagioSDK::I18n;
using StagioSDK::SystemLanguageExtend;
using Utility::InputFieldBlend;
using Utility::RtlInputField;
using Utility::TextBlend;

class InputFieldBlendTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The language is global and a previous test may have left it on Arabic.
    Language(SystemLanguageExtend::English());
    engine::RectTransform* root = Rect("Input", canvasObject->transform(), {0.0f, 0.0f}, {400.0f, 80.0f});
    auto* text = Rect("Text", root, {0.0f, 0.0f}, {380.0f, 60.0f})->gameObject()->AddComponent<TextBlend>();
    auto* hint = Rect("Hint", root, {0.0f, 0.0f}, {380.0f, 60.0f})->gameObject()->AddComponent<TextBlend>();
    input = root->gameObject()->AddComponent<InputFieldBlend>();
    // Both labels are attached before Init, which connects the backends of these labels to the
    // field it creates.
    input->SetTextComponent(text);
    input->SetPlaceholder(hint);
  }
  static void Language(const SystemLanguageExtend& l) { I18n::Instance().SetCurrentLanguageExtend(l); }

  InputFieldBlend* input = nullptr;
};

TEST_F(InputFieldBlendTest, InitPutsOnlyTheFieldOfTheLanguage) {
  input->Init();
  ASSERT_NE(input->plainField(), nullptr);
  EXPECT_EQ(input->richField(), nullptr);
  // The plain field edits the label's plain backend; after the switch to Arabic the rich field is
  // tied to the right-to-left backend instead.
  EXPECT_EQ(input->plainField()->textComponent(), input->textComponent()->UguiText());
  EXPECT_EQ(input->plainField()->placeholder(), input->placeholder()->UguiText());
  EXPECT_FALSE(input->plainField()->shouldActivateOnSelect());
  EXPECT_EQ(input->plainField()->transition(), engine::Selectable::Transition::None);

  Language(SystemLanguageExtend::Arabic());
  input->Init();
  EXPECT_EQ(input->plainField(), nullptr);
  // The component itself must be gone from the object, not just the wrapper's pointer to it, or
  // two fields would handle the same input.
  EXPECT_EQ(input->gameObject()->GetComponent<engine::InputField>(), nullptr);
  ASSERT_NE(input->richField(), nullptr);
  EXPECT_EQ(input->richField()->textComponent(), input->textComponent()->RtlTextMesh());
  EXPECT_EQ(input->richField()->placeholder(), input->placeholder()->RtlTextMesh());
}

TEST_F(InputFieldBlendTest, RightToLeftFieldMapsItsSettings) {
  struct Case {
    int32_t validation, contentType, lineType;
    RtlInputField::CharacterValidation rtlValidation;
    int32_t rtlContent, rtlLine;
  };
  // Content type 9 and line type 2 pass through unchanged, while 10 and 3 fall back to 0.
  // Validation is translated case by case, and 7 becomes None.
  for (Case c : {Case{5, 10, 3, RtlInputField::CharacterValidation::EmailAddress, 0, 0},
                 Case{1, 2, 1, RtlInputField::CharacterValidation::Integer, 2, 1},
                 Case{2, 9, 2, RtlInputField::CharacterValidation::Decimal, 9, 2},
                 Case{3, 0, 0, RtlInputField::CharacterValidation::Alphanumeric, 0, 0},
                 Case{4, 0, 0, RtlInputField::CharacterValidation::Name, 0, 0},
                 Case{7, 0, 0, RtlInputField::CharacterValidation::None, 0, 0}}) {
    EXPECT_EQ(InputFieldBlend::MapValidation(c.validation), c.rtlValidation) << c.validation;
    Language(SystemLanguageExtend::English());
    // Settings are applied when a field is created, so each case needs a new rich field. Going
    // through English removes the one of the previous case, which would otherwise keep its old
    // settings.
    input->Init();  // drops any rich field
    input->m_CharacterValidation = c.validation;
    input->m_ContentType = c.contentType;
    input->m_LineType = c.lineType;
    input->m_CharacterLimit = 12;
    input->m_ReadOnly = true;
    Language(SystemLanguageExtend::Arabic());
    input->Init();
    RtlInputField* f = input->richField();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->characterValidation, c.rtlValidation);
    EXPECT_EQ(f->contentType, c.rtlContent);
    EXPECT_EQ(f->lineType, c.rtlLine);
    EXPECT_EQ(f->characterLimit, 12);
    EXPECT_TRUE(f->readOnly);
  }
}

TEST_F(InputFieldBlendTest, SecondInitInTheSameLanguageKeepsTheFieldAndEmptiesIt) {
  input->m_CharacterLimit = 5;
  input->Init();
  engine::InputField* first = input->plainField();
  first->SetText("abc");
  input->m_CharacterLimit = 9;
  input->Init();
  EXPECT_EQ(input->plainField(), first);
  // The limit is still 5 although the setting is now 9: a field that already fits the language is
  // kept as it was and just loses its text.
  EXPECT_EQ(first->characterLimit(), 5);
  EXPECT_EQ(first->text(), "");
}

TEST_F(InputFieldBlendTest, ListenersReachOnlyAnExistingFieldOfTheLanguage) {
  std::vector<std::string> submitted, changed;
  input->AddSubmitListener([&](const std::string& t) { submitted.push_back(t); });  // before Init: nothing
  input->Init();
  // The early listener was dropped, not stored for later: after Init the field has no listener at
  // all.
  EXPECT_EQ(input->plainField()->onEndEdit().listenerCount(), 0u);
  input->AddSubmitListener([&](const std::string& t) { submitted.push_back(t); });
  input->AddValueChangedListener([&](const std::string& t) { changed.push_back(t); });
  input->plainField()->SetText("hi");
  input->plainField()->ActivateInputField();
  input->plainField()->Submit();
  // The listener added before Init would have put a second "hi" into the submitted list below.
  EXPECT_EQ(changed, std::vector<std::string>{"hi"});
  EXPECT_EQ(submitted, std::vector<std::string>{"hi"});

  // Language changed but Init not run: the plain field is of the wrong kind and is left alone.
  Language(SystemLanguageExtend::Arabic());
  input->AddValueChangedListener([&](const std::string& t) { changed.push_back("x" + t); });
  input->Clear();
  EXPECT_EQ(input->plainField()->text(), "hi");
  // The count is still 1, from the listener added in English, so the one with the "x" prefix was
  // not attached.
  EXPECT_EQ(input->plainField()->onValueChanged().listenerCount(), 1u);

  input->Init();
  // Init has replaced the field, and listeners belong to a field, so a new one is added for the
  // right-to-left field.
  input->AddSubmitListener([&](const std::string& t) { submitted.push_back("rtl:" + t); });
  input->richField()->TypeText("مرحبا");
  input->richField()->Submit();
  EXPECT_EQ(submitted.back(), "rtl:مرحبا");
  EXPECT_NE(input->textComponent()->RtlTextMesh()->displayedText(), "مرحبا");  // shaped for display
}

TEST_F(InputFieldBlendTest, PlaceholderTextGoesToItsLabel) {
  // No Init has run here: the placeholder text goes to the label itself and needs no editing
  // field.
  input->InitPlaceHolder("Name");
  EXPECT_EQ(input->placeholder()->text(), "Name");
}

// ---- scrolling texture ----------------------------------------------------------------------

class UVImageTest : public uitest::UiFixture {
 protected:
  Utility::UVImage* Make(engine::Image::Type type) {
    auto* img = Rect("Strip", canvasObject->transform(), {0.0f, 0.0f}, {200.0f, 100.0f})
                    ->gameObject()
                    ->AddComponent<Utility::UVImage>();
    // The pivot is off centre on purpose of the mesh check below: placed by this pivot, a 200 wide
    // image would start at -50 and not at -100.
    img->SetSprite(engine::Sprite::Create("strip", engine::Rect(0.0f, 0.0f, 64.0f, 32.0f), {0.25f, 0.5f}));
    img->SetType(type);
    // The speed is in texture widths per second: 0.5 moves the picture by half its width each
    // second.
    img->SetSpeed(0.5f);
    return img;
  }
};

TEST_F(UVImageTest, SimpleImageScrollsWithScaledTime) {
  Utility::UVImage* img = Make(engine::Image::Type::Simple);
  // 60 frames of 1/60 s make one second, so U moves by 1 * 0.5 = 0.5.
  Frames(60);
  EXPECT_NEAR(img->curU, 0.5f, 1e-4f);
  Utility::UIMesh mesh = img->BuildMesh();
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.indices, (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
  EXPECT_NEAR(mesh.vertices[0].uv0.x, 0.5f, 1e-4f);
  // The offset is added to both sides: the left edge reads 0.5 and the right edge 1.5, so the
  // picture keeps its full width. V is not shifted.
  EXPECT_NEAR(mesh.vertices[2].uv0.x, 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].uv0.y, 1.0f);
  // The outline covers the image's rectangle whatever the sprite's pivot.
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -100.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, -50.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 100.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 50.0f);

  // Frames still run with a time scale of 0, but their scaled time is zero, so U must stay exactly
  // equal.
  engine::Time::SetTimeScale(0.0f);
  float u = img->curU;
  Frames(30);
  EXPECT_EQ(img->curU, u);
}

TEST_F(UVImageTest, OtherImageTypesNeverScroll) {
  for (auto type : {engine::Image::Type::Sliced, engine::Image::Type::Tiled, engine::Image::Type::Filled}) {
    Utility::UVImage* img = Make(type);
    Frames(10);
    EXPECT_EQ(img->curU, 0.0f);
    // Besides keeping U at 0, these types must not ask for a new mesh each frame.
    EXPECT_EQ(img->meshDirtyCount(), 0);
    EXPECT_FLOAT_EQ(img->BuildMesh().vertices[0].uv0.x, 0.0f);
  }
}

}  // namespace
