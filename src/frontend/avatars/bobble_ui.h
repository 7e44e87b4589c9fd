/// Shows an avatar on a widget as one flat picture, borrowed from the manager.
#pragma once

#include "engine/scene/component.h"
#include "frontend/avatars/bobble_cache_items.h"

namespace Varnel {

class BobbleUI : public Component {
public:
    using DrawingMode = Varnel::DrawingMode;

    ~BobbleUI() override;

    /// BobbleInfo::Null shows nothing.
    void SetFromInfo(const BobbleInfo& info);
    void Refresh();

    DrawingMode DrawMode() const { return m_drawMode; }
    void SetDrawMode(DrawingMode mode);
    /// Whether the picture goes back to the manager while this is disabled.
    bool FreeMemoryOnDisable() const { return m_freeMemoryOnDisable; }
    void SetFreeMemoryOnDisable(bool free);

    /// Null until the component is created or first refreshed.
    Image* Graphic() const { return m_image; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Initialize();
    void ReleaseTexture();

    DrawingMode m_drawMode = DrawingMode::EntireBobble;
    bool m_freeMemoryOnDisable = true;
    BobbleInfo m_currentInfo;
    Handle<Image> m_image;
    Handle<IBobbleTexture> m_texture;
};

}  // namespace Varnel
