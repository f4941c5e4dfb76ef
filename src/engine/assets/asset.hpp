#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/type_info.hpp"

namespace engine {

// A shared, read-only resource loaded by path: data assets, templates, sprites, clips, fonts.
// Assets are compared by identity, so one path loads to one object.
class Asset {
public:
    virtual ~Asset() = default;
    // The root of asset types, so that RAGDRIVE_TYPE(MyData, engine::Asset) works.
    static const TypeInfo& staticType();
    static constexpr std::string_view staticTypeName() { return "Asset"; }
    virtual const TypeInfo& typeInfo() const = 0;
    static void reflect(TypeBuilder&) {}
    // Checks across fields that a field's own type cannot (names that must exist, orders):
    // the first problem as (pointer under "fields", message), the message empty when sound.
    // Run on every data asset read, by validation and loading alike.
    virtual std::pair<std::string, std::string> check() const { return {}; }

    // Path under the resources root without extension, e.g. "Car/Carinfo/Standart".
    const std::string& path() const { return path_; }
    // Last path segment.
    std::string name() const;
    void setPath(std::string p) { path_ = std::move(p); }

private:
    std::string path_;
};

class AssetRefBase {
public:
    const std::string& path() const { return path_; }
    const std::shared_ptr<const Asset>& asset() const { return asset_; }
    void reset(std::string path, std::shared_ptr<const Asset> asset) {
        path_ = std::move(path);
        asset_ = std::move(asset);
    }
    explicit operator bool() const { return asset_ != nullptr; }

protected:
    std::string path_;
    std::shared_ptr<const Asset> asset_;
};

// Reference from data to an asset by path, resolved when the data is loaded.
template <class T>
class AssetRef : public AssetRefBase {
public:
    AssetRef() = default;
    explicit AssetRef(std::shared_ptr<const T> a) {
        if (a) {
            reset(a->path(), a);
        }
    }
    const T* get() const { return static_cast<const T*>(asset_.get()); }
    const T* operator->() const { return get(); }
    const T& operator*() const { return *get(); }
    std::shared_ptr<const T> shared() const { return std::static_pointer_cast<const T>(asset_); }
    bool operator==(const AssetRef& o) const { return asset_ == o.asset_; }
};

}  // namespace engine
