#pragma once

namespace game {

class FactoryInfo;

/// A factory's scenery as its model drives it. The factory scene's behaviour
/// implements it; the model binds the one whose factory ID is its SortID and then
/// only calls these.
class IFactoryView {
public:
    virtual ~IFactoryView() = default;

    /// Which factory of its world this scenery shows (1 to 10).
    virtual int GetFactoryID() const = 0;
    /// Binds the model, once.
    virtual void LoadData(FactoryInfo* factoryInfo) = 0;
    /// First display when play starts.
    virtual void InitData() = 0;
    /// After an unlock or a reset of the factory or its world.
    virtual void RefreshInfo() = 0;
    /// After a production value level-up (false) or at the first display (true).
    virtual void ShowValueLevelInfo(bool isInit) = 0;
    /// After a production speed level-up.
    virtual void ShowSpeedLevelInfo() = 0;
    /// Once per frame, from the model.
    virtual void OnUpdate() = 0;
};

}  // namespace game
