// The content texts from outside: the locale table, a string table and its patterns, the
// reminder plan and the stored focus-loss time. Every input is served as each of those in a
// fresh World, and each text of the string table is formatted as a pattern.
#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "tests/fuzz/support/SameTextEverywhere.h"
#include "engine/log/Log.h"
#include "src/content/LangIds.h"
#include "src/content/LocalizationManager.h"
#include "src/content/PushNotifiesSet.h"
#include "src/content/PushNotifyManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsole(nullptr);
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::World world;
    world.ProvideService<engine::IResources>(std::make_unique<vellmoor::fuzz::SameTextEverywhere>(text));

    if (auto table = vellmoor::content::LangIds::FromJson(text))
        table->GetLangData({"en", "", "US"});
    vellmoor::content::LocalizationManager::GetLoca("key_hello");
    vellmoor::content::LocalizationManager::GetLocaFormat("key_hello", {std::int64_t{7}, 2.5, std::string("x")});
    engine::TextFormat::Format(text, {std::int64_t{-3}, 0.25, std::string("y")});
    vellmoor::content::PushNotifiesSet::FromJson(text);
    vellmoor::content::PushNotifyManager::ParseUnfocusedDate(text);
    return 0;
}
