# Sourced by scripts/run and scripts/test: build environment shared by both.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# One compile job per core, but no more than one per 1.5 GiB of memory: no source may take over
# 1.2 GB to compile under either preset (cmake/README.md, scripts/build-report --memory), so
# a machine of 8 cores and 24 GB runs 8 jobs.
if [ -z "${JOBS:-}" ]; then
  JOBS="$(nproc)"
  mem_jobs=$(( $(awk '/^MemTotal:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0) / 1572864 ))
  if [ "$mem_jobs" -ge 1 ] && [ "$mem_jobs" -lt "$JOBS" ]; then JOBS="$mem_jobs"; fi
fi
# ccache: hits across checkouts in other folders (CI clones elsewhere) and with precompiled headers.
export CCACHE_BASEDIR="$ROOT"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
