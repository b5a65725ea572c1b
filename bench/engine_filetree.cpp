// A content pack's archive on the device: 500 files, 20 MB in all. The chunked write runs on a
// worker while frames are stepped (the frames it spans are counted, the longest one timed), then
// the archive is unpacked and its folder copied, as the content-pack manager does on the main thread.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FileTree.h"
#include "runtime/core/StaticState.h"

namespace {

constexpr int kFiles = 500;
// Integer division: 20,971,520 / 500 gives 41,943 bytes, so the files together hold 20,971,500
// bytes, 20 short of the full 20 MB.
constexpr size_t kFileBytes = 20u * 1024u * 1024u / kFiles;

// An archive of kFiles stored files of kFileBytes each, "asset/b<i>.bundle".
std::shared_ptr<std::vector<uint8_t>> PackArchive() {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* sink = zip_source_buffer_create(nullptr, 0, 0, &error);
  // zip_close gives up the archive's reference to the buffer. This extra one keeps the buffer
  // readable afterwards, and zip_source_free at the end releases it.
  zip_source_keep(sink);
  zip_t* zip = zip_open_from_source(sink, ZIP_TRUNCATE, &error);
  // libzip does not copy these buffers and reads them only in zip_close, so the strings must live
  // until then. The vector has its full size from the start, so no string moves while the archive
  // points at it.
  std::vector<std::string> bodies(kFiles);
  for (int i = 0; i < kFiles; ++i) {
    bodies[static_cast<size_t>(i)].assign(kFileBytes, static_cast<char>('a' + i % 26));
    const std::string& b = bodies[static_cast<size_t>(i)];
    zip_source_t* src = zip_source_buffer(zip, b.data(), b.size(), 0);
    const zip_int64_t index = zip_file_add(zip, ("asset/b" + std::to_string(i) + ".bundle").c_str(), src, 0);
    // Stored entries keep decompression out of the unpack time, leaving mostly file work.
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  zip_close(zip);
  zip_source_open(sink);
  // The length is found by seeking to the end; the source must be rewound before the read, or
  // nothing would be left to read.
  zip_source_seek(sink, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(sink);
  zip_source_seek(sink, 0, SEEK_SET);
  auto out = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(size));
  zip_source_read(sink, out->data(), static_cast<zip_uint64_t>(size));
  zip_source_close(sink);
  zip_source_free(sink);
  return out;
}

void BM_PackArchiveWriteUnpackCopy(benchmark::State& state) {
  sys::StaticState::ResetAll();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "marovia-bench-filetree";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto bytes = PackArchive();
  const std::string archive = (dir / "pack.zip").string();
  double worstFrameMs = 0.0, writeFrames = 0.0;
  for (auto _ : state) {
    engine::Task<bool> write = engine::WriteFileChunkedAsync(archive, bytes, 65536);
    int frames = 0;
    // Frames are stepped back to back with no wait between them, so the count tells how many steps
    // fit into the write, not how many 60 Hz frames a screen would show.
    while (!write.IsCompleted()) {
      const auto start = std::chrono::steady_clock::now();
      engine::Engine::Step(1.0f / 60.0f);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      // The maximum is kept over all iterations, whereas the frame counts are summed and averaged:
      // 40, 44 and 42 would be reported as 42.
      worstFrameMs = std::max(worstFrameMs, ms);
      ++frames;
    }
    writeFrames += frames;
    std::string error;
    const std::string unpack = (dir / "unpack").string();
    if (!engine::ExtractZip(archive, unpack, error)) state.SkipWithError(error.c_str());
    if (!engine::CopyDirectory(unpack + "/asset", (dir / "content/aa/Android").string())) state.SkipWithError("copy");
    // Both folders go before the next iteration, so each one unpacks and copies into fresh
    // folders. The deletion is timed too.
    engine::FileSystem::DeleteDirectory(unpack);
    engine::FileSystem::DeleteDirectory((dir / "content").string());
  }
  state.counters["write_frames"] = benchmark::Counter(writeFrames, benchmark::Counter::kAvgIterations);
  state.counters["worst_frame_ms"] = worstFrameMs;
  // Counts the archive once per iteration, although its content is written, unpacked and copied.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes->size()));
  std::filesystem::remove_all(dir);
  sys::StaticState::ResetAll();
}
BENCHMARK(BM_PackArchiveWriteUnpackCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
