/*
 * Reads the wizard's panels from its layout, one Describe for each panel, with the nested body
 * record described on its own. The keys are the contract with the layout data: a key renamed here
 * must be renamed there too. The character panel also checks its lists as they are read, because
 * the view later indexes them without a test of its own.
 */
#include "game_views/creation/creation_panels.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/localization/localized_text.h"
#include "game_views/creation/creation_building.h"
#include "game_views/voiceover/vo_widget.h"

void NameSelection::Describe(Fields& fields) {
    fields.Require("inputName", inputName);
    fields.Require("textFinalName", textFinalName);
    fields.Require("countyTypeLocText", countyTypeLocText);
    fields.Require("randomCategoryLocText", randomCategoryLocText);
    fields.Require("buttonCountyTypeNext", buttonCountyTypeNext);
    fields.Require("buttonCountyTypePrev", buttonCountyTypePrev);
    fields.Require("buttonRandom", buttonRandom);
    fields.Require("buttonRandomNext", buttonRandomNext);
    fields.Require("buttonRandomPrev", buttonRandomPrev);
    fields.Require("buttonContinue", buttonContinue);
}

void CharacterSelection::Body::Describe(Fields& fields) {
    // Torso and legs make one entry, so a step through the bodies changes both together.
    fields.Require("torsoId", torsoId);
    fields.Require("legId", legId);
}

void CharacterSelection::Describe(Fields& fields) {
    fields.Require("buttonHeadNext", buttonHeadNext);
    fields.Require("buttonHeadPrev", buttonHeadPrev);
    fields.Require("buttonBodyNext", buttonBodyNext);
    fields.Require("buttonBodyPrev", buttonBodyPrev);
    fields.Require("buttonContinue", buttonContinue);
    fields.Require("mountCharacter", mountCharacter);
    fields.Require("character", character);
    fields.Require("heads", heads);
    fields.Require("maleBodies", maleBodies);
    fields.Require("femaleBodies", femaleBodies);
    // Checked on reading alone. The view takes heads[_headIndex] directly, and its wrapping gives
    // index 0 for an empty list, which would lie outside it. Both genders need a body because a
    // change of head can switch from one list to the other at any time.
    if (fields.reading() && (heads.empty() || maleBodies.empty() || femaleBodies.empty())) {
        fields.Fail("a character needs a head, and a body for each gender");
    }
}

void TitleSelection::Describe(Fields& fields) {
    fields.Require("titleLocText", titleLocText);
    fields.Require("buttonNext", buttonNext);
    fields.Require("buttonPrev", buttonPrev);
    fields.Require("buttonContinue", buttonContinue);
}

void ServiceSelection::Describe(Fields& fields) {
    fields.Require("buttonNext", buttonNext);
    fields.Require("buttonPrev", buttonPrev);
    fields.Require("buttonContinue", buttonContinue);
    fields.Require("deptNameLocText", deptNameLocText);
    fields.Require("descriptionLocText", descriptionLocText);
    fields.Require("descriptionVoWidget", descriptionVoWidget);
    fields.Require("services", services);
}

void ConfirmationSelection::Describe(Fields& fields) { fields.Require("buttonContinue", buttonContinue); }
