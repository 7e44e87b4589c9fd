/*
 * Answers from the platform's display on every call and keeps no size of its own.
 */
#include "engine/platform/screen.h"

#include "engine/platform/display.h"
#include "engine/platform/platform.h"

int Screen::width() { return Platform::Get().display().size().width; }

int Screen::height() { return Platform::Get().display().size().height; }

Vec2 Screen::size() { return {static_cast<float>(width()), static_cast<float>(height())}; }

// Divides floats, so 1920 by 1080 gives about 1.78 and not 1.
float Screen::aspect() { return size().x / size().y; }

void Screen::SetResolution(int width, int height) { Platform::Get().display().SetResolution({width, height}); }
