/*
 * Checks how the renderer setting is read, how a renderer's name is told to be a CPU rasteriser,
 * and how a device folder shows a GPU. The folder cases use temporary directories in place of the
 * real one, so the result does not depend on the machine.
 */
#include "engine/backend/sdl/SdlRendererChoice.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

TEST(SdlRendererChoice, ParsesTheSettingAndRefusesOtherValues) {
    using Setting = SdlRendererChoice::Setting;
    EXPECT_EQ(SdlRendererChoice::Parse("auto"), Setting::Auto);
    EXPECT_EQ(SdlRendererChoice::Parse("GL"), Setting::Gl);
    EXPECT_EQ(SdlRendererChoice::Parse("software"), Setting::Software);
    // The whole string has to match: "soft" is a mere prefix and "auto " has a trailing space.
    for (const char* bad : {"", "opengl", "soft", "auto "}) EXPECT_FALSE(SdlRendererChoice::Parse(bad)) << bad;
}

TEST(SdlRendererChoice, TellsTheCpuRasterisersFromGpus) {
    for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer (swrast)", "LLVMPIPE"}) {
        EXPECT_TRUE(SdlRendererChoice::IsCpuRasteriser(cpu)) << cpu;
    }
    // The AMD name contains "LLVM 15.0.6", so matching on "LLVM" alone would take a GPU for
    // llvmpipe. An empty name counts as no CPU rasteriser.
    for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
                            "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", ""}) {
        EXPECT_FALSE(SdlRendererChoice::IsCpuRasteriser(gpu)) << gpu;
    }
}

TEST(SdlRendererChoice, AGpuIsADrmOrNvidiaDeviceNode) {
    test::TempDir dev;
    EXPECT_FALSE(SdlRendererChoice::HasGpuDevice(dev.Path())) << "no dri folder";
    // This makes dri with a subfolder in it, which must not pass for a device.
    std::filesystem::create_directories(dev / "dri/by-path");
    EXPECT_FALSE(SdlRendererChoice::HasGpuDevice(dev.Path())) << "an empty one";
    dev.Write("dri/renderD128", "");
    EXPECT_TRUE(SdlRendererChoice::HasGpuDevice(dev.Path()));
    // A fresh folder without dri shows that nvidiactl is enough by itself.
    test::TempDir nvidia;
    nvidia.Write("nvidiactl", "");
    EXPECT_TRUE(SdlRendererChoice::HasGpuDevice(nvidia.Path()));
}

}  // namespace
}  // namespace engine
