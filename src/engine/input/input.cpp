/*
 * Turns the reports queued between frames into the fingers and keys of one frame. `BeginFrame`
 * drops touches that ended last frame, marks the rest as held, then applies reports in order until
 * one has to wait. The pointer is chosen last, from the result.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine {

void Input::ReleaseAll() {
    // Queued reports override the current touches, so a finger whose press still waits is lifted
    // too, and one whose end is already queued gets no second end.
    std::map<int, Touch> latest;
    for (const Touch& touch : touches_) latest[touch.finger] = touch;
    for (const Touch& report : reports_) latest[report.finger] = report;
    for (const auto& [finger, touch] : latest) {
        if (touch.phase != TouchPhase::Ended) Report(finger, TouchPhase::Ended, touch.position);
    }
}

void Input::BeginFrame() {
    keys_ = std::exchange(reportedKeys_, {});
    typed_ = typing_ ? std::exchange(reportedTyped_, {}) : std::string();
    reportedTyped_.clear();
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Changes only once no finger is left, so a hold that began before a cover appeared is not cut
    // off midway.
    if (touches_.empty()) hidden_ = covers_ > 0;
    for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Held, touch.position, {}};
    while (!reports_.empty() && Apply(reports_.front())) reports_.pop_front();
    FollowPointer();
}

bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches_, report.finger, &Touch::finger);
    if (touch == touches_.end()) {
        if (report.phase == TouchPhase::Began) touches_.push_back(report);
        return true;
    }
    // A press is seen where it landed, however far the finger has moved on.
    if (touch->phase != TouchPhase::Held) return false;
    // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    if (report.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
    return true;
}

void Input::FollowPointer() {
    const auto touch = IsPointerDown() ? std::ranges::find(touches_, pointer_.finger, &Touch::finger)
                                       : std::ranges::find(touches_, TouchPhase::Began, &Touch::phase);
    hasPointer_ = touch != touches_.end();
    if (hasPointer_) pointer_ = *touch;
}

}  // namespace engine
