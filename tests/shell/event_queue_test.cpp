/*
 * Tests the event queue reached through RaiseEvent, CheckEvent and IsEventPending, which act on
 * the global mainEventManager. Records are kept in raising order, and only the head can be taken.
 * A pending check looks at every record without removing any. Each update ages only the head,
 * releasing it after thirty, with a warning whose wording depends on the id when log output is on.
 */
#include <gtest/gtest.h>

#include "parameter_names.h"
#include "shell/event_manager.h"
#include "shell/kit/kit_system.h"

namespace {

class EventQueueTest : public ::testing::Test {
protected:
    // The free functions work on mainEventManager, so each test points it at its own manager and
    // clears it afterwards; no queued record outlives a test.
    void SetUp() override { mainEventManager = &manager; }
    void TearDown() override { mainEventManager = nullptr; }
    EventManager manager;
};

TEST_F(EventQueueTest, CheckOnEmptyQueueReturnsZero) { EXPECT_EQ(CheckEvent(3), 0); }

TEST_F(EventQueueTest, OnlyTheHeadCanBeTaken) {
    RaiseEvent("t", 1, 7, 1);
    RaiseEvent("t", 1, 3, 1);
    // Id 3 is queued, but it sits behind 7, so CheckEvent gives 0 and both records stay.
    EXPECT_EQ(CheckEvent(3), 0);
    EXPECT_EQ(manager.Queue().size(), 2u);
    EXPECT_EQ(CheckEvent(7), 1);
    EXPECT_EQ(CheckEvent(3), 1);
    EXPECT_TRUE(manager.Queue().empty());
}

TEST_F(EventQueueTest, ValueZeroIsRemovedButReadsAsNothing) {
    // A matching record raised with value 0 is still removed, yet CheckEvent gives 0, the same as
    // for an empty queue.
    RaiseEvent("t", 1, 4, 0);
    EXPECT_EQ(CheckEvent(4), 0);
    EXPECT_TRUE(manager.Queue().empty());
}

TEST_F(EventQueueTest, PendingFindsRecordsBehindTheHead) {
    RaiseEvent("t", 1, 7, 1);
    RaiseEvent("t", 1, 3, 1);
    EXPECT_EQ(IsEventPending(3), 1);
    EXPECT_EQ(IsEventPending(4), 0);
    EXPECT_EQ(manager.Queue().size(), 2u);
}

TEST_F(EventQueueTest, SameIdTwiceQueuesTwoRecords) {
    RaiseEvent("t", 1, 6, 1);
    RaiseEvent("t", 1, 6, 1);
    EXPECT_EQ(CheckEvent(6), 1);
    EXPECT_EQ(CheckEvent(6), 1);
    EXPECT_EQ(CheckEvent(6), 0);
}

TEST_F(EventQueueTest, OnlyTheHeadAgesAndIsReleasedAfterThirtyUpdates) {
    RaiseEvent("t", 1, 7, 1);
    RaiseEvent("t", 1, 8, 1);
    // After 29 updates the head, 7, is still there, and the record behind it keeps its starting
    // life of 30 untouched; the thirtieth update releases 7, and 8 then needs thirty updates of
    // its own.
    for (int i = 0; i < 29; ++i) manager.Update();
    EXPECT_EQ(manager.Queue().front().id, 7);
    EXPECT_EQ(manager.Queue().back().life, 30);
    manager.Update();
    ASSERT_EQ(manager.Queue().size(), 1u);
    EXPECT_EQ(manager.Queue().front().id, 8);
    for (int i = 0; i < 29; ++i) manager.Update();
    EXPECT_EQ(manager.Queue().size(), 1u);
    manager.Update();
    EXPECT_TRUE(manager.Queue().empty());
}

TEST_F(EventQueueTest, LongTagIsCutToThirtyOneCharacters) {
    // The value -1 is not checked here; only the cut tag and the line are.
    RaiseEvent("Sequence_Main::MoveButtonEvents_and_more", 147, 1, -1);
    EXPECT_STREQ(manager.Queue().front().tag, "Sequence_Main::MoveButtonEvents");
    EXPECT_EQ(manager.Queue().front().line, 147);
}

struct ReleaseWording {
    const char* name;
    int id;
    const char* expected;
};

// gtest prints a parameter through PrintTo in test names and failure output, so only the row's
// name is shown.
void PrintTo(const ReleaseWording& row, std::ostream* out) { *out << row.name; }

class ReleaseWarningTest : public EventQueueTest,
                           public ::testing::WithParamInterface<ReleaseWording> {};

TEST_P(ReleaseWarningTest, WordingDependsOnTheId) {
    // Log output is switched on only for the release so the warning reaches stderr, and it is
    // switched off again before the check so later tests stay quiet.
    kit::SetLogOutput(true);
    RaiseEvent("t", 1, GetParam().id, 1);
    ::testing::internal::CaptureStderr();
    // Thirty updates age the single record out, which logs exactly one line.
    for (int i = 0; i < 30; ++i) manager.Update();
    std::string log = ::testing::internal::GetCapturedStderr();
    kit::SetLogOutput(false);
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ReleaseWarningTest,
    ::testing::Values(
        ReleaseWording{"LastOrdinaryId", 10, "Warning: EVENT RELEASED: 10\n"},
        ReleaseWording{"FirstExtendedId", 11, "WARNING: EVENT EX RELEASED: 11\n"},
        ReleaseWording{"NegativeId", -3, "Warning: EVENT RELEASED: -3\n"}),
    RowName());

// With log output off, the same thirty updates release the record without writing anything.
TEST_F(EventQueueTest, NothingIsLoggedWhileLogOutputIsOff) {
    kit::SetLogOutput(false);
    RaiseEvent("t", 1, 2, 1);
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 30; ++i) manager.Update();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
