/*
 * Passes web addresses on to the system's browser and logs a warning for those that can't be
 * opened.
 */
#include "host/services/browser.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace host {

void Browser::LaunchSystemBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::LogWarning("No browser could open " + url + ": " + SDL_GetError());
}

void Browser::Open(const std::string& url) const {
    if (url.starts_with("https://") || url.starts_with("http://")) {
        // The check comes first, so it holds for a replaced `launch` too.
        launch(url);
    } else {
        engine::LogWarning("Not a web address: " + url);
    }
}

}  // namespace host
