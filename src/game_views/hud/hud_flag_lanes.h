/// The columns of flags under the meters. A new flag pushes the others of its lane down, and the one that reaches the
/// last mount leaves. While a lane's flags move, further ones wait in a queue that all lanes share.
#pragma once

#include <array>
#include <deque>

#include "engine/data/template.h"
#include "game_views/hud/hud_flag.h"

class HudFlagLanes : public Component {
public:
    enum class FlagType { Population, Approval, Funds };

    void ShowFlag(HudFlag::Content content, bool isPositive, FlagType type);
    /// Takes every flag away at once, moving and waiting ones included, and opens the lanes.
    void Clear();

    void Describe(Fields& fields) override;

private:
    struct Lane {
        /// Siblings, from where a flag comes in to where it leaves.
        std::vector<Handle<Node>> mounts;
        Color positiveColor;
        bool canAddFlag = true;

        void Describe(Fields& fields);
    };

    struct QueuedFlag {
        HudFlag::Content content;
        bool isPositive = true;
        FlagType type = FlagType::Population;
    };

    void OnCreate() override;
    void PushDown(const Lane& lane);
    void Reopen(Lane& lane);
    void RecycleFlag(HudFlag& flag);
    void RecycleFlag_Complete(HudFlag& flag);

    float _flagDuration = 3;
    Curve _shiftCurve;
    TemplatePtr _prefabFlag;
    Handle<Node> _flagPool;
    std::array<Lane, 3> _lanes;  // By FlagType.
    std::deque<QueuedFlag> _flagQueue;
};
