#include "engine/scene/data_library.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/service.h"
#include "engine/scene/stage.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/value_reader.h"

namespace reef {

REGISTER(Catalogue)

namespace {

constexpr std::size_t kMostLayers = 32;

/// Runs `fill` with a place kept in the cache, which is given up again when it throws.
template <class Cache, class Fill>
auto Cached(Cache& cache, std::string_view key, Fill fill) {
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const auto place = cache.try_emplace(std::string(key)).first;
    try {
        fill(place->second);
    } catch (...) {
        cache.erase(place);
        throw;
    }
    return place->second;
}

}  // namespace

const Catalogue& DataLibrary::catalogue() {
    if (!catalogue_) {
        Catalogue read;
        const NodePtr file = File("world");
        ValueReader().Read(*file, ValueOf(read));
        if (read.layers.size() > kMostLayers) file->Fail("", "there are too many layers");
        catalogue_ = std::move(read);
    }
    return *catalogue_;
}

NodePtr DataLibrary::File(std::string_view path) {
    return Cached(files, path, [&](NodePtr& node) {
        const std::string name = fmt::format("{}.yaml", path);
        if (path.starts_with('/') || path.find("..") != std::string_view::npos) {
            throw DataError(fmt::format("{} lies outside the assets", name));
        }
        const auto given = provided.find(path);
        if (given == provided.end() && !MayLoad(name))
            throw DataError(fmt::format("{} is not one of the game's files", name));
        node = ParseYaml(given == provided.end() ? Contents(folder / name) : given->second, name);
    });
}

NodePtr DataLibrary::Resolve(const NodePtr& node, const ByName<NodePtr>& parameters) {
    return Substitute(node, [&](std::string_view name) {
        const auto parameter = parameters.find(name);
        return parameter == parameters.end() ? ThemeValue(name) : parameter->second;
    });
}

NodePtr DataLibrary::ThemeValue(std::string_view name) {
    return Cached(theme, name, [&](NodePtr& value) {
        if (const NodePtr written = File("theme")->Find(name)) value = Resolve(written);
    });
}

std::shared_ptr<Asset> DataLibrary::Definition(std::string_view reference) {
    std::shared_ptr<Asset> asset = Cached(definitions, reference, [&](std::shared_ptr<Asset>& made) {
        const std::size_t mark = reference.find('#');
        if (mark == std::string_view::npos) throw DataError(fmt::format("{} is not of the form file#Entry", reference));
        const std::string_view name = reference.substr(mark + 1);
        const NodePtr written = File(reference.substr(0, mark))->Find(name);
        if (!written) throw DataError(fmt::format("there is no entry {}", reference));

        const NodePtr entry = Resolve(written);
        ValueReader reader(fmt::format("entry \"{}\"", name));
        // It is in the cache before its fields are read, since a template that it refers to may refer back.
        made = reader.BeginAsset(*entry, nullptr);
        made->name = name;
        reader.FinishAsset(*entry, *made);
    });
    if (!asset) throw DataError(fmt::format("{} is its own base", reference));
    return asset;
}

Ref<GameObject> DataLibrary::Template(std::string_view path) {
    return Cached(templates, path,
                  [&](Ref<GameObject>& root) { TreeBuilder(Stage::kTemplateHome).BuildTemplate(path, root); });
}

std::vector<std::string> DataLibrary::List(std::string_view subfolder) const {
    std::set<std::string> paths;
    std::error_code missing;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder / subfolder, missing)) {
        if (file.path().extension() != ".yaml") continue;
        const std::filesystem::path path = file.path().lexically_relative(folder);
        if (MayLoad(path.generic_string())) {
            paths.insert(std::filesystem::path(path).replace_extension());
        } else {
            Log::Warning("{} is not one of the game's files, so it is not loaded", file.path().string());
        }
    }
    for (const auto& [path, text] : provided) {
        if (path.starts_with(fmt::format("{}/", subfolder))) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

void DataLibrary::Provide(std::string_view path, std::string yaml) {
    provided.insert_or_assign(std::string(path), std::move(yaml));
    files.erase(std::string(path));
    // Any template or definition may be made of that file, through others.
    templates.clear();
    definitions.clear();
    if (path == "world") catalogue_.reset();
}

std::string DataLibrary::Contents(const std::filesystem::path& path) {
    std::error_code failure;
    const std::ifstream file(path);
    if (!file || std::filesystem::is_directory(path, failure))
        throw DataError(fmt::format("{} cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace reef
