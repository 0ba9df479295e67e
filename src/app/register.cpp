/*
 * Passes one registry through the registration function of each layer in turn; App does this
 * before it loads the first scene.
 */
#include "app/register.h"

#include "core/register.h"
#include "engine/register.h"
#include "host/register.h"
#include "sdk/register.h"
#include "tools/register.h"

namespace app {

void RegisterAll(engine::Registry& registry) {
    engine::RegisterComponents(registry);
    sdk::RegisterComponents(registry);
    core::RegisterComponents(registry);
    host::RegisterComponents(registry);
    tools::RegisterComponents(registry);
}

}  // namespace app
