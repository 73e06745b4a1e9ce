/*
 * Offers the reading of data as plain functions, most of which pass the work to the world's data
 * library. Text and files are parsed to nodes, which a value reader puts into described values or
 * a tree builder turns into objects. Faults in the data are thrown to the caller.
 */
#include "engine/scene/data_files.h"

#include <fmt/core.h>

#include "engine/scene/data_library.h"
#include "engine/scene/service.h"
#include "engine/scene/stage.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/value_reader.h"

namespace reef {

void ReadFile(const std::filesystem::path& path, const Value& record) {
    ValueReader().Read(*ParseYaml(DataLibrary::Contents(path), path.string()), record);
}

void ReadText(std::string_view yaml, const Value& value) {
    const NodePtr node = ParseYaml(std::string(yaml), "(text)");
    // Without a library the text is read as it stands, with nothing resolved and no objects to
    // look up.
    auto* library = FindService<DataLibrary>();
    if (!library) return ValueReader().Read(*node, value);

    // The reader keeps only a pointer to the finder, which therefore has to outlive the reading.
    const ObjectFinder finder{RootObjects()};
    ValueReader("", &finder).Read(*library->Resolve(node), value);
}

std::vector<Ref<GameObject>> BuildObjects(std::string_view yaml) {
    Stage& stage = Service<Stage>();
    std::vector<Ref<GameObject>> roots =
        TreeBuilder(stage.activeHome).BuildScene(ParseYaml(std::string(yaml), "(text)"));
    // Waking waits until the whole scene is built, so the first hook to run can already reach the
    // last object.
    stage.Wake(roots);
    return roots;
}

std::vector<std::string> ListDataFiles(std::string_view folder) { return Service<DataLibrary>().List(folder); }

std::vector<std::shared_ptr<Asset>> LoadAssetFile(std::string_view path) {
    const NodePtr file = Service<DataLibrary>().File(path);
    if (!file->isMap()) file->Fail("", "expected a map of named entries");
    std::vector<std::shared_ptr<Asset>> assets;
    // Asks for entries by their full reference, as `LoadAsset` does: the key "Greeting" in
    // "text/english" becomes "text/english#Greeting".
    for (const NodePtr& key : file->keys)
        assets.push_back(Service<DataLibrary>().Definition(fmt::format("{}#{}", path, key->text)));
    return assets;
}

std::shared_ptr<Asset> LoadAsset(std::string_view reference, const TypeInfo& expected) {
    std::shared_ptr<Asset> asset = Service<DataLibrary>().Definition(reference);
    // The template `LoadAsset` casts the result statically, without a check of its own, and relies
    // on this one.
    if (!asset->typeInfo().IsA(expected)) {
        throw DataError(fmt::format("{} is a {}, not a {}", reference, asset->typeInfo().name, expected.name));
    }
    return asset;
}

Ref<GameObject> LoadTemplate(std::string_view path) { return Service<DataLibrary>().Template(path); }

void ProvideDataFile(std::string_view path, std::string yaml) { Service<DataLibrary>().Provide(path, std::move(yaml)); }

}  // namespace reef
