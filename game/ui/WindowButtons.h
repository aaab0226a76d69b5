#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A button a window's code presses, by the name of its node, and what a press does.
template <class T>
struct WindowButton {
    std::string_view name;
    void (T::*press)();
};

/// The buttons a window class presses, declared once beside its code:
///
///     const WindowButtons<UIUnlock>& UIUnlock::Buttons() {
///         static const WindowButtons<UIUnlock> buttons = {{"btnOK", &UIUnlock::PressOK}, ...};
///         return buttons;
///     }
///     void UIUnlock::OnClick(const std::string& name) { if (!Buttons().Press(*this, name)) BaseUI::OnClick(name); }
///
/// `OnClick` dispatches through it and `WindowDeclarations` hands the names to the data
/// check, which requires each in the window template's `addBtnListenerList`; so the code
/// and the template cannot drift apart unnoticed.
template <class T>
class WindowButtons {
public:
    WindowButtons(std::initializer_list<WindowButton<T>> buttons) : buttons_(buttons) {}

    /// Runs the press of `name`; false when the window has no such button.
    bool Press(T& window, std::string_view name) const {
        for (const WindowButton<T>& button : buttons_)
            if (button.name == name) {
                (window.*button.press)();
                return true;
            }
        return false;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const WindowButton<T>& button : buttons_) names.emplace_back(button.name);
        return names;
    }

private:
    std::vector<WindowButton<T>> buttons_;
};

}  // namespace game
