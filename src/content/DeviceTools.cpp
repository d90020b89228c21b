/*
 * Turns the device's locale and screen readings into plain values: a plural form, an aspect class,
 * a camera split, a banner size. The screen questions go through screen(), which replaces unusable
 * readings with defaults so that the divisions further down need no checks of their own.
 * IsUltraWideScreen and GetGameSizeSettingsBySceneWidth split at the same 1.94 limit and must
 * change together. Only the aspect class is remembered between calls, in ScreenMetricsState.
 */
#include "src/content/DeviceTools.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace vellmoor::content {
namespace {

struct ScreenMetricsState {
    // None means not computed yet, so no entry of RATIOS may carry it.
    RatioTypes CurRatio = RatioTypes::None;
};

// Two distances closer than this count as a tie, so that a ratio exactly halfway between two
// list values keeps the earlier one despite the rounding of the values themselves.
constexpr double TIE_EPSILON = 1e-9;

constexpr std::array<std::pair<double, RatioTypes>, 13> RATIOS = {{
    {1.333, RatioTypes::RATIO_4_X_3},
    {1.5, RatioTypes::RATIO_3_X_2},
    {1.6, RatioTypes::RATIO_16_X_10},
    {1.666, RatioTypes::RATIO_5_X_3},
    {1.706, RatioTypes::RATIO_17_X_10},
    {1.777, RatioTypes::RATIO_16_X_9},
    {1.95, RatioTypes::RATIO_19_5_X_10},
    {2.0, RatioTypes::RATIO_18_X_9},
    {2.055, RatioTypes::RATIO_18_5_X_9},
    {2.077, RatioTypes::RATIO_18_7_X_9},
    {2.111, RatioTypes::RATIO_19_X_9},
    {2.144, RatioTypes::RATIO_19_3_X_9},
    {2.166, RatioTypes::RATIO_19_5_X_9},
}};

engine::ScreenInfo screen() {
    auto& world = engine::World::Current();
    if (!world.HasService<engine::IDevice>()) return {};
    engine::ScreenInfo info = world.Service<engine::IDevice>().Screen();
    if (info.Width <= 0 || info.Height <= 0) return {};
    // Only the density is replaced here, so a device that reports no DPI keeps its real width and
    // height.
    if (info.Dpi <= 0.0f) info.Dpi = engine::ScreenInfo{}.Dpi;
    return info;
}

// Rounds to the nearest integer, a tie to the even one (the default floating-point mode).
double roundEven(double v) { return std::nearbyint(v); }

// The tests run from the highest threshold down and the first that holds wins; in another order a
// wide screen would stop at a lower band. A 2160 by 1080 screen has 2.0, passes a18__9 and gets
// 1.65.
double targetAspect(double a) {
    if (a >= DeviceTools::a19_5__9) return 1.7777778;
    if (a >= DeviceTools::a19_3__9) return 1.8;
    if (a >= DeviceTools::a18_5__9) return 1.7;
    if (a >= DeviceTools::a18__9) return 1.65;
    if (a >= DeviceTools::a19_5__10) return 1.6;
    return 1.7777778;
}

}  // namespace

DeviceLanguageData DeviceTools::GetAndroidDeviceLanguageData() {
    DeviceLanguageData data;
    try {
        auto& world = engine::World::Current();
        if (!world.HasService<engine::IDevice>()) throw std::runtime_error("no device service");
        const engine::DeviceLocale locale = world.Service<engine::IDevice>().Locale();
        data.LangCode = locale.Language;
        data.RegionCode = locale.Region;
        data.ScriptCode = locale.Script;
        // The line keeps its first tag: the logs read on devices are searched for it.
        engine::Log::Info("[FerroTools::GetAndroidDeviceLanguageData ] langCode:{}; regionCode:{}; scriptCode:{}",
                          data.LangCode, data.RegionCode, data.ScriptCode);
    } catch (const std::exception& e) {
        engine::Log::Error("Get Android Lang Data Error:{}", e.what());
    }
    return data;
}

int DeviceTools::GetDeclensionForAllDigit(int needVal) {
    // Without this test the last digit would give 11 form 1 and 12 form 2, as it rightly does for
    // 21 and 22.
    if (needVal >= 11 && needVal <= 19) return 3;
    // Widened before the sign change because the smallest int has no positive counterpart in int.
    const long long magnitude = needVal < 0 ? -static_cast<long long>(needVal) : needVal;
    const int last = static_cast<int>(magnitude % 10);
    if (last == 1) return 1;
    if (last >= 2 && last <= 4) return 2;
    return 3;
}

RatioTypes DeviceTools::GetCurRatio() {
    auto& state = engine::World::Current().Static<ScreenMetricsState>();
    if (state.CurRatio != RatioTypes::None) return state.CurRatio;
    const engine::ScreenInfo s = screen();
    // The classes are long side over short side; the game runs in landscape, where height over
    // width would be below every class.
    const double longSide = std::max(s.Width, s.Height);
    const double shortSide = std::min(s.Width, s.Height);
    const double r = longSide / shortSide;
    double best = std::abs(RATIOS[0].first - r);
    RatioTypes kept = RATIOS[0].second;
    for (const auto& [value, type] : RATIOS) {
        const double d = std::abs(value - r);
        // The margin demands a real improvement: 1.975 lies midway between 1.95 and 2.0 and stays
        // with 1.95. A 2400 by 1080 screen gives 2.222 and ends at 2.166.
        if (d < best - TIE_EPSILON) {
            best = d;
            kept = type;
        }
    }
    state.CurRatio = kept;
    return kept;
}

double DeviceTools::GetCurRatioDouble() {
    const engine::ScreenInfo s = screen();
    // The sides are not swapped as in GetCurRatio: 1920 by 1080 gives 0.5625, then 56.25, 56 and
    // finally 0.56.
    return roundEven(static_cast<double>(s.Height) / s.Width * 100.0) / 100.0;
}

bool DeviceTools::IsUltraWideScreen() {
    const engine::ScreenInfo s = screen();
    return static_cast<double>(s.Width) / s.Height >= a19_5__10;
}

GameSizeSettings DeviceTools::GetGameSizeSettingsBySceneWidth(float sceneWidth) {
    const engine::ScreenInfo s = screen();
    const double a = static_cast<double>(s.Width) / s.Height;
    const double b = targetAspect(a);
    GameSizeSettings out;
    // On 2400 by 1080, a is 2.222 and b 1.7777778, so the camera gets 0.8 of the width, 1920
    // pixels, and the panel 480.
    if (a >= a19_5__10) {
        out.CamRectWidth = static_cast<float>(b / a);
        out.GameScreenWidth = static_cast<int>(roundEven(static_cast<double>(out.CamRectWidth) * s.Width));
        // Taken as the remainder, not rounded on its own, so that both areas add up to the screen
        // width.
        out.ItemsPanelScreenWidth = s.Width - out.GameScreenWidth;
        // The screen's aspect cancels out, leaving sceneWidth / (2 * b), because the camera's
        // narrowed area has aspect b; a scene 16 wide needs about 4.5.
        out.CamOrthoSize = static_cast<float>(sceneWidth / a * 0.5 * (a / b));
        out.IsCustomAspect = true;
    } else {
        out.CamOrthoSize = static_cast<float>(roundEven(sceneWidth / a * 0.5));
        out.CamRectWidth = 1.0f;
        out.GameScreenWidth = s.Width;
        out.ItemsPanelScreenWidth = 0;
        out.IsCustomAspect = false;
    }
    return out;
}

BannerSize DeviceTools::GetBannerSizeDependencyOnDeviceDPI(int defBannerWidthPX, int defBannerHeightPX) {
    const engine::ScreenInfo s = screen();
    const double density = s.Dpi / 160.0;
    const double heightDp = s.Height / density;
    // A 1080 pixel high screen at 420 DPI has density 2.625 and is 411 dp high, which picks 50 dp,
    // or 131.25 pixels; a 320 by 50 default then becomes 840 by 131.
    const double bannerDp = heightDp <= 400.0 ? 32.0 : (heightDp <= 720.0 ? 50.0 : 90.0);
    const double heightPx = bannerDp * density;
    double widthPx = defBannerHeightPX > 0 ? roundEven(heightPx / defBannerHeightPX * defBannerWidthPX) : 0.0;
    if (widthPx > s.Width) widthPx = s.Width;
    return {static_cast<int>(roundEven(widthPx)), static_cast<int>(roundEven(heightPx))};
}

}  // namespace vellmoor::content
