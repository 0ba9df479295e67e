#pragma once

#include <string>

namespace engine {

/// The device's language, by its English name: "English", "Chinese". Reach it with `Global<SystemLanguage>()`.
struct SystemLanguage {
    std::string name = "English";
};

}  // namespace engine
