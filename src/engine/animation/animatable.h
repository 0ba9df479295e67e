#pragma once

#include <memory>

#include "engine/base/color.h"

namespace engine {

struct Sprite;

/// A component whose colour clips and tweens can change: a sprite renderer or a widget.
class Colored {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;

protected:
    ~Colored() = default;
};

/// A component whose picture clips can switch.
class SpriteHolder {
public:
    virtual const std::shared_ptr<Sprite>& GetSprite() const = 0;
    virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;

protected:
    ~SpriteHolder() = default;
};

/// A component whose place in the drawing order clips can switch.
class Ordered {
public:
    virtual int GetOrder() const = 0;
    virtual void SetOrder(int order) = 0;

protected:
    ~Ordered() = default;
};

}  // namespace engine
