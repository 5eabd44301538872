#pragma once
// Exceptions swallowed, in a file without a cast.
#include <functional>
#include <stdexcept>

namespace fautes {

inline int Avale(const std::function<int()>& ARappel) {
  try {
    return ARappel();
  } catch (...) {
  }
  try {
    return ARappel();
  } catch (const std::exception&) {
  }
  return 0;
}

}  // namespace fautes
