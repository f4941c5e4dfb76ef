/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain on each call, with no cache to keep in step. World setters go the other way, converting
 * the wanted value into the parent's space before storing it. Changes to a pose or parent end in
 * touch, and setParent then informs the owning object, whose scene and active state may follow the
 * new parent.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"

namespace engine {

// Descendants are stamped too, since their world pose moves with this one though their local
// values stay.
void Transform::touch() {
    ++stamp_;
    for (Transform* c : children_) {
        c->touch();
    }
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    touch();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Through every ancestor, so that their scales apply too.
    Vec3 p = localPosition_ + localRotation_ * Vec3::scale(localScale_, local);
    return parent_ ? parent_->transformPoint(p) : p;
}

// An axis scaled to about zero has no inverse; returning 0 keeps infinities out of the result.
static float safeInverse(float v) {
    return std::abs(v) < kEpsilon ? 0.0f : 1.0f / v;
}

// Undoes transformPoint from the root down: offset, then rotation, then scale. With position 5,
// scale 2 and no rotation, local 3 maps to 11, and (11 - 5) * 0.5 gives 3 back.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 d = localRotation_.inverse() * (p - localPosition_);
    return {d.x * safeInverse(localScale_.x), d.y * safeInverse(localScale_.y),
            d.z * safeInverse(localScale_.z)};
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    touch();
}

void Transform::setRotation(Quat q) {
    // With the parent turned 30 degrees about an axis, a wanted 90 about it is stored as 60.
    localRotation_ = (parent_ ? parent_->rotation().inverse() * q : q).normalized();
    touch();
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    localRotation_ = (parent_ ? parent_->rotation().inverse() * q : q).normalized();
    touch();
}

void Transform::setWorldPoseFromPhysics(Vec3 p, Quat q) {
    setPositionAndRotation(p, q);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return t;
}

void Transform::detachFromParent() {
    if (!parent_) {
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    // isChildOf also catches deeper descendants; linking to one would make a loop that the upward
    // walks never leave.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) {
        return;
    }
    // Read before unlinking, because these values depend on the old parent.
    bool wasActive = owner_->activeInHierarchy();
    Vec3 p = position();
    Quat q = rotation();
    Vec3 s = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    if (keepWorld) {
        localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
        localRotation_ = (parent_ ? parent_->rotation().inverse() * q : q).normalized();
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent scale of 4 is stored as 0.5.
        localScale_ = {s.x * safeInverse(ps.x), s.y * safeInverse(ps.y), s.z * safeInverse(ps.z)};
    }
    touch();
    owner_->parentChanged(wasActive);
}

Transform* Transform::child(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

Transform* Transform::find(std::string_view childName) const {
    for (Transform* c : children_) {
        if (c->gameObject().name() == childName) {
            return c;
        }
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) {
        return 0;
    }
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

}  // namespace engine
