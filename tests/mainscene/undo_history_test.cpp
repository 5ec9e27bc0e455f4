// The undo history on its own: the order of steps back and forth, a new step
// ending the way forward, and the depth.
#include "mainscene/undo_history.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Work told apart by the name of its edit buffer.
WorkState Work(const std::string& name) {
    WorkState work;
    work.edit.name = name;
    return work;
}

std::string NameOf(const std::optional<WorkState>& work) {
    return work ? work->edit.name : "(none)";
}

TEST(UndoHistoryTest, UndoWalksBackAndRedoForwardThroughTheSameWork) {
    UndoHistory history;
    history.Push(Work("a"));
    history.Push(Work("b"));  // the work is now "c"
    EXPECT_EQ(NameOf(history.Redo(Work("c"))), "(none)");
    EXPECT_EQ(NameOf(history.Undo(Work("c"))), "b");
    EXPECT_EQ(NameOf(history.Undo(Work("b"))), "a");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(NameOf(history.Undo(Work("a"))), "(none)");
    EXPECT_EQ(NameOf(history.Redo(Work("a"))), "b");
    EXPECT_EQ(NameOf(history.Redo(Work("b"))), "c");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(NameOf(history.Undo(Work("c"))), "b");
}

TEST(UndoHistoryTest, ANewStepEndsTheWayForward) {
    UndoHistory history;
    history.Push(Work("a"));
    ASSERT_EQ(NameOf(history.Undo(Work("b"))), "a");
    ASSERT_TRUE(history.CanRedo());
    history.Push(Work("a"));  // a change from "a" to "x"
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(NameOf(history.Undo(Work("x"))), "a");
    EXPECT_EQ(NameOf(history.Undo(Work("a"))), "(none)");
}

TEST(UndoHistoryTest, KeepsTheNewestStepsUpToItsDepth) {
    static_assert(UndoHistory::kDepth >= 100);
    UndoHistory history;
    const int pushed = static_cast<int>(UndoHistory::kDepth) + 5;
    for (int step = 0; step < pushed; ++step) history.Push(Work(std::to_string(step)));
    std::string current = "now";
    for (size_t back = 0; back < UndoHistory::kDepth; ++back) {
        const std::optional<WorkState> earlier = history.Undo(Work(current));
        ASSERT_TRUE(earlier) << "step " << back;
        current = earlier->edit.name;
    }
    EXPECT_EQ(current, "5");
    EXPECT_FALSE(history.Undo(Work(current)));
    for (size_t forward = 0; forward < UndoHistory::kDepth; ++forward) {
        current = NameOf(history.Redo(Work(current)));
    }
    EXPECT_EQ(current, "now");
}

}  // namespace
