#pragma once

#include <optional>
#include "core/tools/tool_base.h"
#include "tools/common/pixels_info.h"

namespace tools {

/// How a painting tool differs from the others. The defaults are the wipe's.
struct PainterRules {
    /// The columns recorded in each fixed step.
    int columnsPerYield = 5;
    /// What `Fill` mode does to a sprite beforehand.
    Preparation fillPreparation = Preparation::Clear;
    /// Whether each sprite is shown as soon as it is recorded, or only when they all are.
    bool showsEachRecorded = true;
    /// Seconds between recording the sprites and sampling the brush.
    std::optional<float> waitBeforeBrush = 2;
    FillRule fillRule = FillRule::Reveal;
    float gradientStep = 0.1F;
    /// The share of the texels at which `MeasureProgress` is satisfied.
    float CompleteSchedule = 0.9F;
};

/// Makes a tool paint or erase sprites under a brush. A painting tool derives from this beside its tool class.
///
/// The textures are shared assets and are changed in place; they get their texels back when the tool is destroyed.
class TexturePainter {
public:
    TexturePainter(const TexturePainter&) = delete;
    TexturePainter& operator=(const TexturePainter&) = delete;

    const std::vector<PixelsInfo>& Stains() const { return pixelsInfos; }
    /// Whether the sprites and the brush are ready. Painting before that may change nothing.
    bool IsPrepared() const { return isPrepared_; }

protected:
    TexturePainter(ToolBase& tool, const PainterRules& rules) : tool_(tool), rules_(rules) {}
    // Never deleted through this base: each painting tool is a component of its own.
    ~TexturePainter() { Restore(); }

    template <class Tool>
    static void DescribePainter(Schema<Tool>& schema) {
        schema.Required("smearMode", static_cast<SmearMode Tool::*>(&TexturePainter::smearMode));
        schema.Optional("Gradient", static_cast<bool Tool::*>(&TexturePainter::Gradient));
        schema.Optional("Scacle", static_cast<float Tool::*>(&TexturePainter::Scacle));
        schema.Required("modelPattern", static_cast<std::shared_ptr<Texture> Tool::*>(&TexturePainter::modelPattern));
    }

    /// Takes the sprites on these nodes, in place of any before, and prepares them over the next fixed steps.
    void Init(const Refs<Node>& stains);
    /// One stamp on each sprite under the tool.
    void Paint();
    /// Reports to the progress bar, and says whether enough of these sprites is finished.
    bool MeasureProgress(std::span<const PixelsInfo> stains) const;
    /// Whether enough of this one sprite is finished, by the share that completes the work: one with nothing visible
    /// is.
    bool IsFinished(const PixelsInfo& stain) const;
    /// Makes every gradient start again from transparent.
    void RewindGradient();
    void Restore();

    /// The sprites are recorded; the brush is not yet sampled.
    virtual void OnRecorded() {}
    virtual void OnPrepared() {}
    /// Follows the stamp on each sprite.
    virtual void JudgResult() {}

    SmearMode smearMode = SmearMode::Hide;
    /// In `Fill` mode, paint builds up stamp by stamp.
    bool Gradient = false;
    /// Above 0, the scale given to each sprite's node.
    float Scacle = 0;
    /// The brush's mask.
    std::shared_ptr<Texture> modelPattern;

    std::vector<PixelsInfo> pixelsInfos;
    /// What the tinting rules paint with.
    Color diyColor;
    bool isComplete = false;

private:
    Routine InitTexture(int preparation);
    void RebuildSprite(const PixelsInfo& stain) const;
    void ShowStains() const;

    ToolBase& tool_;
    PainterRules rules_;
    Brush modelPos_;
    bool isPrepared_ = false;
    /// Counts the calls of `Init`, so that an overtaken preparation ends.
    int latestPreparation_ = 0;
};

}  // namespace tools
