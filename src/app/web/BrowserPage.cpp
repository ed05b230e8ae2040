#include "app/web/BrowserPage.h"

#include <emscripten.h>

// The page side: Module.solitaireRecords keeps what IndexedDB holds of each record file. A store
// is one IndexedDB transaction, every request placed at once: a page being left gets no more
// callbacks, and the browser completes such a transaction after the page is gone, but not one
// that waits for the page (FS.syncfs reads IndexedDB with a cursor first) nor one queued behind
// it. The records reach the folder only by atomic renames and a store takes every changed file
// in one transaction, so IndexedDB holds either the old or the new record, never half of one.
// clang-format off
EM_JS(void, solitaire_mount_records, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    const records = Module.solitaireRecords = {path: path, stored: {}, queued: false};
    records.files = () => {
        const found = {};
        for (const name of FS.readdir(path)) {
            const file = path + '/' + name;
            const stat = FS.stat(file);
            if (FS.isFile(stat.mode) && !name.endsWith('.tmp')) found[file] = {stat: stat, contents: FS.readFile(file)};
        }
        return found;
    };
    FS.syncfs(true, (error) => {
        if (error) console.warn("the stored records could not be read:", error);
        const held = records.files();
        for (const file in held) records.stored[file] = held[file].contents;
        _solitaire_records_mounted();
    });
});

// Every write of one task (a save writes the record file once a record) goes in one store.
EM_JS(void, solitaire_flush_records, (), {
    const records = Module.solitaireRecords;
    if (!records || records.queued) return;
    records.queued = true;
    queueMicrotask(() => {
        records.queued = false;
        _solitaire_store_queued_records();
    });
});

EM_JS(void, solitaire_store_records_now, (), {
    const records = Module.solitaireRecords;
    const db = records && IDBFS.dbs[records.path];
    if (!db) return;
    const now = records.files();
    const same = (a, b) => a.length === b.length && a.every((byte, i) => byte === b[i]);
    const changed = Object.keys(now).filter((file) => !records.stored[file] || !same(records.stored[file], now[file].contents));
    const gone = Object.keys(records.stored).filter((file) => !now[file]);
    if (changed.length === 0 && gone.length === 0) return;
    try {
        const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        for (const file of changed) {
            const {stat, contents} = now[file];
            store.put({timestamp: stat.mtime, mode: stat.mode, contents: contents}, file);
            records.stored[file] = contents;
        }
        for (const file of gone) {
            store.delete(file);
            delete records.stored[file];
        }
        // What a failed store held is stored again by the next one.
        transaction.onabort = () => {
            console.warn("the records could not be stored:", transaction.error);
            for (const file of changed) delete records.stored[file];
            for (const file of gone) records.stored[file] = new Uint8Array(0);
        };
        // Asked for now, the commit does not wait for the page's next task, which may never come.
        if (transaction.commit) transaction.commit();
    } catch (error) {
        console.warn("the records could not be stored:", error);
    }
});

EM_JS(void, solitaire_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

namespace {
void (*recordsReady)() = nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_store_queued_records() { solitaire_store_records_now(); }
extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_records_mounted() {
    if (recordsReady) recordsReady();
}

namespace app::web {

void MountRecords(const std::string& folder, void (*ready)()) {
    recordsReady = ready;
    solitaire_mount_records(folder.c_str());
}

void FlushRecords() { solitaire_flush_records(); }

void StoreRecordsNow() { solitaire_store_records_now(); }

void FirstFrameDrawn() { solitaire_first_frame(); }

}  // namespace app::web
