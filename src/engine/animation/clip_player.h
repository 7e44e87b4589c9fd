#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/node.h"

struct FieldText;

/// A set of clips bound to the nodes around one root. It remembers what each driven property held when it was bound
/// (its rest value), and poses the properties by one clip at a time.
class ClipPlayer {
public:
    /// The clips must outlive the player. Throws DataError for a track or call that names nothing.
    ClipPlayer(Node& root, const std::vector<const Clip*>& clips);

    /// Notes the present values, for a blend to start from.
    void BeginBlend();
    /// Writes the clip's values at that time, `blend` of the way from the noted ones. With `restore`, the properties
    /// that only other clips drive go to rest.
    void Pose(size_t clip, float time, bool restore = false, float blend = 1);
    /// Makes the calls that fall after `from` and up to `to`, in seconds of play.
    void MakeCalls(size_t clip, float from, float to) const;
    /// Puts back every property that has been driven.
    void Rest();

private:
    /// One number of a node or a component; a flag counts as a number.
    struct Channel {
        enum class Kind { Position, Scale, Rotation, Active, Number, Flag };

        Kind kind;
        Handle<Node> node;
        Handle<Component> component;
        int axis = 0;
        float* number = nullptr;
        bool* flag = nullptr;
        float rest = 0;
        float blendFrom = 0;
        bool driven = false;

        bool alive() const { return kind < Kind::Number ? node.get() != nullptr : component.get() != nullptr; }
        bool switches() const { return kind == Kind::Active || kind == Kind::Flag; }
        float Read() const;
        void Write(float value);
    };

    struct Link {
        const Clip::Track* track;
        size_t trackChannel;
        size_t channel;
    };

    /// A field that is set from a key's text: a sprite, say.
    struct TextLink {
        const Clip::Track* track;
        Handle<Component> component;
        std::function<void(const FieldText&)> assign;
        size_t shownKey = NONE;
    };

    struct BoundClip {
        const Clip* clip;
        std::vector<Link> links;
        std::vector<TextLink> textLinks;
        std::vector<Handle<Node>> callTargets;
    };

    static constexpr size_t NONE = -1;

    void BindTrack(BoundClip& bound, const Clip::Track& track, Node& node);
    void LinkChannels(BoundClip& bound, const Clip::Track& track, std::vector<Channel> channels, std::string_view only);

    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;
    std::vector<float> _targets;
    size_t _posedClip = NONE;
};
