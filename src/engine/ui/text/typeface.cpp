/*
 * Turns characters into advances and bitmaps through FreeType, which reads the fonts from the pack
 * by a stream callback. Fonts tries the main face first and opens the fallback for a character
 * that it lacks. Draw takes an outline from Fonts, may grow it with the shared stroker, and
 * renders it at the pen's subpixel position. Const methods still change FreeType's state, such as
 * a face's size and glyph slot, so calls on one Typeface must not overlap.
 */
#include "engine/ui/text/typeface.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/assets/assets.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr float kSubpixels = 64;
/// How much the fallback's strokes grow, in ems.
constexpr float kFallbackThickening = 0.03F;

/// Owns a FreeType handle.
template <class Handle, auto kRelease>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, std::integral_constant<decltype(kRelease), kRelease>>;
using Glyph = Owned<FT_Glyph, FT_Done_Glyph>;

FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * kSubpixels);
}

/// A font that FreeType reads from the pack a part at a time, since the fallback is several megabytes of which a game
/// needs only its tables and the glyphs of its texts.
struct Face {
    std::shared_ptr<const Pack> pack;
    std::string name;
    FT_StreamRec stream{};  ///< Read for as long as the handle lives.
    // Declared last, so that it is destroyed first, while the stream and the pack that it reads
    // are still there.
    Owned<FT_Face, FT_Done_Face> handle;
};

/// FreeType's way to read a font: a `count` of 0 asks only whether `offset` lies within it.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    // Here 0 means success, unlike below, where the result is the number of bytes read.
    if (count == 0) return offset <= stream->size ? 0 : 1;
    const Face& face = *static_cast<const Face*>(stream->descriptor.pointer);
    try {
        const std::string part = face.pack->ReadPart(AssetKind::Font, face.name, offset, count);
        std::ranges::copy(part, buffer);
        return part.size();
    } catch (const std::exception&) {
        // FreeType takes a short read as a damaged font.
        return 0;
    }
}

/// Runs a FreeType step that replaces a glyph with another.
template <class Step>
void Replace(Glyph& glyph, Step step) {
    // The steps are told to destroy the glyph that they replace, and they leave the pointer alone
    // when they fail. So ownership is given up for the call and taken back with whatever the
    // pointer then holds.
    FT_Glyph raw = glyph.release();
    step(&raw);
    glyph.reset(raw);
}

// FreeType's rows run from the top down, the picture's from the bottom up. With 10 rows and a top
// of 8, the corner lies at -2 and row 0 is read from FreeType's row 9.
Typeface::Picture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    Typeface::Picture picture{Bitmap(width, height), {glyph.left, glyph.top - height}};
    for (int y = 0; y < height; ++y) {
        const unsigned char* coverage = glyph.bitmap.buffer + std::ptrdiff_t{height - 1 - y} * glyph.bitmap.pitch;
        for (Texel& texel : picture.bitmap.Row(y)) texel = {255, 255, 255, *coverage++};
    }
    return picture;
}

}  // namespace

// Members are destroyed from the last to the first, so the faces and the stroker go before the
// library that made them.
struct Typeface::Fonts {
    /// Opens a font when it is first needed: the fallback is large, and English never asks for it.
    FT_Face Open(Face& face, const std::string& fontName) {
        if (face.handle) return face.handle.get();
        face.pack = pack;
        face.name = fontName;
        face.stream.size = pack->SizeOf(AssetKind::Font, fontName);
        // FreeType keeps using the stream and this pointer while the face is open, so a Face must
        // not move once opened.
        face.stream.descriptor.pointer = &face;
        face.stream.read = ReadFont;
        FT_Open_Args source{};
        source.flags = FT_OPEN_STREAM;
        source.stream = &face.stream;
        FT_Face opened = nullptr;
        if (FT_Open_Face(library.get(), &source, 0, &opened) != 0) {
            throw ContentError("the font '" + fontName + "' cannot be read");
        }
        face.handle.reset(opened);
        return opened;
    }

    FT_Face For(char32_t character) {
        FT_Face first = Open(main, name);
        return FT_Get_Char_Index(first, character) != 0 ? first : Open(fallback, "fallback");
    }

    Glyph Outline(char32_t character, float size) {
        FT_Face face = For(character);
        // Set on each call, because one face serves all sizes. A resolution of 0 means 72 dots per
        // inch, where a point is a pixel.
        FT_Set_Char_Size(face, 0, ToSubpixels(size), 0, 0);
        if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
        if (face == fallback.handle.get()) {
            const FT_Pos growth = ToSubpixels(size * kFallbackThickening);
            FT_Outline_Embolden(&face->glyph->outline, growth);
            // Emboldening grows the outline to the right and upwards, so half of it is taken back
            // to centre the ink. At 100 pixels the growth is 3, or 192 subpixels, and the shift
            // 96.
            FT_Outline_Translate(&face->glyph->outline, -growth / 2, -growth / 2);
        }
        FT_Glyph glyph = nullptr;
        // Copies the glyph out of the face's slot, which the next load overwrites.
        FT_Get_Glyph(face->glyph, &glyph);
        return Glyph(glyph);
    }

    std::shared_ptr<const Pack> pack;
    std::string name;
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    Face main;
    Face fallback;
};

std::shared_ptr<Typeface> Typeface::Load(Assets& assets, const std::string& name) {
    return std::make_shared<Typeface>(assets, name);
}

Typeface::Typeface(Assets& assets, const std::string& name) : fonts_(std::make_unique<Fonts>()) {
    fonts_->pack = assets.GetPack();
    fonts_->name = name;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::bad_alloc();
    fonts_->library.reset(library);
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) throw std::bad_alloc();
    fonts_->stroker.reset(stroker);
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    // For falls back when the main font lacks the character, so an index of 0 means that neither
    // has it.
    return FT_Get_Char_Index(fonts_->For(character), character) != 0;
}

float Typeface::Advance(char32_t character, char32_t next) const {
    FT_Face face = fonts_->For(character);
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    FT_Vector kerning{};
    FT_Get_Kerning(face, glyph, FT_Get_Char_Index(face, next), FT_KERNING_UNSCALED, &kerning);
    const float thickening = face == fonts_->fallback.handle.get() ? kFallbackThickening : 0;
    // With 1000 font units to the em, an advance of 600 and a kerning of -50 give 0.55; the
    // fallback adds 0.03 for its thicker strokes.
    return static_cast<float>(advance + kerning.x) / face->units_per_EM + thickening;
}

Typeface::Picture Typeface::Draw(char32_t character, float size, Vec2 pen, float spread) const {
    Glyph glyph = fonts_->Outline(character, size);
    if (!glyph) return {};
    if (spread > 0) {
        FT_Stroker stroker = fonts_->stroker.get();
        FT_Stroker_Set(stroker, ToSubpixels(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        Replace(glyph, [&](FT_Glyph* raw) { FT_Glyph_StrokeBorder(raw, stroker, false, true); });
    }
    FT_Vector origin{ToSubpixels(pen.x), ToSubpixels(pen.y)};
    Replace(glyph, [&](FT_Glyph* raw) { FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, &origin, true); });
    // A failed rendering leaves an outline here, which the cast below would misread.
    if (glyph->format != FT_GLYPH_FORMAT_BITMAP) return {};
    return ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
}

}  // namespace engine
