#pragma once

namespace engine {

/// The machine's vibration motor. The host implements it; a machine without one gets `StillDevice`.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;

    /// Takes the motor into use. Taps are given only between this and `Close`.
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void LightTap() = 0;
};

/// Never vibrates.
class StillDevice final : public HapticsDevice {
public:
    void Open() override {}
    void Close() override {}
    void LightTap() override {}
};

}  // namespace engine
