/*
 * Checks an assets folder against a manifest of SHA-256 digests. CheckAssets reads the whole
 * manifest first, then holds the files against its entries one by one and gathers the faults
 * instead of stopping at the first. Without a fault it returns the listed paths; otherwise it logs
 * the faults and throws a single message for the player. A manifest that does not parse ends the
 * check before an asset is read.
 */
#include "app/asset_manifest.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/services/digest.h"
#include "engine/services/text_file.h"

namespace reef {
namespace {

namespace fs = std::filesystem;

/// A window has room for this many; the log gets them all.
constexpr std::size_t kFilesNamed = 8;
/// A line of the manifest: 64 hexadecimal digits, two spaces, then the path below the folder.
constexpr std::size_t kDigestLength = 64;

struct Entry {
    std::string digest;
    std::string path;
};

[[noreturn]] void RefuseManifest(const fs::path& manifest) {
    throw std::runtime_error(
        fmt::format("The list of the game's files, {}, is missing or damaged, so the game "
                    "cannot tell whether they are whole. Install the game again.",
                    manifest.string()));
}

/// Its first line counts the entries, so that a manifest cut short is known too.
std::vector<Entry> ReadManifest(const fs::path& manifest) {
    std::ifstream file(manifest);
    std::string line;
    if (!std::getline(file, line) || !line.starts_with("# ")) RefuseManifest(manifest);
    // Has no value when the first word after the mark is not a number, which the comparison after
    // the loop refuses. From "# 412 files" it takes 412.
    const std::optional<int> count = ParseInt(Split(line.substr(2), ' ').front());

    std::vector<Entry> entries;
    while (std::getline(file, line)) {
        // The shortest line that passes has 67 characters, 64 + 2 + 1, so an entry's path is not
        // empty and both cuts below stay inside the line.
        if (line.size() <= kDigestLength + 2 || line.compare(kDigestLength, 2, "  ") != 0) RefuseManifest(manifest);
        entries.push_back({line.substr(0, kDigestLength), line.substr(kDigestLength + 2)});
    }
    if (!count || *count != std::ssize(entries)) RefuseManifest(manifest);
    return entries;
}

/// Why a file is not as the build saw it; empty when it is.
std::string FaultOf(const fs::path& folder, const Entry& entry) {
    std::error_code error;
    const fs::path file = folder / entry.path;
    // With an error code the test does not throw: a path that cannot be looked up counts as
    // missing, and so does a folder in the file's place.
    if (!is_regular_file(file, error)) return fmt::format("{} is missing", entry.path);
    if (HexDigest(DigestKind::Sha256, TextOfFile(file)) != entry.digest)
        return fmt::format("{} is damaged", entry.path);
    return "";
}

std::string Describe(const fs::path& folder, const std::vector<std::string>& faults) {
    std::string text =
        fmt::format("Some of the game's files in {} are damaged or missing, so it cannot start:\n", folder.string());
    for (std::size_t index = 0; index < std::min(faults.size(), kFilesNamed); ++index) {
        text += fmt::format("- {}\n", faults[index]);
    }
    // Of eleven faults the window names eight and counts the other 3.
    if (faults.size() > kFilesNamed)
        text += fmt::format("- and {} more, named in the log\n", faults.size() - kFilesNamed);
    return text + "Install the game again.";
}

}  // namespace

// Resolves the link to the running program, so the working directory does not matter.
fs::path ShippedAssetManifest() { return fs::canonical("/proc/self/exe").parent_path() / "assets.manifest"; }

std::set<std::string, std::less<>> CheckAssets(const fs::path& folder, const fs::path& manifest) {
    std::set<std::string, std::less<>> listed;
    std::vector<std::string> faults;
    for (const Entry& entry : ReadManifest(manifest)) {
        if (std::string fault = FaultOf(folder, entry); !fault.empty()) faults.push_back(std::move(fault));
        listed.insert(entry.path);
    }
    if (faults.empty()) return listed;
    for (const std::string& fault : faults) Log::Error("{}/{}", folder.string(), fault);
    throw std::runtime_error(Describe(folder, faults));
}

}  // namespace reef
