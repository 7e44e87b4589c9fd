/*
 * Finds the way through the game's menus by tapping visible controls. Act lists the widgets, Move
 * makes one step from that list and the flow's current state, and a pause follows before the next
 * look. Pop-ups and the finance report come before the state, because they may cover its controls.
 * Press searches the list of the last look, and TapWhenStill looks afresh before the tap goes to
 * the pilot. The open map is left to PlayMap, and the decisions to the other virtual methods.
 */
#include "playtest/bots/bot.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "engine/util/strings.h"
#include "framework/localization/language_manager.h"
#include "game/states/flow.h"
#include "game_views/finance/finance_view.h"
#include "game_views/finance/tax_adjuster.h"
#include "map/actors/player.h"
#include "map/map.h"
#include "map/residents/resident.h"

namespace {

/// Between one look at the screen and the next: about as quick as a person who knows the game.
constexpr int PAUSE_FRAMES = 15;

}  // namespace

void Bot::Act() {
    _widgets = ListVisibleWidgets();
    Move();
    _pilot.Frames(PAUSE_FRAMES);
}

// False means that nothing could be done yet. Act ignores the result and looks again after its
// pause.
bool Bot::Move() {
    Game::Flow& flow = *Game::Flow::Find();
    Game::Flow::States& states = flow.states();
    if (DismissPopUp() || UseFinance()) return true;

    const Game::StateGame* state = flow.state();
    if (state == &states.preload) {
        return Press("GameVersionSelectView", {_choices.edition == VersionConfig::QUESSA ? "Quessa" : "Ambrel"}) ||
               LogIn();
    }
    if (state == &states.title) return UseTitle();
    if (state == &states.setup) return UseWizard();
    if (state == &states.request) return UseRequest();
    if (state == &states.services) return UseDepartment();
    if (state == &states.crisis) return Press("CrisisView", {"Continue"});
    if (state == &states.newspaper) return Press("NewspaperView", {"Continue"});
    if (state == &states.construction) return UseConstruction();
    if (state == &states.yearEnd) return Press("YearEndView", {"Leave"});
    if (state == &states.endGame) return UseEndScene();
    if (state != &states.map) return false;

    // Back on the map, the notes on the last department and plot are cleared for the next visit.
    _hasAssigned = false;
    _hasLookedAround = false;
    _constructionIndex = 0;
    // "View" matches any path that contains it, so the button is found whichever view holds it.
    if (!states.map.timer().active) return Press("View", {"Guide"});  // Which closes the department guide.
    // A player still on the way somewhere is left to arrive before the next decision.
    if (!Game::instance->map().player().path) PlayMap();
    return true;
}

bool Bot::DismissPopUp() {
    // The count is never reset, so every third answer gives up: 1 and 2 press "Retry", 3 presses
    // "GiveUp", 4 retries again.
    if (Find("DisconnectionView", "Retry")) return Press("DisconnectionView", {++_retries % 3 ? "Retry" : "GiveUp"});
    // The only question whose answers are shown as equals is the one about the pace.
    const bool wantsNormal = _choices.difficulty == DifficultyType::Normal;
    // For the normal pace "Okay" is tried before "Yes". Otherwise "Yes" goes first, and "Okay"
    // still closes a message that offers nothing else.
    return Press("GenericMessageView", {wantsNormal ? "Okay" : "Yes", "Yes", "Okay"}) ||
           Press("GlossaryView", {"Close"}) || Press("OverlayView", {"No", "Done"}) || Press("HelpView", {"Close"}) ||
           Press("TutorialView", {"Continue"});
}

// Takes more than one move: the first opens the form, a later one fills it in. After one attempt
// the bot declines, so a refused login cannot hold it up for good.
bool Bot::LogIn() {
    if (_choices.user.empty() || _hasTriedLogin) return Press("LoginView", {"NoThanks", "Cancel"});
    if (!Find("LoginView", "User")) return Press("LoginView", {"LogIn"});
    _pilot.Step(0.5f);
    _widgets = ListVisibleWidgets();
    Press("LoginView", {"User"});
    _pilot.Type(_choices.user);
    Press("LoginView", {"Password"});
    _pilot.Type(_choices.password);
    _hasTriedLogin = true;
    // Find passes over disabled controls, so the list is renewed in case the typing has enabled a
    // button.
    _widgets = ListVisibleWidgets();
    return Press("LoginView", {"Continue", "LogIn"});
}

bool Bot::UseTitle() {
    if (Press("CreditsView", {"Back"})) return true;
    if (!Find("TitleView", "NewGame")) return false;
    _hasSeenCertificate = false;
    // Presses once in each move and compares again in the next, until the language is the chosen
    // one.
    if (LanguageManager::Instance->Current().languageCode().ToString() != _choices.language) {
        return Press("TitleView", {"Language"});
    }
    // After three tries the bot starts a new game, so a "Continue" that leads back to the title
    // cannot trap it.
    if (_choices.resume && Find("TitleView", "Continue") && _continuesTried++ < 3)
        return Press("TitleView", {"Continue"});
    return Press("TitleView", {"NewGame"});
}

bool Bot::UseWizard() { return Press("CreationView", {"Continue", "Random"}); }

bool Bot::UseRequest() {
    const Resident& resident = *Game::Flow::Find()->states().request.resident();
    const Answer answer = AnswerRequest(resident, *Game::instance->content.GetRequest(*resident.requestId()));
    // The button is found by the enumerator's own name, so renaming an Answer breaks this.
    return Press("Request", {EnumName(answer)}) || Press("Request", {"Less"});
}

bool Bot::UseDepartment() {
    if (!_hasAssigned && WantsToAssign() && Press("ServicesView", {"Assign"})) return _hasAssigned = true;
    // The way out comes in a moment before the rest of the room.
    if (!Find("ServicesView", "Leave") || !std::exchange(_hasLookedAround, true)) return false;
    return Press("ServicesView", {"Leave"});
}

bool Bot::UseFinance() {
    const FinanceView* report = ViewManager::instance->GetView<FinanceView>();
    if (!report || !report->isShown()) return false;
    const TaxAdjuster& taxes = *report->node().GetComponentInChildren<TaxAdjuster>(Search::IncludeInactive);
    const auto step = [&](const char* stepper, float rate) {
        // With a goal of 8 and a rate of 0.05 the gap is 3, so "Increase" is pressed. Without a
        // goal the gap is 0 and the stepper is left alone.
        const int gap = _choices.tax ? *_choices.tax - RoundToInt(rate * 100) : 0;
        return gap != 0 && Press(stepper, {gap > 0 ? "Increase" : "Decrease"});
    };
    // One tap at most in each move: the sales tax, else the property tax, else the way out. The
    // result is true even without a tap, so Move tries nothing beneath the open report.
    step("/SalesTax/", taxes.salesTax()) || step("/PropertyTax/", taxes.propertyTax()) ||
        Press("FinanceView", {"Confirm", "Continue"});
    return true;
}

bool Bot::UseConstruction() {
    const std::optional<int> choice = ChooseConstruction();
    // The index counts the places turned so far. For choice 2 the bot presses "Next" at 0 and 1
    // and "Accept" at 2; if the chooser is still there at 3, it cancels.
    if (!choice || _constructionIndex > *choice) return Press("ConstructionView", {"Cancel"});
    // Counting on past the choice gives up on a chooser that someone else had already turned.
    const bool pressed = Press("ConstructionView", {_constructionIndex < *choice ? "Next" : "Accept"});
    // Only a tap that was made counts, or the index would run ahead of the chooser.
    _constructionIndex += pressed;
    return pressed;
}

bool Bot::UseEndScene() {
    if (Press("CertificateView", {"FullscreenBack", "Back"})) return _hasSeenCertificate = true;
    // "Continue" goes first where it is shown. Otherwise the certificate is opened once, and
    // "Replay" is pressed after it has been closed.
    return Press("GameEndView", {"Continue", _hasSeenCertificate ? "Replay" : "Certificate"});
}

// The view may match anywhere in the path, but the name must match whole. The pointer leads into
// _widgets and is good only until the list is renewed.
const VisibleWidget* Bot::Find(std::string_view view, std::string_view name) const {
    for (const VisibleWidget& widget : _widgets) {
        if (widget.enabled && widget.node && widget.node->name == name && Contains(widget.path, view)) return &widget;
    }
    return nullptr;
}

bool Bot::Press(std::string_view view, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // The names stand in order of preference. If the first one found vanishes before the tap,
        // the later ones are not tried.
        if (const VisibleWidget* widget = Find(view, name)) return TapWhenStill(*widget);
    }
    return false;
}

// The slash at the end keeps a node called "Plot1" from matching "Plot10".
bool Bot::Press(const Node& under, std::string_view name) { return Press(under.path() + "/", {name}); }

// Looks up to four times, four frames apart, until the control has not moved since the last look.
// One that is gone or disabled by then is not tapped, since the tap could hit something else. The
// widget is a copy, so its position can be updated here.
bool Bot::TapWhenStill(VisibleWidget widget) {
    // A control that only bobs or pulses is tapped all the same.
    for (int looks = 0; looks < 4; ++looks) {
        _pilot.Frames(4);
        const std::vector<VisibleWidget> now = ListVisibleWidgets();
        const auto same = std::find_if(now.begin(), now.end(), [&](const VisibleWidget& candidate) {
            return candidate.node.get() == widget.node.get() && candidate.enabled;
        });
        if (same == now.end()) return false;
        if (std::exchange(widget.rect, same->rect) == same->rect) break;
    }
    TapPixel(widget.rect.center());
    return true;
}

bool Bot::TapOnMap(const Node& owner) {
    // Steps in world units from the collider's centre, which is tried first.
    static constexpr Vec2 OFFSETS[] = {{0, 0},       {0, 0.35f},    {0, -0.35f}, {0.3f, 0},  {-0.3f, 0},
                                       {0.6f, 0.1f}, {-0.6f, 0.1f}, {0.9f, 0},   {-0.9f, 0}, {0, -0.6f}};
    const Camera& camera = Game::instance->camMain();
    for (const Collider* collider : owner.GetComponentsInChildren<Collider>()) {
        for (const Vec2 offset : OFFSETS) {
            const Vec2 pixel = camera.WorldToScreen({collider->worldCenter() + offset, 0});
            const Node* target = Map::TargetAt(camera.ScreenToWorld(pixel));
            // Something else may lie in front of the owner here, and a tooltip of its own does not
            // count.
            if (!target || !target->IsUnder(owner) || target->tag == "Tooltip") continue;
            if (!camera.viewport().Contains(pixel) || Ui::Get().WidgetAt(pixel)) continue;
            TapPixel(pixel);
            return true;
        }
    }
    return false;
}

void Bot::TapPixel(Vec2 fromBottom) {
    onAboutToTap.Raise();
    // Widgets and the camera count from the bottom, the pilot from the top: on a screen 720 high,
    // 100 becomes 620.
    _pilot.Tap({fromBottom.x, Screen::size().y - fromBottom.y});
}
