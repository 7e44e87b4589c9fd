/// The widgets and lists of the creation wizard's five panels, as its layout gives them.
#pragma once

#include "engine/data/template.h"
#include "framework/names.h"

// Plain records that group each panel's widgets and choices, so that the creation view can hold
// one member for each panel. They hold no current choice: the view keeps its own indices into
// these lists and binds its handlers to the buttons.
class Button;
class CreationBuilding;
class InputField;
class Label;

namespace Pellam::VO {
class VOWidget;
}

struct NameSelection {
    void Describe(Fields& fields);

    Handle<InputField> inputName;
    Handle<Label> textFinalName;
    Handle<LocalizedText> countyTypeLocText, randomCategoryLocText;
    Handle<Button> buttonCountyTypeNext, buttonCountyTypePrev;
    Handle<Button> buttonRandom, buttonRandomNext, buttonRandomPrev;
    Handle<Button> buttonContinue;
};

struct CharacterSelection {
    struct Body {
        void Describe(Fields& fields);

        std::string torsoId, legId;
    };

    /// Fails without a head, or without a body for either gender.
    void Describe(Fields& fields);

    Handle<Button> buttonHeadNext, buttonHeadPrev, buttonBodyNext, buttonBodyPrev;
    Handle<Button> buttonContinue;
    Handle<Node> mountCharacter;
    TemplatePtr character;
    std::vector<std::string> heads;
    // The two lists may differ in length. The view uses one index for both and wraps it to the
    // list in use.
    std::vector<Body> maleBodies, femaleBodies;
};

struct TitleSelection {
    void Describe(Fields& fields);

    Handle<LocalizedText> titleLocText;
    Handle<Button> buttonNext, buttonPrev, buttonContinue;
};

struct ServiceSelection {
    void Describe(Fields& fields);

    Handle<Button> buttonNext, buttonPrev, buttonContinue;
    Handle<LocalizedText> deptNameLocText, descriptionLocText;
    Handle<Pellam::VO::VOWidget> descriptionVoWidget;
    // Matched by the service each one reports, so their order need not follow that of the
    // departments on offer.
    std::vector<Handle<CreationBuilding>> services;
};

struct ConfirmationSelection {
    void Describe(Fields& fields);

    Handle<Button> buttonContinue;
};
