#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/freezable.h"
#include "engine/base/squeezed_bytes.h"
#include "engine/graphics/texture.h"
#include "engine/vocabulary.h"
#include "tools/common/brush.h"

namespace tools {

/// Whether a painter erases its sprites or paints them.
enum class SmearMode : std::uint8_t { Hide, Fill };

constexpr auto NamesOf(SmearMode /*mode*/) {
    return std::array{"Hide", "Fill"};
}

/// What happens to a sprite as it is recorded.
enum class Preparation : std::uint8_t {
    None,
    Clear,   ///< It turns invisible, and a gradient starts from 0.
    Rewind,  ///< It keeps its picture, and a gradient starts from 0.
    Prime,   ///< Its shape turns an opaque cream, and a gradient starts from 0.
};

/// What a stamp does to a sprite in `Fill` mode.
enum class FillRule : std::uint8_t {
    Reveal,    ///< Brings the picture back and counts the texels.
    Tint,      ///< Paints the shape in the stroke's colour, any number of times.
    SoftTint,  ///< As `Tint`, but a gradient blends by the brush's weights, up to the picture's own alpha, and counts
               ///< the texels that it lays colour on the first time.
};

/// How one stamp paints.
struct Stroke {
    SmearMode mode = SmearMode::Hide;
    bool gradient = false;
    /// The alpha that a gradient gains with each stamp.
    float step = 0;
    /// What the tinting rules paint with.
    Color color;
};

/// One paintable sprite: its texture, which is painted in place, and what is remembered of each texel.
class PixelsInfo {
public:
    PixelsInfo(Ref<Node> node, std::shared_ptr<Texture> texture) : OpSprite(node), main_tex(std::move(texture)) {}

    /// Records and prepares the next columns. Stamps do nothing until the last is recorded.
    void RecordColumns(int count);
    bool IsRecorded() const { return AllCount == main_tex->Width(); }

    void Stamp(const Brush& brush, Int2 centre, const Stroke& stroke);
    /// Makes every gradient start again from transparent.
    void RewindGradient();
    /// Writes the recorded texels back and shows them.
    void Restore();

    /// Whether the texel is visible in the picture and no stamp has finished it yet.
    bool IsOpen(Int2 texel) const;
    /// Of the picture cut into `split` × `split` parts, the middle of the open texels in the part with the most of
    /// them.
    Int2 MostOpenPart(int split) const;
    /// That texel's place in the world.
    Vec2 MostOpenSpot(int split) const;
    /// The memory that the records take, as they are: compressed or not.
    std::size_t RecordBytes() const;

    Ref<Node> OpSprite;
    std::shared_ptr<Texture> main_tex;
    Preparation preparation = Preparation::None;
    FillRule fillRule = FillRule::Reveal;
    /// The visible texels, and how many of them are finished.
    int AllFilling = 0;
    int currentFilling = 0;
    /// The texels that a gradual tint has shown in full colour, each counted once.
    int tinted = 0;
    /// A complete sprite is left alone.
    bool isComplete = false;

private:
    /// A run of texels along a row, with their records.
    struct Run;

    /// One entry a texel, row after row. They are compressed while the painter goes unused, as its sprites are.
    class Records final : public engine::Freezable {
    public:
        /// Brings them back into memory if need be, and counts them as in use until the end of the frame.
        Records& Use();
        std::size_t Bytes() const;

        std::vector<Texel> _color;
        std::vector<std::uint16_t> _a;
        std::vector<std::uint8_t> isOpen_;

    private:
        void Freeze() override;

        bool frozen_ = false;
        std::array<engine::SqueezedBytes, 3> squeezed_;
    };

    Run RunAt(Bitmap& pixels, int x, int y, int length);
    void Prepare(const Run& run) const;
    /// Returns the number of texels that it finished.
    int Paint(const Run& run, const float* weights, const Stroke& stroke);

    /// The columns recorded so far.
    int AllCount = 0;
    std::unique_ptr<Records> records_ = std::make_unique<Records>();
};

}  // namespace tools
