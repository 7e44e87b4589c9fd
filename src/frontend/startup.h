/// Brings up the publisher library from a boot scene: its core scene, the web service, the login, and then the game's
/// own scenes. The boot scene goes when that is done.
#pragma once

#include "engine/scene/component.h"

namespace Varnel {

class Startup : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Runs once the core scene is there. A game overrides it to choose its own class of saved game.
    virtual void HandleInitialize();

private:
    void OnStart() override { StartRoutine(Boot()); }
    Routine Boot();

    std::string coreScene;
    std::vector<std::string> gameScenes;
};

}  // namespace Varnel
