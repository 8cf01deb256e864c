/*
 * Derives the variant from the two ids alone, with no stored state to read.
 */
#include "tools/backend/AbTestAssignment.h"

#include <cassert>
#include <cstdint>
#include <string>

#include "engine/crypto/Sha256.h"

namespace Backend {

std::size_t AssignVariant(int testId, int accountId, std::size_t variantCount) {
    assert(variantCount > 0 && "an A/B test needs at least one variant");
    // The colon keeps "1:23" and "12:3" apart; without it both would hash "123".
    const auto digest = Engine::Crypto::Sha256::Hash(std::to_string(testId) + ":" + std::to_string(accountId));
    std::uint64_t number = 0;
    for (int i = 0; i < 8; ++i) number = (number << 8) | digest[i];
    return static_cast<std::size_t>(number % variantCount);
}

}  // namespace Backend
