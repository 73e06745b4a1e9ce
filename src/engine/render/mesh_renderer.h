#pragma once

#include "engine/render/renderer.h"

namespace reef {

class Model;

/// Shows a model.
class MeshRenderer : public Renderer {
public:
    AssetRef<Model> model;
    /// The width and length of a soft shadow on the terrain below.
    Vector2 shadowSize;

    Bounds bounds() const override;
    void Submit(DrawList& list) override;

    DESCRIBE(MeshRenderer, FIELDS(model, shadowSize), AT_LEAST(shadowSize, 0))

protected:
    /// How the model flexes at this moment: the phase in radians, the strength of the beat, and a steady bend.
    virtual Vector3 Flex();

private:
    void SubmitShadow(DrawList& list, Vector2 size) const;
};

/// Shows the model of a creature, which beats faster as its object moves faster and leans into its turns.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Beats each second while it stands still.
    float restingBeat = 0.8f;
    /// More beats for each unit that it travels.
    float beatsPerUnit = 0.15f;
    /// Scales the model's own flex; 0 holds it still.
    float stroke = 1;
    /// A steady curve to the right, in strokes.
    float bend = 0;
    /// More of that for each 90 degrees a second of turning.
    float bendPerTurn = 0;

    DESCRIBE(SkinnedMeshRenderer, FIELDS(restingBeat, beatsPerUnit, stroke, bend, bendPerTurn),
             AT_LEAST(restingBeat, 0), AT_LEAST(beatsPerUnit, 0), AT_LEAST(stroke, 0))

private:
    Vector3 Flex() override;

    float beats = 0;
    float lean = 0;
    /// When and where it was last drawn.
    float lastTime = -1;
    Vector3 lastPosition;
    Vector3 lastForward;
};

}  // namespace reef
