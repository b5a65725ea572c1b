/*
 * Converts the settings records to and from JSON. UISettings has handwritten code that nests its
 * resolution as an x/y object, while the other records rely on the macros at the end.
 */
#include "framework/settings/VoskSettings.h"

#include "runtime/json/JsonConvert.h"

namespace Vosk {

namespace {
// An absent member leaves value untouched, so a new record keeps its default, such as 1 for
// OrderOffset. A failed conversion is rethrown with the member's name put in front.
template <class T>
void ReadMember(const sys::Json& in, const char* name, T& value) {
  auto it = in.find(name);
  if (it == in.end()) return;
  try {
    sys::FromJson(*it, value);
  } catch (sys::JsonError& e) {
    e.PrependMember(name);
    throw;
  }
}
}  // namespace

void UISettings::WriteJson(sys::Json& out) const {
  out = sys::Json::object();
  out["RenderMode"] = RenderMode;
  out["OrderStart"] = OrderStart;
  out["OrderOffset"] = OrderOffset;
  out["PlaneDistance"] = PlaneDistance;
  out["StandardResolution"] = sys::Json::object();
  out["StandardResolution"]["x"] = sys::ToJson(StandardResolution.x);
  out["StandardResolution"]["y"] = sys::ToJson(StandardResolution.y);
  out["StandardPixelsPerUnit"] = sys::ToJson(StandardPixelsPerUnit);
  out["SafeAreaOffset"] = sys::ToJson(SafeAreaOffset);
  out["LayerQueueFlag"] = LayerQueueFlag;
}

// Members are assigned as they are read, so an error midway leaves the earlier ones already
// changed.
void UISettings::ReadJson(const sys::Json& in) {
  if (!in.is_object()) throw sys::JsonError("Expected an object, found " + sys::JsonKindName(in) + ".");
  ReadMember(in, "RenderMode", RenderMode);
  ReadMember(in, "OrderStart", OrderStart);
  ReadMember(in, "OrderOffset", OrderOffset);
  ReadMember(in, "PlaneDistance", PlaneDistance);
  if (auto it = in.find("StandardResolution"); it != in.end()) {
    if (!it->is_object()) {
      sys::JsonError e("Expected an object, found " + sys::JsonKindName(*it) + ".");
      e.PrependMember("StandardResolution");
      throw e;
    }
    // ReadMember has already prepended x or y; adding the outer name here makes the error locate
    // StandardResolution first, then the coordinate.
    try {
      ReadMember(*it, "x", StandardResolution.x);
      ReadMember(*it, "y", StandardResolution.y);
    } catch (sys::JsonError& e) {
      e.PrependMember("StandardResolution");
      throw;
    }
  }
  ReadMember(in, "StandardPixelsPerUnit", StandardPixelsPerUnit);
  ReadMember(in, "SafeAreaOffset", SafeAreaOffset);
  ReadMember(in, "LayerQueueFlag", LayerQueueFlag);
}

SYS_JSON_DEFINE(RectOffset)
SYS_JSON_DEFINE(StorageSettings)
SYS_JSON_DEFINE(VoskSettings)

}  // namespace Vosk
