#pragma once

#include <vector>

#include "engine/render/models/mesh.h"
#include "engine/render/models/model_part.h"
#include "engine/scene/asset.h"

namespace reef {

enum class Detail { Full, Coarse };

/// A shape put together from parts, as the files of assets/models/ describe it. Its meshes are built on first use.
class Model : public Asset {
public:
    std::vector<ModelPart> parts;
    /// How it swims or sways. The flexures add up.
    std::vector<Flexure> flex;

    Mesh& mesh(Detail detail);
    /// At rest.
    Bounds bounds();
    /// Of a ball around its origin that holds it however it flexes.
    float radius() {
        if (!isBuilt) Build();
        return radius_;
    }

    void Loaded() override;

    DESCRIBE(Model, FIELDS(parts, flex))

private:
    void Build();

    bool isBuilt = false;
    Mesh full;
    Mesh coarse;
    Bounds bounds_;
    float radius_ = 0;
};

}  // namespace reef
