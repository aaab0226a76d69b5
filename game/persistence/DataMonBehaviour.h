#pragma once

#include "game/core/BaseMonBehaviour.h"

namespace game {

/// A scene behaviour that shows one model object. The model's owner binds it once
/// (LoadData) and later asks it to build its scene state from the model (InitData).
/// Subclasses that override LoadData call the base version first.
template <class T>
class DataMonBehaviour : public BaseMonBehaviour {
public:
    T* Data = nullptr;

    virtual void LoadData(T* data) { Data = data; }
    virtual void InitData() = 0;
};

/// A behaviour showing a model with one child model and the child's behaviour.
template <class T, class K, class C>
class DataChildMonBehaviour : public BaseMonBehaviour {
public:
    T* Data = nullptr;
    K* ChildData = nullptr;
    C* childComponent = nullptr;

    virtual void LoadData(T* data, K* childData) {
        Data = data;
        ChildData = childData;
        LoadChildDate();
    }
    virtual void LoadChildDate() {}
    virtual void InitData() = 0;
};

/// A behaviour showing a model with a list of child models and their behaviours.
template <class T, class K, class C>
class DataChildListMonBehaviour : public BaseMonBehaviour {
public:
    T* Data = nullptr;
    std::vector<K*> ChildDataList;
    std::vector<C*> childComponentList;

    virtual void LoadData(T* data, std::vector<K*> childDataList) {
        Data = data;
        ChildDataList = std::move(childDataList);
        childComponentList.clear();
        LoadChildDate();
    }
    virtual void LoadChildDate() {}
    virtual void InitData() = 0;
};

}  // namespace game
