// A host object created for one task that must outlive the objects of a scene.
//
// Run creates a root object that survives scene loads, starts the task on it and destroys the
// object when the task ends. Stopping the handle ends the task and so removes the host too.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <string>

namespace engine {

class World;

class TaskHost final : public Component {
public:
    /// Starts task on a fresh host object named "TaskHost:<name>".
    static TaskHandle Run(World& world, std::string name, Task task);

private:
    static Task host(TaskHost* self, Task task);
};

}  // namespace engine
