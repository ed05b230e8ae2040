#pragma once
// What the browser shell asks of the page around the canvas: lasting storage for the records
// (IndexedDB behind the file system folder `folder`), and word to the page once the first frame is
// drawn (the loading screen goes, the timings are taken).
#include <string>

namespace app::web {

// Mounts IndexedDB at `folder`, copies what it holds into the folder, then calls `ready` (from
// the browser's event loop: main has returned by then).
void MountRecords(const std::string& folder, void (*ready)());
// Copies the folder to IndexedDB. A flush asked for while one runs happens after it, so the last
// write always reaches IndexedDB whole.
void FlushRecords();
// Writes the folder's files to IndexedDB at once, for a page being left: the browser finishes
// the write after the page is gone, which it does not do for FlushRecords.
void StoreRecordsNow(const std::string& folder);
// Tells the page the first frame is on the canvas.
void FirstFrameDrawn();

}  // namespace app::web
