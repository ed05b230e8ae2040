#include "app/web/BrowserPage.h"

#include <emscripten.h>

// The page side: Module.solitaire keeps the state of the flushes. FS.syncfs copies whole files,
// and the records reach the folder only by atomic renames, so IndexedDB holds either the old or
// the new record, never half of one.
// clang-format off
EM_JS(void, solitaire_mount_records, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (error) => {
        if (error) console.warn("the stored records could not be read:", error);
        _solitaire_records_mounted();
    });
});

EM_JS(void, solitaire_flush_records, (), {
    const state = Module.solitaireRecords || (Module.solitaireRecords = {running: false, again: false});
    if (state.running) {
        state.again = true;
        return;
    }
    state.running = true;
    FS.syncfs(false, (error) => {
        if (error) console.warn("the records could not be stored:", error);
        state.running = false;
        if (state.again) {
            state.again = false;
            _solitaire_flush_records_again();
        }
    });
});

// A page being left gets no more callbacks, so the two-step FS.syncfs (read IndexedDB, then
// write it) cannot finish there. This writes every record file in one IndexedDB transaction that
// is started at once, in the form FS.syncfs itself stores files, which the browser completes
// after the page is gone.
EM_JS(void, solitaire_store_records_now, (const char* folder), {
    const path = UTF8ToString(folder);
    const db = IDBFS.dbs[path];
    if (!db) return;
    const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    for (const name of FS.readdir(path)) {
        const file = path + '/' + name;
        const stat = FS.stat(file);
        if (!FS.isFile(stat.mode) || name.endsWith('.tmp')) continue;
        store.put({timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(file)}, file);
    }
    // Asked for now, the commit does not wait for the page's next task, which never comes.
    if (transaction.commit) transaction.commit();
});

EM_JS(void, solitaire_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

namespace {
void (*recordsReady)() = nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_flush_records_again() { solitaire_flush_records(); }
extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_records_mounted() {
    if (recordsReady) recordsReady();
}

namespace app::web {

void MountRecords(const std::string& folder, void (*ready)()) {
    recordsReady = ready;
    solitaire_mount_records(folder.c_str());
}

void FlushRecords() { solitaire_flush_records(); }

void StoreRecordsNow(const std::string& folder) { solitaire_store_records_now(folder.c_str()); }

void FirstFrameDrawn() { solitaire_first_frame(); }

}  // namespace app::web
