#pragma once

#include <stdexcept>
#include <string>

namespace fuselo {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

/// An index outside its list.
class RangeError : public Error {
public:
    using Error::Error;
};

/// A name that the library, a container or a registry does not know.
class LookupError : public Error {
public:
    using Error::Error;
};

/// An object of another kind than was asked for.
class TypeError : public Error {
public:
    using Error::Error;
};

/// A missing or damaged file. Line 0 stands for the file as a whole.
class DataError : public Error {
public:
    DataError(const std::string& file, int line, const std::string& problem)
        : Error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + problem) {}
};

}  // namespace fuselo
