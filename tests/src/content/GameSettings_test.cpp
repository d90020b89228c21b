/*
 * Checks the settings definitions as a whole: which entries must be marked secret, and which hosts
 * the browser may open.
 */
#include "src/content/GameSettings.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vellmoor::content {
namespace {

TEST(GameSettings, KeysAreSecretAndOnlyTheContentAndPrivacyHostsOpenInTheBrowser) {
    for (const auto& definition : GameSettings::Definitions()) {
        // Going by the ending covers an entry added later without a change here.
        if (std::string_view(definition.Key).ends_with("_KEY")) {
            EXPECT_TRUE(definition.Secret) << definition.Key;
        }
    }
    const engine::Settings settings(GameSettings::Definitions());
    EXPECT_EQ(settings.BrowserHosts(), (std::vector<std::string>{"content.vellmoor.example", "vellmoor.example"}));
    EXPECT_EQ(settings.Dump().find("00000000000000000000000000000000"), std::string::npos);
}

}  // namespace
}  // namespace vellmoor::content
