// The undo history on its own: the order of steps back and forth, a new step
// ending the way forward, the depth and the memory budget; and the deltas
// that the steps are kept as, for every kind of change of the list.
#include "mainscene/undo_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameter_names.h"

namespace {

// Work told apart by the name of its edit buffer.
WorkState Work(const std::string& name) {
    // Only the edit buffer's name is set, so the tests below tell two work states apart by that
    // name alone; every other field keeps its default.
    WorkState work;
    work.edit.name = name;
    return work;
}

// Walks the history as the tool does: each change is pushed with the work
// before and after it.
class Walk {
public:
    // The Walk holds a reference, so the history must outlive it; its own work begins as "start",
    // which is what a full undo walks back to.
    explicit Walk(UndoHistory& history) : history_(history) {}
    void ChangeTo(const std::string& name) {
        const WorkState after = Work(name);
        // The work before the change goes first and the new work second; the walk then takes the
        // new work as its current one, ready for the next step.
        history_.Push(work_, after);
        work_ = after;
    }
    // Undo and Redo change the walk's work in place only when they return true; on false the work
    // is left as it was and "(none)" is returned instead of a name.
    std::string Undo() { return history_.Undo(work_) ? work_.edit.name : "(none)"; }
    std::string Redo() { return history_.Redo(work_) ? work_.edit.name : "(none)"; }
    const std::string& Now() const { return work_.edit.name; }

private:
    UndoHistory& history_;
    WorkState work_ = Work("start");
};

TEST(UndoHistoryTest, UndoWalksBackAndRedoForwardThroughTheSameWork) {
    UndoHistory history;
    Walk walk(history);
    walk.ChangeTo("a");
    walk.ChangeTo("b");
    EXPECT_EQ(walk.Redo(), "(none)");
    EXPECT_EQ(walk.Now(), "b");
    EXPECT_EQ(walk.Undo(), "a");
    EXPECT_EQ(walk.Undo(), "start");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(walk.Undo(), "(none)");
    EXPECT_EQ(walk.Now(), "start");
    EXPECT_EQ(walk.Redo(), "a");
    EXPECT_EQ(walk.Redo(), "b");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(walk.Undo(), "a");
}

TEST(UndoHistoryTest, ANewStepEndsTheWayForward) {
    UndoHistory history;
    Walk walk(history);
    walk.ChangeTo("a");
    ASSERT_EQ(walk.Undo(), "start");
    ASSERT_TRUE(history.CanRedo());
    walk.ChangeTo("x");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(walk.Undo(), "start");
    EXPECT_EQ(walk.Undo(), "(none)");
}

TEST(UndoHistoryTest, KeepsTheNewestStepsUpToItsDepth) {
    // Checked at compile time, so the loops below that count in kDepth always cover at least a
    // hundred steps.
    static_assert(UndoHistory::kDepth >= 100);
    UndoHistory history;
    Walk walk(history);
    // With a depth of 100, names "0" to "104" make 105 steps; the five oldest (start to "0", up to
    // "3" to "4") are dropped, so a hundred undos end on "4".
    const int pushed = static_cast<int>(UndoHistory::kDepth) + 5;
    for (int step = 0; step < pushed; ++step) walk.ChangeTo(std::to_string(step));
    for (size_t back = 0; back < UndoHistory::kDepth; ++back) {
        ASSERT_NE(walk.Undo(), "(none)") << "step " << back;
    }
    EXPECT_EQ(walk.Now(), "4");
    EXPECT_EQ(walk.Undo(), "(none)");
    // Redo is called kDepth times without checking each result; the end must be the newest name,
    // "104" when the depth is 100.
    for (size_t forward = 0; forward < UndoHistory::kDepth; ++forward) walk.Redo();
    EXPECT_EQ(walk.Now(), std::to_string(pushed - 1));
}

std::vector<CSupplyData> Numbered(int count, const std::string& prefix = "") {
    std::vector<CSupplyData> list(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        list[static_cast<size_t>(index)].name = prefix + std::to_string(index);
        list[static_cast<size_t>(index)].cards[0] = static_cast<int16_t>(index);
    }
    return list;
}

// Steps of large names in a long list: the budget, not the depth, bounds them.
TEST(UndoHistoryTest, KeepsItsMemoryWithinTheBudgetDroppingTheOldestSteps) {
    UndoHistory history;
    WorkState work;
    work.list = Numbered(10);
    // A 200,000-character name makes each renamed supply large, so the memory budget, not the
    // depth, limits how many of the hundred steps stay.
    const std::string longName(200000, 'n');
    int changes = 0;
    while (changes < 100) {
        WorkState after = work;
        std::vector<CSupplyData> list = *work.list;
        // Changes cycle over the ten rows, each new name ending in its change number, so row 0
        // gets suffixes 0, 10, 20 and so on up to 90.
        list[static_cast<size_t>(changes % 10)].name = longName + std::to_string(changes);
        after.list = std::move(list);
        history.Push(work, after);
        work = after;
        ++changes;
        // Checked after every push, not only at the end: the history must trim itself on each
        // Push.
        ASSERT_LE(history.Bytes(), UndoHistory::kBudgetBytes) << "after " << changes;
    }
    int undone = 0;
    while (history.Undo(work)) ++undone;
    EXPECT_GT(undone, 10);
    EXPECT_LT(undone, changes);
    // A two-digit suffix means row 0 was last changed at change 10 or later before the oldest kept
    // step; that holds only if the oldest steps, including the first change to row 0, were
    // dropped.
    EXPECT_EQ(work.list[0].name.size(), longName.size() + 2) << "the oldest steps went first";
}

// A step bigger than the whole budget is still kept while it is the newest,
// and is the first to go after the next step.
TEST(UndoHistoryTest, KeepsTheNewestStepEvenAboveTheBudget) {
    UndoHistory history;
    WorkState large;
    // One supply whose name is kBudgetBytes characters followed by "0", so this single step alone
    // is larger than the whole budget.
    large.list = Numbered(1, std::string(UndoHistory::kBudgetBytes, 'x'));
    WorkState work;
    // The step goes from the large work to the empty one, so undo has to restore the large list in
    // full.
    history.Push(large, work);
    ASSERT_TRUE(history.Undo(work));
    EXPECT_EQ(work, large);
    ASSERT_TRUE(history.Redo(work));
    EXPECT_TRUE(work.list.empty());

    WorkState edited = work;
    edited.edit.name = "edited";
    // A small new step pushes the oversized one out; the remaining bytes then fall below 1 KB.
    history.Push(work, edited);
    EXPECT_LT(history.Bytes(), 1024u);
    ASSERT_TRUE(history.Undo(edited));
    // Only the small step is left, so the second undo fails and the list stays empty.
    EXPECT_FALSE(history.Undo(edited));
    EXPECT_TRUE(edited.list.empty());
}

struct ListChange {
    const char* name;
    std::vector<CSupplyData> before;
    std::vector<CSupplyData> after;
    size_t changedSupplies;  // that the delta from after back to before holds
};

// Gives gtest the row's name to print when a parameterized case fails.
void PrintTo(const ListChange& change, std::ostream* out) { *out << change.name; }

std::vector<CSupplyData> With(std::vector<CSupplyData> list, size_t index,
                              const std::string& name) {
    list[index].name = name;
    return list;
}

std::vector<CSupplyData> Inserted(std::vector<CSupplyData> list, size_t index) {
    CSupplyData added;
    added.name = "new";
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), added);
    return list;
}

std::vector<CSupplyData> Erased(std::vector<CSupplyData> list, size_t index) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return list;
}

std::vector<CSupplyData> Swapped(std::vector<CSupplyData> list, size_t index) {
    // The index must leave room for index + 1, so the last row cannot be swapped down.
    std::swap(list[index], list[index + 1]);
    return list;
}

class WorkDeltaTest : public ::testing::TestWithParam<ListChange> {};

TEST_P(WorkDeltaTest, TurnsTheWorkBackAndForthAndHoldsOnlyTheChange) {
    WorkState before;
    before.list = GetParam().before;
    // Selection and edit buffer are set only on before, and the edited flag only on after, so the
    // delta must carry these fields as well as the list.
    before.selected = 1;
    before.edit.name = "editing";
    WorkState after;
    after.list = GetParam().after;
    after.edited = true;

    // The delta made from after to before turns after back into before; applying it returns the
    // delta that goes forward again.
    WorkDelta back = MakeWorkDelta(after, before);
    EXPECT_EQ(back.supplies.size(), GetParam().changedSupplies);
    WorkState work = after;
    WorkDelta forward = ApplyWorkDelta(work, back);
    EXPECT_EQ(work, before);
    // Example: AddedInside gives 1001 - 1000 + 0 = 1 supply forward, and DeletedFirst gives 999 -
    // 1000 + 1 = 0, so the forward delta holds only what the back delta lacked.
    EXPECT_EQ(forward.supplies.size(), after.list.size() - before.list.size() + back.supplies.size());
    ApplyWorkDelta(work, forward);
    EXPECT_EQ(work, after);
}

// A thousand supplies named "0" to "999", each with its index as its first card, so every row
// differs from the others.
const std::vector<CSupplyData> kList = Numbered(1000);

// The counts show the delta holds only what differs: deleting the first row keeps 1 supply, since
// the 999 left still match the tail of the list, and adding a row keeps none.
INSTANTIATE_TEST_SUITE_P(
    Changes, WorkDeltaTest,
    ::testing::Values(ListChange{"Unchanged", kList, kList, 0},
                      ListChange{"OneRenamed", kList, With(kList, 500, "x"), 1},
                      ListChange{"FirstRenamed", kList, With(kList, 0, "x"), 1},
                      ListChange{"LastRenamed", kList, With(kList, 999, "x"), 1},
                      ListChange{"AddedInside", kList, Inserted(kList, 300), 0},
                      ListChange{"AddedAtTheEnd", kList, Inserted(kList, 1000), 0},
                      ListChange{"DeletedFirst", kList, Erased(kList, 0), 1},
                      ListChange{"DeletedLast", kList, Erased(kList, 999), 1},
                      ListChange{"MovedDown", kList, Swapped(kList, 10), 2},
                      ListChange{"FromEmpty", {}, Numbered(3), 0},
                      ListChange{"ToEmpty", Numbered(3), {}, 3},
                      ListChange{"AllDifferent", Numbered(5, "a"), Numbered(4, "b"), 5}),
    RowName());

}  // namespace
