// A file under Resources/: a data asset of any registered type (its "type" chooses) or a
// template. Bad data must come back as data errors, never as a crash or another exception.
#include "engine/assets/json_file.hpp"
#include "engine/assets/resources.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Resources& resources = fuzz::gameEngine().resources();
    const std::string file = "Resources/Fuzz.json";
    std::vector<engine::DataError> found;
    engine::ErrorSink collect(found);
    try {
        engine::Json doc = engine::parseJson(fuzz::text(data, size), file);
        if (!engine::checkFormat(doc, file, collect)) {
            return 0;
        }
        if (doc.contains("objects")) {
            resources.readTemplate(doc, file, "Fuzz", false, collect);
        } else {
            engine::ResourceLinks links(resources, false);
            resources.readDataAsset(doc, file, "Fuzz", nullptr, links, collect);
        }
    } catch (const engine::DataError&) {
    }
    return 0;
}
