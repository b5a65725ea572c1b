#pragma once
// --assets-overlay DIR: a run whose own files take the place of the assets folder's files at the
// same paths (a fixture's tables, say), without touching the bundled data. The run reads from a
// layered copy in a new temporary folder: the assets first, then the overlay over them. The
// folder goes when the layer does; a killed run's folder goes at the next run's start.
#include <string>
#include <vector>

namespace runner {

// Removes the layered copies in the temporary folder whose run has ended without removing its
// own (a killed run); returns their paths.
std::vector<std::string> RemoveAbandonedLayers();

class AssetsLayer {
 public:
  AssetsLayer() = default;
  ~AssetsLayer();
  AssetsLayer(const AssetsLayer&) = delete;
  AssetsLayer& operator=(const AssetsLayer&) = delete;

  // Builds the layered copy of `assets` with `overlay` over it; false with `error` set when
  // either folder is missing or a copy fails (nothing is left behind then).
  bool Build(const std::string& assets, const std::string& overlay, std::string& error);
  // The layered folder (empty before Build succeeded).
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace runner
