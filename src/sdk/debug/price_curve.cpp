/*
 * Raises a price level by level, either one stored step at a time through the preferences or as a
 * whole loop in memory. Both ways go through Step, which computes and logs but stores nothing.
 */
#include "sdk/debug/price_curve.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/storage/preferences.h"
#include "engine/vocabulary.h"
#include "sdk/binding/debug_of_zd.h"

namespace sdk {
namespace {

constexpr float kStartPrice = 60;
constexpr int kStartLevel = 1;

std::string PriceKey() {
    return std::string(PriceCurve::kKey) + "_price";
}

std::string LevelKey() {
    return std::string(PriceCurve::kKey) + "_level";
}

/// The price grows by the cube of the level over five times the level's square: fast early, then steadily.
float Step(float price, int level, bool logs) {
    const auto n = static_cast<double>(level);
    // The quotient equals level / 5: level 1 adds 3.2 and takes 60 to 63.2, level 10 adds 5. Level
    // 0 would divide zero by zero and make the price NaN.
    const auto pAdd = static_cast<float>(std::pow(n, 3) / (5 * std::pow(n, 2)) + 3);
    if (logs) {
        DebugOfZD::Log(fmt::format("lv:{}_pAdd:{}_price:{}_upgrade:{}", level, pAdd, price + pAdd,
                                   PriceCurve::costUpgrade(level)));
    }
    return price + pAdd;
}

}  // namespace

void PriceCurve::Restart() {
    engine::Global<engine::Preferences>().SetFloat(PriceKey(), kStartPrice);
    engine::Global<engine::Preferences>().SetInt(LevelKey(), kStartLevel);
}

double PriceCurve::costUpgrade(int level) {
    // The cost grows 28-fold every 57 levels: 3 at level 0, 84 at level 57.
    return 3 * std::pow(28.0, static_cast<double>(level) / 57);
}

void PriceCurve::ResultCoffee() {
    engine::Preferences& store = engine::Global<engine::Preferences>();
    const int level = store.GetInt(LevelKey(), kStartLevel);
    store.SetFloat(PriceKey(), Step(store.GetFloat(PriceKey(), kStartPrice), level, true));
    store.SetInt(LevelKey(), level + 1);
}

void PriceCurve::ResultCoffee2() {
    float price = kStartPrice;
    // Runs levels 1 to 749, as the upper bound of 750 is excluded.
    for (int level = kStartLevel; level < kStartLevel + kSteps; ++level) price = Step(price, level, true);
}

}  // namespace sdk
