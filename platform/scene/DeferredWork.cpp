#include "platform/scene/DeferredWork.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"

#include <string>
#include <utility>

namespace engine {

DeferredWork& DeferredWork::Of(Scene& scene) { return scene.Context<DeferredWork>(); }

void DeferredWork::Add(std::function<void()> work) {
    if (_deferring)
        _waiting.push_back(std::move(work));
    else
        work();
}

void DeferredWork::Run() {
    _deferring = false;
    std::vector<std::function<void()>> waiting = std::exchange(_waiting, {});
    // A piece that fails ends with one line, as the step it was part of would have.
    for (const std::function<void()>& work : waiting)
        Guarded(work, [] { return std::string("work deferred past the first frame"); });
}

} // namespace engine
