#pragma once

namespace core {

/// Celebrates a reward for a watched video, if a level is running.
void ShowVideoEffect();

}  // namespace core
