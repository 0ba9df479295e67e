/*
 * Reads the system clock in fractional seconds, the default source for `Calendar`.
 */
#include "engine/scene/clock.h"

#include <chrono>

namespace engine {

double Calendar::SystemNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
