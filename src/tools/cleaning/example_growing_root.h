#pragma once

#include "engine/graphics/bent_mesh.h"
#include "engine/vocabulary.h"

namespace tools {

/// A strand that grows along the spline on its node.
class ExampleGrowingRoot final : public Component {
public:
    static void Describe(Schema<ExampleGrowingRoot>& schema);

    /// Shows the strand and grows it from nothing. `back` runs once, when it is complete.
    void DoStart(Callback<> back);
    void Pause(bool pause);

    void Check(ContentCheck& check) const override;

    /// How far it has grown, and where it is complete.
    float rate = 0;
    float proTime = 1;
    /// It starts over instead of completing.
    bool isLoop = false;

private:
    void OnFrame() override;
    void Init();
    void EditorUpdate();
    void Contort();

    /// The picture that is bent, lying from left to right.
    std::shared_ptr<Sprite> material;
    /// Its y scales the strand's width.
    Vec3 scale{1};
    int order = 0;
    /// It is thickest at the root and thickens as it grows.
    bool isScale = false;
    float startScale = 1;
    /// Seconds for each unit of `rate`.
    float DurationInSecond = 1;

    Ref<BentMesh> meshBender_;
    bool isPause_ = false;
    bool isStart_ = false;
    Callback<> onComplete_;
};

/// The parent of every strand below `top`, shown or not.
Refs<Node> StrandHolders(Node& top);

}  // namespace tools
