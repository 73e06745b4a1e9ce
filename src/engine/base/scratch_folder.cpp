/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it along with
 * its owner.
 */
#include "engine/base/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace reef {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "reefspin-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("no scratch folder can be made");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace reef
