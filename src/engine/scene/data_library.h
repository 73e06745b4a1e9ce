#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/scene/data_files.h"
#include "engine/scene/data_node.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace reef {

/// assets/world.yaml.
struct Catalogue {
    std::vector<std::string> scenes;
    std::vector<std::string> layers;

    DESCRIBE(Catalogue, FIELDS(scenes, layers))
};

/// The files under assets/, and the definitions and templates made of them. Each is read once, when first needed.
class DataLibrary {
public:
    const Catalogue& catalogue();
    /// By its path below assets/, without the ending. Its `$names` are still in it.
    NodePtr File(std::string_view path);
    /// Replaces `$names` by the entries of `parameters`, or else of the theme.
    NodePtr Resolve(const NodePtr& node, const std::map<std::string, NodePtr, std::less<>>& parameters = {});

    std::shared_ptr<Asset> Definition(std::string_view reference);
    Ref<GameObject> Template(std::string_view path);

    std::vector<std::string> List(std::string_view subfolder) const;
    /// Reads `yaml` in place of the file at `path`; the templates and definitions built so far are built anew.
    void Provide(std::string_view path, std::string yaml);
    void ReleaseAssets() { definitions.clear(); }

    /// The text of a file anywhere. Throws a `DataError`.
    static std::string Contents(const std::filesystem::path& path);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    NodePtr ThemeValue(std::string_view name);

    std::filesystem::path folder = World::Current().options().assetsFolder;
    std::optional<Catalogue> catalogue_;
    ByName<std::string> provided;
    ByName<NodePtr> files;
    /// Null for an entry that is being worked out.
    ByName<NodePtr> theme;
    ByName<std::shared_ptr<Asset>> definitions;
    ByName<Ref<GameObject>> templates;
};

}  // namespace reef
