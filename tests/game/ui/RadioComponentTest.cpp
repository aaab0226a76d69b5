/*
 * Checks which UI changes RadioComponent writes to the log, and when. The fixture builds a small
 * scene: a text and a nested image under one canvas, a rectangle without a graphic, and an image
 * under no canvas. A test changes something, steps the engine one frame and compares the filtered
 * log lines, in order, with what it expects. The log is the only output looked at, so it has to be
 * cleared between independent changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/support/GameTest.h"
#include "game/ui/RadioComponent.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

// Runs `change` in its LateUpdate: a change made after the diagnostic's own frame steps.
class LateChanger : public engine::Behaviour {
public:
    std::function<void()> change;
    void LateUpdate() override {
        // Calling an empty std::function throws, and the changer goes through one frame before its
        // change is set.
        if (change) change();
    }
};

class RadioComponentTest : public test::GameTest {
protected:
    RadioComponentTest() {
        Node* canvasNode = Node::Create("MainCanvas");
        canvasNode->AddComponent<engine::Canvas>();
        gold = AddRect("lbGold", canvasNode);
        // The text sits on the same node as the gold rectangle, so moving that node and changing
        // its text are reported under one name, lbGold.
        label = gold->node()->AddComponent<engine::Text>();
        frame = AddRect("Frame", canvasNode);  // a rectangle that draws nothing
        icon = AddRect("Icon", frame->node())->node()->AddComponent<engine::Image>();
        Node* loose = Node::Create("Loose");  // a graphic on no canvas
        looseRect = loose->AddComponent<RectTransform>();
        looseImage = loose->AddComponent<engine::Image>();
        radio = Node::Create("Radio")->AddComponent<RadioComponent>();
        // The step lets the frame work caused by building the scene happen here, and the clear
        // drops whatever it logged, so a test sees the effect of its own changes alone.
        engine->Step(0.016f);
        log->Clear();
    }
    static RectTransform* AddRect(const std::string& name, Node* parent) {
        return Node::Create(name, parent)->AddComponent<RectTransform>();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // Keeps only lines with the wording shared by both rebuild messages, so unrelated logging
        // cannot upset the exact comparisons.
        for (const auto& line : log->lines())
            if (line.message.find("网格重建") != std::string::npos) lines.push_back(line.message);
        return lines;
    }

    RectTransform* gold = nullptr;
    engine::Text* label = nullptr;
    RectTransform* frame = nullptr;
    engine::Image* icon = nullptr;
    RectTransform* looseRect = nullptr;
    engine::Image* looseImage = nullptr;
    RadioComponent* radio = nullptr;
};

TEST_F(RadioComponentTest, EachQueuedElementOnACanvasIsLoggedOnceAFrame) {
    // One change and the full list of lines it should cause; an empty list means the change must
    // stay silent.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> lines;
    };
    // The cases run on one scene without a reset, so a later case sets a value that differs from
    // the one left behind: the second move goes to 80 because the first went to 40. Where a node
    // is both moved and recoloured, the layout line comes before the graphic line, and two
    // recolourings in one frame give a single line.
    const std::vector<Case> cases = {
        {"text changed", [&] { label->SetText("120"); }, {"GraphicRebuild lbGold引起MainCanvas网格重建"}},
        {"moved",
         [&] {
             gold->SetAnchoredPosition({0, 40});
         },
         {"LayoutRebuild lbGold引起MainCanvas网格重建"}},
        {"moved and recoloured twice",
         [&] {
             gold->SetAnchoredPosition({0, 80});
             label->SetColor(engine::Color(1, 0, 0));
             label->SetColor(engine::Color(0, 1, 0));
         },
         {"LayoutRebuild lbGold引起MainCanvas网格重建", "GraphicRebuild lbGold引起MainCanvas网格重建"}},
        {"nested image", [&] { icon->SetFillAmount(0.5f); }, {"GraphicRebuild Icon引起MainCanvas网格重建"}},
        {"rectangle that draws nothing",
         [&] {
             frame->SetAnchoredPosition({5, 5});
         },
         {}},
        {"graphic on no canvas",
         [&] {
             looseImage->SetColor(engine::Color(1, 0, 0));
             looseRect->SetAnchoredPosition({1, 1});
         },
         {}},
        {"nothing changed", [] {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        c.change();
        engine->Step(0.016f);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(RadioComponentTest, ChangesMadeLateInTheFrameAreSeenInThatFrame) {
    auto* changer = Node::Create("Changer")->AddComponent<LateChanger>();
    engine->Step(0.016f);  // the changer starts
    log->Clear();
    changer->change = [&] { label->SetText("late"); };
    // One step only: a change picked up a frame later would leave the list empty here.
    engine->Step(0.016f);
    EXPECT_EQ(Lines(), std::vector<std::string>{"GraphicRebuild lbGold引起MainCanvas网格重建"});
}

TEST_F(RadioComponentTest, ADisabledDiagnosticIsQuiet) {
    radio->SetEnabled(false);
    label->SetText("quiet");
    engine->Step(0.016f);
    EXPECT_TRUE(Lines().empty());
    // The log is not cleared, so the single line expected below also shows that the change made
    // while disabled is not reported afterwards.
    radio->SetEnabled(true);
    label->SetText("loud");
    engine->Step(0.016f);
    EXPECT_EQ(Lines(), std::vector<std::string>{"GraphicRebuild lbGold引起MainCanvas网格重建"});
}

}  // namespace
}  // namespace game
