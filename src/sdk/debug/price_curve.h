#pragma once

namespace sdk {

/// A pricing curve that the analytics key tries out: a counter's price and level, raised step by step.
struct PriceCurve {
    static constexpr const char* kKey = "柜台1/柜台2/经理";
    static constexpr int kSteps = 749;

    /// Stores the curve's start: a price of 60 at level 1.
    static void Restart();
    /// The cost of the next upgrade at `level`.
    static double costUpgrade(int level);
    /// Raises the stored price and level by one step, and logs them.
    static void ResultCoffee();
    /// Logs the whole curve from its start, storing nothing.
    static void ResultCoffee2();
};

}  // namespace sdk
