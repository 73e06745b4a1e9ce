#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace reef {

class CustomSlot;
class HitInfo;
class Line;
class Symbol;
class SymbolHolder;
class Transform;

/// The look of a machine's moments. Times are in seconds, rotations in degrees.
struct SlotEffectManager {
    /// Fades, scales and turns the whole machine in or out.
    struct EffectTransition {
        bool disableTransition = true;
        /// The machine itself when empty.
        Ref<Transform> target;
        float duration = 2;
        float wait = 1;
        /// The alpha at the far end.
        float fade = 0;
        Ease fadeEase = Ease::Unset;
        /// The scale at the far end.
        Vector3 scale;
        Ease scaleEase = Ease::OutBack;
        Vector3 rotation;
        Ease rotationEase = Ease::Unset;

        Sequence Play(CustomSlot& slot, bool isOut, Tween::Callback onComplete);

        DESCRIBE(EffectTransition,
                 FIELDS(disableTransition, target, duration, wait, fade, fadeEase, scale, scaleEase, rotation,
                        rotationEase),
                 AT_LEAST(duration, 0), AT_LEAST(wait, 0), AT_LEAST(fade, 0))
    };

    /// A flourish of the symbols and the lines as the machine is activated.
    struct IntroEffect {
        enum class IntroType { None, Demo };

        bool playOnlyOnce = false;
        IntroType introType = IntroType::None;
        float wait = 1;
        float duration = 2;
        float delay = 0.025f;
        Vector3 rotation{0, 360, 0};
        Ease rotationEase = Ease::OutQuart;
        int vibrato = 2;
        float elasticity = 5;
        bool isPlayed = false;

        Sequence Play(CustomSlot& slot);

        DESCRIBE(IntroEffect,
                 FIELDS(playOnlyOnce, introType, wait, duration, delay, rotation, rotationEase, vibrato, elasticity),
                 AT_LEAST(wait, 0), AT_LEAST(duration, 0), AT_LEAST(delay, 0), AT_LEAST(vibrato, 0),
                 AT_LEAST(elasticity, 0), STATE(isPlayed))
    };

    /// Shows a line as it is switched on.
    struct LineSwitchEffect {
        float iconDuration = 1;
        Ease iconColorEase = Ease::Flash;
        float pathDuration = 2;
        Ease pathColorEase = Ease::InOutFlash;

        void Play(Line& line) const;

        DESCRIBE(LineSwitchEffect, FIELDS(iconDuration, iconColorEase, pathDuration, pathColorEase),
                 AT_LEAST(iconDuration, 0), AT_LEAST(pathDuration, 0))
    };

    /// Shows a line that has won.
    struct LineHitEffect {
        /// Pays every win at once and shows them after the round, in place of showing each as it is paid.
        bool displayAsPlayback = false;
        bool drawLine = true;
        Vector3 iconScale{1.5f, 1.5f, 0};
        Ease iconScaleEase = Ease::OutBack;
        Ease iconColorEase = Ease::Flash;
        Ease pathColorEase = Ease::InFlash;

        Sequence Play(Line& line, float duration) const;

        DESCRIBE(LineHitEffect,
                 FIELDS(displayAsPlayback, drawLine, iconScale, iconScaleEase, iconColorEase, pathColorEase))
    };

    /// Shows a symbol that has won.
    struct SymbolHitEffect {
        std::string id = "HitEffect";
        int ifChainsAtLeast = 0;
        /// Any symbol when empty.
        Ref<Symbol> ifSymbolMatches;
        float duration = 0;
        /// For each place along the line.
        float delay = 0.1f;
        Vector3 scale{1.5f, 1.5f, 0};
        Ease scaleEase = Ease::OutBack;
        Vector3 rotation{0, 360, 0};
        Ease rotationEase = Ease::InOutBack;

        Sequence Play(SymbolHolder& holder, int orderInLine) const;

        DESCRIBE(SymbolHitEffect,
                 FIELDS(id, ifChainsAtLeast, ifSymbolMatches, duration, delay, scale, scaleEase, rotation,
                        rotationEase),
                 AT_LEAST(ifChainsAtLeast, 0), AT_LEAST(duration, 0), AT_LEAST(delay, 0))
    };

    Ref<CustomSlot> slot;
    /// Lifts a winning holder out of its reel while its effect plays, so that it draws above its neighbours.
    bool changeParentOfHitSymbol = true;
    EffectTransition transitionIn;
    EffectTransition transitionOut;
    IntroEffect introAnimation;
    LineSwitchEffect lineSwitchEffect;
    LineHitEffect lineHitEffect;
    std::vector<SymbolHitEffect> symbolHitEffects;

    /// Null only when the table is empty.
    const SymbolHitEffect* GetHitEffect(const HitInfo& info);
    /// Blinks every line's marker `count` times.
    Sequence IlluminateLines(float duration, int count) const;

    DESCRIBE(SlotEffectManager, FIELDS(slot, changeParentOfHitSymbol, transitionIn, transitionOut, introAnimation,
                                       lineSwitchEffect, lineHitEffect, symbolHitEffects))
};

}  // namespace reef
