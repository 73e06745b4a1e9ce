#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

namespace reef {

class GameObject;

/// A fault in a data file. Its text names the file, the line and, where there is one, the object.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a YAML file onto a described record, `ReadFile(path, ValueOf(settings))`: what the file does not
/// mention keeps its value. Needs no world unless the record refers to assets or layers. Throws a `DataError`.
void ReadFile(const std::filesystem::path& path, const Value& record);

/// Reads YAML text onto any value. Paths of objects are looked up among all the objects of the world.
void ReadText(std::string_view yaml, const Value& value);

/// Builds and wakes the objects of a scene given as text, either whole or as just its list of objects.
std::vector<Ref<GameObject>> BuildObjects(std::string_view yaml);

/// The data files below a folder of assets/, sorted, as "sounds/slot": without their ending.
std::vector<std::string> ListDataFiles(std::string_view folder);

/// Every entry of a file of definitions, such as "text/english", in the file's order.
std::vector<std::shared_ptr<Asset>> LoadAssetFile(std::string_view path);

/// Makes this world read `yaml` in place of the file assets/`path`.yaml, which need not exist.
void ProvideDataFile(std::string_view path, std::string yaml);

}  // namespace reef
