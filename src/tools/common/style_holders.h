#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/vocabulary.h"

namespace tools {

/// One style of a hair piece, a brow or an eye shadow.
class DIYHairStainItem final : public Component {
public:
    static void Describe(Schema<DIYHairStainItem>& schema);

    /// What the player paints.
    Refs<SpriteRenderer> StainSprite;
    /// The rest of the style, which a free cut goes through too.
    Refs<SpriteRenderer> FillSprite;
};

/// The styles of a hair piece or a brow, of which a disc picks one.
class DIYHairItem final : public Component {
public:
    static void Describe(Schema<DIYHairItem>& schema);

    /// Shows and returns a style. An id out of range changes nothing and gives none.
    Ref<DIYHairStainItem> SetSprite(int id);

    Ref<DIYHairStainItem> controlSprite;
    Refs<DIYHairStainItem> diySprite;

private:
    void OnEnable() override { SetActiveIfSet(FoamObj, true); }

    Ref<Node> FoamObj;
};

/// The lip styles: each is a flat shape to paint, whose first child lays the gloss over it.
class DIYLipstickItem final : public Component {
public:
    static void Describe(Schema<DIYLipstickItem>& schema);

    /// Shows a style and returns its shape and its gloss. An id out of range changes nothing and gives neither.
    Refs<SpriteRenderer> SetSprite(int id);

    Ref<SpriteRenderer> controlSprite;
    Refs<SpriteRenderer> diySprite;

private:
    void Check(ContentCheck& check) const override;
};

/// A new brow, with one picture for each style of the razor's disc.
class DIYEyebrow final : public Component {
public:
    static void Describe(Schema<DIYEyebrow>& schema);

    /// An id out of range changes nothing.
    void SetSprite(int id);

    std::vector<std::shared_ptr<Sprite>> diySprite;

private:
    Ref<SpriteRenderer> spriteRenderer;
};

/// The nodes that carry these sprites, as the painter takes them.
Refs<Node> NodesOf(const Refs<SpriteRenderer>& sprites);

}  // namespace tools
