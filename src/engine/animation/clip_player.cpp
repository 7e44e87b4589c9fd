/*
 * Applies clips to nodes and to the fields of components. Binding turns each track into links to
 * channels, which the player's clips share, so that a property has one rest value whichever clip
 * drives it. Pose first works out a target for each channel and then writes them, while fields
 * that take text are assigned as their key changes. MakeCalls delivers the timed calls, and Rest
 * puts the driven channels back.
 */
#include "engine/animation/clip_player.h"

#include "engine/data/fields.h"
#include "engine/util/log.h"

namespace {

float& Axis(Vec3& vector, int axis) { return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z; }

Node& Resolve(Node& root, const std::string& reference, const Origin& origin) {
    Node* top = &root;
    while (top->parent()) top = top->parent();
    return FieldText{reference, origin, &root, top}.ReferredNode();
}

}  // namespace

float ClipPlayer::Channel::Read() const {
    Vec3 vector;
    switch (kind) {
        // Axis needs a variable that it can refer to, so the position is first copied into a
        // local.
        case Kind::Position: return Axis(vector = node->localPosition(), axis);
        case Kind::Scale: return Axis(vector = node->localScale(), axis);
        case Kind::Rotation: return node->localRotation();
        case Kind::Active: return node->activeSelf();
        case Kind::Number: return *number;
        case Kind::Flag: return *flag;
    }
    return 0;
}

void ClipPlayer::Channel::Write(float value) {
    // Set even if the value already matches, so that the channel still counts as one to put back.
    driven = true;
    if (Read() == value) return;
    Vec3 vector;
    switch (kind) {
        case Kind::Position: Axis(vector = node->localPosition(), axis) = value; return node->SetLocalPosition(vector);
        case Kind::Scale: Axis(vector = node->localScale(), axis) = value; return node->SetLocalScale(vector);
        case Kind::Rotation: return node->SetLocalRotation(value);
        case Kind::Active: return node->SetActive(value != 0);
        case Kind::Number: *number = value; break;
        case Kind::Flag: *flag = value != 0; break;
    }
    // Only numbers and flags inside a component get here; the node's own properties have returned
    // through their setters.
    component->OnFieldAnimated();
}

ClipPlayer::ClipPlayer(Node& root, const std::vector<const Clip*>& clips) {
    for (const Clip* clip : clips) {
        BoundClip& bound = _clips.emplace_back(BoundClip{clip});
        for (const Clip::Track& track : clip->tracks) {
            const auto nodes =
                track.mounted ? root.FindAll(track.node) : std::vector<Node*>{&Resolve(root, track.node, track.origin)};
            for (Node* node : nodes) BindTrack(bound, track, *node);
        }
        // Kept in the order of the clip's calls, as MakeCalls pairs the two by index.
        for (const Clip::Call& call : clip->calls) bound.callTargets.push_back(&Resolve(root, call.node, call.origin));
    }
}

void ClipPlayer::BindTrack(BoundClip& bound, const Clip::Track& track, Node& node) {
    using Kind = Channel::Kind;
    auto names = Split(track.property, '.');
    // Padding to three parts lets the later ones be read whatever was written: 'position.x' leaves
    // the third empty, and 'position' the last two.
    names.resize(3);
    if (names[0] == "position" || names[0] == "scale") {
        const Kind kind = names[0] == "position" ? Kind::Position : Kind::Scale;
        return LinkChannels(bound, track, {{kind, &node, {}, 0}, {kind, &node, {}, 1}, {kind, &node, {}, 2}}, names[1]);
    }
    if (names[0] == "rotation") return LinkChannels(bound, track, {{Kind::Rotation, &node}}, names[1]);
    if (names[0] == "active") return LinkChannels(bound, track, {{Kind::Active, &node}}, names[1]);

    for (const auto& component : node.components()) {
        if (component->typeName() != names[0]) continue;
        std::optional<AnimatedField> field = Fields::FindAnimated(*component, names[1]);
        // Only the first component of that type is tried; if it lacks the field, the track fails
        // below.
        if (!field) break;
        if (field->assign) {
            // A field with an assign function takes the text of whole keys, so it has no channels
            // to interpolate.
            bound.textLinks.push_back({&track, component.get(), std::move(field->assign)});
            return;
        }
        std::vector<Channel> channels;
        for (float* number : field->numbers) channels.push_back({Kind::Number, &node, component.get(), 0, number});
        if (field->flag != nullptr) channels.push_back({Kind::Flag, &node, component.get(), 0, nullptr, field->flag});
        return LinkChannels(bound, track, std::move(channels), names[2]);
    }
    track.origin.Fail(fmt::format("'{}' has no property '{}'", node.path(), track.property));
}

void ClipPlayer::LinkChannels(BoundClip& bound, const Clip::Track& track, std::vector<Channel> channels,
                              std::string_view only) {
    if (!only.empty()) {
        const size_t index = std::string_view(channels.size() == 4 ? "rgba" : "xyz").find(only);
        // A letter that is not found gives npos, so one test refuses both an unknown letter and
        // one past the end, such as 'z' on a field of two numbers.
        if (index >= channels.size()) track.origin.Fail(fmt::format("there is no channel '{}'", only));
        channels = {channels[index]};
    }
    size_t width = std::min<size_t>(channels.size(), 2);  // Depth is driven only by keys that give it.
    for (const Clip::Key& key : track.keys) {
        // No numbers means that the key's text did not read as such.
        if (key.numbers.empty() || key.numbers.size() > channels.size()) {
            track.origin.Fail(fmt::format("'{}' is not a value of '{}'", key.text, track.property));
        }
        // The widest key decides for the whole track: '1' and '1 2 3' on a position drive three
        // channels, with the 1 standing for each of them.
        width = std::max(width, key.numbers.size());
    }
    for (size_t i = 0; i < width; ++i) {
        Channel& wanted = channels[i];
        // A property that another track or clip already drives keeps its one channel, and with it
        // the rest value read at first.
        const auto known = std::find_if(_channels.begin(), _channels.end(), [&](const Channel& channel) {
            return channel.kind == wanted.kind && channel.node.get() == wanted.node.get() &&
                   channel.axis == wanted.axis && channel.number == wanted.number && channel.flag == wanted.flag;
        });
        // If nothing matched, known is the end, and this is the index that push_back fills below.
        bound.links.push_back({&track, i, static_cast<size_t>(known - _channels.begin())});
        if (known != _channels.end()) continue;
        wanted.rest = wanted.Read();
        _channels.push_back(wanted);
    }
}

void ClipPlayer::BeginBlend() {
    for (Channel& channel : _channels) {
        if (channel.alive()) channel.blendFrom = channel.Read();
    }
}

void ClipPlayer::Pose(size_t clip, float time, bool restore, float blend) {
    BoundClip& bound = _clips[clip];
    // NaN marks the channels that this clip has no track for.
    _targets.assign(_channels.size(), NAN);
    for (const Link& link : bound.links) {
        const Clip::Track& track = *link.track;
        const Channel& channel = _channels[link.channel];
        const float value =
            channel.switches() ? track.keys[track.KeyAt(time)].numbers[0] : track.Sample(time, link.trackChannel);
        // Relative keys count from rest: a rest of 3 and a key of 2 give 5.
        _targets[link.channel] = track.relative ? channel.rest + value : value;
    }
    for (size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        // Without restore, a channel that only an earlier clip drove stays where that clip left
        // it.
        const float target = std::isnan(_targets[i]) && restore && channel.driven ? channel.rest : _targets[i];
        if (std::isnan(target) || !channel.alive()) continue;
        // A blend from 0 to 10 at weight 0.3 writes 3, while a channel that switches takes its
        // target at once.
        channel.Write(blend < 1 && !channel.switches() ? Lerp(channel.blendFrom, target, blend) : target);
    }

    const bool sameClip = std::exchange(_posedClip, clip) == clip;
    for (TextLink& link : bound.textLinks) {
        const size_t key = link.track->KeyAt(time);
        // The same key is written again after a change of clip, because another clip may have set
        // the field since. The exchange stands first so that shownKey is brought up to date in any
        // case.
        if ((std::exchange(link.shownKey, key) == key && sameClip) || !link.component) continue;
        link.assign({link.track->keys[key].text, link.track->origin});
        link.component->OnFieldAnimated();
    }
}

void ClipPlayer::MakeCalls(size_t clip, float from, float to) const {
    const BoundClip& bound = _clips[clip];
    const float period = bound.clip->loop ? bound.clip->duration : 0;
    for (size_t i = 0; i < bound.callTargets.size(); ++i) {
        const Clip::Call& call = bound.clip->calls[i];
        // The last time by `to` at which the call fell due: for a call at 0.5, a period of 2 and a
        // `to` of 4.7, that is 4.5. A step across several periods thus makes the call once.
        const float latest =
            call.time + (period > 0 ? std::max(0.f, std::floor((to - call.time) / period)) * period : 0);
        Node* target = bound.callTargets[i];
        // The window leaves out its start and includes its end, so a call on the border of two
        // updates is made once.
        if (latest <= from || latest > to || !target) continue;

        bool answered = false;
        for (size_t c = 0; c < target->components().size() && !answered; ++c) {
            // The first component to return true takes the call, and the rest are not asked.
            answered = target->components()[c]->OnAnimationCall(call.name, call.argument);
        }
        // The failure is logged on the spot, so that the remaining calls are still made.
        if (!answered) LogExceptions([&] { call.origin.Fail("nothing answers the call '" + call.name + "'"); });
    }
}

void ClipPlayer::Rest() {
    // Makes the next Pose assign its texts again, whichever key they last showed.
    _posedClip = NONE;
    for (Channel& channel : _channels) {
        if (channel.driven && channel.alive()) channel.Write(channel.rest);
        // Cleared after the write, since Write itself sets it.
        channel.driven = false;
    }
}
