/*
 * Binds the names used in data to the members of a cinematic path and its points, and builds a
 * path directly from JSON by way of the type's description.
 */
#include "engine/camera/cinematic_sequence.hpp"

#include "engine/assets/json_reader.hpp"

namespace engine {

void CinematicPoint::reflect(TypeBuilder& b) {
    // These strings are the names data refers to, so renaming one breaks data that already uses
    // it.
    b.field("position", &CinematicPoint::position)
        .field("target", &CinematicPoint::target)
        .field("moveTime", &CinematicPoint::moveTime)
        .field("holdTime", &CinematicPoint::holdTime)
        .field("ease", &CinematicPoint::ease)
        .field("size", &CinematicPoint::size);
}

void CinematicSequence::reflect(TypeBuilder& b) {
    b.field("points", &CinematicSequence::points)
        .field("returnTime", &CinematicSequence::returnTime)
        .field("returnEase", &CinematicSequence::returnEase);
}

CinematicSequence CinematicSequence::fromJson(const Json& fields, const std::string& file) {
    CinematicSequence seq;
    ErrorSink errors;
    JsonReader reader(ReadContext{file}, errors);
    // The object is passed as its Asset base, so staticType() has to tell the reader which
    // concrete type it is filling.
    reader.read(fields, "/fields", static_cast<Asset*>(&seq), staticType());
    return seq;
}

}  // namespace engine
