#pragma once

/// How a person holds their limbs and face. Angles are degrees; "near" is the side turned to the viewer.
struct Pose {
    enum class Mood { Neutral, Blink, Happy, Sad, Scared, Dazed };

    Mood mood = Mood::Neutral;
    /// How far each arm is raised away from the body.
    float nearArm = 18;
    float farArm = 18;
    /// How far the legs are swung apart; the sign says which one leads.
    float stride = 0;
};
