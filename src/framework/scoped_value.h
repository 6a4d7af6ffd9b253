// A value lent to a variable for the length of a block, as a screen lends its help or a pass its
// phase.
#pragma once

#include <utility>

namespace kadro {

/// Gives a variable another value until the end of the block, also when it is left by an exception.
template <class Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, Value value)
        : variable_(variable), saved_(std::exchange(variable, value)) {}
    ~ScopedValue() { variable_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& variable_;
    Value saved_;
};

}  // namespace kadro
