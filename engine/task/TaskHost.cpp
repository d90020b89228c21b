/*
 * Wraps a task in a second one that awaits it and then destroys the host object whose component
 * owns them.
 */
#include "engine/task/TaskHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

TaskHandle TaskHost::Run(World& world, std::string name, Task task) {
    GameObject& object = world.CreateObject("TaskHost:" + name);
    world.DontDestroyOnLoad(object);
    auto& self = object.AddComponent<TaskHost>();
    TaskHandle handle = world.Tasks().Start(&self, host(&self, std::move(task)), name);
    if (!handle.IsRunning()) world.Destroy(object);
    return handle;
}

Task TaskHost::host(TaskHost* self, Task task) {
    // The task lives in this coroutine's frame, so stopping the wrapper destroys it too.
    co_await task;
    self->GetWorld().Destroy(self->Owner());
}

}  // namespace engine
