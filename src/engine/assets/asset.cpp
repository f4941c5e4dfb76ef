/*
 * Supplies the root type descriptor for assets, built once on first use, and takes an asset's name
 * from its path.
 */
#include "engine/assets/asset.hpp"

namespace engine {

const TypeInfo& Asset::staticType() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = "Asset";
        t.kind = TypeInfo::Kind::asset;
        return t;
    }();
    return info;
}

std::string Asset::name() const {
    // Without a slash the whole path is the name.
    size_t slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace engine
