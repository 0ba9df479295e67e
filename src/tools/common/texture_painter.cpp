/*
 * Prepares a set of sprites for painting and then stamps the brush on them. Init lists the stains
 * and starts InitTexture, which records their texels a few columns at a time, samples the brush
 * from modelPattern and only then sets isPrepared_. Paint finds the texel under the tool's tip in
 * each unfinished stain, stamps it and has the result judged. The counts kept by the stains feed
 * MeasureProgress and IsFinished.
 */
#include "tools/common/texture_painter.h"

#include "core/events/action_tool.h"
#include "engine/geometry/collider.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"

namespace tools {
namespace {

// The brush loop waits before rows 0, 5, 10 and so on, so a pattern of 12 rows takes three waits.
constexpr int kRowsPerYield = 5;

}  // namespace

void TexturePainter::Init(const Refs<Node>& stains) {
    // Otherwise a second start would record the paint as the picture.
    Restore();
    pixelsInfos.clear();
    modelPos_ = {};
    isPrepared_ = false;
    isComplete = false;
    for (const Ref<Node>& node : stains) {
        const Ref<SpriteRenderer> renderer = node->Get<SpriteRenderer>();
        if (!renderer || !renderer->sprite) {
            LogError("main_tex为空：" + node->Name());
            continue;
        }
        PixelsInfo& stain = pixelsInfos.emplace_back(node, renderer->sprite->texture);
        stain.preparation = smearMode == SmearMode::Fill ? rules_.fillPreparation : Preparation::None;
        stain.fillRule = rules_.fillRule;
    }
    // Each start gets its own number. If a second Init raises it from 1 to 2, the routine holding
    // 1 ends when it next compares them.
    tool_.Start(InitTexture(++latestPreparation_));
}

Routine TexturePainter::InitTexture(int preparation) {
    for (PixelsInfo& stain : pixelsInfos) {
        RebuildSprite(stain);
        while (!stain.IsRecorded()) {
            co_await FixedStep();
            // Has to come before the stain is touched again: a newer Init has cleared the list
            // during the wait, and the reference would dangle.
            if (preparation != latestPreparation_) co_return;
            stain.RecordColumns(rules_.columnsPerYield);
        }
        stain.main_tex->Apply();
        if (rules_.showsEachRecorded) stain.OpSprite->SetActive(true);
    }
    if (!rules_.showsEachRecorded) ShowStains();
    OnRecorded();

    if (!modelPattern) LogError("modelPattern为空");
    if (rules_.waitBeforeBrush) {
        LogInfo("获取模板");
        co_await Seconds(*rules_.waitBeforeBrush);
    }
    for (int y = 0; modelPattern && y < modelPattern->Height(); ++y) {
        if (y % kRowsPerYield == 0) co_await FixedStep();
        if (preparation != latestPreparation_) co_return;
        modelPos_.SampleRow(modelPattern->Pixels(), y);
    }
    ShowStains();
    isPrepared_ = true;
    OnPrepared();
}

/// The texel lookup takes the node for the centre of the picture.
void TexturePainter::RebuildSprite(const PixelsInfo& stain) const {
    Node& node = *stain.OpSprite;
    if (const auto collider = node.Get<BoxCollider>()) collider->Destroy();
    node.Get<SpriteRenderer>()->sprite = Sprite::Over(stain.main_tex);
    // Keeps a mirrored sprite mirrored: with Scacle 2, an x scale of -0.5 becomes (-2, 2, 2). At 0
    // or below, the node's scale is left as it is.
    if (Scacle > 0) node.SetLocalScale(Vec3(node.LocalScale().x > 0 ? 1 : -1, 1, 1) * Scacle);
}

void TexturePainter::ShowStains() const {
    for (const PixelsInfo& stain : pixelsInfos) stain.OpSprite->SetActive(true);
}

void TexturePainter::Paint() {
    const Camera& camera = *Camera::Main();
    const Vec2 tip = camera.WorldToScreen(tool_.Position());
    for (PixelsInfo& stain : pixelsInfos) {
        if (stain.isComplete) continue;
        const Node& node = *stain.OpSprite;
        const Vec2 texel = tool_.ReadScreenPositionTextureColor(tip, camera.WorldToScreen(node.Position()),
                                                                tool_.GetWorldToScreenSize(node), *stain.main_tex);
        // A zero vector counts as no hit. Stains that overlap under the tip are each stamped in
        // the same call.
        if (texel == Vec2{}) continue;
        stain.Stamp(modelPos_, Int2(texel), {smearMode, Gradient, rules_.gradientStep, diyColor});
        if (stain.IsRecorded()) stain.main_tex->Apply();
        // Runs inside the loop over pixelsInfos, so it must not add or remove stains.
        JudgResult();
    }
}

bool TexturePainter::MeasureProgress(std::span<const PixelsInfo> stains) const {
    float AllFilling = 0;
    float currentFilling = 0;
    for (const PixelsInfo& stain : stains) {
        AllFilling += static_cast<float>(stain.AllFilling);
        currentFilling += static_cast<float>(stain.currentFilling);
    }
    ActionTool::UIAction().UI_AddBar(currentFilling, rules_.CompleteSchedule * AllFilling, 0);
    // Texels are summed over all the stains, so large ones weigh more. With 1000 visible texels
    // and a CompleteSchedule of 0.5, the bar's goal is 500 and 400 finished is not enough. The
    // first test avoids dividing by zero and keeps an empty set from passing.
    return AllFilling > 0 && currentFilling / AllFilling >= rules_.CompleteSchedule;
}

bool TexturePainter::IsFinished(const PixelsInfo& stain) const {
    // Multiplies instead of dividing, so a stain with no visible texels counts as finished, unlike
    // in MeasureProgress.
    return static_cast<float>(stain.currentFilling) >= rules_.CompleteSchedule * static_cast<float>(stain.AllFilling);
}

void TexturePainter::RewindGradient() {
    for (PixelsInfo& stain : pixelsInfos) stain.RewindGradient();
}

void TexturePainter::Restore() {
    for (PixelsInfo& stain : pixelsInfos) stain.Restore();
}

}  // namespace tools
