/*
 * Both methods read one pair of flags on Module, which the first Persist creates; before that,
 * IsPersisting answers false.
 */
#include "engine/backend/web/WebStorage.h"

#include <emscripten.h>

namespace engine {

// again is a flag, not a count: three calls during one copy cause one more copy. It is cleared
// before syncfs starts, so a call during that copy sets it anew. A failed copy is logged, not
// retried.
void WebStorage::Persist() {
    // The state lives on the JavaScript side, where the copy's completion arrives.
    EM_ASM({
        const s = Module.vellmoorStorage || (Module.vellmoorStorage = {running: false, again: false});
        const run = () => {
            s.running = true;
            s.again = false;
            FS.syncfs(false, (error) => {
                if (error) console.warn('[WebStorage] saving to IndexedDB failed', error);
                s.running = false;
                if (s.again) run();
            });
        };
        if (s.running) s.again = true; else run();
    });
}

bool WebStorage::IsPersisting() {
    return EM_ASM_INT({
        const s = Module.vellmoorStorage;
        return s && (s.running || s.again) ? 1 : 0;
    }) != 0;
}

}  // namespace engine
