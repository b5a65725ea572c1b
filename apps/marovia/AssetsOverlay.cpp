#include "AssetsOverlay.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace runner {

namespace fs = std::filesystem;

namespace {

const std::string kPrefix = "marovia-assets-";

// A path the walk of `root` came to, relative to `root` (as the walk spelled it, so no file is asked).
fs::path Below(const fs::path& path, const fs::path& root) {
  std::string rest = path.string().substr(root.string().size());
  while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  return rest;
}

// `from`'s tree under `to`: each file a hard link to its original where the system allows one
// (the same file system), else a copy. A link costs no data copy to make or to remove; the game
// writes a file by writing a new one and renaming it over the old, so it never writes through a
// link into the original.
void LinkTree(const fs::path& from, const fs::path& to, std::error_code& ec) {
  const auto options = fs::directory_options::follow_directory_symlink;
  for (fs::recursive_directory_iterator it(from, options, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path target = to / Below(it->path(), from);
    if (it->is_directory(ec)) {
      fs::create_directory(target, ec);
    } else if (!ec) {
      std::error_code linking;
      fs::create_hard_link(it->path(), target, linking);
      if (linking) fs::copy_file(it->path(), target, ec);
    }
    if (ec) return;
  }
}

// `overlay`'s files over `to`: a file already there (a link to the original) is unlinked first,
// so that the copy replaces it rather than writing into the original.
void LayOver(const fs::path& overlay, const fs::path& to, std::error_code& ec) {
  for (fs::recursive_directory_iterator it(overlay, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path target = to / Below(it->path(), overlay);
    if (it->is_directory(ec)) {
      if (!fs::is_directory(target, ec)) fs::create_directory(target, ec);
    } else if (!ec) {
      fs::remove(target, ec);
      if (!ec) fs::copy_file(it->path(), target, ec);
    }
    if (ec) return;
  }
}

}  // namespace

std::vector<std::string> RemoveAbandonedLayers() {
  std::vector<std::string> removed;
  std::error_code ec;
  const fs::path temp = fs::temp_directory_path(ec);
  if (ec) return removed;
  for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(kPrefix, 0) != 0 || !it->is_directory(ec)) continue;
    const std::string rest = name.substr(kPrefix.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789") != dash) continue;
    const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    // Only a copy whose run is gone: a live owner (another run beside this one) keeps its copy.
    if (pid <= 0 || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code removing;
    fs::remove_all(it->path(), removing);
    if (!removing) removed.push_back(it->path().string());
  }
  return removed;
}

AssetsLayer::~AssetsLayer() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

bool AssetsLayer::Build(const std::string& assets, const std::string& overlay, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(assets, ec)) {
    error = "no assets folder " + assets;
    return false;
  }
  if (!fs::is_directory(overlay, ec)) {
    error = "no overlay folder " + overlay;
    return false;
  }
  // The owner's process id in the name tells a later run whether the copy is still in use.
  std::string pattern =
      (fs::temp_directory_path(ec) / (kPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) {
    error = "cannot make a temporary folder from " + pattern;
    return false;
  }
  const std::string dir(name.data());
  LinkTree(assets, dir, ec);
  if (!ec) LayOver(overlay, dir, ec);
  if (ec) {
    error = "cannot layer " + overlay + " over " + assets + ": " + ec.message();
    fs::remove_all(dir, ec);
    return false;
  }
  path_ = dir;
  return true;
}

}  // namespace runner
