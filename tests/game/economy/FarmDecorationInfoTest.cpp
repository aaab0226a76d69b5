/*
 * Checks the price, limit, locking and purchase of the five farm decorations on a farm built from
 * the default animal table. Tests write a level straight into the saved Level value, which skips
 * payment, and then ask the decoration for its answer. Locks depend on the road and the flower
 * together, so both are set before an ornament is queried. Levels carry over from one table row to
 * the next within a test.
 */
#include <string>
#include <vector>

#include "game/economy/FarmTest.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

class FarmDecorationInfoTest : public test::FarmTest {
protected:
    FarmDecorationInfo& road() { return decoration(FarmDecorationType::Road); }
};

// The keys are spelled out because a level is stored under them: a changed key or type name would
// leave an existing save unread. A new farm starts with all five at level 0.
TEST_F(FarmDecorationInfoTest, EveryDecorationIsSavedUnderTheFarmAndItsTypeName) {
    struct Case {
        FarmDecorationType type;
        const char* key;
    };
    const Case cases[] = {
        {FarmDecorationType::Road, "Farm_1_Decoration_Road"},
        {FarmDecorationType::House_1, "Farm_1_Decoration_House_1"},
        {FarmDecorationType::Pumpkin, "Farm_1_Decoration_Pumpkin"},
        {FarmDecorationType::Haystack, "Farm_1_Decoration_Haystack"},
        {FarmDecorationType::Flower, "Farm_1_Decoration_Flower"},
    };
    EXPECT_EQ(farm().decorationDic.size(), 5u);
    for (const auto& c : cases) {
        EXPECT_EQ(decoration(c.type).Level.saveKey(), c.key);
        EXPECT_EQ(decoration(c.type).Lv(), 0);
    }
}

// The cost is that of the next piece, read at the current level: a road at level 4 asks 2 * 4 = 8
// for piece 5, and the ninth piece, bought at level 8, costs 16.
TEST_F(FarmDecorationInfoTest, TheRoadCostsTwicePerPieceAfterAFreeFirstOneAndOrnamentsAFixedPrice) {
    struct Case {
        FarmDecorationType type;
        int level;
        double cost;
    };
    const Case cases[] = {
        {FarmDecorationType::Road, 0, 0},     {FarmDecorationType::Road, 1, 2},    {FarmDecorationType::Road, 4, 8},
        {FarmDecorationType::Road, 8, 16},    {FarmDecorationType::House_1, 0, 8}, {FarmDecorationType::Pumpkin, 0, 2},
        {FarmDecorationType::Haystack, 0, 4}, {FarmDecorationType::Flower, 0, 6},
    };
    for (const auto& c : cases) {
        decoration(c.type).Level.SetValue(c.level);
        EXPECT_EQ(decoration(c.type).GetCost(), c.cost) << EnumName(c.type) << " " << c.level;
    }
}

TEST_F(FarmDecorationInfoTest, TheRoadHasNinePiecesAndOrnamentsOne) {
    struct Case {
        FarmDecorationType type;
        int level;
        bool max;
    };
    const Case cases[] = {
        {FarmDecorationType::Road, 8, false},    {FarmDecorationType::Road, 9, true},
        {FarmDecorationType::House_1, 0, false}, {FarmDecorationType::House_1, 1, true},
        {FarmDecorationType::Flower, 1, true},
    };
    for (const auto& c : cases) {
        decoration(c.type).Level.SetValue(c.level);
        EXPECT_EQ(decoration(c.type).IsMax(), c.max) << EnumName(c.type) << " " << c.level;
    }
}

TEST_F(FarmDecorationInfoTest, RoadPiecesAreOfferedOneAtATime) {
    struct Case {
        int road;
        int offeredPiece;  // the only piece 1..9 that is not locked; 0: none
    };
    const Case cases[] = {{0, 1}, {1, 2}, {4, 5}, {8, 9}, {9, 0}};
    for (const auto& c : cases) {
        SetRoad(c.road);
        // Only the piece right after the current level is open, so built pieces count as locked
        // just like later ones. At road 4 that is piece 5; at road 9 the expected piece is 0,
        // which this loop never reaches, so all nine must be locked.
        for (int piece = 1; piece <= 9; ++piece)
            EXPECT_EQ(road().IsLock(piece), piece != c.offeredPiece) << "road " << c.road << " piece " << piece;
    }
}

// The house needs both conditions: {6, 0} has the road without the flower and {5, 1} the flower
// without the road, and both keep it locked; {6, 1} opens it. The flower itself locks again at
// level 1 because it is then built.
TEST_F(FarmDecorationInfoTest, OrnamentsWaitForTheRoadAndTheHouseForTheFlower) {
    struct Case {
        int road;
        int flower;
        bool house, pumpkin, haystack, flowerLocked;
    };
    const Case cases[] = {
        {0, 0, true, true, true, true},    {2, 0, true, false, true, true},  {5, 0, true, false, false, true},
        {6, 0, true, false, false, false}, {5, 1, true, false, false, true}, {6, 1, false, false, false, true},
        {9, 1, false, false, false, true},
    };
    for (const auto& c : cases) {
        SetRoad(c.road);
        decoration(FarmDecorationType::Flower).Level.SetValue(c.flower);
        EXPECT_EQ(decoration(FarmDecorationType::House_1).IsLock(1), c.house) << c.road << " " << c.flower;
        EXPECT_EQ(decoration(FarmDecorationType::Pumpkin).IsLock(1), c.pumpkin) << c.road << " " << c.flower;
        EXPECT_EQ(decoration(FarmDecorationType::Haystack).IsLock(1), c.haystack) << c.road << " " << c.flower;
        EXPECT_EQ(decoration(FarmDecorationType::Flower).IsLock(1), c.flowerLocked) << c.road << " " << c.flower;
    }
    // Built once, an ornament is no longer on sale.
    decoration(FarmDecorationType::Pumpkin).Level.SetValue(1);
    // The road is still at 9 from the last row, high enough for the pumpkin, so the lock can only
    // come from its own level.
    EXPECT_TRUE(decoration(FarmDecorationType::Pumpkin).IsLock(1));
}

// Sweeps all 20 combinations of road 0 to 9 and flower 0 or 1, so a lock that closes again at some
// higher road level would show.
TEST_F(FarmDecorationInfoTest, EachOrnamentIsOfferedFromItsRoadLevelOverTheWholeRoad) {
    struct Case {
        FarmDecorationType type;
        int fromRoad;  // the first road level at which it is on sale
        bool needsFlower;
    };
    const Case cases[] = {
        {FarmDecorationType::Pumpkin, 2, false},
        {FarmDecorationType::Haystack, 5, false},
        {FarmDecorationType::Flower, 6, false},
        {FarmDecorationType::House_1, 6, true},
    };
    for (int flower = 0; flower <= 1; ++flower) {
        for (int roadLv = 0; roadLv <= 9; ++roadLv) {
            SetRoad(roadLv);
            decoration(FarmDecorationType::Flower).Level.SetValue(flower);
            for (const Case& c : cases) {
                if (c.type == FarmDecorationType::Flower && flower == 1) continue;  // built: no longer on sale
                const bool offered = roadLv >= c.fromRoad && (!c.needsFlower || flower == 1);
                EXPECT_EQ(decoration(c.type).IsLock(1), !offered)
                    << EnumName(c.type) << " with the road at " << roadLv << ", flower " << flower;
            }
        }
    }
    // The road itself never waits for anything.
    SetRoad(0);
    EXPECT_FALSE(road().IsLock(1));
}

TEST_F(FarmDecorationInfoTest, ALevelUpPaysTheWholeCostUnlessFreeAndTellsTheFarm) {
    struct Case {
        FarmDecorationType type;
        int level;
        int diamonds;
        bool canUpgrade;
        bool isFree;
        int left;
    };
    const Case cases[] = {
        {FarmDecorationType::Road, 0, 0, true, false, 0},    // the first piece is free
        {FarmDecorationType::Road, 4, 7, false, false, -1},  // no balance check in LvUp itself
        {FarmDecorationType::Road, 4, 8, true, false, 0},   {FarmDecorationType::House_1, 0, 20, true, false, 12},
        {FarmDecorationType::Flower, 0, 5, false, true, 5},
    };
    for (const auto& c : cases) {
        FarmDecorationInfo& d = decoration(c.type);
        d.Level.SetValue(c.level);
        SetDiamonds(c.diamonds);
        farmEvents.clear();
        // CanUpgrade has to be read before LvUp, which changes both the level and the balance.
        EXPECT_EQ(d.CanUpgrade(), c.canUpgrade) << EnumName(c.type) << " " << c.level;
        // LvUp leaves affordability to its caller: road 4 with 7 diamonds still pays 8 and ends at
        // -1. A free call takes nothing, so the flower rises with 5 diamonds although it costs 6.
        d.LvUp(c.isFree);
        EXPECT_EQ(d.Lv(), c.level + 1);
        EXPECT_EQ(purse().Diamond(), c.left) << EnumName(c.type) << " " << c.level;
        EXPECT_EQ(farmEvents, Strings{"FarmDecorationUpgrade"});
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FarmDecorationInfoTest, LvUpToMaxBuildsEverythingForFree) {
    struct Case {
        FarmDecorationType type;
        int startLevel;
        int maxLevel;
        std::size_t events;
    };
    const Case cases[] = {
        {FarmDecorationType::Road, 0, 9, 9},
        {FarmDecorationType::Road, 7, 9, 2},
        {FarmDecorationType::House_1, 0, 1, 1},
        {FarmDecorationType::Haystack, 1, 1, 0},
    };
    // The balance is set once and read after the last row, so a charge made by any row would show.
    SetDiamonds(3);
    for (const auto& c : cases) {
        decoration(c.type).Level.SetValue(c.startLevel);
        farmEvents.clear();
        decoration(c.type).LvUpToMax();
        EXPECT_EQ(decoration(c.type).Lv(), c.maxLevel) << EnumName(c.type);
        // One event goes out for each level gained, not for each call: road 7 to 9 gives 2, and a
        // haystack already at its maximum gives none.
        EXPECT_EQ(farmEvents.size(), c.events) << EnumName(c.type);
    }
    EXPECT_EQ(purse().Diamond(), 3);
}

}  // namespace
}  // namespace game
