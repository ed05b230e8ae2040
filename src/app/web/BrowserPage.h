#pragma once
// What the browser shell asks of the page around the canvas: lasting storage for the records
// (IndexedDB behind the file system folder `folder`), and word to the page once the first frame is
// drawn (the loading screen goes, the timings are taken).
#include <string>

namespace app::web {

// Mounts IndexedDB at `folder`, copies what it holds into the folder, then calls `ready` (from
// the browser's event loop: main has returned by then).
void MountRecords(const std::string& folder, void (*ready)());
// Stores the folder's changed files in IndexedDB once the running task ends, so every file a
// save writes goes in one store.
void FlushRecords();
// Stores the folder's changed files in IndexedDB at once, for a page being hidden or left: the
// browser completes the store after the page is gone.
void StoreRecordsNow();
// Tells the page the first frame is on the canvas.
void FirstFrameDrawn();

}  // namespace app::web
