// Item pictures from the colour emoji font, rendered with SDL2_ttf at the font's 109-pixel
// bitmap strike. SDL_ttf shares one FreeType library between all fonts, so every rendering call
// is serialised here and each picture is cached: scene builds on several threads ask in turn.
#pragma once

#include "tools/content/Image.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace vellmoor::content {

class EmojiFont final {
public:
    static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr int STRIKE_SIZE = 109;

    /// Opens the font; Ready() tells whether it worked and Error() why not.
    explicit EmojiFont(const std::string& path = DEFAULT_PATH);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    bool Ready() const { return mFont != nullptr; }
    const std::string& Error() const { return mError; }
    /// The glyph of the UTF-8 text trimmed to its opaque pixels; an empty picture when the font
    /// has no such glyph.
    Image Render(const std::string& utf8);

private:
    struct FontHandle;
    std::mutex mMutex;
    std::unique_ptr<FontHandle> mFont;
    std::string mError;
    std::map<std::string, Image> mCache;
};

}  // namespace vellmoor::content
