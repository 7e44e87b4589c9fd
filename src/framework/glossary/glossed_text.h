/// Styles the glossary links of the label on its node, and turns a tap on one into a request for its definition.
/// A label catches the pointer on its links only, so on a button a tap beside a link still presses the button.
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
    /// Takes that wrapping off again, and leaves any other mark-up alone.
    std::string Strip(std::string_view text) const;

    Color color = Color::Black();
    std::string tmpMarkupOpenTags;
    std::string tmpMarkupCloseTags;

private:
    std::string LinkOpening() const;
    std::string LinkClosing() const;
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
    void OnDisable() override { HandleLinksToggled(); }
    void HandleLocalizationUpdated();
    void HandleLinksToggled();

    bool LinksAreLive() const;

    Handle<Label> textCached;
};

}  // namespace Varnel
