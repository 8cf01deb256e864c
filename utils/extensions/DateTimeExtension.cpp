#include "utils/extensions/DateTimeExtension.h"

#include <stdexcept>
#include <string>

namespace Utils::Extensions {

DateTimeExtension::DateTime DateTimeExtension::ToDateTime(std::int64_t intDate) {
    using Seconds = std::chrono::duration<std::int64_t>;
    constexpr auto kLimit = std::chrono::duration_cast<Seconds>(DateTime::duration::max()).count();
    if (intDate > kLimit || intDate < -kLimit) {
        throw std::out_of_range("ToDateTime: " + std::to_string(intDate) +
                                " s is outside the representable dates");
    }
    return DateTime(std::chrono::duration_cast<DateTime::duration>(Seconds(intDate)));
}

}  // namespace Utils::Extensions
