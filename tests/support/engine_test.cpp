/*
 * Runs each test on a headless engine with a fixed random seed, gathers what is logged, and fails
 * the test if errors are left untaken at the end.
 */
#include "support/engine_test.h"

#include "engine/data/template.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "support/folders.h"

EngineTest::EngineTest() : _platform(AssetFolder()) {
    Log::SetPrintLevel(LogKind::Warning);
    Log::onMessage.Add(this, [this](LogKind kind, const std::string& message) {
        if (kind != LogKind::Info) (kind == LogKind::Warning ? _warnings : _errors).push_back(message);
    });
    Random::Seed(1);
    _engine = std::make_unique<Engine>(_platform);
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged during its shutdown still count.
    _engine.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) _platform.Step(*_engine);
}

Node& EngineTest::Build(std::string xml, Node* parent) {
    return Template::FromXml(std::move(xml))->Instantiate(parent);
}
