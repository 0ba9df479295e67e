/*
 * Times a screenshot of the game or a batch of full-screen quads, and subtracts blank_, the median
 * cost of drawing nothing and reading the screen back. The constructor measures blank_ first and
 * TimeQuad measures it again, so later TimeFrame calls use the newer value.
 */
#include "bench/drawing.h"

#include <array>

#include "bench/groups.h"
#include "bench/timing.h"
#include "engine/graphics/renderer.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kTries = 15;
constexpr int kQuads = 8;

/// Frames are sampled once each, so their yardsticks are typical values and not best ones.
double Median(const auto& measure) {
    std::vector<double> samples(kTries);
    std::ranges::generate(samples, measure);
    return Percentile(samples, 0.5);
}

}  // namespace

// TimeBlank already uses game_, so game_ has to stay declared before blank_.
DrawingTimer::DrawingTimer(autoplay::Launched& game) : game_(game), blank_(TimeBlank()) {}

double DrawingTimer::TimeFrame() {
    return Time(kProcessorTime, [this] { game_.Screenshot(); }) - blank_;
}

double DrawingTimer::TimeQuad() {
    Bitmap texels(kScreen.x, kScreen.y);
    std::ranges::fill(texels.Texels(), Texel{200, 150, 100, 128});
    Texture picture(std::move(texels));
    blank_ = TimeBlank();
    // With a median of 10 ms and a blank of 2 ms, each of the 8 quads costs 1 ms.
    return (Median([&] { return TimeQuads(&picture, kQuads); }) - blank_) / kQuads;
}

double DrawingTimer::TimeBlank() {
    return Median([this] { return TimeQuads(nullptr, 0); });
}

double DrawingTimer::TimeQuads(Texture* picture, int count) {
    Renderer& renderer = game_.GetRenderer();
    const auto corner = [](Vec2 uv) { return Vertex{uv * Vec2(kScreen), uv, kWhite}; };
    const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    return Time(kProcessorTime, [&] {
        renderer.Begin(nullptr, kWhite);
        for (int i = 0; i < count; ++i) renderer.DrawQuad(picture, corners);
        renderer.ReadScreen();
    });
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: half of 15 samples is 7.5, which picks index 7, the eighth
    // smallest. An empty vector or a share of 1 makes at() throw.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size())));
}

}  // namespace bench
