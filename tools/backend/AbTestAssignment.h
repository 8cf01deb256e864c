#pragma once

#include <cstddef>

namespace Backend {

// The variant an account gets in an A/B test: the first eight bytes of SHA-256 of
// "TESTID:ACCOUNTID" (both decimal) as a big-endian number, modulo the variant count. The same
// account keeps its variant in every call, run and restart; over many accounts the variants
// share them evenly, independently between tests. `variantCount` must be at least 1.
std::size_t AssignVariant(int testId, int accountId, std::size_t variantCount);

}  // namespace Backend
