#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

/// A sound of the pack, still encoded as a WAV or Ogg Vorbis file. Decoding is the device's business,
/// but the length is known without one: the game times itself by it.
class AudioClip {
public:
    /// Throws a `ContentError` if `file` is neither format or is cut short.
    AudioClip(std::string name, std::string file);
    static std::shared_ptr<AudioClip> Load(Assets& assets, const std::string& name);

    const std::string& Name() const { return name_; }
    /// The bytes of the whole file.
    std::string_view File() const { return file_; }
    /// In seconds.
    float Length() const { return length_; }

private:
    std::string name_;
    std::string file_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
