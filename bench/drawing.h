#pragma once

#include "autoplay/launched.h"
#include "engine/graphics/texture.h"

namespace bench {

/// Times drawing, in processor seconds. Only reading the screen back makes sure that a frame is really drawn, so every
/// measurement does that, and leaves out what it costs on a blank screen.
class DrawingTimer {
public:
    explicit DrawingTimer(autoplay::Launched& game);

    /// Draws the game as it stands.
    double TimeFrame();
    /// Draws translucent pictures over the whole screen, and gives the cost of one.
    double TimeQuad();

private:
    double TimeBlank();
    double TimeQuads(engine::Texture* picture, int count);

    autoplay::Launched& game_;
    double blank_;
};

/// The value that this share of the samples do not exceed.
double Percentile(std::vector<double> samples, double share);

}  // namespace bench
