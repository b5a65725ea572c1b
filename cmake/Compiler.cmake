# Flags shared by every target of the project.
add_library(marovia_flags INTERFACE)
target_compile_options(marovia_flags INTERFACE
  -Wall -Wextra
  # Every build computes the same float and double results (tests compare exact values, saves
  # must not differ between machines): no fused multiply-add.
  -ffp-contract=off
  # Let ccache reuse objects across checkouts in other folders.
  -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
  # ccache caches compilations that include a precompiled header only with this.
  -fpch-preprocess
)
# g++ 12 reports false overflows inside its own std::string code once inlined at -O2 (its known
# defect with these checks); they point into the standard library, never at our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(marovia_flags INTERFACE
    $<$<CONFIG:Release>:-Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds -Wno-restrict>)
endif()
target_include_directories(marovia_flags INTERFACE ${CMAKE_SOURCE_DIR}/src)
# g++ collects its garbage once its heap passes 128 MB, and again at each doubling; from 512 MB,
# most units never collect: about 8 % less compile time for up to 120 MB more at the peak, every
# unit still within the memory budget (cmake/README.md).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(marovia_flags INTERFACE --param=ggc-min-heapsize=524288)
endif()

if(MAROVIA_SANITIZE)
  set(_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(marovia_flags INTERFACE ${_san})
  target_link_options(marovia_flags INTERFACE ${_san})
endif()

# Coverage-guided fuzzing (clang only): every object carries the fuzzer's coverage counters; the
# fuzz targets in fuzz/ link the fuzzer's driver.
option(MAROVIA_FUZZ "Build the fuzz targets (clang)" OFF)
if(MAROVIA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MAROVIA_FUZZ needs clang")
  endif()
  target_compile_options(marovia_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
# clang 14 cannot emit the function-type check for some coroutines ("Cannot represent a
# difference across sections"), so that one check of the undefined-behaviour set is off there.
if(MAROVIA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(marovia_flags INTERFACE -fno-sanitize=function)
endif()

find_program(CCACHE_PROGRAM ccache)
# A launcher given on the command line (scripts/compile-meter for measurement builds) wins. The
# cache settings travel with the launcher, so a build started without scripts/env.sh (a bare
# `cmake --build`, an editor) hashes the same way as scripts/test and CI: paths relative to the
# checkout, and the sloppiness that lets units with a precompiled header be cached at all. The
# compiled headers themselves are never taken from the cache (cmake/ccache-launch says why).
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_SOURCE_DIR}/cmake/ccache-launch ${CCACHE_PROGRAM})
endif()

# Heavy third-party headers, precompiled once for the libraries (marovia_runtime's, reused by the
# others: their flags are the same) and once for the test programs (the first one's).
set(MAROVIA_PCH_HEADERS
  <nlohmann/json.hpp>
  <fmt/format.h>
  <string> <vector> <memory> <functional> <any> <map> <unordered_map> <optional>)
# The game's own headers that most of its sources include: the engine's core, the scopes, the UI
# system, the tables and the save model (1.3 to 2.5 s, up to a fifth, of such a unit).
# Precompiled, with the ones above, for the game sources that include the tables or the save model
# (marovia_game_tables) and for the game's test programs; a source that includes none of them
# would pay up to 1.5 s for them, so the others keep the plain header.
set(MAROVIA_GAME_PCH_HEADERS
  <engine/core/GameObject.h>
  <engine/routine/Task.h>
  <framework/scope/LifetimeScope.h>
  <runtime/json/JsonConvert.h>
  <engine/ui/RectTransform.h>
  <engine/ui/Canvas.h>
  <data/assets/AssetsManager.h>
  <data/save/MaroviaSaveModel.h>
  <framework/ui/UISystem.h>)
