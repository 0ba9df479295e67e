#pragma once

#include "engine/vocabulary.h"

namespace core {

/// Gives light haptic taps, unless the preferences turn them off.
class VibrationController final : public Component {
public:
    static inline Ref<VibrationController> instance;

    void Impact() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool vibrate = true;
};

}  // namespace core
