#pragma once

#include "engine/platform/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "support/folders.h"
#include "support/framework_test.h"

/// The framework's services over two tiny string tables, and an empty canvas.
class SampleSceneTest : public FrameworkTest {
protected:
    SampleSceneTest() {
        Resources::Get().AddFolder(TestPath("framework/fixtures"));
        LoadScene();
    }

    static void LoadScene() { World::Get().LoadSceneNow("Sample"); }

    /// Puts a layout on the canvas, and lets it start.
    Node& Show(std::string xml) {
        Node& node = Build(std::move(xml), World::Get().Find("Screen"));
        Frames();
        return node;
    }

    void Tap(Vec2 pixel) {
        Input::Get().PressPointer(pixel);
        Input::Get().ReleasePointer(pixel);
        Frames();
    }

    /// The middle of the widget in sight with these words, or of the link with this id.
    static Vec2 Locate(std::string_view text) {
        for (const VisibleWidget& widget : ListVisibleWidgets()) {
            if (widget.text == text) return widget.rect.center();
        }
        throw std::runtime_error("Nothing in sight says " + std::string(text));
    }
};
