/*
 * Feeds hand-built SDL events to SdlEvents and checks what reaches the scene's keyboard and quit
 * state, the pointer dispatcher and the pause and reset callbacks. Each test sets up a Rig, which
 * fills in the event fields a case needs and passes the event straight to Handle, so no window or
 * event queue takes part. Key state lasts until the scene's EndFrame, so a test has to look at it
 * before ending the frame.
 */
#include "platform/sdl/SdlEvents.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerDispatcher.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// The scene and the pointer are declared before the events that refer to them, so they are built
// first and destroyed last. The pause callback captures this, so a Rig has to stay where it was
// made.
struct Rig {
    Scene scene;
    PointerDispatcher pointer { scene };
    std::vector<bool> pauses;
    // Window points count y downward and the mapping flips them for a height of 1920: the mouse
    // point (10, 20) becomes (10, 1900).
    SdlEvents events { scene, pointer,
                       [](Vec2 p) {
                           return Vec2 { p.x, 1920 - p.y };
                       },
                       [this](bool paused) { pauses.push_back(paused); } };

    void Key(SDL_Keycode key, bool repeat = false, Uint16 mod = KMOD_NONE) {
        SDL_Event e {};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        events.Handle(e);
    }
    // Typed and composed text sit in different members of the event union, so the type decides
    // which one is filled. SDL_strlcpy cuts the text to the fixed array and terminates it; start
    // counts only for a composition.
    void Text(Uint32 type, const char* text, int start = 0) {
        SDL_Event e {};
        e.type = type;
        if (type == SDL_TEXTINPUT) {
            SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        } else {
            SDL_strlcpy(e.edit.text, text, sizeof(e.edit.text));
            e.edit.start = start;
        }
        events.Handle(e);
    }
    void Window(Uint8 what) {
        SDL_Event e {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        events.Handle(e);
    }
    // The which field names the device the press comes from; the touch test relies on it. The
    // position and button are the same for every call.
    void Mouse(Uint32 type, Uint32 which) {
        SDL_Event e {};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 10;
        e.button.y = 20;
        events.Handle(e);
    }
};

} // namespace

TEST(SdlEvents, BackHomeAndMenuKeysMapOntoTheThreeKeyCodes) {
    struct Case {
        SDL_Keycode key;
        KeyCode expected;
    };
    for (Case c : { Case { SDLK_ESCAPE, KeyCode::Escape }, Case { SDLK_AC_BACK, KeyCode::Escape },
                    Case { SDLK_HOME, KeyCode::Home }, Case { SDLK_AC_HOME, KeyCode::Home },
                    Case { SDLK_MENU, KeyCode::Menu }, Case { SDLK_APPLICATION, KeyCode::Menu } }) {
        // A new Rig for each key, so a press left by an earlier case cannot satisfy this one.
        Rig rig;
        rig.Key(c.key);
        EXPECT_TRUE(rig.scene.Keys().WentDown(c.expected)) << SDL_GetKeyName(c.key);
        rig.scene.EndFrame();
        EXPECT_FALSE(rig.scene.Keys().WentDown(c.expected)) << "a key counts for one frame";
    }
    Rig rig;
    rig.Key(SDLK_ESCAPE, true);
    rig.Key(SDLK_a);
    EXPECT_FALSE(rig.scene.Keys().WentDown(KeyCode::Escape)) << "auto-repeat is not a new press";
}

// Seven inputs give six events: F1 adds none. The repeated Backspace stays in the list marked as a
// repeat, the composition's start arrives unchanged as its cursor, left Control becomes the plain
// Control modifier and the keypad's Enter becomes Return.
TEST(SdlEvents, EditingKeysTextAndCompositionComeInTheirOrder) {
    Rig rig;
    rig.Key(SDLK_BACKSPACE);
    rig.Key(SDLK_BACKSPACE, true);
    rig.Text(SDL_TEXTEDITING, "н", 2);
    rig.Text(SDL_TEXTINPUT, "ну");
    rig.Key(SDLK_v, false, KMOD_LCTRL);
    rig.Key(SDLK_KP_ENTER);
    rig.Key(SDLK_F1);
    const auto& events = rig.scene.Keys().Events();
    ASSERT_EQ(events.size(), 6U);
    using Kind = KeyboardEvent::Kind;
    EXPECT_EQ(events[0].press, (KeyPress { KeyCode::Backspace }));
    EXPECT_EQ(events[1].press, (KeyPress { KeyCode::Backspace, KeyModifier::None, true }));
    EXPECT_EQ(events[2].kind, Kind::Composition);
    EXPECT_EQ(events[2].text, "н");
    EXPECT_EQ(events[2].cursor, 2);
    EXPECT_EQ(events[3].kind, Kind::Text);
    EXPECT_EQ(events[3].text, "ну");
    EXPECT_EQ(events[4].press, (KeyPress { LetterKey('v'), KeyModifier::Control }));
    EXPECT_EQ(events[5].press, (KeyPress { KeyCode::Return }));
    rig.scene.EndFrame();
    EXPECT_TRUE(rig.scene.Keys().Events().empty());
}

// The first background event pauses and the second adds nothing, then the foreground event
// resumes. Minimising pauses again, the first restore resumes and the second adds nothing, which
// leaves true, false, true, false.
TEST(SdlEvents, BackgroundAndMinimisePauseOnceAndComingBackResumes) {
    Rig rig;
    SDL_Event background {};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    rig.events.Handle(background);
    background.type = SDL_APP_DIDENTERBACKGROUND;
    rig.events.Handle(background);
    SDL_Event foreground {};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    rig.events.Handle(foreground);
    rig.Window(SDL_WINDOWEVENT_MINIMIZED);
    rig.Window(SDL_WINDOWEVENT_RESTORED);
    rig.Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(rig.pauses, (std::vector<bool> { true, false, true, false }));
}

TEST(SdlEvents, ALostDrawingContextAsksForTheTexturesAgain) {
    Rig rig;
    int resets = 0;
    rig.events.SetRenderReset([&] { ++resets; });
    for (Uint32 type : { SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET }) {
        SDL_Event reset {};
        reset.type = type;
        rig.events.Handle(reset);
    }
    EXPECT_EQ(resets, 2);
    // A reset of the drawing context is no pause, so the pause callback must stay silent.
    EXPECT_TRUE(rig.pauses.empty());
}

TEST(SdlEvents, QuitEventRequestsQuit) {
    Rig rig;
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    rig.events.Handle(quit);
    EXPECT_TRUE(rig.scene.QuitRequested());
}

// SDL can repeat a touch as a mouse event with the id SDL_TOUCH_MOUSEID. The finger events already
// bring that touch, so taking the copy as well would count one press twice.
TEST(SdlEvents, MousePressesReachThePointerButTouchCopiesDoNot) {
    Rig rig;
    rig.Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(rig.pointer.Pressed());
    rig.Mouse(SDL_MOUSEBUTTONDOWN, 0);
    EXPECT_TRUE(rig.pointer.Pressed());
    rig.Mouse(SDL_MOUSEBUTTONUP, 0);
    EXPECT_FALSE(rig.pointer.Pressed());
}

TEST(SdlEvents, OnlyTheFirstFingerDrivesThePointer) {
    Rig rig;
    // Only the type and finger id are set; the position stays zero because the test looks at
    // nothing but the pressed state.
    auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event e {};
        e.type = type;
        e.tfinger.fingerId = id;
        rig.events.Handle(e);
    };
    finger(SDL_FINGERDOWN, 7);
    // Finger 8 arrives while 7 holds the pointer, so neither its press nor its lift may change
    // anything. The press ends with the lift of 7.
    finger(SDL_FINGERDOWN, 8);
    finger(SDL_FINGERUP, 8);
    EXPECT_TRUE(rig.pointer.Pressed()) << "the second finger's lift does not end the first one's press";
    finger(SDL_FINGERUP, 7);
    EXPECT_FALSE(rig.pointer.Pressed());
}
