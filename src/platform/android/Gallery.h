#pragma once
// The device photo gallery: a picture is saved into an album under a file name, which needs the
// app's permission to write images (the storage-write permission). Every saved picture is
// recorded; tests can make the next saves fail as a full or broken storage would.
#include <string>
#include <vector>

namespace platform {

struct GalleryPicture {
  std::string album;
  std::string fileName;
  std::string texture;  // name of the texture saved
};

class Gallery {
 public:
  static bool HasWritePermission();
  // False (nothing saved) without the permission, with an empty album or file name, or when
  // saving is scripted to fail.
  static bool SaveImageToGallery(const std::string& texture, const std::string& album, const std::string& fileName);

  // Scripting and records.
  static void SetSaveFails(bool fails);
  static std::vector<GalleryPicture> Saved();
};

}  // namespace platform
