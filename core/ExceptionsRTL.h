#pragma once
// The run-time library's general exceptions that several layers raise and
// catch by type: a text that does not convert, and the silent abort.
#include <stdexcept>
#include <string>

namespace core {

class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EAbort : public std::runtime_error {
 public:
  EAbort() : std::runtime_error("Opération abandonnée") {}
};

}  // namespace core
