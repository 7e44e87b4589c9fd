#pragma once

#include "engine/util/math.h"

/// The surface that the game is drawn on, in real pixels whatever their density.
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size();
    static float aspect();

    /// Asks for a surface of this size. Whether it fills the screen stays as it is.
    static void SetResolution(int width, int height);
};
