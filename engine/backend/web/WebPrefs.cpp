/*
 * Saves through the wrapped store; the result doesn't cover the IndexedDB copy, which ends later.
 */
#include "engine/backend/web/WebPrefs.h"

#include "engine/backend/web/WebStorage.h"

namespace engine {

bool WebPrefs::Save() {
    const bool saved = mStore->Save();
    if (saved) WebStorage::Persist();
    return saved;
}

}  // namespace engine
