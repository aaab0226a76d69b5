/*
 * Checks that LanguageComponent writes the Chinese text of its key into the labels on its node,
 * using the shipped table. Label builds a node with the wanted labels, and the tests read those
 * labels after a first enable, a repeated enable and an enable with an unknown key.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageComponent.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// Labels over the shipped LanguageConfig table.
class LanguageComponentTest : public test::GameTest {
protected:
    LanguageComponentTest() { ConfigManager::Instance().SetResourcesDir(TYCOON_RESOURCES_DIR); }

    // A node with the asked labels and a LanguageComponent of `key`, enabled.
    engine::Node* Label(const std::string& key, bool plain, bool rich) {
        engine::Node* node = engine::Node::Create(*engine, "Label");
        // The node stays inactive while it is built, so the component is enabled only once the
        // labels exist and key is set.
        node->SetActive(false);
        // "before" differs from every expected text, so a label the component did not write to is
        // noticed.
        if (plain) node->AddComponent<engine::Text>()->SetText("before");
        if (rich) node->AddComponent<engine::RichText>()->SetText("before");
        node->AddComponent<LanguageComponent>()->key = key;
        node->SetActive(true);
        return node;
    }
};

TEST_F(LanguageComponentTest, EnablingShowsTheTablesChineseTextOnWhicheverLabelsExist) {
    struct Case {
        bool plain;
        bool rich;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        engine::Node* node = Label("GoldNoEnough", c.plain, c.rich);
        if (c.plain) {
            EXPECT_EQ(node->GetComponent<engine::Text>()->text(), "金币不足");
        }
        if (c.rich) {
            EXPECT_EQ(node->GetComponent<engine::RichText>()->text(), "金币不足");
        }
    }
}

TEST_F(LanguageComponentTest, EveryEnableWritesTheTextAgain) {
    engine::Node* node = Label("Free", true, false);
    auto* text = node->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "免费");
    // An outside change survives disabling and is overwritten by the next enable, so the text is
    // written on enabling only.
    text->SetText("changed");
    node->SetActive(false);
    EXPECT_EQ(text->text(), "changed");
    node->SetActive(true);
    EXPECT_EQ(text->text(), "免费");
}

TEST_F(LanguageComponentTest, AMissingKeyShowsTheKeyAndIsLogged) {
    engine::Node* node = Label("NoSuchText", true, false);
    EXPECT_EQ(node->GetComponent<engine::Text>()->text(), "NoSuchText");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "not fin key:NoSuchText"));
}

}  // namespace
}  // namespace game
