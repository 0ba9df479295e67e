/*
 * Decodes pack entries into values and finds the weak cache slot for a type and name, empty when
 * first asked for.
 */
#include "engine/assets/assets.h"

#include "engine/assets/value_codec.h"

namespace engine {

Value Assets::ReadValue(AssetKind kind, std::string_view name) const {
    return DecodeValue(pack_->Read(kind, name));
}

std::weak_ptr<void>& Assets::Slot(const std::type_info& type, const std::string& name) {
    return cache_[{type.name(), name}];
}

}  // namespace engine
