#pragma once
// Write-behind on a writer thread. A storage opted in (before it starts) hands the records it has
// queued at the end of a frame to a StorageWriter and goes on; the frame no longer waits for the
// disk. The queue keeps what it handed over until the writer reports it written, so reads and
// HasKey see the newest text throughout, and a record saved again meanwhile is written again on a
// later frame. One batch is in hand at a time: while the writer is busy, saves collect in the
// queue (a key's newest text replacing the older) and go with the next batch.
//
// What stays as it was, on the main thread and synchronous: FlushWrites and FlushAllWrites (so a
// pause, quit or disposal, and code that reads a save file itself, first wait for the batch in
// hand, then write what is left), deletes and keeping aside (which wait first, so a file is never
// written again after it is deleted), preference-store records, and every flush while writes
// fail: the batch's failure is logged once, as a failed flush is, and what was not written stays
// queued for the next synchronous flush, whose errors reach their callers. A process killed at any
// moment loses only the records not yet renamed into place (a frame or two of saves; while the
// disk is slow, what was saved since the writer's batch started), and leaves every file whole.
#include <functional>

#include "runtime/core/Event.h"

namespace Vosk {

class StorageSystem;

// Whether the storage's last write failed (a full or read-only disk); what failed waits, queued.
bool SavingFails(const StorageSystem& storage);
// Told once when the storage's writes start to fail (false) and once when one works again
// (true), so the player hears of each change once and not at every save.
[[nodiscard]] sys::Subscription OnSavingWorksChanged(StorageSystem& storage, std::function<void(bool works)> listener);

// Before the storage's OnInit; without write-behind in its settings it changes nothing.
void WriteInBackground(StorageSystem& storage);
bool WritesInBackground(const StorageSystem& storage);
// What the end of a frame does with the storage's queue (the frame hook's own call), for code
// that runs no frames (benchmarks, tests).
void EndOfFrameWrites(StorageSystem& storage);
// Waits for the batch in hand and takes its result (written records leave the queue).
void WaitForBackgroundWrites(StorageSystem& storage);

}  // namespace Vosk
