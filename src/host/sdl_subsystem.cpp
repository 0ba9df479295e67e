/*
 * Starts parts of SDL and stops them again, but only if starting worked.
 */
#include "host/sdl_subsystem.h"

#include <SDL.h>

namespace host {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags), running_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (running_) SDL_QuitSubSystem(flags_);
    // A mask of 0 asks for everything still running, so only the last user shuts SDL down.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace host
