#include "app/validate.hpp"

#include <ostream>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/assets/validate.hpp"
#include "engine/engine.hpp"
#include "game/progression/achievement_check.hpp"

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
    // The file checks cover the build list too; attaching is tried only on clean data, so that
    // one broken build list is not reported twice.
    int problems = engine::validateAssets(e, errors);
    if (problems == 0) {
        if (std::string err = attachData(e); !err.empty()) {
            errors << err << "\n";
            ++problems;
        }
    }
    if (problems == 0) {
        for (const std::string& p : game::checkAchievementData(e)) {
            errors << p << "\n";
            ++problems;
        }
    }
    if (problems == 0) {
        errors << "ragdrive: every file under " << assetRoot.string() << " is sound\n";
    }
    return problems;
}

}  // namespace app
