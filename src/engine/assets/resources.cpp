/*
 * Turns asset paths into cached, shared assets and builds scenes and object copies from JSON
 * trees. load() takes one of three routes by type: templates, types with a registered loader, and
 * data assets. check() answers whether a path would fit a type without building the asset, and
 * ResourceLinks joins the two, so reading one asset can lead back into load() for those it refers
 * to. Nested calls hold a ParseScope, which keeps parsed files until the outermost call ends, so a
 * file that is checked and then loaded is parsed once. Data assets and scenes are checked in full
 * before the pass that takes effect.
 */
#include "engine/assets/resources.hpp"

#include <algorithm>
#include <system_error>

#include "engine/assets/file_listing.hpp"
#include "engine/assets/json_file.hpp"
#include "engine/assets/json_reader.hpp"
#include "engine/assets/object_writer.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/assets/tree_builder.hpp"
#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char kResources[] = "Resources/";

bool isTemplateDoc(const Json& doc) {
    return doc.is_object() && doc.contains("objects");
}
bool isDataDoc(const Json& doc) {
    return doc.is_object() && doc.contains("type");
}

Json readChecked(const fs::path& root, const std::string& file) {
    Json doc = readJsonFile(root, file);
    // A sink made without a list throws at the first report, so a document that gets returned has
    // passed.
    ErrorSink errors;
    checkFormat(doc, file, errors);
    return doc;
}

// Hands back its argument so the check fits inside an expression. The document still belongs to
// whoever held it before.
const Json& checkedFormat(const Json& doc, const std::string& file) {
    ErrorSink errors;
    checkFormat(doc, file, errors);
    return doc;
}

// The document's data type name, when it has a readable one.
std::string declaredType(const Json& doc) {
    auto it = doc.find("type");
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Drops every asset reference an asset holds, so that assets referring to each other in a
// circle are freed.
class AssetRefReleaser final : public FieldVisitor {
public:
    void field(std::string_view, bool&) override {}
    void field(std::string_view, int&) override {}
    void field(std::string_view, float&) override {}
    void field(std::string_view, std::string&) override {}
    void field(std::string_view, Vec2&) override {}
    void field(std::string_view, Vec3&) override {}
    void field(std::string_view, Color&) override {}
    void enumField(std::string_view, int&, const EnumInfo&) override {}
    void objectRef(std::string_view, RefBase&, const RefKind&) override {}
    void assetRef(std::string_view, AssetRefBase& ref, const AssetKind&) override {
        // Keeps the path and gives up the asset, so the reference still tells what it named.
        ref.reset(ref.path(), nullptr);
    }
    void record(std::string_view, void* self, const TypeInfo& type) override {
        // Records and list elements can hold asset references of their own, so the visit goes down
        // into them.
        type.forEachField([&](const FieldInfo& f) { f.visit(self, *this); });
    }
    void list(std::string_view name, ListAccess& items) override {
        for (size_t i = 0; i < items.size(); ++i) {
            items.visitElement(i, name, *this);
        }
    }
};

}  // namespace

Resources::Resources(Engine& engine, std::filesystem::path root)
    : engine_(engine), root_(std::move(root)) {}

// References are dropped while the cache still owns its assets, so releasing one cannot free an
// asset the loop has yet to visit. An asset that someone else still holds survives, but without
// the assets it referred to.
Resources::~Resources() {
    AssetRefReleaser release;
    for (auto& [key, asset] : cache_) {
        Asset* a = asset.get();
        a->typeInfo().forEachField([&](const FieldInfo& f) { f.visit(a, release); });
    }
}

void Resources::attach() {
    // Set before the early return below, so scenes load by name even without a build list. The
    // callback holds `this`, which must stay valid for as long as scenes are loaded.
    engine_.scenes().setLoader([this](Engine&, const std::string& name) { buildScene(name); });
    const std::string file = "Scenes/build.json";
    std::error_code ec;
    // With the error code form, a failed query does not throw and counts as no build list.
    if (!fs::exists(root_ / file, ec)) {
        return;
    }
    Json doc = readChecked(root_, file);
    std::vector<std::string> names;
    for (auto& [key, value] : doc.items()) {
        if (key != "format" && key != "scenes") {
            throw DataError(file, childPointer("", key), "unknown key '" + key + "'");
        }
    }
    auto scenes = doc.find("scenes");
    if (scenes == doc.end() || !scenes->is_array()) {
        throw DataError(file, "/scenes", "expected array of scene names");
    }
    for (size_t i = 0; i < scenes->size(); ++i) {
        const Json& n = (*scenes)[i];
        // Scene names become part of a file path, so they obey the same rules as asset paths.
        if (!n.is_string() || !checkPath(n.get<std::string>()).empty()) {
            throw DataError(file, childPointer("/scenes", i),
                            "expected a scene name, found " + describeJson(n));
        }
        names.push_back(n.get<std::string>());
    }
    // Handed over after all names have passed; a bad entry throws and leaves the earlier build
    // list in place.
    engine_.scenes().setBuildList(std::move(names));
}

// ---- types ----

void Resources::addDataType(const TypeInfo& type, std::function<std::shared_ptr<Asset>()> create) {
    // The type goes into the engine's registry and into the map used for data files. The map keeps
    // its address, so the type must outlive this object, and adding the same name again replaces
    // the entry.
    engine_.types().add(type);
    dataTypes_[type.name] = {&type, std::move(create)};
}

void Resources::addLoader(const TypeInfo& type, AssetLoader loader) {
    // Keyed by the address of the type, so a lookup matches that exact type and not its bases or
    // derived types.
    loaders_[&type] = std::move(loader);
}

const TypeInfo* Resources::findDataType(std::string_view name) const {
    auto it = dataTypes_.find(name);
    return it == dataTypes_.end() ? nullptr : it->second.first;
}

const AssetLoader* Resources::loaderFor(const TypeInfo& type) const {
    auto it = loaders_.find(&type);
    return it == loaders_.end() ? nullptr : &it->second;
}

// ---- paths ----

std::string Resources::checkPath(const std::string& path, bool allowEmpty) {
    // An empty result means the path is good. With `allowEmpty` an empty path passes too, which
    // listing uses to mean the whole Resources folder.
    if (path.empty()) {
        return allowEmpty ? std::string() : "empty path";
    }
    if (path.front() == '/' || path.back() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return "'" + path + "' is not a relative path with '/' separators";
    }
    size_t start = 0;
    // For "a/b" the segments start at 0 and 2, then `start` becomes 4 and the loop ends. For
    // "a//b" the segment at 2 is empty and refused. min() turns "no further slash" into the end of
    // the path.
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view segment(path.data() + start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return "'" + path + "' has an empty, '.' or '..' segment";
        }
        start = end + 1;
    }
    return {};
}

std::string Resources::dataFile(const std::string& path) {
    // Checked before the name is put together, so "Props/Crate" becomes
    // "Resources/Props/Crate.json" while "../Crate" throws.
    std::string error = checkPath(path);
    if (!error.empty()) {
        throw DataError(kResources + path, "", "bad asset path: " + error);
    }
    return kResources + path + ".json";
}

std::vector<std::string> Resources::listDataFiles(const std::string& folder,
                                                  bool subfolders) const {
    std::string error = checkPath(folder, true);
    if (!error.empty()) {
        throw DataError(kResources + folder, "", "bad folder: " + error);
    }
    fs::path dir = root_ / kResources;
    if (!folder.empty()) {
        dir /= folder;
    }
    std::error_code ec;
    std::vector<std::string> out =
        listFilesWithExtension(root_ / kResources, dir, ".json", subfolders, ec);
    if (ec) {
        throw DataError(kResources + folder, "", "cannot list folder: " + ec.message());
    }
    return out;
}

// ---- reading ----

TreeSource Resources::treeSource(bool loadTemplates) {
    TreeSource source;
    // The callbacks hold `this` and a copy of the flag, so the source can be returned but must not
    // outlive this object.
    source.findType = [this](std::string_view name) { return engine_.types().find(name); };
    source.findPrefab = [this, loadTemplates](const std::string& path,
                                              std::shared_ptr<const Prefab>& out) {
        std::string error = check(Prefab::staticType(), path);
        // `loading_` holds the templates being read further up the call chain. If A contains B and
        // B contains A, reading B finds A in the set and reports it, where following the reference
        // would never end.
        if (error.empty() && loading_.count({&Prefab::staticType(), path})) {
            error = "template " + path + " contains itself";
        }
        if (error.empty() && loadTemplates) {
            // Without `loadTemplates`, `out` stays null and the caller learns just that the
            // template exists.
            out = load<Prefab>(path);
        }
        return error;
    };
    return source;
}

// Reads one data document, either as a trial or for real, depending on `assets` and `errors`. Null
// comes back when no asset of a fitting type could be made. Otherwise the asset is returned even
// if its fields were reported, so a caller with a collecting sink must judge by the sink.
std::shared_ptr<Asset> Resources::readDataAsset(
    const Json& doc, const std::string& file, const std::string& path, const TypeInfo* expected,
    AssetLinks& assets, ErrorSink& errors,
    const std::function<void(const std::shared_ptr<Asset>&)>& created) {
    for (auto& [key, value] : doc.items()) {
        if (key != "format" && key != "type" && key != "fields") {
            errors.report(file, childPointer("", key), "unknown key '" + key + "'");
        }
    }
    auto typeIt = doc.find("type");
    if (typeIt == doc.end() || !typeIt->is_string()) {
        errors.report(file, typeIt == doc.end() ? "" : "/type",
                      "expected \"type\": <data asset type name>");
        return nullptr;
    }
    std::string typeName = typeIt->get<std::string>();
    auto it = dataTypes_.find(typeName);
    if (it == dataTypes_.end()) {
        errors.report(file, "/type", "unknown data asset type " + typeName);
        return nullptr;
    }
    const TypeInfo& type = *it->second.first;
    if (expected && !type.isA(*expected)) {
        errors.report(file, "/type", "expected a " + expected->name + ", found " + typeName);
        return nullptr;
    }
    std::shared_ptr<Asset> asset = it->second.second();
    // Set before the callback, so an asset found in the cache halfway through reading already
    // knows its path.
    asset->setPath(path);
    if (created) {
        created(asset);
    }
    auto fields = doc.find("fields");
    if (fields != doc.end()) {
        // Counted because the sink may already hold errors, such as an unknown top-level key, that
        // do not stop the cross checks.
        size_t before = errors.count();
        // The null for objects refuses object references: a data asset cannot point into a scene.
        JsonReader reader({file, nullptr, &assets, nullptr}, errors);
        reader.read(*fields, "/fields", asset.get(), type);
        if (errors.count() != before) {
            return asset;  // the cross checks assume every field read
        }
    }
    // Runs without a "fields" object too, so the defaults have to pass as well. The returned
    // pointer is relative to the fields.
    if (auto [pointer, message] = asset->check(); !message.empty()) {
        errors.report(file, "/fields" + pointer, message);
    }
    return asset;
}

ObjectTree Resources::readTemplate(const Json& doc, const std::string& file,
                                   const std::string& path, bool loadTemplates, ErrorSink& errors) {
    TreeSource source = treeSource(loadTemplates);
    ObjectTree tree = parseObjectTree(doc, file, source, errors);
    if (tree.roots.size() != 1) {
        // A missing "objects" has already been reported by the parser, so it is not reported a
        // second time here.
        if (doc.contains("objects")) {
            errors.report(
                file, "/objects",
                "a template holds one root object, found " + std::to_string(tree.roots.size()));
        }
        return tree;
    }
    ObjectData& root = tree.roots.front();
    // "Props/Crate" names its root "Crate". Without a slash, npos + 1 wraps to 0 and the whole
    // path is used. A root that is itself an instance is left unnamed here.
    if (!root.name && root.prefabPath.empty()) {
        root.name = path.substr(path.find_last_of('/') + 1);
    }
    // Does not load, even when nested templates are loaded: assets named by component fields are
    // checked here and fetched when the template is instantiated.
    ResourceLinks links(*this, false);
    checkTreeFields(tree, source, links, errors);
    return tree;
}

std::shared_ptr<const Asset> Resources::loadData(const TypeInfo& expected, const std::string& path,
                                                 const Json* doc) {
    const std::string file = dataFile(path);
    // The type part is null because a data file holds one asset whatever type it is asked for as.
    // Requests by a base type and by the exact type share one entry, which is why the held type is
    // tested next.
    CacheKey key{nullptr, path};
    if (auto it = cache_.find(key); it != cache_.end()) {
        const TypeInfo& held = it->second->typeInfo();
        if (!held.isA(expected)) {
            throw DataError(file, "/type", "expected a " + expected.name + ", found " + held.name);
        }
        return it->second;
    }
    // Opened before the file is parsed, since `doc` then points into the parse cache and is used
    // by both passes below.
    ParseScope scope(*this);
    if (!doc) {
        doc = &checkedFormat(parsed(file), file);
    }
    if (isTemplateDoc(*doc)) {
        throw DataError(file, "", "expected a " + expected.name + " data asset, found a template");
    }
    // Checked first, so that a broken file caches nothing.
    {
        std::vector<DataError> found;
        ErrorSink collect(found);
        ResourceLinks checking(*this, false);
        // The trial asset is thrown away; what counts is the list of errors, of which the first is
        // thrown.
        readDataAsset(*doc, file, path, &expected, checking, collect);
        if (!found.empty()) {
            throw found.front();
        }
    }
    // Cached before its fields are read: assets may refer to each other in a circle.
    ErrorSink errors;
    ResourceLinks loading(*this, true);
    std::shared_ptr<Asset> asset;
    try {
        // With A referring to B and B back to A, loading B finds A in the cache and takes that
        // pointer, although A's fields are not complete yet.
        asset = readDataAsset(*doc, file, path, &expected, loading, errors,
                              [&](const std::shared_ptr<Asset>& a) { cache_[key] = a; });
    } catch (...) {
        // A half-read asset left in the cache would be taken as complete by the next load.
        cache_.erase(key);
        throw;
    }
    return asset;
}

std::shared_ptr<const Asset> Resources::loadPrefab(const std::string& path, const Json* doc) {
    const std::string file = dataFile(path);
    CacheKey key{&Prefab::staticType(), path};
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    // The cache cannot answer for a template still being read, as it is entered after its tree is
    // complete. Meeting the key here means the request came from inside the template itself.
    if (loading_.count(key)) {
        throw DataError(file, "", "template " + path + " contains itself");
    }
    ParseScope scope(*this);
    if (!doc) {
        doc = &checkedFormat(parsed(file), file);
    }
    if (!isTemplateDoc(*doc)) {
        throw DataError(file, "",
                        "expected a template (\"objects\"), found " +
                            (isDataDoc(*doc) ? "a data asset" : describeJson(*doc)));
    }
    // Inserted after the early exits, so the catch below is the one failure path that has to
    // remove it.
    loading_.insert(key);
    std::shared_ptr<Prefab> prefab;
    try {
        ErrorSink errors;
        prefab = std::make_shared<Prefab>(readTemplate(*doc, file, path, true, errors));
    } catch (...) {
        loading_.erase(key);
        throw;
    }
    loading_.erase(key);
    prefab->setPath(path);
    // Unlike a data asset, a template is cached when finished: it may not contain itself, so
    // nothing needs it halfway.
    cache_[key] = prefab;
    return prefab;
}

Resources::ParseScope::~ParseScope() {
    // Scopes nest, for example load(), loadData() and then find() for a field. Inner calls must
    // not clear the map, because outer ones still hold references into it.
    if (--r_.parseScopes_ == 0) {
        r_.parsed_.clear();
    }
}

// The reference is good while a ParseScope is open, so callers open one first. A file that fails
// to parse is not stored and throws again on the next request.
const Json& Resources::parsed(const std::string& file) const {
    if (auto it = parsed_.find(file); it != parsed_.end()) {
        return it->second;
    }
    return parsed_.emplace(file, readJsonFile(root_, file)).first->second;
}

std::shared_ptr<const Asset> Resources::load(const TypeInfo& type, const std::string& path) {
    ParseScope scope(*this);
    // Templates come before the loader lookup, and a type without a loader is taken as a data
    // asset.
    if (&type == &Prefab::staticType()) {
        return loadPrefab(path, nullptr);
    }
    const AssetLoader* loader = loaderFor(type);
    if (!loader) {
        return loadData(type, path, nullptr);
    }
    // Loader assets are cached under their exact type, so two types can use the same path without
    // meeting.
    CacheKey key{&type, path};
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    std::string error = checkPath(path);
    if (!error.empty()) {
        throw DataError(path, "", "bad asset path: " + error);
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = loader->load(*this, path);
    } catch (const Json::exception& e) {
        // A loader that reads its own format must not let a library error past the data error.
        throw DataError(path, "", withoutLibraryPrefix(e.what()));
    }
    // A loader may return null for an asset it does not have; this becomes an error, so load()
    // does not return null.
    if (!asset) {
        throw DataError(path, "", "no " + type.name + " '" + path + "'");
    }
    asset->setPath(path);
    cache_[key] = asset;
    return asset;
}

std::vector<std::shared_ptr<const Asset>> Resources::loadAll(const TypeInfo& type,
                                                             const std::string& folder,
                                                             bool includeSubfolders) {
    ParseScope scope(*this);
    std::vector<std::shared_ptr<const Asset>> out;
    const bool templates = &type == &Prefab::staticType();
    const AssetLoader* loader = templates ? nullptr : loaderFor(type);
    if (loader) {
        for (const std::string& p : list(type, folder, includeSubfolders)) {
            // One asset that fails to load ends the whole call with its error.
            out.push_back(load(type, p));
        }
        return out;
    }
    for (const std::string& path : listDataFiles(folder, includeSubfolders)) {
        // Asking the cache first avoids parsing files again. A cached asset of another type is
        // passed over, not reported.
        if (auto it = cache_.find({templates ? &type : nullptr, path}); it != cache_.end()) {
            if (it->second->typeInfo().isA(type)) {
                out.push_back(it->second);
            }
            continue;
        }
        const std::string file = kResources + path + ".json";
        const Json& doc = checkedFormat(parsed(file), file);
        if (isTemplateDoc(doc)) {
            if (templates) {
                // The document is passed on to save a second lookup; it stays valid because this
                // call holds a scope.
                out.push_back(loadPrefab(path, &doc));
            }
            continue;
        }
        const TypeInfo* held = findDataType(declaredType(doc));
        // Reached in a search for templates too, so an unreadable kind of file in the folder stops
        // that search as well.
        if (!held) {
            // Not a file to skip: a typo or an unregistered type must not pass silently.
            if (!isDataDoc(doc)) {
                throw DataError(file, "",
                                "expected a data asset (\"type\") or a template (\"objects\")");
            }
            throw DataError(file, "/type", "unknown data asset type " + declaredType(doc));
        }
        // The declared type is compared before loading, so data assets of other types are never
        // built.
        if (!templates && held->isA(type)) {
            out.push_back(loadData(type, path, &doc));
        }
    }
    return out;
}

std::vector<std::string> Resources::list(const TypeInfo& type, const std::string& folder,
                                         bool includeSubfolders) const {
    const AssetLoader* loader = loaderFor(type);
    if (!loader || !loader->list) {
        throw DataError(folder, "", type.name + " assets cannot be listed");
    }
    std::vector<std::string> paths = loader->list(*this, folder, includeSubfolders);
    // Sorted so that the order does not depend on how the loader lists its files.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Checks loader assets by loading them, so those that succeed stay in the cache. An error is
// reported and the next path or loader goes on; loaders that cannot list are passed over.
void Resources::checkLoaderAssets(ErrorSink& errors) {
    for (auto& [type, loader] : loaders_) {
        if (!loader.list) {
            continue;
        }
        std::vector<std::string> paths;
        try {
            paths = loader.list(*this, "", true);
        } catch (const DataError& e) {
            errors.report(e);
            continue;
        }
        std::sort(paths.begin(), paths.end());
        for (const std::string& p : paths) {
            try {
                load(*type, p);
            } catch (const DataError& e) {
                errors.report(e);
            }
        }
    }
}

// An empty result means the path fits the type. The order mirrors load(): loader types first, then
// the cache, then the file.
std::string Resources::check(const TypeInfo& type, const std::string& path) const {
    std::string error = checkPath(path);
    if (!error.empty()) {
        return "bad asset path: " + error;
    }
    const bool templates = &type == &Prefab::staticType();
    if (!templates) {
        if (const AssetLoader* loader = loaderFor(type)) {
            if (cache_.count({&type, path})) {
                return {};
            }
            // A loader without an existence test can vouch just for what is already cached.
            bool found = loader->exists ? loader->exists(*this, path) : false;
            return found ? std::string() : "no " + type.name + " '" + path + "'";
        }
    }
    if (auto it = cache_.find({templates ? &type : nullptr, path}); it != cache_.end()) {
        if (!it->second->typeInfo().isA(type)) {
            return kResources + path + " is a " + it->second->typeInfo().name + ", not a " +
                   type.name;
        }
        return {};
    }
    const std::string file = kResources + path + ".json";
    ParseScope scope(*this);
    // A file parsed earlier in the same scope needs no further look at the disk.
    if (!parsed_.contains(file)) {
        std::error_code ec;
        if (!fs::is_regular_file(root_ / file, ec)) {
            return "no " + type.name + " '" + path + "' (" + file + " does not exist)";
        }
    }
    const Json* found = nullptr;
    try {
        found = &parsed(file);
    } catch (const DataError&) {
        return {};  // the file exists; its own errors are its own
    }
    const Json& doc = *found;
    // One comparison covers both mismatches: a template wanted but not found, and a template found
    // where a data asset was wanted.
    if (templates != isTemplateDoc(doc)) {
        return file + (templates ? " is not a template" : " is a template, not a " + type.name);
    }
    if (!templates) {
        // An undeclared or unknown type name passes here, since there is nothing to compare;
        // loading the file reports it.
        if (const TypeInfo* held = findDataType(declaredType(doc)); held && !held->isA(type)) {
            return file + " is a " + held->name + ", not a " + type.name;
        }
    }
    return {};
}

// ---- objects ----

GameObject& Resources::instantiate(const Prefab& prefab, std::optional<Vec3> position,
                                   std::optional<Quat> rotation, Transform* parent) {
    const ObjectTree& tree = prefab.tree();
    // A default-constructed Prefab has no roots and no file name, so the message falls back to the
    // asset's path.
    if (tree.roots.size() != 1) {
        throw DataError(tree.file.empty() ? prefab.path() : tree.file, "/objects",
                        "a template holds one root object");
    }
    // Stays open until the function returns, so it also covers the naming and placing below.
    Engine::Batch batch(engine_);
    ResourceLinks links(*this, true);
    GameObject& root = *buildTree(engine_, tree, parent, links).front();
    root.setName(root.name() + "(Clone)");
    // Applied after the tree is built under its parent; without a value the template's own pose
    // stays.
    if (position) {
        root.transform().setPosition(*position);
    }
    if (rotation) {
        root.transform().setRotation(*rotation);
    }
    return root;
}

namespace {

// Live objects of a hierarchy in the order the tree writer numbers them.
void collectAlive(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children()) {
        if (c->gameObject().alive()) {
            collectAlive(c->gameObject(), out);
        }
    }
}

}  // namespace

GameObject& Resources::instantiate(GameObject& original, std::optional<Vec3> position,
                                   std::optional<Quat> rotation, Transform* parent) {
    if (!original.alive()) {
        throw DataError("copy of " + original.name(), "", "the original is destroyed");
    }
    // Both must live until the tree is built: the document refers to `live` by index, and the
    // lookup below reads `types`.
    LiveLinks live;
    std::map<std::string, const TypeInfo*, std::less<>> types;
    Json doc = writeObjectTree(original, &live, &types);
    TreeSource source;
    // Answers from the types the writer has just met, so a component can be copied even if its
    // type is not in the registry.
    source.findType = [&types](std::string_view name) -> const TypeInfo* {
        auto it = types.find(name);
        return it == types.end() ? nullptr : it->second;
    };
    // The writer puts out plain objects, never "prefab" entries, so a request for one is an error.
    source.findPrefab = [](const std::string&, std::shared_ptr<const Prefab>&) {
        return std::string("a copy holds no templates");
    };
    ErrorSink errors;
    ObjectTree tree = parseObjectTree(doc, "copy of " + original.name(), source, errors);
    Engine::Batch batch(engine_);
    ResourceLinks links(*this, true);
    GameObject& root = *buildTree(engine_, tree, parent, links, &live).front();
    // Euler angles round to floats on the way; take the exact local poses.
    std::vector<GameObject*> from, to;
    collectAlive(original, from);
    collectAlive(root, to);
    // Both lists are depth-first and skip destroyed objects, so entry i of one corresponds to
    // entry i of the other.
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        to[i]->transform().setLocalRotation(from[i]->transform().localRotation());
    }
    root.setName(original.name() + "(Clone)");
    if (!parent) {
        // The document holds the pose relative to the original's parent, but the copy has none. An
        // original at 1 under an unrotated, unscaled parent at 10 stands at 11, and the copy must
        // be put at 11, not 1. With a parent given, the local pose is kept unless overridden.
        root.transform().setPositionAndRotation(position.value_or(original.transform().position()),
                                                rotation.value_or(original.transform().rotation()));
    } else {
        if (position) {
            root.transform().setPosition(*position);
        }
        if (rotation) {
            root.transform().setRotation(*rotation);
        }
    }
    return root;
}

void Resources::buildScene(const std::string& name) {
    std::string error = checkPath(name);
    // Built before the error is tested so that the message can name the file.
    const std::string file = "Scenes/" + name + ".json";
    if (!error.empty()) {
        throw DataError(file, "", "bad scene name: " + error);
    }
    Json doc = readChecked(root_, file);
    ParseScope scope(*this);
    ErrorSink errors;
    // Loads nested templates while parsing, so they are ready when the tree is built.
    TreeSource source = treeSource(true);
    ObjectTree tree = parseObjectTree(doc, file, source, errors);
    ResourceLinks checking(*this, false);
    // Component fields are checked before the batch opens, so an error found here throws before
    // objects have been created.
    checkTreeFields(tree, source, checking, errors);
    Engine::Batch batch(engine_);
    ResourceLinks links(*this, true);
    buildTree(engine_, tree, nullptr, links);
}

// ---- links ----

std::string ResourceLinks::find(const std::string& path, const AssetKind& kind,
                                std::shared_ptr<const Asset>& out) {
    // Held across both calls, so the file parsed by check() is still there for load().
    Resources::ParseScope scope(resources_);
    std::string error = resources_.check(*kind.type, path);
    // Without loading, success leaves `out` untouched, so callers must test the returned text
    // rather than the pointer.
    if (error.empty() && load_) {
        out = resources_.load(*kind.type, path);
    }
    return error;
}

}  // namespace engine
