#include "app/validate.hpp"

#include <ostream>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/assets/validate.hpp"
#include "engine/engine.hpp"

namespace app {

int validateData(const std::filesystem::path& assetRoot, std::ostream& errors) {
    if (!std::filesystem::is_directory(assetRoot)) {
        errors << "ragdrive: " << assetRoot.string() << ": not a folder\n";
        return 1;
    }
    engine::EngineConfig cfg;
    cfg.assetRoot = assetRoot;
    engine::Engine e(cfg);
    setUpEngine(e);
    int problems = 0;
    if (std::string err = attachData(e); !err.empty()) {
        errors << err << "\n";
        ++problems;
    }
    problems += engine::validateAssets(e, errors);
    if (problems == 0) {
        errors << "ragdrive: every file under " << assetRoot.string() << " is sound\n";
    }
    return problems;
}

}  // namespace app
