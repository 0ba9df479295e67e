#pragma once

#include <memory>
#include <string>

#include "engine/scene/description.h"
#include "sdk/config/sdk_config_reader.h"

namespace sdk {

/// Makes managers by their class names, which are those of the component registry.
class SDKFactory {
public:
    static std::string GetSDKClassName(const std::string& stem) { return stem + SDKDefine::SDK_SCRIPT_SUFFIX; }

    /// A manager on a new node of the class's name. None if there is no such class, or if it is not a `T`.
    template <class T>
    static Ref<T> CreateVeltoInstance(const std::string& className, bool dontDestroy) {
        const Ref<Node> node = CreateNode(className, dontDestroy);
        if (!node) return nullptr;
        const Ref<T> manager = node->Get<T>();
        if (!manager) LogError(className + " is not the kind of manager asked for: check the script's name");
        return manager;
    }

    /// The same on no node.
    template <class T>
    static std::unique_ptr<T> CreateInstance(const std::string& className) {
        const ComponentType* type = Global<Registry>().Find(className);
        std::unique_ptr<Component> made(type == nullptr ? nullptr : type->make());
        if (dynamic_cast<T*>(made.get()) == nullptr) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(made.release()));
    }

private:
    static Ref<Node> CreateNode(const std::string& className, bool dontDestroy);
};

}  // namespace sdk
