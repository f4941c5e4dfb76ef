// A scene file: parsed into an object tree and every component's fields checked, as the
// validator and the scene loader do.
#include "engine/assets/json_file.hpp"
#include "engine/assets/resources.hpp"
#include "engine/assets/tree_builder.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Resources& resources = fuzz::gameEngine().resources();
    const std::string file = "Scenes/Fuzz.json";
    std::vector<engine::DataError> found;
    engine::ErrorSink collect(found);
    try {
        engine::Json doc = engine::parseJson(fuzz::text(data, size), file);
        if (!engine::checkFormat(doc, file, collect)) {
            return 0;
        }
        engine::TreeSource source = resources.treeSource(false);
        engine::ObjectTree tree = engine::parseObjectTree(doc, file, source, collect);
        engine::ResourceLinks links(resources, false);
        engine::checkTreeFields(tree, source, links, collect);
    } catch (const engine::DataError&) {
    }
    return 0;
}
