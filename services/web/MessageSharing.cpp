#include "services/web/MessageSharing.h"

#include <cstdint>

#include "engine/platform/device/DeviceBridge.h"
#include "engine/platform/device/IDeviceBridge.h"

namespace External::WV::Plugins::Sharing {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

void MessageSharing::Share(const std::vector<int>& charCodes) {
    Engine::Device::DeviceBridge::Current().ShareText(CodesToString(charCodes));
}

std::string MessageSharing::CodesToString(const std::vector<int>& charCodes) {
    _builder.clear();
    for (int code : charCodes) _builder += static_cast<char16_t>(static_cast<std::uint32_t>(code) & 0xFFFF);

    std::string text;
    for (std::size_t i = 0; i < _builder.size(); ++i) {
        const char16_t unit = _builder[i];
        if (IsHighSurrogate(unit) && i + 1 < _builder.size() && IsLowSurrogate(_builder[i + 1])) {
            AppendUtf8(text, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (_builder[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(text, 0xFFFD);
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

}  // namespace External::WV::Plugins::Sharing
