/// Styles the glossary links of the label on its node, and turns a tap on one into a request for its definition.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/util/math.h"
#include "framework/names.h"

class Label;

namespace Varnel {

/// How links look. The shared ones are in "Prefabs/LinkStyles".
struct GlossedTextStyle {
    static constexpr const char* DEFAULT_PATH = "Prefabs/LinkStyles/standard";

    static std::shared_ptr<GlossedTextStyle> LoadResource(const std::string& path);
    void Describe(Fields& fields);

    /// Wraps each link in the tags and the colour. Doing it again changes nothing.
    std::string Apply(std::string_view text) const;

    Color color = Color::Black();
    std::string tmpMarkupOpenTags;
    std::string tmpMarkupCloseTags;
};

class GlossedText : public Component, public PointerHandler {
public:
    /// Styles the label's present text or, with `doLocalizedRefresh`, a fresh copy from its LocalizedText.
    void Refresh(bool doLocalizedRefresh);

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    std::shared_ptr<const GlossedTextStyle> linkStyle;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(true); }
    void OnDisable() override { Refresh(true); }
    void HandleLocalizationUpdated();
    void HandleLinksToggled();

    bool LinksAreLive() const;

    /// On a button the label catches taps on its links only, and lets the rest through.
    bool isOnButton = false;
    Handle<Label> textCached;
};

}  // namespace Varnel
