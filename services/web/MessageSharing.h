#pragma once

#include <string>
#include <vector>

namespace External::WV::Plugins::Sharing {

// Shares a text that a page sent as character codes through the platform's share sheet.
class MessageSharing {
public:
    // Opens the share sheet with the text of `charCodes`; an empty text opens none (the sheet
    // logs a warning). The outcome is not observed.
    void Share(const std::vector<int>& charCodes);

    // The text of `charCodes`: the low 16 bits of each number are one UTF-16 code unit; a lone
    // surrogate becomes U+FFFD. UTF-8.
    std::string CodesToString(const std::vector<int>& charCodes);

private:
    std::u16string _builder;
};

}  // namespace External::WV::Plugins::Sharing
