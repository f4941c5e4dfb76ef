/*
 * Holds layer names and a symmetric table of which layers collide, one 32-bit mask per layer.
 * Loading starts from the defaults and applies a settings file on top; on an error it resets
 * again, so a half-read file leaves nothing behind. Names are read before ignored pairs, because
 * pairs may refer to them.
 */
#include "engine/physics/layer_matrix.hpp"

#include "engine/assets/json_file.hpp"

namespace engine {

namespace {

// name returns a reference, so the empty answer needs an object that outlives the call.
const std::string kEmpty;

}  // namespace

LayerMatrix::LayerMatrix() {
    reset();
}

void LayerMatrix::reset() {
    names_ = {};
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    // All bits set: each layer collides with all layers, itself included, until a pair is switched
    // off.
    masks_.fill(0xFFFFFFFFu);
}

const std::string& LayerMatrix::name(int layer) const {
    return valid(layer) ? names_[static_cast<size_t>(layer)] : kEmpty;
}

int LayerMatrix::layerOf(std::string_view n) const {
    if (n.empty()) {
        return -1;
    }
    for (int i = 0; i < kLayerCount; ++i) {
        if (names_[static_cast<size_t>(i)] == n) {
            return i;
        }
    }
    return -1;
}

bool LayerMatrix::collides(int a, int b) const {
    if (!valid(a) || !valid(b)) {
        return false;
    }
    return ((masks_[static_cast<size_t>(a)] >> b) & 1u) != 0;
}

void LayerMatrix::setCollides(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) {
        return;
    }
    uint32_t bitA = 1u << a;
    uint32_t bitB = 1u << b;
    // Both masks change so that the order of a and b does not matter: switching off 3 and 5 clears
    // bit 5 of mask 3 and bit 3 of mask 5. With a equal to b both references name one mask and one
    // bit.
    auto& ma = masks_[static_cast<size_t>(a)];
    auto& mb = masks_[static_cast<size_t>(b)];
    if (collide) {
        ma |= bitB;
        mb |= bitA;
    } else {
        ma &= ~bitB;
        mb &= ~bitA;
    }
}

uint32_t LayerMatrix::collisionMask(int layer) const {
    return valid(layer) ? masks_[static_cast<size_t>(layer)] : 0u;
}

bool LayerMatrix::load(const std::filesystem::path& file, std::string& error) {
    reset();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return true;
    }
    auto fail = [&](const std::string& why) {
        reset();
        error = file.string() + ": " + why;
        return false;
    };
    // The data files' reader and format check, so that the game refuses what validation does.
    Json doc;
    try {
        doc = readJsonFile(file.parent_path(), file.filename().string());
        ErrorSink errors;
        checkFormat(doc, file.filename().string(), errors);
    } catch (const DataError& e) {
        return fail(e.pointer().empty() ? e.message() : e.pointer() + ": " + e.message());
    }
    for (auto& [key, value] : doc.items()) {
        if (key != "format" && key != "layers" && key != "ignoreCollisions") {
            return fail("unknown key '" + key + "'");
        }
    }
    if (auto it = doc.find("layers"); it != doc.end()) {
        if (!it->is_array() || it->size() > static_cast<size_t>(kLayerCount)) {
            return fail("\"layers\" must be a list of at most 32 names");
        }
        for (size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_string()) {
                return fail("layer " + std::to_string(i) + " has no string name");
            }
            // Slots past the end of the list keep their default names, so a list of one name still
            // leaves "UI" at 5.
            names_[i] = (*it)[i].get<std::string>();
        }
        for (int i = 0; i < kLayerCount; ++i) {
            const std::string& n = names_[static_cast<size_t>(i)];
            // layerOf returns the lowest index with a name, so a second use at a higher index
            // gives a different number. Defaults left in place count too: a list of just "UI"
            // clashes with slot 5.
            if (!n.empty() && layerOf(n) != i) {
                return fail("layer name \"" + n + "\" is used twice");
            }
        }
    }
    auto layerOfEntry = [&](const Json& e) {
        if (e.is_number_integer()) {
            int v = e.get<int>();
            return valid(v) ? v : -1;
        }
        return e.is_string() ? layerOf(e.get<std::string>()) : -1;
    };
    if (auto it = doc.find("ignoreCollisions"); it != doc.end()) {
        if (!it->is_array()) {
            return fail("\"ignoreCollisions\" must be a list of pairs");
        }
        for (const auto& pair : *it) {
            if (!pair.is_array() || pair.size() != 2) {
                return fail("an ignored pair is not a list of two layers");
            }
            int a = layerOfEntry(pair[0]);
            int b = layerOfEntry(pair[1]);
            if (a < 0 || b < 0) {
                return fail("unknown layer in ignored pair " + pair.dump());
            }
            setCollides(a, b, false);
        }
    }
    return true;
}

}  // namespace engine
