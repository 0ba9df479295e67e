#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/pack.h"
#include "engine/base/value.h"

namespace engine {

/// Makes objects from the pack's entries and shares each for as long as anyone holds it.
///
/// An asset type offers `static std::shared_ptr<T> Load(Assets&, const std::string& name)`, which throws a
/// `ContentError` when the pack lacks the name.
class Assets {
public:
    explicit Assets(std::shared_ptr<const Pack> pack) : pack_(std::move(pack)) {}

    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        std::weak_ptr<void>& cached = Slot(typeid(T), name);
        if (auto shared = cached.lock()) return std::static_pointer_cast<T>(shared);
        std::shared_ptr<T> loaded = T::Load(*this, name);
        cached = loaded;
        return loaded;
    }

    /// Decodes an entry that holds a `Value`.
    Value ReadValue(AssetKind kind, std::string_view name) const;
    const std::shared_ptr<const Pack>& GetPack() const { return pack_; }

private:
    std::weak_ptr<void>& Slot(const std::type_info& type, const std::string& name);

    std::shared_ptr<const Pack> pack_;
    std::map<std::pair<std::string_view, std::string>, std::weak_ptr<void>> cache_;
};

}  // namespace engine
