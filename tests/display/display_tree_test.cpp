/*
 * Checks how the CDisplayObject tree orders its calls. Children hang under integer keys. DrawTree
 * visits the lowest key first and a parent before its children. UpdateTree visits the highest key
 * first, runs Init before an object's first Update, and destroys objects marked for removal after
 * the pass. Each Probe writes every Init, Update, Draw and destruction into a log shared by the
 * fixture, and the tests compare that log with the expected order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_object.h"

namespace {

// Records its updates and draws into a shared log.
class Probe : public CDisplayObject {
public:
    Probe(CDisplayObject* parent, std::string name, std::vector<std::string>& log)
        : CDisplayObject(parent, 0), name_(std::move(name)), log_(log) {}
    ~Probe() override { log_.push_back("destroy " + name_); }
    int32_t Init() override {
        log_.push_back("init " + name_);
        return 0;
    }
    int32_t Update() override {
        log_.push_back("update " + name_);
        return 0;
    }
    int32_t Draw() override {
        log_.push_back("draw " + name_);
        return 0;
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class DisplayTreeTest : public ::testing::Test {
protected:
    Probe* Add(CDisplayObject* parent, int32_t key, const std::string& name) {
        // AddChild returns the child it was given. DestroyingTheRootDestroysEveryObjectOnce shows
        // that the root's destruction also frees a child refused for a taken key.
        return AddChild(parent, key, new Probe(parent, name, log));
    }
    std::vector<std::string> log;
    CDisplayObject root{nullptr, 0};
};

TEST_F(DisplayTreeTest, DrawsLowestKeyFirstAndUpdatesHighestKeyFirst) {
    Probe* five = Add(&root, 5, "5");
    Add(&root, 10, "10");
    Add(five, 1, "5.1");
    DrawTree(&root);
    EXPECT_EQ(log, (std::vector<std::string>{"draw 5", "draw 5.1", "draw 10"}));
    log.clear();
    UpdateTree(&root);
    // The root's children are updated from the highest key down, 10 and then 5, and each parent
    // comes before its own children. Every object's first update runs Init first.
    EXPECT_EQ(log, (std::vector<std::string>{"init 10", "update 10", "init 5", "update 5",
                                             "init 5.1", "update 5.1"}));
}

TEST_F(DisplayTreeTest, RemovalHappensAfterTheSubtreeUpdatedEvenWhenInactive) {
    Probe* active = Add(&root, 2, "a");
    Probe* inactive = Add(&root, 1, "b");
    active->removeRequested = true;
    inactive->removeRequested = true;
    inactive->active = false;
    UpdateTree(&root);
    // Removal waits until the pass is over and also takes inactive b, which was never updated. a
    // goes before b, following the highest-key-first order.
    EXPECT_EQ(log, (std::vector<std::string>{"init a", "update a", "destroy a", "destroy b"}));
    EXPECT_TRUE(root.children.empty());
}

TEST_F(DisplayTreeTest, InactiveChildrenNeitherUpdateNorDrawAndTheirCountersStandStill) {
    Probe* child = Add(&root, 1, "c");
    UpdateTree(&root);
    child->active = false;
    log.clear();
    UpdateTree(&root);
    DrawTree(&root);
    EXPECT_TRUE(log.empty());
    // Both counters stay at 1, the value left by the single active update.
    EXPECT_EQ(child->framesSinceStart, 1);
    EXPECT_EQ(child->stateFrames, 1);
}

TEST_F(DisplayTreeTest, RestartRunsInitAgain) {
    Probe* child = Add(&root, 1, "c");
    UpdateTree(&root);
    child->Restart();
    log.clear();
    UpdateTree(&root);
    EXPECT_EQ(log, (std::vector<std::string>{"init c", "update c"}));
}

TEST_F(DisplayTreeTest, ATakenKeyKeepsItsChildAndTheNewOneStaysAliveUnseen) {
    Add(&root, 1, "first");
    Probe* second = Add(&root, 1, "second");
    // The refused child is still usable, but it does not draw in place of the child already
    // holding key 1.
    second->state = 7;  // the creator may still configure it
    DrawTree(&root);
    EXPECT_EQ(log, (std::vector<std::string>{"draw first"}));
}

TEST_F(DisplayTreeTest, DestroyingTheRootDestroysEveryObjectOnce) {
    {
        CDisplayObject scratch(nullptr, 0);
        Probe* a = AddChild(&scratch, 1, new Probe(&scratch, "a", log));
        AddChild(a, 1, new Probe(a, "a.1", log));
        AddChild(&scratch, 1, new Probe(&scratch, "dup", log));
    }
    // Sorted because the order of destruction is not what is checked.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"destroy a", "destroy a.1", "destroy dup"}));
}

}  // namespace
