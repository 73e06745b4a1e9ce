#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>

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
    /// Keeps to these files of the folder, by their paths below it with their endings: those that the install was
    /// checked against. Any other is named in the log where a listing finds it, and refused where it is asked for.
    void LoadOnly(std::set<std::string, std::less<>> paths) { shipped = std::move(paths); }
    void ReleaseAssets() { definitions.clear(); }

    /// The text of a file anywhere. Throws a `DataError`.
    static std::string Contents(const std::filesystem::path& path);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    NodePtr ThemeValue(std::string_view name);
    bool MayLoad(const std::string& name) const { return !shipped || shipped->contains(name); }

    std::filesystem::path folder = World::Current().options().assetsFolder;
    std::optional<Catalogue> catalogue_;
    /// Every file may be loaded when empty.
    std::optional<std::set<std::string, std::less<>>> shipped;
    ByName<std::string> provided;
    ByName<NodePtr> files;
    /// Null for an entry that is being worked out.
    ByName<NodePtr> theme;
    ByName<std::shared_ptr<Asset>> definitions;
    ByName<Ref<GameObject>> templates;
};

}  // namespace reef
