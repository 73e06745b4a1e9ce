#include "engine/services/text_file.h"

#include <fstream>
#include <sstream>

namespace reef {

std::string TextOfFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace reef
