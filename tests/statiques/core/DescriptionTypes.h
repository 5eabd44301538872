#pragma once
// A start-up registry: filled once at start, never reset.
#include <vector>

inline std::vector<int>& Descriptions() {
  static std::vector<int> permiseRegistre;
  return permiseRegistre;
}
