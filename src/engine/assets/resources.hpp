#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/data_error.hpp"
#include "engine/assets/field_links.hpp"
#include "engine/assets/object_tree.hpp"
#include "engine/base/math.hpp"

namespace engine {

class Engine;
class GameObject;
class Prefab;
class Resources;
class Transform;

// How one kind of asset that is not a JSON data asset is found and loaded; sprites, clips and
// fonts register theirs, each in its own folder.
struct AssetLoader {
    // Loads the asset at `path`; throws DataError. Resources sets the path and caches it.
    std::function<std::shared_ptr<Asset>(Resources&, const std::string& path)> load;
    // Whether an asset exists at `path` (validation checks references with it).
    std::function<bool(const Resources&, const std::string& path)> exists;
    // Every asset path in `folder` (and its subfolders when asked). Optional.
    std::function<std::vector<std::string>(const Resources&, const std::string& folder,
                                           bool subfolders)>
        list;
};

// The game's data under the assets root. Data assets are `Resources/<path>.json` files holding
// {"format": 1, "type": "<AssetType>", "fields": {...}}; templates are object trees in the same
// folder; scenes are object trees in `Scenes/`. One path loads to one shared object.
class Resources {
public:
    Resources(Engine& engine, std::filesystem::path root);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& root() const { return root_; }
    Engine& engine() const { return engine_; }

    // Makes the engine's scenes come from data: installs the scene loader and reads the build
    // list from Scenes/build.json when there is one. Throws DataError for a bad build list.
    void attach();

    // --- asset types ---
    // A data asset type: registered with the engine's types and created for its files.
    template <class T>
    void addDataType();
    void addDataType(const TypeInfo& type, std::function<std::shared_ptr<Asset>()> create);
    // A loader for assets of `type` (exactly that type).
    void addLoader(const TypeInfo& type, AssetLoader loader);
    const TypeInfo* findDataType(std::string_view name) const;

    // --- loading (throws DataError) ---
    template <class T>
    std::shared_ptr<const T> load(const std::string& path);
    std::shared_ptr<const Asset> load(const TypeInfo& type, const std::string& path);
    // Every asset of the type in `folder` ("" for all of Resources), once, sorted by path.
    // Files of other types are skipped; broken files throw.
    template <class T>
    std::vector<std::shared_ptr<const T>> loadAll(const std::string& folder,
                                                  bool includeSubfolders = true);
    std::vector<std::shared_ptr<const Asset>> loadAll(const TypeInfo& type,
                                                      const std::string& folder,
                                                      bool includeSubfolders = true);
    // The paths `loadAll` would load for a type with its own loader, sorted; loads nothing.
    // Throws DataError when the type's assets cannot be listed.
    template <class T>
    std::vector<std::string> list(const std::string& folder, bool includeSubfolders = true) const {
        return list(T::staticType(), folder, includeSubfolders);
    }
    std::vector<std::string> list(const TypeInfo& type, const std::string& folder,
                                  bool includeSubfolders = true) const;
    // Empty when an asset of `type` exists at `path`, else why not. Loads nothing.
    std::string check(const TypeInfo& type, const std::string& path) const;
    bool exists(const TypeInfo& type, const std::string& path) const {
        return check(type, path).empty();
    }
    // Loads every asset each loader can list (sprites, sounds), reporting what fails: the game
    // refuses a broken one only when a scene first names it.
    void checkLoaderAssets(ErrorSink& errors);
    // Forgets every loaded asset; later loads read the files again. (Assets that refer to each
    // other in a circle are freed only when Resources goes.)
    void clearCache() { cache_.clear(); }

    // --- objects ---
    // Builds a copy of the template, named after its root with "(Clone)" appended. A given
    // position or rotation is in world space; otherwise the template's values are local to
    // `parent`. Every field and reference is set before any awake, and every awake precedes any
    // start. Throws DataError (for instance when an asset it names is broken).
    GameObject& instantiate(const Prefab& prefab, std::optional<Vec3> position = {},
                            std::optional<Quat> rotation = {}, Transform* parent = nullptr);
    // Copies a live object with its children and components. References into the copied
    // hierarchy point into the copy; others (and assets) stay. Without a parent the copy takes
    // the original's world position and rotation unless given.
    GameObject& instantiate(GameObject& original, std::optional<Vec3> position = {},
                            std::optional<Quat> rotation = {}, Transform* parent = nullptr);
    // Builds Scenes/<name>.json into the engine, at the top of the active scene.
    void buildScene(const std::string& name);

    // --- files (used by loading and validation) ---
    // "Resources/<path>.json". Throws DataError for paths that could leave the folder.
    static std::string dataFile(const std::string& path);
    // Reports why `path` is not a usable asset path ("" when it is).
    static std::string checkPath(const std::string& path, bool allowEmpty = false);
    // What a tree may name; `loadTemplates` loads nested templates, else only checks them.
    TreeSource treeSource(bool loadTemplates);
    // Reads a data asset document into a new asset of its declared type (a subtype of
    // `expected`, when given) at `path`. Errors go to the sink; nothing is cached. `created`
    // sees the asset before its fields are read.
    std::shared_ptr<Asset> readDataAsset(
        const Json& doc, const std::string& file, const std::string& path, const TypeInfo* expected,
        AssetLinks& assets, ErrorSink& errors,
        const std::function<void(const std::shared_ptr<Asset>&)>& created = {});
    // Reads a template document: one root, fields checked.
    ObjectTree readTemplate(const Json& doc, const std::string& file, const std::string& path,
                            bool loadTemplates, ErrorSink& errors);

private:
    using CacheKey = std::pair<const TypeInfo*, std::string>;  // loader type (null: data)
    friend class ResourceLinks;

    // Files read once per outer call: a cold scene build checks every asset it names before
    // loading it, and a load checks the asset's own references first, so each file would
    // otherwise be parsed up to three times. Documents are dropped when the outer call returns.
    class ParseScope {
    public:
        explicit ParseScope(const Resources& r) : r_(r) { ++r_.parseScopes_; }
        ~ParseScope();
        ParseScope(const ParseScope&) = delete;
        ParseScope& operator=(const ParseScope&) = delete;

    private:
        const Resources& r_;
    };
    // The parsed file, shared within the current scope; throws DataError as readJsonFile.
    const Json& parsed(const std::string& file) const;

    const AssetLoader* loaderFor(const TypeInfo& type) const;
    std::shared_ptr<const Asset> loadData(const TypeInfo& expected, const std::string& path,
                                          const Json* doc);
    std::shared_ptr<const Asset> loadPrefab(const std::string& path, const Json* doc);
    std::vector<std::string> listDataFiles(const std::string& folder, bool subfolders) const;

    Engine& engine_;
    std::filesystem::path root_;
    std::map<const TypeInfo*, AssetLoader> loaders_;
    std::map<std::string, std::pair<const TypeInfo*, std::function<std::shared_ptr<Asset>()>>,
             std::less<>>
        dataTypes_;
    std::map<CacheKey, std::shared_ptr<Asset>> cache_;
    std::set<CacheKey> loading_;  // templates being read, to catch one that contains itself
    mutable std::map<std::string, Json> parsed_;
    mutable int parseScopes_ = 0;
};

// Asset paths in data resolve through Resources: loading (each reference is loaded) or checking
// (each reference only has to exist).
class ResourceLinks final : public AssetLinks {
public:
    ResourceLinks(Resources& resources, bool load) : resources_(resources), load_(load) {}
    std::string find(const std::string& path, const AssetKind& kind,
                     std::shared_ptr<const Asset>& out) override;

private:
    Resources& resources_;
    bool load_;
};

template <class T>
void Resources::addDataType() {
    static_assert(std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>);
    addDataType(T::staticType(), [] { return std::shared_ptr<Asset>(std::make_shared<T>()); });
}

template <class T>
std::shared_ptr<const T> Resources::load(const std::string& path) {
    return std::static_pointer_cast<const T>(load(T::staticType(), path));
}

template <class T>
std::vector<std::shared_ptr<const T>> Resources::loadAll(const std::string& folder,
                                                         bool includeSubfolders) {
    std::vector<std::shared_ptr<const T>> out;
    for (auto& a : loadAll(T::staticType(), folder, includeSubfolders)) {
        out.push_back(std::static_pointer_cast<const T>(a));
    }
    return out;
}

}  // namespace engine
