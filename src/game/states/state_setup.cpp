/*
 * Runs the wizard that creates a county. Enter loads the view, and its callback subscribes
 * handlers that write each choice to the session, with the look and the service also shown on the
 * map straight away. Closing the wizard chooses the map as the next state, and Exit then rebuilds
 * the request list, saves and unloads the view. PresentPlayer reads only the session, so the title
 * state can use it too for a resumed game.
 */
#include "game/states/state_setup.h"

#include "game/states/flow.h"
#include "game_views/creation/creation_view.h"
#include "game_views/front/loading_view.h"
#include "game_views/hud/hud_view.h"
#include "game_views/overlay/overlay_view.h"
#include "map/actors/player.h"
#include "map/map.h"
#include "map/static_map_renderer.h"

void Game::StateSetup::Enter() {
    StateGame::Enter();
    View<LoadingView>().Show();
    ViewManager::instance->LoadViews({{ViewTypes<CreationView>(), CANVAS_DYNAMIC}},
                                     Bind(this, &StateSetup::HandleCreationViewLoaded));
}

void Game::StateSetup::Exit() {
    // Removed before the view is unloaded, so that nothing in the unloading can call
    // HandleCreationComplete.
    View<CreationView>().onHide.RemoveAll(this);
    _game.RebuildRequestList();
    // Comes after the rebuild, so the save is made with the new list in place. On the way to the
    // title nothing is saved, which leaves no half-made county behind.
    if (!_flow.isExitingToTitle()) _game.SaveGame();
    ViewManager::instance->UnloadViews(ViewTypes<CreationView>());
}

void Game::StateSetup::HandleCreationViewLoaded() {
    View<LoadingView>().Hide();
    View<OverlayView>().ShowHelpButton();

    // These subscriptions end with the view.
    CreationView& wizard = View<CreationView>();
    wizard.onNameSelected.Add(this,
                              [this](const std::string& name, CountyType type) { _game.SetCountyName(name, type); });
    wizard.onCharacterSelected.Add(this, &StateSetup::HandleCharacterSelected);
    wizard.onTitleSelected.Add(this, [this](TitleType title) { session().title = title; });
    wizard.onServiceSelected.Add(this, &StateSetup::HandleServiceSelected);
    wizard.onHide.Add(this, &StateSetup::HandleCreationComplete);
    wizard.Show();

    map().Show();
    map().HideBuildingTooltips();
    // The figure stays hidden until a character is picked and PresentPlayer turns it on.
    map().player().node().SetActive(false);
    _game.staticMapRenderer().UpdateTexture(false);
}

void Game::StateSetup::HandleCharacterSelected(const std::string& headId, const std::string& torsoId,
                                               const std::string& legId) {
    // Stored first, because PresentPlayer takes the parts and the gender from the session. The
    // gender follows from the head alone.
    session().headId = headId;
    session().torsoId = torsoId;
    session().legId = legId;
    session().gender = CreationView::GenderOf(headId);
    PresentPlayer();

    Player& player = map().player();
    player.DisableHighlight();
    player.SetFacing(Actor::Facing::FrontRight);
    player.PlayIdle();
    map().Resume();
}

void Game::StateSetup::PresentPlayer() {
    SetPronouns(session().gender);
    map().player().UpdateParts(session().headId, session().torsoId, session().legId);
    map().player().node().SetActive(true);
}

void Game::StateSetup::HandleServiceSelected(ServiceType service) {
    session().service = service;
    map().SetService(service);
}

void Game::StateSetup::HandleCreationComplete() {
    // The view may also close because the player is leaving for the title, and then the map must
    // not be chosen.
    if (_flow.isExitingToTitle()) return;
    _game.PlayMusic(MusicType::Game);
    View<HUDView>().Show(true);
    _nextState = &_flow.states().map.Reset();
}
