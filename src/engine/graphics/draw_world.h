#pragma once

namespace engine {

class Camera;
class Renderer;

/// Draws what one camera sees, into its target or onto the screen.
void DrawCamera(Renderer& renderer, const Camera& camera);

/// Draws a whole frame of the running world: the cameras that have a target, the main camera, then the overlays.
void DrawWorld(Renderer& renderer);

}  // namespace engine
