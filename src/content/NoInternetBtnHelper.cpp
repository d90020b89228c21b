/*
 * Tests connectivity at the moment of the press and, when offline, passes the localized warning to
 * InternetChecker; online presses do nothing here.
 */
#include "src/content/NoInternetBtnHelper.h"

#include "src/content/InternetChecker.h"
#include "src/content/LocalizationManager.h"

namespace vellmoor::content {

void NoInternetBtnHelper::OnPointerDown(const engine::PointerEventData&) {
    if (!InternetChecker::InternetAvailable()) {
        InternetChecker::ShowWarningPanel(LocalizationManager::GetLoca("key_no_internet_panel"));
    }
}

}  // namespace vellmoor::content
