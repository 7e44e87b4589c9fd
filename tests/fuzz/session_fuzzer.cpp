// Whatever a saved text holds, loading it either fails or gives a game that can be played and saved again. That the
// game then plays on to its end is for tests/playtest/resumed_save_test.cpp, which continues each save of this corpus.
#include <cstdlib>

#include "engine/util/log.h"
#include "support/staged_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetPrintLevel(LogKind::Error);
    static const StagedGame* const stage = new StagedGame();  // Outlives the statics that it would need to end.
    Game& game = *Game::instance;
    Session& session = game.session;
    if (!session.Load({reinterpret_cast<const char*>(data), size})) return 0;

    session.GetYear(session.year);
    for (int area = 0; area < std::ssize(game.townshipCounts()); ++area) game.GetExpansionSettings(area);
    game.ChangeFunds(game.GetMonthlyRevenue(), {});
    game.CaculateImmediateTaxApproval(0, 0);
    game.ParseString("[countyfull] [titlefull]");
    if (!session.requestList.empty()) game.GetRequest();

    Session again;
    if (!again.Load(session.Save()) || again.countyName != session.countyName || !stage->errors().empty()) std::abort();
    return 0;
}
