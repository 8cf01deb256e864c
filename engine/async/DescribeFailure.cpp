/*
 * Rethrows the stored exception to find out its type, since an exception_ptr gives no direct
 * access to it.
 */
#include "engine/async/DescribeFailure.h"

namespace Engine::Async {

// `failure` must not be null, a precondition of rethrow_exception.
std::string DescribeFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace Engine::Async
