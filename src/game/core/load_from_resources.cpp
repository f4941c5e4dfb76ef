/*
 * Fills the in-memory catalogues from resource folders and answers lookups on them. Each
 * component's awake first registers the data types, then loads its folders into its lists; the
 * lookups afterwards only scan those lists and return the first match or null. One component hands
 * out shared read-only assets, the other instantiates a new object from a template per request.
 */
#include "game/core/load_from_resources.hpp"

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"

namespace game {
namespace {

// Loads every asset of T in `folder`; a broken file stops the run with the loader's message.
template <class T>
std::vector<std::shared_ptr<const T>> loadFolder(engine::Engine& engine, const char* folder,
                                                 bool subfolders = true) {
    // Data errors are caught here so that the loader's message, with file and position, reaches
    // the engine's failure path. The empty list returned after that only satisfies the signature.
    try {
        return engine.resources().loadAll<T>(folder, subfolders);
    } catch (const engine::DataError& e) {
        engine.fail(engine::formatDataError(e.file(), e.pointer(), e.message()));
        return {};
    }
}

// Whether a component of the object tree holds "MyCarInfo": `path`.
bool namesCarInfo(const engine::ObjectData& object, const std::string& path) {
    // Checks the object's own components before descending into its children, and stops at the
    // first hit. The string test comes before the read, so a field of another kind is passed over.
    for (const engine::ComponentData& c : object.components) {
        auto it = c.fields.find("MyCarInfo");
        if (it != c.fields.end() && it->is_string() && it->get<std::string>() == path) {
            return true;
        }
    }
    for (const engine::ObjectData& child : object.children) {
        if (namesCarInfo(child, path)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LoadFromResources::awake() {
    engine::Engine& e = engine();
    // Comes before the loads because they ask for these data types.
    registerCoreDataTypes(e.resources());
    ListCars = loadFolder<CarsInfoObjectsAble>(e, kCarsFolder);
    CarsPrefabs = loadFolder<engine::Prefab>(e, kCarPrefabsFolder);
    PlayerSkins = loadFolder<PlayerSkinsObjectsAble>(e, kSkinsFolder);
    AllMaps = loadFolder<MapsInfoScriptObjectAble>(e, kMapsFolder);
    AllAchievement = loadFolder<AchievementScriptObjectable>(e, kAchievementFolder);
}

std::shared_ptr<const CarsInfoObjectsAble> LoadFromResources::GetCarsByName(
    const std::string& name) const {
    for (auto& car : ListCars) {
        if (car->name() == name) {
            return car;
        }
    }
    return nullptr;
}

std::shared_ptr<const engine::Prefab> LoadFromResources::LoadPrefabsCarsByCarsInfo(
    const CarsInfoObjectsAble& asset) const {
    for (auto& prefab : CarsPrefabs) {
        // A template without roots is skipped before root() is asked for.
        if (!prefab->tree().roots.empty() && namesCarInfo(prefab->root(), asset.path())) {
            return prefab;
        }
    }
    return nullptr;
}

std::shared_ptr<const PlayerSkinsObjectsAble> LoadFromResources::GetSkinByIndex(int i) const {
    // The sign is tested before the cast below, which would turn -1 into a huge index.
    if (i < 0 || i >= static_cast<int>(PlayerSkins.size())) {
        return nullptr;
    }
    return PlayerSkins[static_cast<size_t>(i)];
}

void LoadPrefabsFromResources::awake() {
    engine::Engine& e = engine();
    registerCoreDataTypes(e.resources());
    ListGameObjFromResources = loadFolder<engine::Prefab>(e, kPrefabsFolder);
    ListCarsFromResources = loadFolder<engine::Prefab>(e, kCarFolder);
}

engine::GameObject* LoadPrefabsFromResources::GetObjFromResourcesByName(const std::string& name) {
    return copyByName(ListGameObjFromResources, name);
}

engine::GameObject* LoadPrefabsFromResources::GetCarFromResourcesByName(const std::string& name) {
    return copyByName(ListCarsFromResources, name);
}

engine::GameObject* LoadPrefabsFromResources::copyByName(
    const std::vector<std::shared_ptr<const engine::Prefab>>& list, const std::string& name) {
    for (auto& prefab : list) {
        if (prefab->name() != name) {
            continue;
        }
        // A template that cannot be instantiated is logged and yields null, without ending the run
        // as a failed folder load does. Later templates of the same name are not tried, so null
        // means either no match or a failed copy.
        try {
            return &engine().resources().instantiate(*prefab);
        } catch (const engine::DataError& e) {
            engine::log::error(engine::formatDataError(e.file(), e.pointer(), e.message()));
            return nullptr;
        }
    }
    return nullptr;
}

// Called from both awake methods, as either component may be the first to wake. A new catalogue
// type needs a line here before its folder is loaded.
void registerCoreDataTypes(engine::Resources& resources) {
    resources.addDataType<CarsInfoObjectsAble>();
    resources.addDataType<MissionOnMapScriptObjectAble>();
    resources.addDataType<MapsInfoScriptObjectAble>();
    resources.addDataType<PlayerSkinsObjectsAble>();
    resources.addDataType<AchievementScriptObjectable>();
}

}  // namespace game
