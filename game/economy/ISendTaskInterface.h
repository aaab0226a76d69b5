#pragma once

#include <any>
#include <string>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace game {

class TaskData;

/// Who posts a job on the board (a lounge posting its free seats) and answers the
/// taker's questions about it.
class ISendTaskInterface {
public:
    virtual ~ISendTaskInterface() = default;

    /// The poster's answer of the requested type ("Pos" as a position, the rest time as
    /// a float, the gold as a double...). An empty answer means the type is not one it
    /// answers; the poster logs that itself.
    virtual std::any GetTaskUseData(TaskData* taskData, const std::string& userData, const std::type_info& type) = 0;
    virtual void Completed(TaskData* taskData) = 0;
    virtual void DoTaskSomething(TaskData* taskData, bool isShow) = 0;

    /// The typed answer; the type's default when the poster has none of that type.
    template <class T>
    T GetTaskUseData(TaskData* taskData, const std::string& userData) {
        std::any answer = GetTaskUseData(taskData, userData, typeid(T));
        if (T* value = std::any_cast<T>(&answer)) return *value;
        if (answer.has_value())
            engine::Log::Error(engine::DemangleTypeName(typeid(T).name()) + " asked of a job, " +
                               engine::DemangleTypeName(answer.type().name()) + " answered");
        return T{};
    }
};

}  // namespace game
