#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"

// What controls bind to change the text size (settings/TextSize.h): SetStep(step) with the step
// 0 to 4 (85 % to 170 %), Step(+1 or -1), Reset() back to 100 %. Created once with the scene, it
// brings back the step the preferences keep, before the book's pages are measured when it
// comes first, and writes a changed step at the next frame, pause and quit.
class TextSizeControl : public engine::Component {
public:
    void SetStep(int step);
    void Step(int delta);
    void Reset();

    static void Describe(engine::ClassTable<TextSizeControl>& table);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    // The frame steps had seen the step unwritten already: the change's own frame is over.
    bool _unwrittenSeen { false };
};
