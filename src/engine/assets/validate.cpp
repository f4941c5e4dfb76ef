/*
 * Walks the assets folder and gathers what is wrong with its JSON files into one list instead of
 * stopping at the first problem. Each file is parsed, then sent by its path to the check that fits
 * it: project settings, data asset, template, build list or scene. A check either reports through
 * the shared sink or, where a loader throws, catches the DataError and appends it to the same
 * list. Checks that belong to no single file, such as a missing build list, come after the last
 * file. validateAssets prints the finished list.
 */
#include "engine/assets/validate.hpp"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>

#include "engine/assets/json_file.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/assets/tree_builder.hpp"
#include "engine/engine.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/render/sorting_layers.hpp"

namespace engine {

namespace {

namespace fs = std::filesystem;

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Good for one run, because run() moves the collected list out. sink_ is built from errors_, so
// errors_ must stay declared before it: members are constructed in declaration order.
class Validator {
public:
    explicit Validator(Resources& resources) : resources_(resources), sink_(errors_) {}

    std::vector<DataError> run() {
        std::vector<std::string> files = jsonFiles();
        for (const std::string& file : files) {
            checkFile(file);
        }
        resources_.checkLoaderAssets(sink_);
        // When the root is not a folder, jsonFiles has already reported that, so a missing build
        // list is not reported on top of it.
        if (fs::is_directory(resources_.root()) &&
            std::find(files.begin(), files.end(), "Scenes/build.json") == files.end()) {
            // The game would have no scene to open.
            sink_.report("Scenes/build.json", "", "missing: the build list names the scenes");
        }
        return std::move(errors_);
    }

private:
    std::vector<std::string> jsonFiles() {
        std::vector<std::string> files;
        std::error_code ec;
        const fs::path& root = resources_.root();
        if (!fs::is_directory(root, ec)) {
            sink_.report(root.string(), "", "the assets folder does not exist");
            return files;
        }
        // The error_code forms do not throw when a folder cannot be opened or read. The iterator
        // then ends, the loop stops, and the files found so far are still checked while the
        // failure is reported below.
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file() && it->path().extension() == ".json") {
                files.push_back(it->path().lexically_relative(root).generic_string());
            }
        }
        if (ec) {
            sink_.report(root.string(), "", "cannot list the assets folder: " + ec.message());
        }
        // Directory iteration has no defined order; sorting gives the same problems in the same
        // order on every machine.
        std::sort(files.begin(), files.end());
        return files;
    }

    // Sends one file through the checks its path calls for. A file that cannot be parsed adds its
    // one error and stops there, so the later files still get their turn.
    void checkFile(const std::string& file) {
        Json doc;
        try {
            doc = readJsonFile(resources_.root(), file);
        } catch (const DataError& e) {
            errors_.push_back(e);
            return;
        }
        if (startsWith(file, "Sprites/")) {
            return;  // a sprite's metadata is read with its SVG, by the sprite loader
        }
        // A document whose format check fails is left alone, since the checks below would read it
        // by rules that may not apply.
        if (!checkFormat(doc, file, sink_)) {
            return;
        }
        if (file == "ProjectSettings/physics.json") {
            LayerMatrix layers;
            std::string error;
            if (!layers.load(resources_.root() / file, error)) {
                sink_.report(file, "", error.substr(error.find(": ") + 2));
            }
            return;
        }
        if (file == "ProjectSettings/sorting_layers.json") {
            try {
                SortingLayers::load(resources_.root());
            } catch (const DataError& e) {
                errors_.push_back(e);
            }
            return;
        }
        if (startsWith(file, "Resources/")) {
            // Cuts the 10 characters of "Resources/" and the 5 of ".json", which jsonFiles has
            // made sure of: "Resources/Prefabs/jeep.json" has 27 characters, so 12 remain,
            // "Prefabs/jeep". This is the form in which Resources takes paths.
            std::string path = file.substr(10, file.size() - 10 - 5);
            if (doc.contains("objects")) {
                checkTemplate(doc, file, path);
            } else if (doc.contains("type")) {
                ResourceLinks links(resources_, false);
                resources_.readDataAsset(doc, file, path, nullptr, links, sink_);
            } else {
                sink_.report(file, "",
                             "expected a data asset (\"type\", \"fields\") or a template "
                             "(\"objects\")");
            }
        } else if (file == "Scenes/build.json") {
            checkBuildList(doc, file);
        } else if (startsWith(file, "Scenes/")) {
            // The tree is parsed and its fields are read into scratch components, so checking a
            // scene puts no objects into the engine.
            TreeSource source = resources_.treeSource(false);
            ObjectTree tree = parseObjectTree(doc, file, source, sink_);
            ResourceLinks links(resources_, false);
            checkTreeFields(tree, source, links, sink_);
        }
    }

    void checkTemplate(const Json& doc, const std::string& file, const std::string& path) {
        // The sink adds to errors_, so a changed size means this template had problems of its own.
        // Loading it would then most likely repeat them.
        size_t before = errors_.size();
        resources_.readTemplate(doc, file, path, false, sink_);
        if (errors_.size() != before) {
            return;
        }
        // Clean on its own: loading it for real also follows nested templates (a template
        // that contains itself shows only then).
        try {
            resources_.load<Prefab>(path);
        } catch (const DataError& e) {
            errors_.push_back(e);
        }
    }

    void checkBuildList(const Json& doc, const std::string& file) {
        for (auto& [key, value] : doc.items()) {
            if (key != "format" && key != "scenes") {
                sink_.report(file, childPointer("", key), "unknown key '" + key + "'");
            }
        }
        auto scenes = doc.find("scenes");
        if (scenes == doc.end() || !scenes->is_array()) {
            sink_.report(file, scenes == doc.end() ? "" : "/scenes",
                         "expected \"scenes\": [<scene names>]");
            return;
        }
        std::set<std::string> seen;
        for (size_t i = 0; i < scenes->size(); ++i) {
            const Json& n = (*scenes)[i];
            std::string p = childPointer("/scenes", i);
            // The type test has to come first, because get<std::string>() throws on any other JSON
            // type. checkPath answers with an empty string when the name is acceptable.
            if (!n.is_string() || !Resources::checkPath(n.get<std::string>()).empty()) {
                sink_.report(file, p, "expected a scene name, found " + describeJson(n));
                continue;
            }
            std::string name = n.get<std::string>();
            // A repeated name is reported but still looked up below, so one entry can yield two
            // problems.
            if (!seen.insert(name).second) {
                sink_.report(file, p, "scene " + name + " is listed twice");
            }
            std::error_code ec;
            // A scene registered in code needs no file. With the error_code form, a path that
            // cannot be examined counts as a missing scene rather than throwing.
            if (!resources_.engine().scenes().isCodeScene(name) &&
                !fs::is_regular_file(resources_.root() / "Scenes" / (name + ".json"), ec)) {
                sink_.report(file, p, "no scene " + name + " (Scenes/" + name + ".json)");
            }
        }
    }

    Resources& resources_;
    std::vector<DataError> errors_;
    ErrorSink sink_;
};

}  // namespace

std::vector<DataError> checkAssets(Resources& resources) {
    return Validator(resources).run();
}

// The count can serve as a pass or fail result: 0 means that no problem was found.
int validateAssets(Engine& engine, std::ostream& errors) {
    std::vector<DataError> found = checkAssets(engine.resources());
    for (const DataError& e : found) {
        errors << e.what() << '\n';
    }
    return static_cast<int>(found.size());
}

}  // namespace engine
