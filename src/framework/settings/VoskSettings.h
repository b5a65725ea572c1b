#pragma once
// The framework settings asset: layer canvases and panel queues of the UI system, and the storage
// mode, encryption, write-behind interval and encryption key of the storage system.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Vosk {

enum class ESaveMode : int32_t { Preferences = 0, File = 1, RemoteAsset = 2 };
enum class EEncrypt : int32_t { None = 0, AES = 1 };

// Insets added to each side of the safe area.
struct RectOffset {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
  SYS_JSON_FIELDS(RectOffset, left, right, top, bottom)
  SYS_JSON_HOOKS(RectOffset)
};

struct UISettings {
  int32_t RenderMode = 0;  // canvas render mode of every layer canvas (0: screen-space overlay)
  int32_t OrderStart = 0;
  int32_t OrderOffset = 1;
  int32_t PlaneDistance = 100;
  engine::Vector2 StandardResolution{1920.0f, 1080.0f};
  float StandardPixelsPerUnit = 100.0f;
  RectOffset SafeAreaOffset;
  int32_t LayerQueueFlag = 4;  // bit set of layers whose panels are queued (4: only top)

  void WriteJson(sys::Json& out) const;
  void ReadJson(const sys::Json& in);
};

struct StorageSettings {
  float AutoSaveInterval = 0.02f;
  ESaveMode SaveMode = ESaveMode::Preferences;
  EEncrypt Encrypt = EEncrypt::None;
  // Key of the AES mode. Kept out of the code; the bundled asset holds an empty placeholder,
  // which leaves encryption without a key (every encrypted read and write then fails).
  std::string AESKey;
  // Immediate saves are queued and written together at the end of the frame, on a pause, on quit
  // and when the storage is disposed (see StorageSystem).
  bool WriteBehind = false;
  SYS_JSON_FIELDS(StorageSettings, AutoSaveInterval, SaveMode, Encrypt, AESKey, WriteBehind)
  SYS_JSON_HOOKS(StorageSettings)
};

struct VoskSettings {
  ::Vosk::UISettings UISettings;
  ::Vosk::StorageSettings StorageSettings;
  SYS_JSON_FIELDS(VoskSettings, UISettings, StorageSettings)
  SYS_JSON_HOOKS(VoskSettings)
};

}  // namespace Vosk
