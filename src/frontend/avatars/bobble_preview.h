/// Shows a record written in data on the rig or the BobbleUI of its node, as on the sheet in the scene "Avatars".
#pragma once

#include "engine/scene/component.h"
#include "frontend/avatars/bobble_info.h"

namespace Varnel {

class BobblePreview : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    BobbleInfo m_info;
    bool m_faceRight = false;
    bool m_faceBackward = false;
};

}  // namespace Varnel
