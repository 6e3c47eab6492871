// The error of a text that is not a number.
#pragma once

#include <stdexcept>
#include <string>

namespace kv {

// what() is the text shown to the user.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kv
