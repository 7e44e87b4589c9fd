#pragma once

#include "engine/scene/component.h"

/// Shows the nodes that belong to the chosen edition and hides the others, each time it is enabled.
class VersionGroup : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct VersionedObject {
        std::string version;
        Handle<Node> versionObject;

        void Describe(Fields& fields);
    };

    void OnEnable() override;

    std::vector<VersionedObject> _versionedObjectList;
};
