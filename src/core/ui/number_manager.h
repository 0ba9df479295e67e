#pragma once

#include <string>

#include "engine/vocabulary.h"

namespace core {

/// Picks the game's language from the system's, once, in the first scene.
class NumberManager final : public Component {
public:
    /// A decimal count of seconds as "1h:2m:3s", without the leading parts that are 0. Anything else gives "".
    static std::string formatDateTime(const std::string& secondTime);

    std::string Lan;

private:
    void OnFirstFrame() override;
};

}  // namespace core
