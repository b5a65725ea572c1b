/*
 * Keeps picture saves as records in memory: a save must pass the permission and name checks, then
 * the scripted failure, before it is appended to a mutex-guarded list that readers receive as a
 * copy.
 */
#include "platform/android/Gallery.h"

#include <mutex>

#include "platform/android/Permission.h"
#include "runtime/core/StaticState.h"

namespace platform {

namespace {
struct GalleryState {
  std::mutex mutex;
  bool saveFails = false;
  std::vector<GalleryPicture> saved;
};
GalleryState& CurrentGallery() { return sys::Singleton<GalleryState>::I(); }
}  // namespace

bool Gallery::HasWritePermission() { return Permission::HasUserAuthorizedPermission(Permission::ExternalStorageWrite); }

bool Gallery::SaveImageToGallery(const std::string& texture, const std::string& album, const std::string& fileName) {
  // Checked before the gallery lock is taken, so the permission lock is never nested inside it.
  // The texture name is not checked; an empty one is recorded too.
  if (!HasWritePermission() || album.empty() || fileName.empty()) return false;
  auto& s = CurrentGallery();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.saveFails) return false;
  s.saved.push_back({album, fileName, texture});
  return true;
}

void Gallery::SetSaveFails(bool fails) {
  auto& s = CurrentGallery();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.saveFails = fails;
}

std::vector<GalleryPicture> Gallery::Saved() {
  auto& s = CurrentGallery();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.saved;
}

}  // namespace platform
