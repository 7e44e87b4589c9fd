/*
 * Loading runs as a routine: LoadViews_CR requests the layouts, then Place instantiates them one
 * at a time, in group order, and records each view with its class in _loadedViews. Find searches
 * that list, and loading, unloading and the header's lookups by class go through it. The records
 * hold handles, so a view destroyed elsewhere stops being found. A class that cannot be placed is
 * logged, and the rest go on.
 */
#include "framework/views/view_manager.h"

#include "engine/data/fields.h"
#include "engine/data/template.h"
#include "engine/util/log.h"

namespace Ostrand::Views {

void ViewManager::Describe(Fields& fields) {
    fields("viewDirectory", _viewDirectory);
    fields("preloadCanvas", preloadCanvas);
    fields("canvases", canvases);
    // PathOf joins by plain concatenation: "Views" becomes "Views/" here, while an empty directory
    // stays empty and adds no leading slash.
    if (!_viewDirectory.empty() && !_viewDirectory.ends_with('/')) _viewDirectory += '/';
}

void ViewManager::LoadViews(std::vector<LoadGroup> loadGroups, Action onComplete) {
    StartRoutine(LoadViews_CR(std::move(loadGroups), std::move(onComplete)));
}

Routine ViewManager::LoadViews_CR(std::vector<LoadGroup> loadGroups, Action onComplete) {
    // Every layout is asked for now, so that reading one never waits for the frame of the view before it.
    std::map<const std::type_info*, std::shared_ptr<const ResourceRequest<Template>>> layouts;
    for (const LoadGroup& group : loadGroups) {
        for (const std::type_info* type : group.viewTypes)
            layouts[type] = Resources::LoadAsync<Template>(PathOf(*type));
    }

    for (const LoadGroup& group : loadGroups) {
        // An index outside the canvases throws here, before any view of the group is placed.
        const Handle<Node> canvas = canvases.at(group.canvasIndex);
        for (const std::type_info* type : group.viewTypes) {
            while (!Find(*type) && !layouts[type]->done) co_await EndOfFrame();
            const Handle<BaseView> view = Place(*type, layouts[type]->asset.get(), *canvas);
            if (!view) continue;

            view->node().SetActive(true);
            co_await EndOfFrame();
            // The handle is tested again after the wait and after the switch, since either may
            // have seen the view destroyed.
            if (view) view->node().SetActive(false);
            if (view) onViewLoaded.Raise(*view);
        }
    }
    if (onComplete) onComplete();
    // Uncovered last, so that what onComplete shows at once is ready behind the cover.
    if (preloadCanvas) preloadCanvas->SetActive(false);
}

BaseView* ViewManager::Place(const std::type_info& type, const Template* layout, Node& canvas) {
    if (Find(type)) {
        Log::Error("{} is already already loaded!", TypeName(type));
        return nullptr;
    }

    Node* root = nullptr;
    // An exception leaves root null, which ends in the error below.
    if (layout) LogExceptions([&] { root = &layout->InstantiateInactive(&canvas); });
    BaseView* view = root ? root->GetComponent<BaseView>() : nullptr;
    if (!view) {
        if (root) root->DestroyImmediate();
        Log::Error("Unable to find view at {}", PathOf(type));
        return nullptr;
    }

    // The layout's depth survives the reset; its x and y do not.
    const float depth = root->localPosition().z;
    root->ResetLocalTransform();
    root->SetLocalPosition({0, 0, depth});
    _loadedViews.push_back({&type, view});
    return view;
}

void ViewManager::UnloadViews(const ViewTypeList& viewTypes) {
    for (const std::type_info* type : viewTypes) {
        BaseView* view = Find(*type);
        if (!view) {
            Log::Error("{} is not loaded!", TypeName(*type));
            continue;
        }
        // Forgotten before the event and destroyed after it: handlers receive a live view that
        // Find no longer returns.
        std::erase_if(_loadedViews, [&](const LoadedView& loaded) { return *loaded.type == *type; });
        onViewUnloaded.Raise(*view);
        view->node().Destroy();
    }
}

std::vector<BaseView*> ViewManager::GetAllViews() const {
    std::vector<BaseView*> views;
    for (const LoadedView& loaded : _loadedViews) {
        if (loaded.view) views.push_back(loaded.view);
    }
    return views;
}

void ViewManager::HideAllViews() {
    // GetAllViews returns a copy, so an onHide handler may unload views during the loop; those
    // that have expired are passed over.
    for (BaseView* view : GetAllViews()) {
        if (!view->expired()) view->Hide();
    }
}

BaseView* ViewManager::Find(const std::type_info& type) const {
    for (const LoadedView& loaded : _loadedViews) {
        if (loaded.view && *loaded.type == type) return loaded.view;
    }
    return nullptr;
}

std::string ViewManager::PathOf(const std::type_info& type) const { return _viewDirectory + TypeName(type); }

}  // namespace Ostrand::Views
