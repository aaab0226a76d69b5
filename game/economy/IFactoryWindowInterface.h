#pragma once

namespace game {

class FactoryInfo;

/// The windows a factory opens by itself. The window manager answers it; without
/// one the factory logs what it would have shown.
class IFactoryWindowInterface {
public:
    virtual ~IFactoryWindowInterface() = default;
    /// The support window, on the first factory's 15th value level before its stage reset.
    virtual void ShowSupport(FactoryInfo* factoryInfo) = 0;
    /// The unlock celebration, when a factory's unlock completes.
    virtual void ShowUnlockShow(FactoryInfo* factoryInfo) = 0;
};

}  // namespace game
