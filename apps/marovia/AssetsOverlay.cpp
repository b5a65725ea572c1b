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
  const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
  fs::copy(assets, dir, options, ec);
  if (!ec) fs::copy(overlay, dir, options, ec);
  if (ec) {
    error = "cannot layer " + overlay + " over " + assets + ": " + ec.message();
    fs::remove_all(dir, ec);
    return false;
  }
  path_ = dir;
  return true;
}

}  // namespace runner
