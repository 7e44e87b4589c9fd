/*
 * Holds what the tests of the Publisher scene share: launching it with or without a server,
 * tapping and waiting for widgets, and reaching its panels. A launch comes first, since the
 * helpers use the player it makes, and SetFault also needs the server of LaunchOnline. Quit ends
 * each launch and turns its logged errors into failures.
 */
#pragma once

#include "engine/platform/headless/temporary_folder.h"
#include "engine/scene/world.h"
#include "frontend/frontend.h"
#include "frontend/panels/ui_directory.h"
#include "online/faults.h"
#include "online/publisher_stack/save_manager.h"
#include "online/publisher_stack/web_manager.h"
#include "support/inspect_screen.h"

/// Plays the Publisher scene on one device, whose storage outlives each launch. A missing text fails the test, and so
/// does a logged error, unless the test has made something fail.
class PublisherSceneTest : public testing::Test, public Object {
protected:
    PublisherSceneTest() {
        Log::SetPrintLevel(LogKind::Error);
        LocalizationLanguage::onMissingText.Add(
            this, [](const LocalizationLanguage&, std::string_view key) { ADD_FAILURE() << "no text for " << key; });
    }
    ~PublisherSceneTest() override { Quit(); }

    void Launch(Deployment deployment) {
        // Quit reads the errors of the earlier launch before emplace destroys them with their
        // player.
        Quit();
        player.emplace(Driver::Options{.scene = "Publisher",
                                       .dataFolder = _device.path(),
                                       .deployment = std::move(deployment),
                                       .graphics = std::getenv("COUNTY_SHOTS") != nullptr});
    }
    void LaunchOnline() {
        // Started once and kept, so that a relaunch in the same test meets the same server.
        if (!server) server.emplace(TestAccounts());
        Launch({.serviceUrl = server->url(), .apiKey = TestAccounts().apiKey});
    }
    void LaunchOffline() {
        Launch({});
        AwaitTitle();
    }

    void Tap(const std::string& widget) { player->TapWidget(widget); }
    bool Shows(const std::string& widget) const { return player->FindWidget(widget).has_value(); }
    /// Waits for a widget, and then for the animations around it.
    void Await(const std::string& widget) {
        // Throwing ends the test here, where an expectation would let it go on without the widget.
        if (!player->StepUntil([&] { return Shows(widget); })) throw std::runtime_error("never saw " + widget);
        player->Step(0.6f);
    }
    void AwaitTitle() { Await("NewGame"); }
    void Inspect(const std::string& name) { InspectScreen(*player, name); }

    void FillIn(const std::string& field, const std::string& text) {
        Tap(field);
        // Clears at most 20 characters, so the field must hold no more than that beforehand.
        for (int i = 0; i < 20; ++i) player->Press(Key::Backspace);
        player->Type(text);
    }
    void SubmitForm(const std::string& user, const std::string& password) {
        FillIn("User", user);
        FillIn("Password", password);
        EXPECT_FALSE(Shows(password)) << "the password is masked";
        Tap("Continue");
    }
    void LogInToTitle() {
        LaunchOnline();
        Tap("LogIn");
        SubmitForm("ana", "ana's secret");
        AwaitTitle();
    }
    // Types no credentials: it relies on an earlier login on this device to bring up Continue.
    void RelaunchToTitle() {
        LaunchOnline();
        Tap("Continue");
        AwaitTitle();
    }

    void SetFault(const std::string& method, Fault fault) {
        expectsErrors = true;
        server->SetFault(method, fault);
    }

    // Get<T> gives null for a panel of another type, so T must match the one registered.
    template <class T = Varnel::UIRoot>
    static T& Panel(const std::string& id) {
        return *Varnel::UIDirectory::Instance->Get<T>(id);
    }
    static Varnel::SaveManager& saves() { return *Varnel::SaveManager::Instance; }
    static WebManager& web() { return *WebManager::Instance; }

    std::optional<StandInServer> server;
    std::optional<Driver> player;
    bool expectsErrors = false;

private:
    void Quit() {
        if (!player) return;
        for (const std::string& error : player->errors()) {
            // What the library reports of a failure opens with its source in brackets; an exception does not.
            if (!expectsErrors || !error.starts_with('[')) ADD_FAILURE() << error;
        }
        player.reset();
    }

    // Declared last and so destroyed first. That is in order only because the destructor has
    // already called Quit, which ends the player that uses the folder.
    TemporaryFolder _device;
};
