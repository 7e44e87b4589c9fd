/*
 * Feeds pooled flags into lanes of mounts. ShowFlag takes a flag from the pool, pushes the lane's
 * older flags one mount down and puts the new one on the first. The lane then stays closed for the
 * length of the shift, and requests for it wait in a queue that all lanes share. A flag leaves
 * when its time is up or when it is pushed onto the last mount.
 */
#include "game_views/hud/hud_flag_lanes.h"

#include "engine/data/fields.h"
#include "engine/util/log.h"

namespace {

HudFlag* FirstFlagUnder(const Node& parent) {
    return parent.childCount() > 0 ? parent.child(0).GetComponent<HudFlag>() : nullptr;
}

}  // namespace

void HudFlagLanes::Lane::Describe(Fields& fields) {
    fields.Require("mounts", mounts);
    fields.Require("positiveColor", positiveColor);
    // With a single mount, PushDown would have nowhere to push the old flag.
    if (fields.reading() && mounts.size() < 2) fields.Fail("a lane needs at least two mounts");
}

void HudFlagLanes::Describe(Fields& fields) {
    fields("flagDuration", _flagDuration);
    fields.Require("shiftCurve", _shiftCurve);
    fields.Require("prefabFlag", _prefabFlag);
    fields.Require("flagPool", _flagPool);
    fields.Require("population", _lanes[static_cast<size_t>(FlagType::Population)]);
    fields.Require("approval", _lanes[static_cast<size_t>(FlagType::Approval)]);
    fields.Require("funds", _lanes[static_cast<size_t>(FlagType::Funds)]);
}

void HudFlagLanes::OnCreate() {
    size_t count = 0;
    // A lane with 3 mounts adds 4 flags to the pool, one for each mount and one to spare.
    for (const Lane& lane : _lanes) count += lane.mounts.size() + 1;
    for (size_t i = 0; i < count; ++i) _prefabFlag->InstantiateInactive(_flagPool).name = "Flag" + std::to_string(i);
}

void HudFlagLanes::ShowFlag(HudFlag::Content content, bool isPositive, FlagType type) {
    Lane& lane = _lanes[static_cast<size_t>(type)];
    if (!lane.canAddFlag) return _flagQueue.push_back({std::move(content), isPositive, type});
    HudFlag* flag = FirstFlagUnder(*_flagPool);
    if (!flag) return Log::Warning("[HudView] Flag pool is empty!");

    lane.canAddFlag = false;
    // Must come before the new flag is attached, as FirstFlagUnder sees only a mount's first
    // child.
    PushDown(lane);
    flag->SetContent(std::move(content), isPositive ? HudFlag::Type::Positive : HudFlag::Type::Negative);
    flag->SetPositiveColor(lane.positiveColor);
    flag->node().SetParent(lane.mounts.front());
    flag->node().ResetLocalTransform();
    flag->Show();
    // On the flag itself, so that the time-out ends with this use of it.
    flag->StartRoutine(After(_flagDuration, [this, flag] { RecycleFlag(*flag); }));
    StartRoutine(After(_shiftCurve.duration(), [this, &lane] { Reopen(lane); }));
}

void HudFlagLanes::PushDown(const Lane& lane) {
    const size_t last = lane.mounts.size() - 1;
    // Finds the first free mount, or the last one. With four mounts and flags on 0 and 1, gap is
    // 2: flag 1 moves to 2, then flag 0 to 1. With 0 to 2 taken, gap is 3, and the flag from 2 is
    // recycled as it moves.
    size_t gap = 0;
    while (gap < last && FirstFlagUnder(*lane.mounts[gap])) ++gap;

    for (size_t to = gap; to > 0; --to) {
        HudFlag* flag = FirstFlagUnder(*lane.mounts[to - 1]);
        if (to == last) RecycleFlag(*flag);
        // Asked on arrival, because a flag's time may run out during its glide.
        flag->MoveTo(*lane.mounts[to], _shiftCurve, [this, flag] {
            if (flag->isRecycled()) RecycleFlag_Complete(*flag);
        });
    }
}

void HudFlagLanes::Reopen(Lane& lane) {
    lane.canAddFlag = true;
    if (_flagQueue.empty()) return;
    QueuedFlag next = std::move(_flagQueue.front());
    // Popped before ShowFlag, which puts the request at the back again if its lane is still
    // closed.
    _flagQueue.pop_front();
    ShowFlag(std::move(next.content), next.isPositive, next.type);
}

void HudFlagLanes::RecycleFlag(HudFlag& flag) {
    // A time-out and a push can both ask for removal; only the first one counts.
    if (!flag.isRecycled()) flag.Hide(Bind(this, &HudFlagLanes::RecycleFlag_Complete));
}

void HudFlagLanes::RecycleFlag_Complete(HudFlag& flag) {
    // Clear and the end of a glide can get here before the animator reaches Off, so the node is
    // switched off here too.
    flag.node().SetActive(false);
    flag.node().SetParent(_flagPool);
}

void HudFlagLanes::Clear() {
    // This also stops the pending Reopen calls, so each lane is opened by hand below.
    StopAllRoutines();
    _flagQueue.clear();
    for (Lane& lane : _lanes) {
        lane.canAddFlag = true;
        for (const Node* mount : lane.mounts) {
            while (HudFlag* flag = FirstFlagUnder(*mount)) RecycleFlag_Complete(*flag);
        }
    }
}
