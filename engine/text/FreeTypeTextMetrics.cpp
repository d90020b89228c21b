/*
 * Measures text widths and block heights in whole pixels from two font files, chosen by weight
 * alone. LineWidth and BlockHeight both go through face(), which opens a face on the first request
 * for a weight and size and caches the result, including a failure. The faces share one FreeType
 * library and one HarfBuzz buffer held by the Library struct, so only one measurement may run at a
 * time. A font that cannot be opened, or a size of zero or less, measures as 0 rather than
 * stopping the caller.
 */
#include "engine/text/FreeTypeTextMetrics.h"

#include "engine/log/Log.h"
#include "engine/text/FontFiles.h"
#include "engine/text/MappedFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// FreeType's 26.6 fixed point to whole pixels.
int floorPixels(FT_Pos value) { return static_cast<int>((value & -64) / 64); }
// Rounds up, so 64 units stay 1 pixel and 65 become 2. Masking before the division keeps the
// direction right below zero: floorPixels takes -1 to -64 and so to -1, where plain division would
// give 0.
int ceilPixels(FT_Pos value) { return static_cast<int>(((value + 63) & -64) / 64); }

// Shared by the shaper and inkOf so that advances and ink boxes come from the same hinting.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// The Unicode character map the rasteriser picks: UCS-4 first, else a 16-bit Unicode one.
void selectUnicodeMap(FT_Face face) {
    FT_CharMap wide = nullptr;
    FT_CharMap narrow = nullptr;
    for (int i = 0; i < face->num_charmaps; ++i) {
        const FT_CharMap map = face->charmaps[i];
        if (map->platform_id == 3 && map->encoding_id == 10 && wide == nullptr) wide = map;
        const bool unicode = (map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
                             (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0;
        if (unicode && narrow == nullptr) narrow = map;
    }
    // The first match of each kind wins; with no match the face keeps the map it already had. This
    // runs before the shaper is created, because hb-ft looks characters up through the face's
    // selected map.
    if (FT_CharMap chosen = wide != nullptr ? wide : narrow) FT_Set_Charmap(face, chosen);
}

}  // namespace

struct FreeTypeTextMetrics::Library {
    FT_Library Handle = nullptr;
    hb_buffer_t* Buffer = nullptr;

    Library() {
        // A failed start leaves Handle null, which face() checks before it opens anything.
        if (const FT_Error error = FT_Init_FreeType(&Handle)) {
            Log::Error("[FreeTypeTextMetrics] FreeType not started (error {})", error);
            Handle = nullptr;
        }
        Buffer = hb_buffer_create();
    }
    ~Library() {
        hb_buffer_destroy(Buffer);
        if (Handle != nullptr) FT_Done_FreeType(Handle);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

// One font file at one pixel size, with the HarfBuzz font that shapes over it.
class FreeTypeTextMetrics::Face {
public:
    struct Ink final {
        int Left = 0;
        int Width = 0;
    };

    Face(FT_Face face, int pixelSize) : mFace(face) {
        // Zero width means the same as the height and zero resolution means 72 dpi, so points
        // equal pixels. The size is in 26.6 units: 12 pixels are passed as 768.
        FT_Set_Char_Size(mFace, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0);
        const FT_Fixed scale = mFace->size->metrics.y_scale;
        // The descender is negative, so subtracting it gives the full height. With ascender 1900,
        // descender -500 and a scale of one half, 2400 font units become 1200 in 26.6, or 18.75
        // pixels, rounded up to 19.
        Height = ceilPixels(FT_MulFix(mFace->ascender - mFace->descender, scale));
        LineSkip = ceilPixels(FT_MulFix(mFace->height, scale));
        // The shaper's advances must be the hinted ones the rasteriser places glyphs by.
        mShaper = hb_ft_font_create(mFace, nullptr);
        hb_ft_font_set_load_flags(mShaper, LOAD_FLAGS);
    }
    ~Face() {
        // The shaper was created without a destroy callback and does not own the face, so it goes
        // first and the face is released separately.
        hb_font_destroy(mShaper);
        FT_Done_Face(mFace);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    int LineWidth(hb_buffer_t* buffer, std::string_view line) {
        hb_buffer_clear_contents(buffer);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
        hb_buffer_guess_segment_properties(buffer);
        hb_buffer_add_utf8(buffer, line.data(), static_cast<int>(line.size()), 0, -1);
        const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(mShaper, buffer, &kerning, 1);
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        FT_Pos pen = 0;
        // Both edges start at the pen origin, so ink can only widen the span. A single glyph with
        // Left -1, Width 9 and an advance of 8 pixels spans -1 to 8 and measures 9.
        int left = 0;
        int right = 0;
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, codepoint holds a glyph index, not a character.
            const Ink ink = inkOf(glyphs[i].codepoint);
            const int x = floorPixels(pen + positions[i].x_offset) + ink.Left;
            left = std::min(left, x);
            right = std::max(right, x + ink.Width);
            pen += positions[i].x_advance;
        }
        // The final pen position counts too, so trailing spaces add to the width.
        right = std::max(right, floorPixels(pen));
        return right - left;
    }

    int Height = 0;
    int LineSkip = 0;

private:
    // The glyph's ink box in whole pixels as FreeType places its bitmap; a glyph without a
    // bitmap (a space) takes the box of its outline's metrics.
    Ink inkOf(FT_UInt glyph) {
        if (auto found = mInk.find(glyph); found != mInk.end()) return found->second;
        Ink ink;
        if (FT_Load_Glyph(mFace, glyph, LOAD_FLAGS) == 0) {
            const FT_GlyphSlot slot = mFace->glyph;
            ink = {slot->bitmap_left, static_cast<int>(slot->bitmap.width)};
            if (slot->bitmap_left == 0 && slot->bitmap_top == 0 && slot->bitmap.rows == 0 && slot->bitmap.width == 0) {
                const FT_Glyph_Metrics& metrics = slot->metrics;
                const int minX = floorPixels(metrics.horiBearingX);
                // The left edge rounds down and the right edge up, so partly covered pixels are
                // included: a bearing of -10 and a width of 100 run from -1 to 2, which is 3
                // pixels.
                ink = {minX, ceilPixels(metrics.horiBearingX + metrics.width) - minX};
            }
        }
        // A glyph that failed to load is stored with an empty box, so it is not tried again.
        mInk.emplace(glyph, ink);
        return ink;
    }

    FT_Face mFace;
    hb_font_t* mShaper = nullptr;
    std::unordered_map<FT_UInt, Ink> mInk;
};

FreeTypeTextMetrics::FreeTypeTextMetrics() : mLibrary(std::make_unique<Library>()) {}

FreeTypeTextMetrics::~FreeTypeTextMetrics() {
    // Faces read from the mapped files and belong to the library, so they must go before both.
    mFaces.clear();
    mFiles.clear();
    mLibrary.reset();
}

float FreeTypeTextMetrics::LineWidth(std::string_view line, const std::string&, bool bold, int pixelSize) {
    Face* f = face(bold, pixelSize);
    if (f == nullptr || line.empty()) return 0.0f;
    return static_cast<float>(f->LineWidth(mLibrary->Buffer, line));
}

float FreeTypeTextMetrics::BlockHeight(int lines, const std::string&, bool bold, int pixelSize) {
    Face* f = face(bold, pixelSize);
    if (f == nullptr || lines <= 0) return 0.0f;
    // The first line takes the larger of height and skip, each further one a skip: height 19, skip
    // 17 and 3 lines give 19 + 34 = 53.
    return static_cast<float>(std::max(f->Height, f->LineSkip) + f->LineSkip * (lines - 1));
}

FreeTypeTextMetrics::Face* FreeTypeTextMetrics::face(bool bold, int pixelSize) {
    // The null entry goes in before anything is opened, so a failed combination is found on later
    // calls and returns null without another attempt or log line.
    auto [it, added] = mFaces.try_emplace({bold, pixelSize}, nullptr);
    if (!added || mLibrary->Handle == nullptr || pixelSize <= 0) return it->second.get();
    const char* file = bold ? FontFiles::BOLD : FontFiles::REGULAR;
    auto& mapped = mFiles[bold];
    if (mapped == nullptr) mapped = std::make_unique<MappedFile>(file);
    FT_Face opened = nullptr;
    if (mapped->Data() == nullptr) {
        Log::Error("[FreeTypeTextMetrics] font {} not read", file);
        return nullptr;
    }
    // FreeType reads this memory in place instead of copying it, so the mapping must outlive the
    // face.
    if (const FT_Error error = FT_New_Memory_Face(mLibrary->Handle, mapped->Data(), static_cast<FT_Long>(mapped->Size()), 0, &opened)) {
        Log::Error("[FreeTypeTextMetrics] font {} not opened (error {})", file, error);
        return nullptr;
    }
    selectUnicodeMap(opened);
    // Face takes over the opened handle and releases it in its destructor.
    it->second = std::make_unique<Face>(opened, pixelSize);
    return it->second.get();
}

}  // namespace engine
