#pragma once
// The player-group view: the group's QR-code picture, which the download button saves to the
// device's photo gallery, with a toast for the result (or for the missing gallery permission).
//
// Template fields: those of CommonPopUpView and "downloadBtn", "closeBtn", "erweima" (the image
// holding the QR code; its sprite needs a texture of its own, since the whole texture is saved).
#include <string>

#include "common/popup/CommonPopUpView.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class QQGroupView : public CommonPopUpView {
  SYS_TYPE(QQGroupView, "Marovia.QQGroupView", CommonPopUpView)
 public:
  static constexpr const char* GalleryAlbum = "Marovia";
  static constexpr const char* PictureFileName = "Marovia_PlayerGroup.png";
  static constexpr const char* SavedText = "保存成功!";
  static constexpr const char* FailedText = "保存失败!";
  static constexpr const char* NoPermissionText =
      "无法访问相册，请在Android的【设置-隐私-照片】中允许[My Marovia]访问所有照片。";

  ~QQGroupView() override;

  engine::Ref<engine::Button> downloadBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Image> erweima;
  // The texture last saved.
  std::string currentTexture;

  void Show(Vosk::ILifeScope* lifeScope);
  void OnDownloadBtnClick();
  void ReadFields(const engine::ComponentFields& fields);

  // The texture behind a QR-code image's sprite ("" without one).
  static std::string TextureOf(const engine::Image* image);

 private:
  Vosk::ILifeScope* _lifeScope = nullptr;
};

}  // namespace Marovia
