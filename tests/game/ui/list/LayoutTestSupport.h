/*
 * Gives the list tests a ready-made scene and a cell that records what it is told to show. The
 * LayoutTest constructor registers the component types, builds the nodes and wires a
 * LayoutComponent while its node is still inactive. A test then adjusts the list and calls Build,
 * after which Cells and TopLeft let it inspect the result. Other fixtures derive from LayoutTest
 * to reuse the registration and NameCell.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/startup/GameComponents.h"
#include "game/support/GameTest.h"
#include "game/ui/list/ILayoutGroupInterface.h"
#include "game/ui/list/LayoutComponent.h"

namespace game::test {

/// A cell that keeps what it was last shown.
class NameCell : public engine::Behaviour, public ILayoutGroupInterface<std::string> {
public:
    std::string shown;
    // Stays -1 until the first refresh, so an untouched cell can be told from one showing item 0.
    int shownIndex = -1;
    // Counts calls even when the data is unchanged, which lets a test notice repeated refreshes.
    int refreshes = 0;
    void RefreshInfo(const std::string& data, int index) override {
        shown = data;
        shownIndex = index;
        ++refreshes;
    }
};

/// A 400 x 600 content rectangle, a 100 x 100 cell template beside it and a
/// LayoutComponent over both, switched on by Build() once a test has set it up.
class LayoutTest : public GameTest {
protected:
    LayoutTest() {
        engine::ComponentRegistry& registry = engine->components();
        RegisterGameComponents(registry);
        // The lookup keeps the name from being registered a second time if the registry already
        // has it.
        if (!registry.Find("NameCell")) registry.Register<NameCell>("NameCell");
        root = engine::Node::Create(*engine, "Root");
        root->AddComponent<engine::RectTransform>()->sizeDelta = {750, 1334};
        content = Rect("Content", root, {400, 600});
        // The template lives under its own holder rather than under the content, so Cells does not
        // count it.
        engine::Node* holder = engine::Node::Create(*engine, "Templates", root);
        holder->AddComponent<engine::RectTransform>();
        cell = Rect("Cell", holder, {100, 100});
        cell->node()->AddComponent<NameCell>();
        listNode = engine::Node::Create(*engine, "List", root);
        // Switched off before the component is added, so that content and childNode are set by the
        // time Build activates it.
        listNode->SetActive(false);
        list = listNode->AddComponent<LayoutComponent>();
        list->content = content;
        list->childNode = cell;
    }

    engine::RectTransform* Rect(const std::string& name, engine::Node* parent, engine::Vector2 size) {
        engine::Node* node = engine::Node::Create(*engine, name, parent);
        auto* rt = node->AddComponent<engine::RectTransform>();
        rt->sizeDelta = size;
        return rt;
    }

    void Build() { listNode->SetActive(true); }

    /// The cells handed out under the content, in child order.
    std::vector<engine::RectTransform*> Cells() const {
        std::vector<engine::RectTransform*> out;
        for (std::size_t i = 0; i < content->node()->childCount(); ++i) {
            engine::Node* child = content->node()->GetChild(i);
            // Inactive children are left out, so cells that are switched off but still parented
            // here do not count as shown.
            if (child->activeSelf()) out.push_back(child->GetComponent<engine::RectTransform>());
        }
        return out;
    }

    /// The cell's top-left corner from the content's top-left corner.
    static engine::Vector2 TopLeft(const engine::RectTransform* rt) {
        const engine::Vector2 p = rt->anchoredPosition();
        // The pivot's y counts from the bottom: a 100 x 100 cell with pivot (0.5, 0.5) at (50,
        // -50) gives (0, 0).
        return {p.x - rt->sizeDelta.x * rt->pivot.x, p.y + rt->sizeDelta.y * (1 - rt->pivot.y)};
    }

    static std::vector<std::string> Names(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) out.push_back("item" + std::to_string(i));
        return out;
    }

    // These are plain pointers into the scene; the fixture does not delete them.
    engine::Node* root = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* cell = nullptr;
    engine::Node* listNode = nullptr;
    LayoutComponent* list = nullptr;
};

}  // namespace game::test
