#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/scene/node.h"

/// A fresh engine for each test, with a clock of thirty frames a second. A logged error that the test does not take
/// fails it.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr float FRAME = HeadlessPlatform::FRAME;

    EngineTest();
    ~EngineTest() override;

    /// The storage, the network, the page, the wall clock and the sound, all in the test's hands.
    HeadlessPlatform& platform() { return _platform; }

    Engine& engine() { return *_engine; }

    void Frames(int count = 1);
    void RunFor(float seconds) { Frames(RoundToInt(seconds / FRAME)); }
    /// Makes a copy of the template.
    Node& Build(std::string xml, Node* parent = nullptr);

    /// What has been logged since it was last taken.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    HeadlessPlatform _platform;
    std::unique_ptr<Engine> _engine;
};
