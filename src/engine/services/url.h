#pragma once

#include <string>
#include <string_view>

namespace reef {

/// Makes any text safe as one segment of a path, or as a name or value of a query or form.
std::string EscapeUrl(std::string_view text);
/// The address that `relative` means when read on the page `base`; empty when either is malformed.
std::string ResolveUrl(const std::string& base, const std::string& relative);
/// Whether it is a well-formed http or https address.
bool IsWebUrl(const std::string& url);
/// Whether it names this machine's loopback interface.
bool IsLoopbackUrl(const std::string& url);

}  // namespace reef
