#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/ui/UI.h"
#include "game/ui/UIArgs.h"

namespace game {

/// What a window class asks of its template: the template it is built from, that the
/// template's root carries the class's component, and the buttons its code presses.
struct WindowDeclaration {
    std::string path;                         // "UI/UIUnlock"
    std::type_index type;                     // the window's component class
    std::vector<std::string> buttons;         // node names its addBtnListenerList must hold
    std::function<bool(const UIArgs&)> open;  // shows the window with these arguments; false when refused
};

template <class T>
concept DeclaresButtons = requires {
    T::Buttons().Names();
};

template <class T>
WindowDeclaration DeclareWindow() {
    WindowDeclaration d{T::getPath(), typeid(T), {}, [](const UIArgs& args) {
                            UI* ui = UI::Existing();
                            return ui && ui->ShowFormWith<T>(args) != nullptr;
                        }};
    if constexpr (DeclaresButtons<T>) d.buttons = T::Buttons().Names();
    return d;
}

/// Every window class of the game whose component templates carry; a new window adds
/// its line here (`tycoon check-data` reads the list).
std::vector<WindowDeclaration> WindowDeclarations();

}  // namespace game
