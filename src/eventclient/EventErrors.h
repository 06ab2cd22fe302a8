#pragma once
// The errors that the event-analytics client throws at its boundary. Their kinds let a caller tell a bad
// argument from a closed client or a failing disk; their messages are fixed texts that callers and tests read.
#include <exception>
#include <stdexcept>
#include <string>

namespace lf {

class EventError : public std::runtime_error {
public:
    explicit EventError(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}
    // The failure that caused this one, or null.
    const std::exception_ptr& Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

class ArgumentError : public EventError {
public:
    ArgumentError(const std::string& message, std::string paramName = {})
        : EventError(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string paramName)
        : ArgumentError("Value cannot be null: " + paramName + ".", paramName) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class InvalidOperationError : public EventError {
public:
    using EventError::EventError;
};

class ObjectDisposedError : public InvalidOperationError {
public:
    explicit ObjectDisposedError(std::string objectName)
        : InvalidOperationError("Cannot access a disposed object: " + objectName + "."),
          _objectName(std::move(objectName)) {}
    const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
};

// Failures of the disk and of stored records.
class IoError : public EventError {
public:
    using EventError::EventError;
};

class InvalidDataError : public EventError {
public:
    using EventError::EventError;
};

// Text that is not the strict JSON the client writes and reads.
class SerializationError : public EventError {
public:
    using EventError::EventError;
};

class OverflowError : public EventError {
public:
    using EventError::EventError;
};

class TimeoutError : public EventError {
public:
    using EventError::EventError;
};

// A send refused before anything reached the network: the batch is kept and sent again later.
class RequestNotStartedException : public EventError {
public:
    explicit RequestNotStartedException(std::exception_ptr cause);
};

// The queue of focus changes is full; the client must close rather than lose a suspension.
class FocusChangeLimitException : public IoError {
public:
    FocusChangeLimitException()
        : IoError("Pending focus changes are full. Event client must close until storage recovers.") {}
};

// The message of any error, for the last-error texts.
std::string ErrorMessage(const std::exception_ptr& error);

}  // namespace lf
