/*
 * Turns costs, impacts and duty strings into what the labels and icons of several views show. The
 * functions keep no state, and what they write comes from their arguments and the localised texts.
 */
#include "game_views/common/errand_labels.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/util/strings.h"
#include "framework/glossary/glossed_text.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"
#include "game/game.h"

namespace {

constexpr float UNLIT_OPACITY = 0.2f;
constexpr std::string_view DUTY_GAP = "    ";
// A duty that the hint rules out is told apart by its mark as well as by its colour, and stays legible.
constexpr std::string_view RULED_OUT = "<color=#D3D3D3><nobr>";
constexpr std::string_view RULED_OUT_MARK = "<color=#8C94A1>× ";

}  // namespace

void WriteGlossed(LocalizedText& label, std::string text) {
    label.GetTextComponent().SetText(std::move(text));
    // The links are styled from the text just set, so this has to come second. A label without the
    // component just shows its text.
    if (auto* glossed = label.GetComponent<GlossedText>()) glossed->Refresh(false);
}

std::string RequestCostText(int cost) {
    return cost == 0 ? Localize("ServicesView/RequestCostFree") : Game::ParseCost(cost, true);
}

void ShowImpact(const std::vector<Handle<Image>>& icons, int impact) {
    int toLight = std::abs(impact);
    // With an impact of -2 and three icons, toLight runs 2, 1, 0: two are lit and the third is
    // dimmed. An impact beyond the number of icons lights them all.
    for (Image* icon : icons) icon->SetAlpha(toLight-- > 0 ? 1 : UNLIT_OPACITY);
}

std::string DutyList(std::string_view bullets) {
    // A gap at the end would otherwise become an empty last line.
    if (bullets.ends_with(DUTY_GAP)) bullets.remove_suffix(DUTY_GAP.size());
    // The ruled-out pattern contains an opening nobr tag, so it must be replaced before those tags
    // become bullets, or it would no longer match.
    const std::string marked = ReplaceAll(ReplaceAll(bullets, DUTY_GAP, "\n"), RULED_OUT, RULED_OUT_MARK);
    return ReplaceAll(ReplaceAll(marked, "<nobr>", "• "), "</nobr>", "");
}
