#pragma once

namespace game {

/// The device screen as the frame-rate guard sees it: its size in pixels and the
/// resolution the game renders at.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
};

}  // namespace game
