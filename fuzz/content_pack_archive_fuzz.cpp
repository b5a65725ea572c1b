// A content pack's archive as it arrives from the network, unpacked as the pack manager unpacks
// it. Input: the archive's bytes. The extraction never throws, never writes outside its folder
// and never unpacks more than its limits, whatever sizes the archive declares; a refusal says why.
#include <filesystem>
#include <fstream>

#include "FuzzWorld.h"
#include "engine/files/FileTree.h"

namespace {

constexpr uint64_t MaxEntry = uint64_t{1} << 20;
constexpr uint64_t MaxTotal = uint64_t{4} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::ResetWorld();
  const std::filesystem::path dir = fuzzsupport::DataDir();
  const std::filesystem::path archive = dir / "pack.zip";
  const std::filesystem::path folder = dir / "unpack" / "pack";
  {
    std::ofstream out(archive, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string error;
  engine::ZipLimits limits;
  limits.maxEntryBytes = MaxEntry;
  limits.maxTotalBytes = MaxTotal;
  const bool ok = engine::ExtractZip(archive.string(), folder.string(), error, limits);
  fuzzsupport::Check(ok || !error.empty(), "a refused archive gives no reason");
  uint64_t total = 0;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); it != std::filesystem::end(it); it.increment(ec)) {
    const std::filesystem::path& p = it->path();
    if (p == archive || !it->is_regular_file(ec)) continue;
    const std::string rel = std::filesystem::relative(p, folder).generic_string();
    fuzzsupport::Check(rel.rfind("..", 0) != 0, "a file was written outside the pack's folder", p.string());
    const uint64_t bytes = it->file_size(ec);
    fuzzsupport::Check(bytes <= MaxEntry, "an entry was unpacked past its limit", p.string());
    total += bytes;
  }
  fuzzsupport::Check(total <= MaxTotal, "the archive was unpacked past its limit");
  return 0;
}
