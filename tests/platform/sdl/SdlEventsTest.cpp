/*
 * Builds SDL events by hand and passes them straight to SdlEvents::Handle, then checks what
 * reaches the scene, the pointer and the callbacks. A Rig holds one full set of these objects, and
 * its helpers fill in just the event fields a test needs. Key input gathers in the scene until
 * EndFrame clears it, so a test reads it before ending the frame. Pauses, wheel turns and render
 * resets are instead recorded by callbacks as they happen.
 */
#include "platform/sdl/SdlEvents.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerDispatcher.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// The order of the members matters, as they are built from top to bottom: the pointer needs the
// scene, and the events need both. The pause callback holds `this`, so a Rig must stay where it
// was built.
struct Rig {
    Scene scene;
    PointerDispatcher pointer { scene };
    std::vector<bool> pauses;
    SdlEvents events { scene, pointer,
                       [](Vec2 p) {
                           // Turns y over between the window's downward axis and an upward one: a
                           // y of 20 becomes 1900, while x stays as it is.
                           return Vec2 { p.x, 1920 - p.y };
                       },
                       [this](bool paused) { pauses.push_back(paused); } };

    // Sends key-down events only; a held key is told from a new press by the repeat flag, not by a
    // missing key-up.
    void Key(SDL_Keycode key, bool repeat = false, Uint16 mod = KMOD_NONE) {
        SDL_Event e {};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        events.Handle(e);
    }
    // SDL keeps typed text and text under composition in different members of the event union, so
    // the type decides which one is filled. `start` counts for SDL_TEXTEDITING alone.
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
    // Serves for press and release alike; `which` is the mouse's id.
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
        // A fresh Rig for each case, so no key state carries over from the case before.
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

TEST(SdlEvents, EditingKeysTextAndCompositionComeInTheirOrder) {
    Rig rig;
    rig.Key(SDLK_BACKSPACE);
    rig.Key(SDLK_BACKSPACE, true);
    rig.Text(SDL_TEXTEDITING, "н", 2);
    rig.Text(SDL_TEXTINPUT, "ну");
    rig.Key(SDLK_v, false, KMOD_LCTRL);
    rig.Key(SDLK_KP_ENTER);
    // F1 leaves no record: seven inputs go in and six events come out.
    rig.Key(SDLK_F1);
    const auto& events = rig.scene.Keys().Events();
    // Stops the test here on a wrong count, since the lines below index up to 5.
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

TEST(SdlEvents, TheDesktopsKeysComeWithTheirKeypadAndShiftedForms) {
    struct Case {
        SDL_Keycode key;
        KeyCode expected;
    };
    // Several SDL keys share one code: the plain, shifted and keypad forms of plus all arrive as
    // Equals, with Control kept beside it.
    for (Case c : { Case { SDLK_EQUALS, KeyCode::Equals }, Case { SDLK_PLUS, KeyCode::Equals },
                    Case { SDLK_KP_PLUS, KeyCode::Equals }, Case { SDLK_MINUS, KeyCode::Minus },
                    Case { SDLK_KP_MINUS, KeyCode::Minus }, Case { SDLK_0, KeyCode::Digit0 },
                    Case { SDLK_KP_0, KeyCode::Digit0 }, Case { SDLK_F11, KeyCode::F11 },
                    Case { SDLK_PAGEDOWN, KeyCode::PageDown }, Case { SDLK_END, KeyCode::End } }) {
        Rig rig;
        rig.Key(c.key, false, KMOD_LCTRL);
        ASSERT_EQ(rig.scene.Keys().Events().size(), 1U) << SDL_GetKeyName(c.key);
        EXPECT_EQ(rig.scene.Keys().Events()[0].press, (KeyPress { c.expected, KeyModifier::Control }))
            << SDL_GetKeyName(c.key);
    }
}

// Wheel turns as the pointer gets them, in notches: down the page and to the right positive;
// Shift turns a plain wheel sideways, and leaves a sideways one alone.
TEST(SdlEvents, AWheelWithShiftTurnsSideways) {
    struct Case {
        float x;
        float y;
        SDL_Keymod mod;
        Uint32 direction;
        Vec2 expected;
    };
    // A plain turn has its y negated, so -1 gives 1; a flipped one keeps its sign, so 1 gives 1.
    // With Shift the negated y moves into x: (0, -1) gives (1, 0).
    const Case cases[] = {
        { 0, -1, KMOD_NONE, SDL_MOUSEWHEEL_NORMAL, { 0, 1 } },
        { 0, 2, KMOD_NONE, SDL_MOUSEWHEEL_NORMAL, { 0, -2 } },
        { 0, 1, KMOD_NONE, SDL_MOUSEWHEEL_FLIPPED, { 0, 1 } },
        { 0.25F, 0, KMOD_NONE, SDL_MOUSEWHEEL_NORMAL, { 0.25F, 0 } },
        { 0, -1, KMOD_LSHIFT, SDL_MOUSEWHEEL_NORMAL, { 1, 0 } },
        { 0, 1, KMOD_RSHIFT, SDL_MOUSEWHEEL_NORMAL, { -1, 0 } },
        { -0.5F, 0, KMOD_LSHIFT, SDL_MOUSEWHEEL_NORMAL, { -0.5F, 0 } },
    };
    for (const Case& c : cases) {
        Rig rig;
        std::vector<Vec2> turns;
        rig.pointer.SetWheelFilter([&turns](Vec2, Vec2 delta) {
            turns.push_back(delta);
            return true;
        });
        // The wheel event has no field for modifiers, so Shift is set in SDL's own state. That
        // state is shared by the whole process, and is cleared before the ASSERT below, which
        // could leave the test early.
        SDL_SetModState(c.mod);
        SDL_Event e {};
        e.type = SDL_MOUSEWHEEL;
        // Only the precise fields are set; the whole-number x and y stay 0, so the expected turns,
        // fractions included, can come only from these.
        e.wheel.preciseX = c.x;
        e.wheel.preciseY = c.y;
        e.wheel.direction = c.direction;
        rig.events.Handle(e);
        SDL_SetModState(KMOD_NONE);
        ASSERT_EQ(turns.size(), 1U);
        EXPECT_EQ(turns[0], c.expected) << c.x << "," << c.y << " mod " << c.mod;
    }
}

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
    // Six events make four calls: the second background event and the second restore change
    // nothing, so they add no entry.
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
    // A render reset must not pass for a pause or a resume.
    EXPECT_TRUE(rig.pauses.empty());
}

TEST(SdlEvents, QuitEventRequestsQuit) {
    Rig rig;
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    rig.events.Handle(quit);
    EXPECT_TRUE(rig.scene.QuitRequested());
}

// SDL can copy a touch into mouse events marked SDL_TOUCH_MOUSEID. The touch has finger events of
// its own, so taking the copy too would count it twice.
TEST(SdlEvents, MousePressesReachThePointerButTouchCopiesDoNot) {
    Rig rig;
    rig.Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(rig.pointer.Pressed());
    rig.Mouse(SDL_MOUSEBUTTONDOWN, 0);
    EXPECT_TRUE(rig.pointer.Pressed());
    rig.Mouse(SDL_MOUSEBUTTONUP, 0);
    EXPECT_FALSE(rig.pointer.Pressed());
}

// Finger 7 comes down first and holds the press; finger 8 comes and goes without effect, and only
// the lift of 7 ends it.
TEST(SdlEvents, OnlyTheFirstFingerDrivesThePointer) {
    Rig rig;
    auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event e {};
        e.type = type;
        e.tfinger.fingerId = id;
        rig.events.Handle(e);
    };
    finger(SDL_FINGERDOWN, 7);
    finger(SDL_FINGERDOWN, 8);
    finger(SDL_FINGERUP, 8);
    EXPECT_TRUE(rig.pointer.Pressed()) << "the second finger's lift does not end the first one's press";
    finger(SDL_FINGERUP, 7);
    EXPECT_FALSE(rig.pointer.Pressed());
}
