#pragma once

namespace desktop {

// Turns sideways wheel movement (a tilted wheel, Shift with a wheel, two fingers swiped
// across a touchpad) into page turns, one a gesture. A touchpad sends one swipe as a stream of
// small movements, so a gesture lasts until the wheel has been still for GestureGap seconds:
// a swipe turns one page however many movements it sends, and each click of a clicking wheel
// that comes after a pause turns one.
class SidewaysWheel {
public:
    // Notches a gesture must move before it turns: one click of a wheel.
    static constexpr float TurnNotches { 1 };
    static constexpr double GestureGap { 0.2 };

    // Time goes by (every frame, whether or not the wheel moved).
    void Pass(double seconds) { _still += seconds; }
    // Seconds until the gesture under way ends by itself; 0 when none is.
    double Remaining() const { return _still < GestureGap ? GestureGap - _still : 0; }
    // A movement of `notches`, positive to the right: +1 when it turns to the next page,
    // −1 to the previous one, 0 for no turn.
    int Move(float notches);

private:
    double _still { GestureGap };
    float _moved { 0 };
    bool _turned { false };
};

} // namespace desktop
