/// Loads views from their layouts ("Views/<ClassName>") onto the scene's canvases, and hands them out by class.
#pragma once

#include <typeinfo>

#include "framework/views/base_view.h"

class Template;

namespace Ostrand::Views {

using ViewTypeList = std::vector<const std::type_info*>;

/// Names some view classes: `LoadViews({{ViewTypes<TitleView, CreditsView>(), CANVAS_DYNAMIC}}, onComplete)`.
template <std::derived_from<BaseView>... Views>
ViewTypeList ViewTypes() {
    return {&typeid(Views)...};
}

class ViewManager : public Component {
public:
    struct LoadGroup {
        ViewTypeList viewTypes;
        int canvasIndex = 0;
    };

    static inline Handle<ViewManager> instance;

    /// Covers the screen until the first load completes.
    Handle<Node> preloadCanvas;
    std::vector<Handle<Node>> canvases;

    Event<BaseView&> onViewLoaded;
    Event<BaseView&> onViewUnloaded;

    /// Each view is switched on for one frame, so that it is created and started, and is then left hidden. A view
    /// that is loaded already, missing or broken is logged and skipped.
    void LoadViews(std::vector<LoadGroup> loadGroups, Action onComplete = {});
    Routine LoadViews_CR(std::vector<LoadGroup> loadGroups, Action onComplete = {});
    void UnloadViews(const ViewTypeList& viewTypes);

    bool IsLoaded(const std::type_info& type) const { return Find(type); }

    /// The view loaded under exactly this class, or null.
    template <class T>
    T* GetView() const {
        BaseView* view = Find(typeid(T));
        return view ? &dynamic_cast<T&>(*view) : nullptr;
    }

    /// The same for a view that has to be loaded: it throws if it is not.
    template <class T>
    static T& View() {
        return *Handle<T>(instance->GetView<T>());
    }

    /// False, too, for a view that is not loaded.
    template <class T>
    static bool IsShown() {
        const T* view = instance->GetView<T>();
        return view && view->isShown();
    }

    std::vector<BaseView*> GetAllViews() const;
    void HideAllViews();

    void Describe(Fields& fields) override;

private:
    struct LoadedView {
        const std::type_info* type;
        Handle<BaseView> view;
    };

    void OnCreate() override { instance = this; }

    BaseView* Find(const std::type_info& type) const;
    std::string PathOf(const std::type_info& type) const;
    BaseView* Place(const std::type_info& type, const Template* layout, Node& canvas);

    std::string _viewDirectory = "Views/";
    std::vector<LoadedView> _loadedViews;
};

}  // namespace Ostrand::Views

using Ostrand::Views::ViewTypeList;
using Ostrand::Views::ViewTypes;
