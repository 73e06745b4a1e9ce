#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// A regular expression over UTF-8 whose matching gives up after about a millisecond's work, whatever the text.
class Pattern {
public:
    enum class Case { Exact, Ignore };

    /// Where a match begins in the text, in bytes, and its groups; the first group is the whole match.
    struct Match {
        std::size_t offset = 0;
        std::vector<std::string> groups;
    };

    /// Throws std::invalid_argument for a faulty expression.
    explicit Pattern(std::string_view expression, Case letterCase = Case::Exact);

    /// The first match. There is none in a text that is not UTF-8, or that takes the pattern over its limit.
    std::optional<Match> Find(std::string_view text) const;
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

}  // namespace reef
