#include "AssetsOverlay.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace runner {

namespace fs = std::filesystem;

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
  std::string pattern = (fs::temp_directory_path(ec) / "marovia-assets-XXXXXX").string();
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
