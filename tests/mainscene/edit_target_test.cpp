// An edit lands on the supply it was made for: a typed name ended by a click
// elsewhere, and the edit buffer after a delete.
#include <gtest/gtest.h>

#include <string>

#include "shell/kit/kit_input.h"
#include "user_session.h"

namespace {

std::vector<std::string> Names(Sequence_Main& scene) {
    std::vector<std::string> names;
    for (const CSupplyData& supply : scene.supplyList) names.push_back(supply.name);
    return names;
}

class EditTargetTest : public ::testing::Test {
protected:
    EditTargetTest() : user(LetteredSupplies(3)) {}
    void SetUp() override {
        user.Start();
        ASSERT_TRUE(user.program().started());
    }
    Sequence_Main& scene() { return user.scene(); }
    UserSession user;
};

TEST_F(EditTargetTest, ANameTypedThenARowClickedLeavesTheClickedSupplyAlone) {
    user.TypeName("Dawn");
    user.Click(Row(2));
    EXPECT_EQ(scene().selectedIndex, 2);
    EXPECT_EQ(scene().editSupply, LetteredSupplies(3)[2]);
    EXPECT_FALSE(scene().edited);
    user.Click(kReflect);
    EXPECT_EQ(Names(scene()), (std::vector<std::string>{"A", "B", "C"}));

    user.PressWithCtrl(kit::kKeyZ);  // brings the typed name back on its supply
    EXPECT_EQ(scene().selectedIndex, 0);
    EXPECT_EQ(scene().editSupply.name, "Dawn");
    EXPECT_TRUE(scene().edited);
    user.Click(kReflect);
    EXPECT_EQ(Names(scene()), (std::vector<std::string>{"Dawn", "B", "C"}));
}

TEST_F(EditTargetTest, AClickOnReflectCarriesTheNameBeingTyped) {
    user.TypeName("Dawn");
    user.Click(kReflect);
    EXPECT_EQ(Names(scene()), (std::vector<std::string>{"Dawn", "B", "C"}));
    EXPECT_FALSE(scene().edited);
}

TEST(DeleteTargetTest, TheEditBufferHoldsTheNewlySelectedSupplyAndReflectChangesNothing) {
    struct Case {
        const char* name;
        int selected;
        std::vector<std::string> namesAfter;
        int selectedAfter;
        int neighbour;  // in the list before the delete
    };
    const Case cases[] = {{"Middle", 1, {"A", "C"}, 1, 2}, {"Last", 2, {"A", "B"}, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserSession user(LetteredSupplies(3));
        user.Start();
        user.Click(Row(c.selected));
        user.Click(kGenerate);  // an edit of the supply about to go
        user.Click(kDelete);
        EXPECT_EQ(user.scene().selectedIndex, c.selectedAfter);
        EXPECT_EQ(user.scene().editSupply, LetteredSupplies(3)[c.neighbour]);
        EXPECT_FALSE(user.scene().edited);
        user.Click(kReflect);
        EXPECT_EQ(Names(user.scene()), c.namesAfter);
        EXPECT_EQ(user.scene().supplyList[c.selectedAfter], LetteredSupplies(3)[c.neighbour]);
    }
}

}  // namespace
