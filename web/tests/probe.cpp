// Linked into a second copy of the game, through which the browser tests call the engine as game code would.

#include <emscripten/bind.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"
#include "engine/platform/hmac.h"
#include "engine/platform/network.h"
#include "engine/platform/page_calls.h"
#include "engine/platform/preferences.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/util/time.h"
#include "game_views/end_game/certificate_printer.h"
#include "online/game_stack/plexa_connector.h"

using emscripten::val;

namespace {

// Made at the first call and shared from then on: a clip played by one probe replaces that of
// another, and isPlaying tells of the latest.
AudioSource& Source() {
    static const Handle<AudioSource> source = &Node::Create("Probe").AddComponent<AudioSource>();
    return *source;
}

void Post(const std::string& url, const std::string& cookie, size_t maxReplyBytes, float timeout, val done) {
    // The body is three bytes, a zero and the two of "é" in UTF-8. Without the explicit length the
    // string would end at the zero and be empty.
    HttpRequest request{HttpRequest::Method::Post, url, {}, std::string("\0é", 3), timeout, maxReplyBytes};
    if (!cookie.empty()) request.headers.emplace_back("Cookie", cookie);
    // The reply comes after Post has returned, so the callback holds its own copy of done.
    Network::Send(request, &Source(), [done](const HttpReply& reply) { done(reply.status, reply.body, reply.error); });
}

void EchoPageCalls() {
    // The page must call echoPageCalls before Probe.Echo exists. Text then goes from the page to
    // the engine and back, which tests both directions.
    PageCalls::Expose("Probe", "Echo", &Source(),
                      [](const std::string& text) { PageCalls::Call("partner.hear", text); });
}

// The game's own flow never starts the partner bridge. `done` gets the outcome and the save that the bridge holds.
void AskPartner(const std::string& request, const std::string& text, val done) {
    PlexaConnector& bridge = *PlexaConnector::instance;
    // The capture refers to the connector itself, not to a local, so it outlives this function.
    // The save is read when the outcome arrives.
    const Action succeed = [done, &bridge] { done(true, bridge.loadedSaveData()); };
    const Action fail = [done, &bridge] { done(false, bridge.loadedSaveData()); };
    // Only Init and Save use the text. An unknown request matches nothing, and done is never
    // called.
    if (request == "Init") bridge.Init(text, succeed, fail);
    if (request == "Login") bridge.Login(succeed, fail);
    if (request == "Save") bridge.Save(text, succeed, fail);
    if (request == "GetSaves") bridge.GetSaves(succeed, fail);
    if (request == "NewGame") bridge.NewGame(succeed, fail);
}

// The certificate's own print button is never shown.
void PrintCertificate() {
    const Handle<CertificatePrinter> printer = World::Get().FindComponent<CertificatePrinter>();
    printer->Print(Certificate::Content::OfCurrentGame());
}

void PlayResource(const std::string& path, bool loop) {
    Source().SetClip(Resources::Load<AudioClip>(path));
    // The setting stays on the shared source, and PlayStreamed does not set one of its own.
    Source().SetLoop(loop);
    Source().Play();
}

// The path is taken by value because the routine outlives the call that starts it, and a reference
// would dangle after the first wait.
Routine PlayStreamed(std::string path) {
    const AudioClip::Download download = co_await AudioClip::LoadStreaming(path);
    Source().SetClip(download.clip);
    Source().Play();
}

std::string Gunzip(const std::string& base64, size_t limit) {
    // The input must be valid Base64. When Decompress yields nothing, the page gets the word
    // "refused" in place of the text.
    return Gzip::Decompress(Base64::Decode(base64).value(), limit).value_or("refused");
}

}  // namespace

EMSCRIPTEN_BINDINGS(probe) {
    using emscripten::function;
    using Text = const std::string&;

    function("store", &Preferences::SetString);
    function("load", &Preferences::GetString);
    function("post", &Post);
    function("echoPageCalls", &EchoPageCalls);
    function("askPartner", &AskPartner);
    function("printCertificate", &PrintCertificate);
    function("playResource", &PlayResource);
    // The plus sign turns the lambda into a plain function pointer, a form that embind can bind.
    function(
        "playStreamed", +[](Text path) { Source().StartRoutine(PlayStreamed(path)); });
    function(
        "isPlaying", +[] { return Source().isPlaying(); });
    function("gameTime", &Time::time);
    // Embind passes a std::string to the page as UTF-8 text, which would spoil compressed bytes,
    // so they cross as Base64. Gunzip takes them in the same form.
    function(
        "gzip", +[](Text text) { return Base64::Encode(Gzip::Compress(text)); });
    function("gunzip", &Gunzip);
    function(
        "hmac", +[](Text key, Text message) { return HmacSha256(key, message); });
}
