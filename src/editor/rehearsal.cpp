/*
 * Checks the freshly baked entries in a temporary world. Rehearse provides the assets and
 * registers the components before it reads anything, then checks the scenes and the templates.
 */
#include "editor/rehearsal.h"

#include "app/register.h"
#include "editor/catalogue/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"

namespace editor {
namespace {

using engine::AssetKind;
using engine::Assets;
using engine::Global;

void CheckAll(AssetKind kind, Problems& problems) {
    for (const std::string& name : Global<Assets>().GetPack()->Names(kind)) {
        // Problems arrive in two ways, returned by CheckTree or thrown while reading; Collect
        // handles the second, so the next name is still checked.
        const auto check = [&] {
            for (const std::string& problem : engine::CheckTree(Global<Assets>().ReadValue(kind, name))) {
                problems.Add(problem, name);
            }
        };
        problems.Collect(check, name);
    }
}

}  // namespace

void Rehearse(Workshop& workshop) {
    const engine::World world;
    engine::Provide(std::make_shared<Assets>(engine::Pack::FromEntries(workshop.entries)));
    app::RegisterAll(Global<engine::Registry>());

    CheckAll(AssetKind::Scene, workshop.problems);
    CheckAll(AssetKind::Template, workshop.problems);
    // Completing the catalogue uses the templates' components, so it waits until they have passed.
    if (!workshop.problems.Any()) workshop.problems.Collect([&] { CompleteCatalogue(workshop); });
}

}  // namespace editor
