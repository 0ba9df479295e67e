/*
 * Bakes effects written in YAML and tunes written as `.abc` files into sound entries of the pack.
 * Effects are first gathered on one thread, then cooked in parallel; tunes follow, one item per
 * file. Both go through the cache, so the slow programs run only for input it doesn't hold yet.
 */
#include "editor/sound/sounds.h"

#include "editor/sound/recipe.h"
#include "editor/sound/tune.h"
#include "editor/yaml/expand.h"

namespace editor {
namespace {

using engine::AssetKind;
using engine::Value;

constexpr std::string_view kSounds = "sounds/";
constexpr std::string_view kEffectMethod = "effect-1";
constexpr std::string_view kTuneMethod = "tune-1";

void BakeEffects(Workshop& workshop, const YamlFiles& yaml) {
    std::vector<Value::Entry> effects;
    for (const std::string& name : yaml.Names(kSounds)) {
        // Collecting per file lets the other files go on after a mistake in one. The `return`
        // below leaves only this lambda, so it skips one abstract file.
        workshop.problems.Collect([&] {
            if (IsAbstract(*yaml.Find(name))) return;
            const Value file = Expand(yaml, name, Shape::Data);
            effects.insert(effects.end(), file.AsMap().begin(), file.AsMap().end());
        });
    }
    workshop.ForEach(effects, [&](const Value::Entry& effect) {
        const Recipe recipe = Recipe::Read(effect.value);
        std::string wav;
        // Cooking knows nothing of where the effect was written, so its errors get the place and
        // key here.
        Blame(effect.value.origin, effect.key,
              [&] { wav = workshop.cache.Fetch(kEffectMethod, recipe.Fingerprint(), [&] { return recipe.Cook(); }); });
        workshop.Add(AssetKind::Sound, effect.key, std::move(wav), effect.value.origin);
    });
}

void BakeTunes(Workshop& workshop, const std::filesystem::path& soundBank) {
    workshop.ForEach(workshop.content.Files(kSounds, ".abc"), [&](const std::string& file) {
        const std::string abc = workshop.content.Read(file);
        const engine::Origin origin = workshop.content.OriginOf(file);
        // The key takes the bank's file name without its folder, so moving the bank keeps the
        // cached tunes.
        std::string ogg = workshop.cache.Fetch(kTuneMethod, soundBank.filename().string() + abc,
                                               [&] { return EncodeOgg(RenderTune(abc, origin, soundBank)); });
        // Only the stem names a tune, so it must differ from those in other subfolders and from
        // every effect's key.
        workshop.Add(AssetKind::Sound, StemOf(file), std::move(ogg), origin);
    });
}

}  // namespace

void BakeSounds(Workshop& workshop, const YamlFiles& yaml, const std::filesystem::path& soundBank) {
    BakeEffects(workshop, yaml);
    BakeTunes(workshop, soundBank);
}

}  // namespace editor
