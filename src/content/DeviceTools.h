// Device helpers of the game: the device locale and the plural rule of counted texts, and the
// screen questions — its aspect class, whether it is ultra-wide, how the scene camera and the
// items panel share it, and how large a standard banner is on it.
//
// The screen is the device service's (engine::IDevice); without one the defaults of
// engine::ScreenInfo apply. The aspect class is computed once per World (a process on a phone)
// and kept; the other answers are computed on every call.
#pragma once

#include "src/content/BannerSize.h"
#include "src/content/DeviceLanguageData.h"
#include "src/content/GameSizeSettings.h"
#include "src/content/RatioTypes.h"

namespace vellmoor::content {

class DeviceTools final {
public:
    // Width-over-height thresholds of the screen split (the names read as aspect classes).
    static constexpr double a19_5__10 = 1.94;
    static constexpr double a18__9 = 1.99;
    static constexpr double a18_5__9 = 2.04;
    static constexpr double a18_7__9 = 2.06;
    static constexpr double a19__9 = 2.1;
    static constexpr double a19_3__9 = 2.13;
    static constexpr double a19_5__9 = 2.15;

    DeviceTools() = delete;

    /// Language, country and script of the device's default locale; a failure is logged and
    /// leaves the codes not yet read empty.
    static DeviceLanguageData GetAndroidDeviceLanguageData();
    /// The plural form of a count: 1 (…1 but not 11), 2 (…2 to …4 but not 12 to 14), else 3.
    static int GetDeclensionForAllDigit(int needVal);

    /// The listed aspect class nearest to height / width; an exact tie keeps the earlier one.
    static RatioTypes GetCurRatio();
    /// Height / width rounded to two decimals, a tie to the even neighbour.
    static double GetCurRatioDouble();
    /// Width / height of at least 1.94.
    static bool IsUltraWideScreen();
    static GameSizeSettings GetGameSizeSettingsBySceneWidth(float sceneWidth);
    /// A banner of the standard height class for the screen's density, keeping the default
    /// banner's proportions, never wider than the screen.
    static BannerSize GetBannerSizeDependencyOnDeviceDPI(int defBannerWidthPX, int defBannerHeightPX);
};

}  // namespace vellmoor::content
