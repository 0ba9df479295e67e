/*
 * Builds each template once, on first use, and hands out its root or a part named by a path after
 * "#".
 */
#include "engine/scene/prefab.h"

#include "engine/scene/loader.h"
#include "engine/scene/reader.h"

namespace engine {
namespace {

struct Originals {
    std::map<std::string, std::unique_ptr<Node>> byName;
};

}  // namespace

Node& Prefab::Original() const {
    const std::string name = TemplateName();
    // A build that throws leaves the entry null, so the next call tries again.
    std::unique_ptr<Node>& root = Global<Originals>().byName[name];
    if (!root) root = BuildTree(Global<Assets>().ReadValue(AssetKind::Template, name));
    // For "Door#Hinge/Pin" with the template "Door", the path starts at 4 + 1 and is "Hinge/Pin".
    return name == name_ ? *root : *root->Find(std::string_view(name_).substr(name.size() + 1));
}

Prefab Prefab::Part(const Node& descendant) const {
    std::string path = descendant.Name();
    // Stops before the root, whose name isn't part of the path.
    for (Ref<Node> above = descendant.Parent(); above->Parent(); above = above->Parent()) {
        path.insert(0, above->Name() + "/");
    }
    return Prefab(TemplateName() + "#" + path);
}

void Prefab::Read(const Value& value, Reader& /*reader*/) {
    name_ = value.AsText();
    if (!Global<Assets>().GetPack()->Has(AssetKind::Template, TemplateName())) {
        value.Fail("there is no template '" + TemplateName() + "'");
    }
}

void Prefab::ForgetOriginals() {
    // Destroys the cached trees, so references got from `Original` end here.
    Global<Originals>().byName.clear();
}

}  // namespace engine
