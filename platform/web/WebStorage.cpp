/*
 * Keeps a folder of the in-memory file system in IndexedDB. The caller's callback waits in one
 * static slot while the page reads the stored files, and topout_data_ready then runs it.
 */
#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include <utility>

// The ready signal comes even when reading fails, so the start goes on without the stored files.
EM_JS(void, topout_mount_data, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    const store = Module.topoutStore = {busy: false, again: false, rounds: 0};
    store.run = () => {
        if (store.busy) {
            // A flag, not a count: ten changes during one round lead to one more round.
            store.again = true;
            return;
        }
        store.busy = true;
        FS.syncfs(false, (error) => {
            store.busy = false;
            store.rounds++;
            if (error) console.warn('topout: the data folder could not be stored: ' + error);
            if (store.again) {
                // Cleared before the next round starts, so a change during that round can ask for
                // another.
                store.again = false;
                store.run();
            }
        });
    };
    const inFolder = (file) => file === path || file.startsWith(path + '/');
    // The file system's own calls are wrapped: the C library's rename and unlink go through them.
    const rename = FS.rename, unlink = FS.unlink;
    FS.rename = (from, to) => {
        rename(from, to);
        if (inFolder(to)) store.run();
    };
    FS.unlink = (file) => {
        unlink(file);
        if (inFolder(file)) store.run();
    };
    FS.syncfs(true, (error) => {
        if (error) console.warn('topout: the stored data folder could not be read: ' + error);
        _topout_data_ready();
    });
});

namespace {

std::function<void()>& Ready() {
    static std::function<void()> ready;
    return ready;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void topout_data_ready() {
    // Taken out of the slot before it runs, so a second signal finds nothing to call.
    if (std::function<void()> ready = std::exchange(Ready(), nullptr)) ready();
}

namespace web {

void MountDataFolder(const char* folder, std::function<void()> ready) {
    Ready() = std::move(ready);
    topout_mount_data(folder);
}

} // namespace web
