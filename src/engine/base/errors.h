#pragma once

#include <stdexcept>

namespace engine {

/// The game asked for something that isn't there. The hook that was running is abandoned and the game goes on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A mistake in the content. The message starts with the file and the line where they are known.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The pack is missing, damaged or from another version.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
