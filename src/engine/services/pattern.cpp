/*
 * Wraps PCRE2 so that an expression is compiled once and matched under fixed limits. The
 * constructor fills a Compiled and then stores it as const; Find only reads it, and makes its own
 * match data for each call.
 */
#include "engine/services/pattern.h"

#include <stdexcept>

// pcre2.h needs the code unit width before it is included; 8 fits the bytes of UTF-8.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

namespace reef {
namespace {

constexpr std::uint32_t kMaxSteps = 100'000;
constexpr std::uint32_t kMaxHeapKibibytes = 4096;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An empty view may hold a null pointer, so a valid empty string takes its place.
PCRE2_SPTR CodeUnits(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

}  // namespace

struct Pattern::Compiled {
    Owned<pcre2_code> code{nullptr, pcre2_code_free};
    Owned<pcre2_match_context> limits{pcre2_match_context_create(nullptr), pcre2_match_context_free};
};

Pattern::Pattern(std::string_view expression, Case letterCase) {
    const std::uint32_t options = PCRE2_UTF | PCRE2_UCP | (letterCase == Case::Ignore ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    auto result = std::make_shared<Compiled>();
    result->code.reset(pcre2_compile(CodeUnits(expression), expression.size(), options, &error, &offset, nullptr));
    if (!result->code) throw std::invalid_argument(fmt::format("The pattern {} is faulty at {}", expression, offset));

    pcre2_set_match_limit(result->limits.get(), kMaxSteps);
    pcre2_set_heap_limit(result->limits.get(), kMaxHeapKibibytes);
    compiled = std::move(result);
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text) const {
    const Owned<pcre2_match_data> data(pcre2_match_data_create_from_pattern(compiled->code.get(), nullptr),
                                       pcre2_match_data_free);
    if (pcre2_match(compiled->code.get(), CodeUnits(text), text.size(), 0, 0, data.get(), compiled->limits.get()) < 0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    Match match{.offset = bounds[0]};
    for (std::uint32_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group, bounds += 2) {
        // Groups that took no part become empty texts, so the numbering holds: (a)|(b) on xb gives
        // offset 1 and the groups b, an empty one and b.
        match.groups.emplace_back(bounds[0] == PCRE2_UNSET ? "" : text.substr(bounds[0], bounds[1] - bounds[0]));
    }
    return match;
}

}  // namespace reef
