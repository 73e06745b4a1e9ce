#pragma once

#include <map>
#include <string>

#include "engine/base/random.h"
#include "engine/input/input_event.h"

namespace reef::playtest {

/// Works the devices at random: clicks, drags, fingers, keys, typing, the pad and the window.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : chance(seed) {}

    /// Pushes the input for the next frame, if any.
    void Play();
    /// Lifts its hands, and gives the window its size back.
    void LetGo(Vector2 screenSize);

private:
    void Act();
    Vector2 Somewhere();
    void Click();
    void MovePointer();
    void PressOrLiftPointer();
    void PressKey();
    void TypeText();
    void UsePad();
    void Resize();
    void LeaveWindow();

    bool OneIn(int times) { return chance.Range(0, times) == 0; }
    template <class List>
    const auto& AnyOf(const List& list) {
        return list[chance.Range(0, static_cast<int>(std::size(list)))];
    }

    /// Its own, so that it takes nothing from the game's.
    RandomSource chance;
    int idleFrames = 0;
    /// Where the fingers that are down are. The mouse counts as finger 0.
    std::map<int, Vector2> fingers;
};

/// Looks for a way through the screens as a lost player would: it always clicks what it has clicked least.
class Explorer {
public:
    /// Pushes the input for the next frame, if any.
    void Play();

private:
    std::map<std::string, int> timesClicked;
    float idleSeconds = 0;
};

}  // namespace reef::playtest
