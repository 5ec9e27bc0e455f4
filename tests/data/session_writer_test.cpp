// The session file's own thread: it writes the latest work asked for, removes
// the file when asked, finishes what is asked before it ends, keeps to the
// folder it started in, and reports a failing write once.
#include "data/session_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "scoped_data_folder.h"
#include "temporary_folder.h"

namespace {

// Matches the three values that Session puts in switches, so ParseSession reads back a record that
// can equal the one requested.
constexpr size_t kSwitchCount = 3;

// The list gets selected + 1 default entries so that selected is a valid index; for example,
// Session(4) holds five supplies with index 4 chosen. Each call builds a fresh record, so the
// tests compare records by value.
std::shared_ptr<const SessionRecord> Session(int selected) {
    auto session = std::make_shared<SessionRecord>();
    session->work.list = std::vector<CSupplyData>(static_cast<size_t>(selected) + 1);
    session->work.selected = selected;
    session->switches = {0, 1, 0};
    return session;
}

class SessionWriterTest : public ::testing::Test {
protected:
    // The empty database file creates Baggage/Misc, the folder that the session file is written
    // into.
    SessionWriterTest() { folder.WriteFile("Baggage/Misc/SupplyDataBase.csv", ""); }
    // Gives nullopt when there is no file, so comparing with a record fails instead of reading a
    // missing file. The parse error text is dropped.
    std::optional<SessionRecord> FileContents() const {
        if (!folder.Exists(kSessionFilePath)) return std::nullopt;
        std::string error;
        return ParseSession(folder.ReadFile(kSessionFilePath), kSwitchCount, &error);
    }

    ScopedDataFolder folder;
};

// Of 200 quick requests, only the last one has to reach the file. Flush waits until the writer has
// caught up, and a null request removes the file.
TEST_F(SessionWriterTest, TheFileEndsWithTheLatestOfABurstOfRequests) {
    SessionWriter writer;
    for (int selected = 0; selected < 200; ++selected) writer.Request(Session(selected));
    writer.Flush();
    EXPECT_EQ(FileContents(), *Session(199));
    writer.Request(nullptr);
    writer.Flush();
    EXPECT_FALSE(folder.Exists(kSessionFilePath));
}

// The writer goes out of scope with requests still waiting. Its destruction must still write the
// latest one, Session(2).
TEST_F(SessionWriterTest, ARequestStillWaitingIsCarriedOutBeforeTheWriterEnds) {
    {
        SessionWriter writer;
        writer.Request(Session(1));
        writer.Request(Session(2));
    }
    EXPECT_EQ(FileContents(), *Session(2));
}

// The writer is made before the working folder changes and given work after the change. The file
// must still appear in the data folder and not in elsewhere.
TEST_F(SessionWriterTest, KeepsToTheFolderItStartedIn) {
    SessionWriter writer;
    TemporaryFolder elsewhere;
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    writer.Request(Session(4));
    writer.Flush();
    // Changed back before the checks, whose relative paths refer to the data folder.
    std::filesystem::current_path(started);
    EXPECT_EQ(FileContents(), *Session(4));
    EXPECT_FALSE(elsewhere.Exists(kSessionFilePath));
}

TEST_F(SessionWriterTest, AFailingWriteIsReportedWhenItStartsFailingOnly) {
    SessionWriter writer;
    // A plain file in place of the folder makes every session write fail until the folder is put
    // back.
    std::filesystem::rename("Baggage/Misc", "Baggage/Misc.kept");
    folder.WriteFile("Baggage/Misc", "a file where the folder was");
    ::testing::internal::CaptureStderr();
    for (int selected = 0; selected < 3; ++selected) {
        writer.Request(Session(selected));
        writer.Flush();
    }
    const std::string messages = ::testing::internal::GetCapturedStderr();
    // Three failing writes in a row give exactly one line on stderr, and that line names the
    // session file.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_NE(messages.find(kSessionFilePath), std::string::npos) << messages;
    EXPECT_TRUE(writer.TakeWriteFailure());
    // TakeWriteFailure clears the flag it reports, so a second call gives false.
    EXPECT_FALSE(writer.TakeWriteFailure()) << "taken once";

    std::filesystem::remove("Baggage/Misc");
    std::filesystem::rename("Baggage/Misc.kept", "Baggage/Misc");
    writer.Request(Session(5));
    writer.Flush();
    // After the folder is restored, a successful write raises no new failure.
    EXPECT_FALSE(writer.TakeWriteFailure());
    EXPECT_EQ(FileContents(), *Session(5));
}

}  // namespace
