/*
 * Checks the fixed table between layer names and numbers and the bit masks built from it. A mask
 * holds one bit for each layer from 0 to 31, so combining names means setting their bits. Lookups
 * that find nothing report it by value, with -1 or an empty name, while building a mask from an
 * unknown name also logs a warning.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/Layers.h"

using namespace engine;

namespace {

TEST(LayersTest, NamesAndNumbersMapBothWays) {
    struct Case {
        const char* name;
        int layer;
    };
    for (const Case c : {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore Raycast", 2}, Case{"Water", 4},
                         Case{"UI", 5}, Case{"Ground", 8}, Case{"World", 9}, Case{"Farm", 10}, Case{"Character", 11}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Layers::NameToLayer(c.name), c.layer);
        EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::NameToLayer("ui"), -1);  // names are exact
    // Number 3 lies inside the valid range but has no name, and it gets the same answer as the
    // numbers outside the range.
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
}

TEST(LayersTest, MasksCombineNamedLayersAndSkipUnknownOnesWithAWarning) {
    auto sink = std::make_shared<MemoryLogSink>();
    Log::AddSink(sink);
    LayerMask mask = Layers::Mask("UI", "Ground");
    LayerMask withUnknown = Layers::Mask("UI", "Nope");
    // The sink is removed before the checks, so it collects only what the two Mask calls log. The
    // shared pointer keeps its records readable afterwards.
    Log::RemoveSink(sink);

    EXPECT_EQ(mask.value, (1u << 5) | (1u << 8));
    EXPECT_TRUE(mask.Contains(Layers::UI));
    EXPECT_TRUE(mask.Contains(Layers::Ground));
    EXPECT_FALSE(mask.Contains(Layers::Default));
    // The unknown name adds no bit, and the known one beside it still counts.
    EXPECT_EQ(withUnknown, Layers::MaskOf(Layers::UI));
    EXPECT_TRUE(sink->Contains(LogLevel::Warning, "no layer named \"Nope\""));

    EXPECT_TRUE(Layers::Everything.Contains(0));
    EXPECT_TRUE(Layers::Everything.Contains(31));
    EXPECT_FALSE(Layers::Nothing.Contains(0));
    EXPECT_FALSE(Layers::Everything.Contains(32));
    // A number beyond 31 has no bit in the mask, so the result is empty.
    EXPECT_EQ(Layers::MaskOf(40), Layers::Nothing);
    EXPECT_EQ((~Layers::MaskOf(Layers::UI)).Contains(Layers::UI), false);
    EXPECT_EQ(Layers::Mask(), Layers::Nothing);
}

}  // namespace
