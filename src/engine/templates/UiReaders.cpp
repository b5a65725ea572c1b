/*
 * Supplies the reader that adds a RectTransform and sets its layout fields, using the new
 * component's own values for whatever the template leaves out.
 */
#include "engine/templates/BuiltinReaders.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

void AddUiReaders(ReaderTable& table) {
  table["RectTransform"] = [](GameObject& object, const ComponentFields& f) -> Component* {
    auto* rt = object.AddComponent<RectTransform>();
    rt->SetAnchors(f.GetVector2("anchorMin", rt->anchorMin()), f.GetVector2("anchorMax", rt->anchorMax()));
    rt->SetPivot(f.GetVector2("pivot", rt->pivot()));
    rt->SetSizeDelta(f.GetVector2("sizeDelta", rt->sizeDelta()));
    rt->SetAnchoredPosition(f.GetVector2("anchoredPosition", rt->anchoredPosition()));
    // No fallback here: without the field the rotation is not touched at all.
    if (f.Has("localEulerAngles")) rt->SetLocalEulerAngles(f.GetVector3("localEulerAngles"));
    rt->SetLocalScale(f.GetVector3("localScale", rt->localScale()));
    return rt;
  };
}

}  // namespace engine::detail
