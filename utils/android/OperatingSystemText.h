#pragma once

#include <string>
#include <string_view>

namespace Utils::Mail {

// The operating system's description up to its first "/", without the blanks before it
// ("Android OS 13 / API-33 (TP1A)" gives "Android OS 13", "Linux 6.1.0 Debian GNU/Linux 12" gives
// "Linux 6.1.0 Debian GNU"); the whole description when it has no "/" or one among its first two
// characters. What the feedback mails put in their version line.
std::string ShortOperatingSystemText(std::string_view description);
// The same of the device's description, as the device bridge reports it.
std::string ShortOperatingSystemText();

}  // namespace Utils::Mail
