#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace reef {

/// The log: plain lines, to the terminal and to a file. Patterns are fmt's; text from outside goes
/// in as an argument: `Log::Info("{}", text)`.
class Log {
public:
    enum class Level { Info, Warning, Error };

    template <class... Args>
    static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
        WriteFormatted(Level::Info, pattern, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
        WriteFormatted(Level::Warning, pattern, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
        WriteFormatted(Level::Error, pattern, fmt::make_format_args(args...));
    }
    static void Write(Level level, std::string_view line);

    /// Also writes to this file, which is kept to a bounded size; an empty path stops that.
    static void SetFile(const std::string& path);

    /// Hears every line for as long as it lives, in place of the terminal.
    class Observer {
    public:
        explicit Observer(std::function<void(Level, std::string_view)> hear);
        ~Observer();
        Observer(const Observer&) = delete;
        Observer& operator=(const Observer&) = delete;

    private:
        friend Log;
        std::function<void(Level, std::string_view)> hear;
    };

private:
    static void WriteFormatted(Level level, fmt::string_view pattern, fmt::format_args args);
};

}  // namespace reef
