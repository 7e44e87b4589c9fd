/// Finds the panels of the loaded scenes, initialises each once, and hands them out by identifier.
#pragma once

#include <map>

#include "frontend/panels/ui_root.h"

namespace Varnel {

class UIDirectory : public Component {
public:
    static inline Handle<UIDirectory> Instance;

    std::vector<Handle<UIRoot>> RegisteredUI() const;

    /// Of two living panels with one identifier the first stays. Both are initialised.
    void Register(UIRoot& ui);
    /// Frees the panel's identifier, whichever panel holds it.
    void Unregister(const UIRoot& ui) { list.erase(ui.Id()); }

    bool Exists(const std::string& id) const { return list.contains(id); }
    /// Throws for an identifier that is not registered.
    UIRoot& Get(const std::string& id) const;
    /// The same, but empty for a panel of another class.
    template <class T>
    Handle<T> Get(const std::string& id) const {
        return dynamic_cast<T*>(&Get(id));
    }

    void CloseAll();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void RegisterSceneUI(const std::vector<Node*>& topNodes);
    void HandlePanelUnloaded(const UIRoot& ui);
    void HandleSceneUnloaded();

    bool autoRegisterOnAwake = true;
    bool autoRegisterOnSceneLoad = true;
    std::map<std::string, Handle<UIRoot>> list;
};

}  // namespace Varnel
