/*
 * Opens libcurl at run time and fills a table of its functions for the HTTP client and the URL
 * parser. Get runs open once and hands out the table only after every lookup and the global
 * initialisation have succeeded.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/log/Log.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The name libcurl's ABI has had since 7.16 and the development package links.
constexpr const char* LIBRARY = "libcurl.so.4";

// The slot's type comes from curl's header, so the untyped address from dlsym is cast to the
// matching signature.
template <typename Function>
bool bind(void* library, Function& slot, const char* name) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    if (slot == nullptr) Log::Error("[Http] {} has no {}", LIBRARY, name);
    return slot != nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // A function-local static is initialised once, with other threads waiting for it. A failure is
    // kept as well: later calls return null without trying again.
    static const CurlLibrary* const library = [] () -> const CurlLibrary* {
        static CurlLibrary opened;
        return opened.open() ? &opened : nullptr;
    }();
    return library;
}

bool CurlLibrary::open() {
    // The handle is not stored, since nothing closes the library; RTLD_LOCAL keeps its symbols
    // from resolving references in libraries loaded later.
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* why = dlerror();
        Log::Error("[Http] libcurl cannot be loaded: {}", why != nullptr ? why : LIBRARY);
        return false;
    }
    decltype(&::curl_global_init) globalInit = nullptr;
    // The chain stops at the first missing function, so one name is logged and curl_global_init is
    // not called.
    const bool bound = bind(library, globalInit, "curl_global_init") && bind(library, EasyInit, "curl_easy_init") &&
                       bind(library, EasySetopt, "curl_easy_setopt") && bind(library, EasyPerform, "curl_easy_perform") &&
                       bind(library, EasyGetinfo, "curl_easy_getinfo") && bind(library, EasyReset, "curl_easy_reset") &&
                       bind(library, EasyCleanup, "curl_easy_cleanup") &&
                       bind(library, EasyStrerror, "curl_easy_strerror") &&
                       bind(library, SlistAppend, "curl_slist_append") &&
                       bind(library, SlistFreeAll, "curl_slist_free_all") && bind(library, Url, "curl_url") &&
                       bind(library, UrlSet, "curl_url_set") && bind(library, UrlGet, "curl_url_get") &&
                       bind(library, UrlCleanup, "curl_url_cleanup") && bind(library, Free, "curl_free");
    if (!bound) return false;
    if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        Log::Error("[Http] libcurl did not start (code {})", static_cast<int>(code));
        return false;
    }
    return true;
}

}  // namespace engine
