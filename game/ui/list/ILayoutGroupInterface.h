#pragma once

namespace game {

/// The cell side of every list: shows one data item.
template <class T>
class ILayoutGroupInterface {
public:
    virtual ~ILayoutGroupInterface() = default;
    virtual void RefreshInfo(const T& data, int index) = 0;
};

}  // namespace game
