#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/util/math.h"
#include "game/game_types.h"
#include "map/actors/pose.h"

class Sprite;
class SpriteRenderer;

/// A head, torso or pair of legs, seen from the front or the back. The two views of a part share its id.
class ActorPart : public Component {
public:
    enum class Facing { Front, Back };
    /// Views order a part's sprites by sorting order; the map orders everything by depth.
    enum class SortingMethod { SortingOrder, ZDepth };

    const std::string& id() const { return _id; }
    GenderType gender() const { return _gender; }
    Facing facing() const { return _facing; }

    void SetSortingMethod(SortingMethod method);
    void SetSkinColor(Color color);
    virtual void SetPose(const Pose& pose) = 0;

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;

private:
    struct SpriteData {
        Handle<SpriteRenderer> sprite;
        int sortingOrder;
        float zDepth;
    };

    void ApplySortingMethod();

    std::string _id;
    GenderType _gender = GenderType::Male;
    Facing _facing = Facing::Front;
    std::vector<Handle<SpriteRenderer>> _skin;
    std::vector<SpriteData> _sprites;
    SortingMethod _method = SortingMethod::SortingOrder;
};

/// A head is drawn in its own skin colour, which the torso borrows.
class ActorPartHead : public ActorPart {
public:
    Color color() const { return _color; }

    void SetPose(const Pose& pose) override;
    void Describe(Fields& fields) override;

private:
    Color _color;
    Handle<SpriteRenderer> _face;
    std::vector<std::shared_ptr<const Sprite>> _moods;  // In the order of Pose::Mood.
};

class ActorPartTorso : public ActorPart {
public:
    bool hasSkirt() const { return _hasSkirt; }

    void SetPose(const Pose& pose) override;
    void Describe(Fields& fields) override;

private:
    bool _hasSkirt = false;
    Handle<Node> _nearArm;
    Handle<Node> _farArm;
};

class ActorPartLegs : public ActorPart {
public:
    bool forSkirt() const { return _forSkirt; }

    void SetPose(const Pose& pose) override;
    void Describe(Fields& fields) override;

private:
    bool _forSkirt = false;
    Handle<Node> _nearLeg;
    Handle<Node> _farLeg;
};

/// A character's six parts: head, torso and legs from the front, then the same from the back.
using ActorParts = std::vector<Handle<ActorPart>>;
