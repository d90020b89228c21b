// libcurl, opened the first time a URL is parsed or a request goes out rather than with the
// program: its two dozen libraries (TLS, SSH, LDAP, IDN, …) would otherwise be loaded and
// relocated at every start, a headless one included, which never speaks HTTP.
//
// The table holds libcurl's own functions, typed by its header; curl_global_init has run once
// the table is handed out. The library stays loaded until the process ends.
#pragma once

#include <curl/curl.h>

namespace engine {

class CurlLibrary final {
public:
    /// The table, the library opened on the first call (from any thread); nothing when libcurl
    /// cannot be opened, which is logged once.
    static const CurlLibrary* Get();

    decltype(&::curl_easy_init) EasyInit = nullptr;
    decltype(&::curl_easy_setopt) EasySetopt = nullptr;
    decltype(&::curl_easy_perform) EasyPerform = nullptr;
    decltype(&::curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&::curl_easy_reset) EasyReset = nullptr;
    decltype(&::curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&::curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&::curl_slist_append) SlistAppend = nullptr;
    decltype(&::curl_slist_free_all) SlistFreeAll = nullptr;
    decltype(&::curl_url) Url = nullptr;
    decltype(&::curl_url_set) UrlSet = nullptr;
    decltype(&::curl_url_get) UrlGet = nullptr;
    decltype(&::curl_url_cleanup) UrlCleanup = nullptr;
    decltype(&::curl_free) Free = nullptr;

private:
    /// False, with what is missing logged, when the library or one of its functions is not there.
    bool open();
};

}  // namespace engine
