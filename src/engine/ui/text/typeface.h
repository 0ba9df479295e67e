#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

class Assets;

/// The game's lettering: the pack's font "main", with "fallback" for the characters that it lacks. The fallback is
/// thickened to the weight of the main font.
class Typeface {
public:
    /// White ink on a clear ground.
    struct Picture {
        Bitmap bitmap;
        Int2 corner{0};  ///< The bottom left one, in pixels.
    };

    /// For `Assets::Load<Typeface>("main")`.
    static std::shared_ptr<Typeface> Load(Assets& assets, const std::string& name);

    Typeface(Assets& assets, const std::string& name);
    ~Typeface();

    bool Has(char32_t character) const;

    /// How far the pen moves from `character` to `next`, in ems.
    float Advance(char32_t character, char32_t next) const;

    /// Draws a character with an em of `size` pixels at `pen`, which may lie between pixels. The ink is grown all
    /// round by `spread` pixels.
    Picture Draw(char32_t character, float size, Vec2 pen, float spread) const;

private:
    struct Fonts;

    std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
