#include <chrono>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/base/format.h"
#include "engine/scene/data_files.h"
#include "engine/scene/world.h"
#include "engine/services/text_file.h"
#include "game/slots/design/symbol_log.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/reel.h"
#include "game/slots/sample/quenry.h"
#include "game/slots/sample/quenry_bonus_game.h"
#include "game/slots/symbols/symbol.h"

namespace reef {
namespace {

struct Options {
    std::string file;
    std::optional<std::int64_t> spins;
    std::int64_t seed = 1;
    bool generate = false;
};

/// The file may lie anywhere; the templates that it builds on are the shipped ones.
Ref<GameObject> LoadCasino(const std::string& file) {
    if (file.empty()) return LoadTemplate("templates/slots/casino");
    const std::string name = "templates/" + std::filesystem::path(file).stem().string() + " (as given)";
    ProvideDataFile(name, TextOfFile(file));
    return LoadTemplate(name);
}

/// A copy that is never woken, so that nothing plays while the tool works on it.
GameObject& DormantCopy(Ref<GameObject> original) {
    GameObject& bench = GameObject::Create("Bench");
    bench.SetActive(false);
    return *Instantiate(original, {.parent = bench.transform()});
}

void PrintNewStrips(CustomSlot& slot) {
    slot.symbolGen.Generate();
    fmt::print("strips:\n");
    for (Ref<Reel> reel : slot.reels) {
        std::vector<std::string> names;
        for (Ref<Symbol> symbol : reel->symbols) names.push_back(symbol->name());
        fmt::print("  - [{}]\n", Join(names, ", "));
    }
}

void ShowProgress(double fraction) { fmt::print(stderr, "\rSimulating... {:3.0f}%", fraction * 100); }

void PrintReport(CustomSlot& slot, Ref<CustomSlot> bonusSlot) {
    const bool isTerminal = isatty(STDERR_FILENO);
    const auto start = std::chrono::steady_clock::now();
    slot.symbolGen.Simulate(bonusSlot, isTerminal ? ShowProgress : nullptr);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (isTerminal) fmt::print(stderr, "\r\033[K");

    const SymbolGenLog& log = *slot.symbolGen.log;
    fmt::print("{}", log.summary);
    if (!log.warning.empty()) fmt::print("\n{}\n", log.warning);
    fmt::print(stderr, "{} spins a second\n", FormatNumber(static_cast<double>(log.spins) / elapsed.count(), "N0"));
}

void Run(const Options& options) {
    const World world({.seed = static_cast<std::uint64_t>(options.seed)});
    const GameObject& casino = DormantCopy(LoadCasino(options.file));
    const Ref<Quenry> controller = casino.GetComponentInChildren<Quenry>(Inactive::Include);
    const Ref<CustomSlot> slot =
        controller ? controller->slot : casino.GetComponentInChildren<CustomSlot>(Inactive::Include);
    if (!slot) throw std::invalid_argument("the template holds no slot machine");

    if (options.generate) return PrintNewStrips(*slot);
    if (options.spins) slot->symbolGen.setting.spinsPerTry = *options.spins;
    PrintReport(*slot, controller && controller->bonusGame ? controller->bonusGame->bonusSlot : nullptr);
}

}  // namespace
}  // namespace reef

int main(int argc, char** argv) {
    constexpr std::int64_t kMostSpins = 1'000'000'000'000;
    reef::Options options;
    CLI::App app("Simulates a slot machine and reports what it pays.", "slotsim");
    app.add_option("template", options.file, "The template file of a machine; the shipped one by default")
        ->check(CLI::ExistingFile);
    auto* spins =
        app.add_option("--spins", options.spins, "How many spins to play; the machine's own setting by default")
            ->check(CLI::Range(std::int64_t{1}, kMostSpins));
    app.add_option("--seed", options.seed, "The seed of all chance")->check(CLI::Range(std::int64_t{0}, INT64_MAX));
    app.add_flag("--generate", options.generate, "Print new strips as YAML instead")->excludes(spins);
    CLI11_PARSE(app, argc, argv);

    try {
        reef::Run(options);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "slotsim: {}\n", failure.what());
        return 1;
    }
}
