#pragma once

#include <bit>
#include <cstring>

#include "tools/common/pixels_info.h"

namespace tools {

/// The inner loops of painting, for pixels_info.cpp alone. Those on the hot paths have no branches and take the run
/// by local copies, which lets the compiler use vector instructions.
struct PixelsInfo::Run {
    /// Gradients count in tenths of an alpha byte, so that steps of 0.1, 0.2 and 0.5 add up exactly.
    static constexpr int kPerByte = 10;
    static constexpr int kOpaque = 255 * kPerByte;

    Texel* shown;
    Texel* original;
    std::uint16_t* alpha;
    std::uint8_t* isOpen;
    int length;

    /// Returns the number of visible texels.
    int Record() const {
        int visible = 0;
        for (int i = 0; i < length; ++i) {
            original[i] = shown[i];
            alpha[i] = static_cast<std::uint16_t>(shown[i].a * kPerByte);
            isOpen[i] = shown[i].a > 0 ? 1 : 0;
            visible += isOpen[i];
        }
        return visible;
    }

    /// Paints every texel in one colour. Whole words are stored, since a loop that assigns a `Texel` is left scalar.
    void Fill(Texel color) const {
        const Run run = *this;
        const auto word = std::bit_cast<std::uint32_t>(color);
        for (int i = 0; i < run.length; ++i) std::memcpy(static_cast<void*>(&run.shown[i]), &word, sizeof(word));
    }

    /// Returns the number of texels that were open.
    int Finish() const {
        std::uint16_t open = 0;
        for (int i = 0; i < length; ++i) open = static_cast<std::uint16_t>(open + isOpen[i]);
        std::fill_n(isOpen, length, 0);
        return open;
    }

    /// Returns the number of texels that reached their own alpha.
    int RevealByStep(float step) const {
        int finished = 0;
        for (int i = 0; i < length; ++i) {
            if (original[i].a == 0) shown[i] = original[i];
            if (isOpen[i] == 0) continue;
            Raise(i, original[i], step);
            if (alpha[i] < original[i].a * kPerByte) continue;
            isOpen[i] = 0;
            ++finished;
        }
        return finished;
    }

    void Tint(Texel color) const {
        for (int i = 0; i < length; ++i) {
            if (original[i].a > 0) shown[i] = color;
        }
    }

    /// Returns the number of texels that show the colour at full strength for the first time.
    int TintByStep(Texel color, float step) const {
        int coloured = 0;
        for (int i = 0; i < length; ++i) {
            if (original[i].a == 0) continue;
            Raise(i, color, step);
            if (isOpen[i] == 0 || alpha[i] < kOpaque) continue;
            isOpen[i] = 0;
            ++coloured;
        }
        return coloured;
    }

    /// Lays the colour over each visible texel with the brush's weight, up to the picture's own alpha. A clear colour
    /// is the eraser. The texels go through as whole words: copied, not cast, they leave the loop to the vectoriser.
    void NormalBlend2(Color color, const float* weights) const {
        static_assert(std::endian::native == std::endian::little && sizeof(Texel) == sizeof(std::uint32_t));
        const Run run = *this;
        const Color cover = color * 255;
        const std::uint32_t keepAlpha = color.a > 0 ? 0xFF : 0;
        for (int i = 0; i < run.length; ++i) {
            std::uint32_t under = 0;
            std::uint32_t picture = 0;
            std::memcpy(&under, &run.shown[i], sizeof(under));
            std::memcpy(&picture, &run.original[i], sizeof(picture));
            const std::uint32_t cap = picture >> 24U;
            const auto channel = [under](unsigned shift) {
                return static_cast<float>(static_cast<int>(under >> shift & 0xFFU));
            };
            const auto rounded = [](float value) { return static_cast<std::uint32_t>(static_cast<int>(value + 0.5F)); };
            const float weight = weights[i];
            const float total = weight * 255 + channel(24) * (1 - weight);
            const float share = weight * 255 / total;
            const auto mix = [&](float over, unsigned shift) {
                return rounded(channel(shift) + (over - channel(shift)) * share) << shift;
            };
            const std::uint32_t blended = mix(cover.r, 0) | mix(cover.g, 8) | mix(cover.b, 16) |
                                          (std::min(rounded(total), cap) & keepAlpha) << 24U;
            const std::uint32_t isVisible = cap > 0 ? ~0U : 0U;
            const std::uint32_t shown = (blended & isVisible) | (under & ~isVisible);
            std::memcpy(static_cast<void*>(&run.shown[i]), &shown, sizeof(shown));
        }
    }

private:
    void Raise(int i, Texel color, float step) const {
        alpha[i] = static_cast<std::uint16_t>(std::min(alpha[i] + static_cast<int>(step * kOpaque + 0.5F), kOpaque));
        color.a = static_cast<std::uint8_t>((alpha[i] + kPerByte / 2) / kPerByte);
        shown[i] = color;
    }
};

}  // namespace tools
