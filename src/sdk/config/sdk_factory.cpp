/*
 * Turns a registered class name into a component on a new child of the current scene; an unknown
 * name gives null before any node is made.
 */
#include "sdk/config/sdk_factory.h"

#include "engine/scene/world.h"

namespace sdk {

Ref<Node> SDKFactory::CreateNode(const std::string& className, bool dontDestroy) {
    const ComponentType* type = Global<Registry>().Find(className);
    if (type == nullptr) return nullptr;
    Node& node = World::Current().Scene().AddChild(className);
    node.Add(*type);
    if (dontDestroy) World::Current().KeepAcrossScenes(node);
    LogInfo("Created " + className);
    return node;
}

}  // namespace sdk
