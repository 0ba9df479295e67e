#pragma once

#include <limits>
#include "core/tools/animated_tool.h"
#include "tools/common/dirt_face.h"

namespace core {
class RoleSpritePath;
}

namespace tools {

/// When and how a tool works an area.
struct AreaRules {
    /// An area is in reach when it is nearer than `distance`, and less than `height` above or below the tool.
    float distance = 1;
    float height = std::numeric_limits<float>::infinity();
    GradientType gradient = GradientType::None;
    /// The area's effect shows while it is worked, not only when it is done.
    bool addEffect = false;
};

/// A tool that has areas of the face as its targets, and the routine that fills them: hold the tool over an area
/// until its time is up.
class AreaTool : public AnimatedTool {
public:
    const std::vector<Dirt_Face>& Areas() const { return areas; }
    /// The first area that still needs work, or null.
    const Dirt_Face* FirstOpenArea() const;

protected:
    /// The pause between the last work and Used.
    static constexpr float kEndSeconds = 0.5F;

    explicit AreaTool(const AreaRules& how = {}) : rules(how) {}

    void StateOnUsing() override;

    /// Makes these nodes the areas, with their frames hidden, and the tool its own trigger point.
    void SetAreas(const Refs<Node>& nodes, Dirt_Face::Frame frame = Dirt_Face::Frame::Named);
    /// In easy mode the tool flies to its first area instead.
    void TriggerAtFirstAreaIfEasy();
    void HideFrames() const;
    /// A new hint hand on the first area, whose frame is drawn.
    void PointAtFirstArea();
    /// Shows the way to the areas still open; in easy mode the tool glides to the first of them.
    void LeadToOpenAreas();

    /// One frame of work on the first open area in reach. False when there is none.
    bool Working();
    /// `Working` on every frame; in easy mode only while a finger is down. True when that found nothing left to do.
    bool WorkInEitherMode();
    bool IsInReach(const Dirt_Face& area) const;
    virtual bool IsOpen(const Dirt_Face& area) const { return !area.dirtScript->isSuc; }
    virtual void PassOver(const Dirt_Face& /*area*/) { SetWorking(false); }
    /// True in the frame that finishes the area.
    virtual bool Step(const Dirt_Face& area);
    virtual void Complete(const Dirt_Face& /*area*/) {}
    virtual void SetWorking(bool working) { ToolAni->SetBool("Work", working); }
    /// Into how many parts the progress bar is divided.
    virtual int BarSegments() const { return static_cast<int>(areas.size()); }

    /// Stops the drag, and ends the tool a moment later.
    Routine DelayEndWork();

    /// Starts the tool's own opening, during which it can't be dragged.
    void BeginOpening();
    /// On Moving: the left hand takes the box during the pick-up; with no pick-up clip the opening begins at once.
    void HoldBoxOrOpen();
    /// The opening plays only while a finger is down.
    void PaceOpening();

    /// For `Check`: the parts of the customer whose tray holds this tool, if there is one.
    Ref<RoleSpritePath> PartsToCheck() const;
    /// For `Check`: at least `count` nodes, each a work area.
    static void CheckAreas(ContentCheck& check, const Refs<Node>& nodes, std::string_view list, std::size_t count = 1);
    /// For `Check`: every option of the disc is one of so many styles.
    static void CheckStyles(ContentCheck& check, const ColorDisc& disc, std::size_t styles, std::string_view list);

    AreaRules rules;
    std::vector<Dirt_Face> areas;

private:
    void ReportProgress() const;
};

}  // namespace tools
