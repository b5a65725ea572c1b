#include "engine/templates/BuiltinReaders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::detail {

namespace {

void ReadGraphic(Graphic& g, const ComponentFields& f) {
  g.SetColor(f.GetColor("color", g.color()));
  g.SetRaycastTarget(f.GetBool("raycastTarget", g.raycastTarget()));
}

}  // namespace

void AddUiReaders(ReaderTable& table) {
  table["RectTransform"] = [](GameObject& object, const ComponentFields& f) -> Component* {
    auto* rt = object.AddComponent<RectTransform>();
    rt->SetAnchors(f.GetVector2("anchorMin", rt->anchorMin()), f.GetVector2("anchorMax", rt->anchorMax()));
    rt->SetPivot(f.GetVector2("pivot", rt->pivot()));
    rt->SetSizeDelta(f.GetVector2("sizeDelta", rt->sizeDelta()));
    rt->SetAnchoredPosition(f.GetVector2("anchoredPosition", rt->anchoredPosition()));
    if (f.Has("localEulerAngles")) rt->SetLocalEulerAngles(f.GetVector3("localEulerAngles"));
    rt->SetLocalScale(f.GetVector3("localScale", rt->localScale()));
    return rt;
  };
  table["Image"] = [](GameObject& object, const ComponentFields& f) -> Component* {
    auto* image = object.AddComponent<Image>();
    ReadGraphic(*image, f);
    if (f.Has("sprite")) image->SetSprite(f.GetSprite("sprite"));
    // "type" names the component, so the image's own type is "imageType".
    if (f.Has("imageType")) image->SetType(f.GetEnum("imageType", image->type()));
    if (f.Has("fillMethod")) image->SetFillMethod(f.GetEnum("fillMethod", image->fillMethod()));
    image->SetFillAmount(f.GetFloat("fillAmount", image->fillAmount()));
    image->SetFillOrigin(f.GetInt("fillOrigin", image->fillOrigin()));
    image->SetFillClockwise(f.GetBool("fillClockwise", image->fillClockwise()));
    image->SetPreserveAspect(f.GetBool("preserveAspect", image->preserveAspect()));
    return image;
  };
  table["Text"] = [](GameObject& object, const ComponentFields& f) -> Component* {
    auto* text = object.AddComponent<Text>();
    ReadGraphic(*text, f);
    text->SetText(f.GetString("text", text->text()));
    text->SetFontSize(f.GetInt("fontSize", text->fontSize()));
    text->SetAlignment(f.GetEnum("alignment", text->alignment()));
    text->SetHorizontalOverflow(f.GetEnum("horizontalOverflow", text->horizontalOverflow()));
    text->SetVerticalOverflow(f.GetEnum("verticalOverflow", text->verticalOverflow()));
    text->SetSupportRichText(f.GetBool("richText", text->supportRichText()));
    text->SetLineSpacing(f.GetFloat("lineSpacing", text->lineSpacing()));
    text->SetResizeTextForBestFit(f.GetBool("bestFit", text->resizeTextForBestFit()));
    return text;
  };
  table["Button"] = [](GameObject& object, const ComponentFields& f) -> Component* {
    auto* button = object.AddComponent<Button>();
    button->SetInteractable(f.GetBool("interactable", button->interactable()));
    button->SetTransition(f.GetEnum("transition", button->transition()));
    // The graphic the button tints: named by path, or the object's own.
    Ref<Button> self(button);
    if (f.Has("targetGraphic")) {
      f.Reference<Graphic>("targetGraphic", [self](Graphic* g) {
        if (Button* b = self.Get()) b->SetTargetGraphic(g);
      });
    }
    return button;
  };
}

}  // namespace engine::detail
