#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class GameObject;

// Position, rotation and scale relative to the parent. World values are composed on demand;
// hierarchies here are shallow. Every change bumps a stamp on the whole subtree so that
// physics can tell a body was moved by hand.
class Transform : public Object {
public:
    static constexpr std::string_view staticTypeName() { return "Transform"; }

    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    // Product of the scales up the chain (ignores skew, as games expect).
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    // Sets world position and rotation together (one stamp change).
    void setPositionAndRotation(Vec3 p, Quat q);

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    void rotateZ(float degrees) { setLocalRotation(localRotation_ * Quat::fromZ(degrees)); }

    Transform* parent() const { return parent_; }
    Transform* root();
    // Keeps the world pose when `keepWorld`, else the local values.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const;
    Transform* find(std::string_view childName) const;
    bool isChildOf(const Transform& other) const;
    int siblingIndex() const;

    uint64_t stamp() const { return stamp_; }
    // Physics writes simulated poses back without marking the body as moved by hand.
    void setWorldPoseFromPhysics(Vec3 p, Quat q);

private:
    friend class Engine;
    friend class GameObject;
    void touch();
    void detachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t stamp_ = 1;
};

}  // namespace engine
