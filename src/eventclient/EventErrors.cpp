/*
 * Turns a captured exception into text by rethrowing it; null gives an empty string and a
 * non-standard exception a fixed message.
 */
#include "eventclient/EventErrors.h"

namespace lf {

RequestNotStartedException::RequestNotStartedException(std::exception_ptr cause)
    : EventError(ErrorMessage(cause), cause) {}

std::string ErrorMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error.";
    }
}

}  // namespace lf
