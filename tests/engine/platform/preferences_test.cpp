/*
 * Checks that preferences kept on disk survive odd keys, failed writes, foreign files and killed
 * processes. Each test works in a temporary folder, where a value is one file under prefs, and
 * compares what Preferences reports with what the file system holds. Refusals are also logged, so
 * tests collect the errors with TakeErrors and check their wording.
 */
#include "engine/platform/preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/desktop/disk_storage.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/platform/storage.h"
#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { platform().UseDiskStorage(_data.path()); }

    TemporaryFolder _data;
};

TEST_F(PreferencesTest, AValueIsAPrivateFileNamedAfterItsKey) {
    // A line break, a zero byte and a two-byte letter show that the value is stored byte for byte.
    const std::string value = "línea\n\0end"s;
    ASSERT_TRUE(Preferences::SetString("varnel.persistentdata", value));

    const std::string file = _data.path() + "/prefs/varnel.persistentdata";
    EXPECT_EQ(ReadWholeFile(file), value);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_TRUE(Preferences::DeleteKey("varnel.persistentdata"));
    // Deleting what was never there counts as success.
    EXPECT_TRUE(Preferences::DeleteKey("never stored"));
    EXPECT_EQ(Preferences::GetString("varnel.persistentdata", "gone"), "gone");
    EXPECT_TRUE(fs::is_empty(_data.path() + "/prefs"));
}

TEST_F(PreferencesTest, NoKeyLeavesTheFolderOrMeetsAnother) {
    // "a/b" and "a%2Fb" test the escaping of the escape sign: if only '/' were replaced by %2F,
    // both keys would share a file.
    const std::vector<std::string> keys = {"../out", "..", ".", "", "%", "/out", "a/b", "a%2Fb", "a\0b"s, "a"};
    // All keys are stored before any is read, so two that shared a file would show the later one's
    // value.
    for (const std::string& key : keys) EXPECT_TRUE(Preferences::SetString(key, "of " + key));
    for (const std::string& key : keys) EXPECT_EQ(Preferences::GetString(key), "of " + key);
    EXPECT_EQ(std::distance(fs::directory_iterator(_data.path() + "/prefs"), {}), std::ssize(keys));
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndKeepsTheOldValue) {
    Preferences::SetString("anon", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 1 MiB, half of the value written below. The hard limit stays as it was,
    // since an ordinary process could not raise it again.
    const rlimit diskNearlyFull{1 << 20, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default. Once it is ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &diskNearlyFull);
    const bool stored = Preferences::SetString("anon", std::string(2 << 20, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(stored);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not store 'anon'")));
    EXPECT_EQ(Preferences::GetString("anon"), "old");
    // Only the old value's file is there; the failed attempt left no partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(_data.path() + "/prefs"), {}), 1);
}

TEST_F(PreferencesTest, WhatIsNotAWholeFileOfBoundedSizeReadsAsUnreadableAndNothingHangs) {
    const std::string slot = _data.path() + "/prefs/anon";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"it is not a file", [&] { fs::create_directory(slot); }},
        {"it is not a file", [&] { ASSERT_EQ(mkfifo(slot.c_str(), 0600), 0); }},
        {"more than", [&] { std::ofstream(slot) << std::string(Storage::LONGEST_VALUE + 1, 'x'); }},
    };
    for (const auto& [fault, make] : cases) {
        make();
        // HasKey reports that something occupies the slot without judging or logging it; the fault
        // comes out in GetString.
        EXPECT_TRUE(Preferences::HasKey("anon")) << fault;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << "a fault is told when the value is asked for";
        EXPECT_EQ(Preferences::GetString("anon", "fallback"), "fallback");
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Could not read 'anon'"), HasSubstr(fault))));
        fs::remove(slot);
    }

    // What is stored can be read back, and the storage does not lose what it holds to a folder in its place.
    EXPECT_FALSE(Preferences::SetString("anon", std::string(Storage::LONGEST_VALUE + 1, 'x')));
    EXPECT_FALSE(Preferences::HasKey("anon"));
    // An empty folder could be removed by a plain remove(), so DeleteKey has to tell it from a
    // file.
    fs::create_directory(slot);
    EXPECT_FALSE(Preferences::SetString("anon", "game"));
    EXPECT_FALSE(Preferences::DeleteKey("anon"));
    EXPECT_TRUE(fs::is_directory(slot));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("longer than"), HasSubstr("Could not store 'anon'"),
                                          HasSubstr("Could not delete 'anon'")));
}

TEST_F(PreferencesTest, ARefusalLastsUntilAValueIsTaken) {
    fs::create_directory(_data.path() + "/prefs/anon");
    EXPECT_FALSE(Preferences::isRefusing());
    // Fails because a folder sits where the value's file belongs.
    Preferences::SetString("anon", "game");
    EXPECT_TRUE(Preferences::isRefusing());
    Preferences::DeleteKey("elsewhere");
    EXPECT_TRUE(Preferences::isRefusing()) << "only a value that is taken ends it";
    // The state is shared by all keys: success on another key ends the refusal although "anon"
    // still cannot be stored.
    Preferences::SetString("elsewhere", "game");
    EXPECT_FALSE(Preferences::isRefusing());
    TakeErrors();
}

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLeavesAWholeValue) {
    const std::string values[] = {std::string(300'000, 'a'), std::string(500'000, 'b')};
    // Gives a writer killed before its first write a whole value to leave behind.
    Preferences::SetString("anon", values[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Alternates between the two values and never returns, so the child cannot run on into
            // the rest of the tests.
            for (int i = 0;; i ^= 1) Preferences::SetString("anon", values[i]);
        }
        // Delays run from 0 to 13.3 ms, so that kills land at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Read after waitpid, when the writer is certainly gone. The values differ in letter and
        // length, so a cut or mixed one matches neither.
        const std::string found = Preferences::GetString("anon");
        ASSERT_TRUE(found == values[0] || found == values[1]) << found.size() << " bytes";
    }
}

TEST_F(PreferencesTest, AnUnusableDataFolderIsNamedAndDoneWithout) {
    // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the user
    // has.
    platform().UseDiskStorage("/dev/null/saves");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("data folder '/dev/null/saves'")));
    EXPECT_TRUE(Preferences::DeleteKey("anon"));
    EXPECT_FALSE(Preferences::SetString("anon", "game"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PreferencesTest, OnlyOldDraftsAreClearedAway) {
    const std::string prefs = _data.path() + "/prefs/";
    for (const char* name : {".draft-old", ".draft-new", "anon"}) std::ofstream(prefs + name) << "text";
    // "anon" is made as old as the old draft, to show that age alone does not get a file removed.
    for (const char* name : {".draft-old", "anon"}) {
        std::filesystem::last_write_time(prefs + name,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    }
    // Opening the folder again is what clears old drafts.
    platform().UseDiskStorage(_data.path());
    EXPECT_FALSE(std::filesystem::exists(prefs + ".draft-old"));
    EXPECT_TRUE(std::filesystem::exists(prefs + ".draft-new"));
    EXPECT_EQ(Preferences::GetString("anon"), "text");
}

}  // namespace
