#pragma once

#include "engine/vocabulary.h"

namespace core {

/// Lets its stars float up one after another, then hides its own node.
class FlayStar final : public Component {
public:
    static void Describe(Schema<FlayStar>& schema);

private:
    void OnEnable() override { Start(Launch()); }
    void OnDisable() override;
    Routine Launch();
    Routine Fly(std::size_t star);

    Refs<Node> Stars;
    /// Where each star that has been launched started from.
    std::vector<Vec3> starts_;
};

/// Shows its twinkles again and again, out of step with each other. A twinkle hides itself.
class StarEffect final : public Component {
public:
    static void Describe(Schema<StarEffect>& schema);

    void ShowEffect();

private:
    void OnEnable() override { ShowEffect(); }
    static Routine Twinkle(Ref<Node> twinkle, float delay);

    Refs<Node> effectAni;
};

}  // namespace core
