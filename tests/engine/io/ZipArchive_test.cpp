#include "engine/io/ZipArchive.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ZipMaker.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

constexpr ZipLimits SMALL{.MaxEntries = 4, .MaxEntryBytes = 1000};

void patchUint32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Every "uncompressed size" field of the zip, local and central headers alike, set to value.
void lieAboutSizes(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (std::size_t i = 0; i + 30 <= bytes.size(); ++i) {
        if (std::memcmp(&bytes[i], "PK\x03\x04", 4) == 0) patchUint32(bytes, i + 22, value);
        if (std::memcmp(&bytes[i], "PK\x01\x02", 4) == 0) patchUint32(bytes, i + 24, value);
    }
}

TEST(ZipArchiveTest, ReadsEntriesWithinTheLimits) {
    std::string error;
    auto archive = ZipArchive::OpenBytes(test::MakeZip({{"a.json", "{}"}, {"dir/b.png", std::string(1000, 'b')}}),
                                         SMALL, error);
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_EQ(archive->EntryNames(), (std::vector<std::string>{"a.json", "dir/b.png"}));
    auto b = archive->Read("dir/b.png", error);
    ASSERT_TRUE(b.has_value()) << error;
    EXPECT_EQ(b->size(), 1000u);
}

TEST(ZipArchiveTest, AnEntryThatInflatesPastTheLimitIsRefusedWhateverItsHeaderSays) {
    // 300 KB of one letter deflates to a few hundred bytes; the headers claim 10 bytes.
    auto bytes = test::MakeZip({{"bomb.png", std::string(300 * 1024, 'a')}, {"ok.json", "{}"}});
    lieAboutSizes(bytes, 10);
    std::string error;
    auto archive = ZipArchive::OpenBytes(bytes, SMALL, error);
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_FALSE(archive->Read("bomb.png", error).has_value());
    EXPECT_NE(error.find("inflates past 1000 bytes"), std::string::npos) << error;
    auto ok = archive->Read("ok.json", error);
    EXPECT_FALSE(ok.has_value()) << "its header lies too";

    // An honest header gets no further: the limit counts inflated bytes.
    auto honest = ZipArchive::OpenBytes(test::MakeZip({{"bomb.png", std::string(300 * 1024, 'a')}}), SMALL, error);
    ASSERT_NE(honest, nullptr);
    EXPECT_FALSE(honest->Read("bomb.png", error).has_value());
    EXPECT_NE(error.find("inflates past 1000 bytes"), std::string::npos) << error;
}

TEST(ZipArchiveTest, TooManyEntriesOrNoZipAtAllIsRefusedAtOpen) {
    std::string error;
    EXPECT_EQ(ZipArchive::OpenBytes(test::MakeZip({{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}}), SMALL,
                                    error),
              nullptr);
    EXPECT_NE(error.find("too many entries (5, at most 4)"), std::string::npos) << error;
    for (const std::string junk : {"PK", "PK\x05\x06", "plain text, not an archive"}) {
        error.clear();
        EXPECT_EQ(ZipArchive::OpenBytes({junk.begin(), junk.end()}, SMALL, error), nullptr) << junk;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ZipArchiveTest, DamagedDataIsAnErrorNotGarbage) {
    auto bytes = test::MakeZip({{"img.png", std::string(900, 'x') + "tail"}});
    bytes[40] ^= 0xff;  // inside the compressed data of the only entry
    std::string error;
    auto archive = ZipArchive::OpenBytes(bytes, SMALL, error);
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_FALSE(archive->Read("img.png", error).has_value());
    EXPECT_NE(error.find("damaged entry img.png"), std::string::npos) << error;
}

TEST(ZipArchiveTest, EntriesWithUnsafeNamesAreLeftOut) {
    test::LogCapture log;
    std::string error;
    auto archive = ZipArchive::OpenBytes(
        test::MakeZip({{"../evil.json", "x"}, {"/abs.json", "x"}, {"ok.json", "{}"}, {"sub/", ""}}), SMALL, error);
    ASSERT_NE(archive, nullptr) << error;
    EXPECT_EQ(archive->EntryNames(), std::vector<std::string>{"ok.json"});
    EXPECT_TRUE(log.Contains("[ZipArchive] Left out 2 entries with unsafe names; the first: relative segment"));
    EXPECT_FALSE(archive->Read("../evil.json", error).has_value());
}

}  // namespace
}  // namespace engine
