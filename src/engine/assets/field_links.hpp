#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

struct AssetKind;
struct RefKind;

// Where `{"ref": ...}` in a file leads: the objects built (or, when only checking, declared) by
// the same file.
class ObjectLinks {
public:
    virtual ~ObjectLinks() = default;
    // The object with local `id`, or with `component` named, its `index`-th component of that
    // type (base types count). Returns an error message, empty on success; `out` may stay null
    // when nothing is built.
    virtual std::string find(int id, std::string_view component, int index, const RefKind& kind,
                             Object*& out) = 0;
};

// Where an asset path in a file leads.
class AssetLinks {
public:
    virtual ~AssetLinks() = default;
    // Returns an error message, empty on success; `out` may stay null when only checking.
    virtual std::string find(const std::string& path, const AssetKind& kind,
                             std::shared_ptr<const Asset>& out) = 0;
};

// What a copy of a live object keeps pointing at: objects outside the copied hierarchy and the
// assets, written as `{"live": index}`. Only copies in memory carry this form, never files.
struct LiveLinks {
    std::vector<RefBase> objects;
    std::vector<AssetRefBase> assets;
};

}  // namespace engine
