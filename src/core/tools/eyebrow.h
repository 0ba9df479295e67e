#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/vocabulary.h"

namespace core {

class DirtAddScript;
class DrawDashedLine;

enum class GradientType { None, FadeIn, Fading };

/// A work area on the customer (a brow was the first). It counts the time that a tool spends on it, fades its sprites
/// along the way and says when it is done.
class Eyebrow final : public Component {
public:
    static void Describe(Schema<Eyebrow>& schema);

    /// One frame of work. True once the area is done.
    bool AddProgress(bool AddEffect, GradientType gt);
    /// One frame of spreading cream. True once the area is done.
    bool AddCream();
    /// Finishes the area at once.
    void SucAdd();
    void OnReset();

    /// Draws or hides the area's frame, if it has one.
    void DrawFrame() const;
    void HideFrame() const;
    float Progress() const { return CompletionProgress / proTime; }

    void Check(ContentCheck& check) const override;

    /// Seconds of work needed, and done.
    float proTime = 2;
    float CompletionProgress = 0;
    bool isSuc = false;

    Ref<Node> effect;
    /// Hidden when the area is done.
    Ref<Node> HideObj;
    /// `HideObj` fades out as the work goes on.
    bool Synchronous = false;
    Ref<DrawDashedLine> dashedLine;
    Refs<SpriteRenderer> sprite;
    Refs<SpriteRenderer> HideSprite;
    /// The patch that a tool sticks here.
    Ref<DirtAddScript> addObj;

private:
    void FadeOut(const Refs<SpriteRenderer>& sprites) const;
};

}  // namespace core
