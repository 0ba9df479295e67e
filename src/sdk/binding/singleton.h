#pragma once

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/vocabulary.h"

namespace sdk {

/// A component of which there is one, lasting across scenes. Main thread only.
template <class T>
class Singleton : public Component {
public:
    /// The one that some node has, or else a new one on a node named after the class.
    static T& Instance() {
        if (_Instance) return *_Instance;
        World& world = World::Current();
        const Ref<T> found = world.Root().GetInChildren<T>();
        _Instance = found ? *found : world.Scene().AddChild(PlainName(typeid(T))).template Add<T>();
        world.KeepAcrossScenes(_Instance->GetNode());
        return *_Instance;
    }

protected:
    static inline Ref<T> _Instance;
};

}  // namespace sdk
