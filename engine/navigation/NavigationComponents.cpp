/*
 * Registers the surface, area and agent component types under string names and binds the area's
 * and the agent's settings as named fields.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    // No fields here: a surface takes its ground from the NavMeshArea rectangles on and below its
    // node, so those carry the settings.
    registry.Register<NavMeshSurface>("NavMeshSurface");
    registry.Register<NavMeshArea>("NavMeshArea")
        .Field("center", &NavMeshArea::center)
        .Field("size", &NavMeshArea::size)
        .Field("walkable", &NavMeshArea::walkable);
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("isStopped", &NavMeshAgent::isStopped);
}

}  // namespace engine
