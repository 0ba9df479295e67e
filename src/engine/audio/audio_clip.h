#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A sound of the pack, still encoded as a WAV or Ogg Vorbis file. Decoding is the device's business,
/// but the length is known without one: the game times itself by it.
class AudioClip {
public:
    /// Throws `std::runtime_error` if `file` is neither format or is cut short.
    AudioClip(std::string name, std::string file);

    const std::string& name() const { return name_; }
    /// The bytes of the whole file.
    std::string_view file() const { return file_; }
    /// In seconds.
    float length() const { return length_; }

private:
    std::string name_;
    std::string file_;
    float length_;
};

}  // namespace engine
