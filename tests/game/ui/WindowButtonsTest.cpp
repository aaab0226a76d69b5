/*
 * Checks that a WindowButtons table runs the member function declared for a button name, reports
 * unknown names by returning false, and lists its names in declaration order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/WindowButtons.h"

namespace game {
namespace {

class Panel {
public:
    std::vector<std::string> pressed;

    static const WindowButtons<Panel>& Buttons() {
        // Built inside Panel, which is what allows pointers to its private methods.
        static const WindowButtons<Panel> buttons = {{"btnOK", &Panel::PressOK}, {"btnAd", &Panel::PressAd}};
        return buttons;
    }

private:
    void PressOK() { pressed.push_back("ok"); }
    void PressAd() { pressed.push_back("ad"); }
};

TEST(WindowButtonsTest, APressRunsTheDeclaredButtonOfThatNameOnly) {
    Panel panel;
    EXPECT_TRUE(Panel::Buttons().Press(panel, "btnAd"));
    EXPECT_TRUE(Panel::Buttons().Press(panel, "btnOK"));
    // Names match by exact case, so "btnok" does not reach PressOK.
    EXPECT_FALSE(Panel::Buttons().Press(panel, "btnok"));
    EXPECT_FALSE(Panel::Buttons().Press(panel, ""));
    EXPECT_EQ(panel.pressed, (std::vector<std::string>{"ad", "ok"}));
}

TEST(WindowButtonsTest, TheNamesAreTheDeclaredOnesInOrder) {
    EXPECT_EQ(Panel::Buttons().Names(), (std::vector<std::string>{"btnOK", "btnAd"}));
}

}  // namespace
}  // namespace game
