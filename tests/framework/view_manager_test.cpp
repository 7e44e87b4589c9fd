/*
 * Drives a ViewManager with two canvases and a preload cover through loading, showing, hiding and
 * unloading. Loading is spread over frames, so the tests step frames and compare what has happened
 * by then. Events from the views and the completion callbacks go into one shared trace, which pins
 * their order relative to each other.
 */
#include "framework/views/view_manager.h"

#include "sample_scene_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FirstView : BaseView {
    void OnStart() override { started = true; }
    bool started = false;
};
struct SecondView : FirstView {};
struct BrokenView : BaseView {};
// Left out of the registration in the fixture, unlike the other three views.
struct AbsentView : BaseView {};

struct ViewManagerTest : SampleSceneTest {
    ViewManagerTest() {
        ComponentRegistry::Get().Add<FirstView, SecondView, BrokenView>();
        // A load group names its canvas by index into this list, so 0 is A and 1 is B.
        views = Build(R"(<Node><ViewManager canvases="A B" preloadCanvas="Cover"/>
                           <Node name="A"/><Node name="B"/><Node name="Cover"/></Node>)")
                    .GetComponent<ViewManager>();
        views->onViewLoaded.Add(this, [this](BaseView& view) { trace.push_back(view.typeName()); });
    }
    void Load(std::vector<ViewManager::LoadGroup> groups) {
        views->LoadViews(std::move(groups), [this] { trace.push_back("done"); });
    }

    Handle<ViewManager> views;
    std::vector<std::string> trace;
};

TEST_F(ViewManagerTest, LoadsEachViewStartedAndHiddenOntoItsCanvas) {
    Load({{ViewTypes<SecondView>(), 0}, {ViewTypes<FirstView>(), 1}});
    Frames();
    // After one frame the first view exists and has not been hidden yet, the next has not arrived,
    // and the cover is still up. Two more frames finish the rest.
    EXPECT_TRUE(views->GetView<SecondView>()->isShown());
    EXPECT_EQ(views->GetView<FirstView>(), nullptr);
    EXPECT_TRUE(views->preloadCanvas->activeSelf());

    Frames(2);
    EXPECT_THAT(trace, ElementsAre("SecondView", "FirstView", "done"));
    EXPECT_FALSE(views->preloadCanvas->activeSelf());
    const FirstView& view = *views->GetView<FirstView>();
    EXPECT_TRUE(view.started && !view.isShown());
    EXPECT_EQ(view.node().parent()->name, "B");
    EXPECT_EQ(view.node().localPosition(), Vec3(0, 0, 3));
    EXPECT_EQ(view.node().localScale(), Vec3(1, 1, 1));
}

TEST_F(ViewManagerTest, SkipsWhatIsMissingBrokenOrLoadedAndStillCompletes) {
    Load({{ViewTypes<AbsentView, BrokenView, FirstView>(), 0}});
    // Issued while the first request is still pending. FirstView already belongs to that request,
    // so this one reports it and completes at once, which puts a "done" ahead of "FirstView" in
    // the trace.
    Load({{ViewTypes<FirstView>(), 0}});
    Frames(3);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Unable to find view at Views/AbsentView", HasSubstr("noSuchField"),
                            "Unable to find view at Views/BrokenView", "FirstView is already already loaded!"));
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("done", "FirstView", "done"));

    Load({{ViewTypes<FirstView>(), 0}});
    // With nothing left to load, the callback runs inside the call, before any frame.
    EXPECT_THAT(trace, ElementsAre("done"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ViewManagerTest, ShowsHidesAndUnloads) {
    Load({{ViewTypes<FirstView, SecondView>(), 0}});
    Frames(3);
    trace.clear();
    for (BaseView* view : views->GetAllViews()) {
        view->onShow.Add(this, [this](BaseView& shown) { trace.push_back("+" + shown.typeName()); });
        view->onHide.Add(this, [this](BaseView& hidden) { trace.push_back("-" + hidden.typeName()); });
    }
    const Handle<FirstView> first = views->GetView<FirstView>();
    first->Show();
    first->Show();
    views->HideAllViews();
    // The second Show raises no event, and HideAllViews raises none for SecondView, which was
    // hidden already.
    EXPECT_THAT(trace, ElementsAre("+FirstView", "-FirstView"));

    // The repeated type is unloaded once and reported the second time. GetView forgets the view
    // immediately, while the object itself lives until the next frame.
    views->UnloadViews(ViewTypes<FirstView, FirstView>());
    EXPECT_THAT(TakeErrors(), ElementsAre("FirstView is not loaded!"));
    EXPECT_EQ(views->GetView<FirstView>(), nullptr);
    Frames();
    EXPECT_FALSE(first);
}

TEST_F(ViewManagerTest, TheExampleSceneWorks) {
    World::Get().LoadSceneNow("ViewExample");
    Frames(5);
    Tap(Locate("Hello"));
    // Locate throws when the text is not on screen, so it serves as the check for both presence
    // and absence.
    EXPECT_NO_THROW(Locate("HELLO WORLD!"));
    Tap(Locate("Close"));
    EXPECT_ANY_THROW(Locate("HELLO WORLD!"));
}

}  // namespace
