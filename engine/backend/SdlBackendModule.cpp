/*
 * Opens the SDL module once per process and hands out its function table, which later calls return
 * without touching the loader.
 */
#include "engine/backend/SdlBackendModule.h"

#include "engine/io/Package.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace engine {

const SdlBackendModule::Api& SdlBackendModule::Get() {
    static std::mutex mutex;
    static const Api* api = nullptr;
    // Held through the whole load, so two first callers cannot both open the module.
    const std::lock_guard lock(mutex);
    if (api != nullptr) return *api;
    // Beside the program, else wherever the dynamic loader looks (LD_LIBRARY_PATH).
    const std::string file = Package::InstalledLocation(FILE_NAME, FILE_NAME).string();
    // RTLD_NOW resolves every function symbol here, so a missing one fails at this call and not
    // mid-run.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (module == nullptr) {
        const char* why = dlerror();
        throw std::runtime_error("the SDL backend cannot be loaded: " + std::string(why != nullptr ? why : file));
    }
    using Entry = const Api* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, ENTRY));
    if (entry == nullptr) throw std::runtime_error("the SDL backend " + file + " has no " + ENTRY);
    api = entry();
    return *api;
}

}  // namespace engine
