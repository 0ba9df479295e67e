#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace engine {

/// Bytes kept compressed, for data that is seldom needed but must come back quickly. Drawn art, and what is recorded of
/// it, is mostly flat colour and clear space, and takes a fifth to a fiftieth of its size.
class SqueezedBytes {
public:
    SqueezedBytes() = default;
    explicit SqueezedBytes(std::span<const std::byte> bytes);

    /// How many bytes it holds, uncompressed.
    std::size_t Size() const { return size_; }
    /// What they take, compressed.
    std::size_t Bytes() const { return bytes_.size(); }

    /// Fills `bytes`, which are as many as it holds.
    void Unsqueeze(std::span<std::byte> bytes) const;

private:
    std::size_t size_ = 0;
    std::string bytes_;
};

}  // namespace engine
