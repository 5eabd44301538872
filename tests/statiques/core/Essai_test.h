#pragma once
// Test code: out of the check's scope.
inline int& CompteurEssai() {
  static int permiseEssai = 0;
  return permiseEssai;
}
