#pragma once
// What makes a type an event of the bus: it says so with `static constexpr bool kIsEvent = true`. A mark
// rather than a base class, so that events stay plain aggregates that callers can brace-initialise.

namespace lf {

template <typename T>
concept IEvent = requires { requires T::kIsEvent; };

}  // namespace lf
