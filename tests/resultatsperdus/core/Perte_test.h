#pragma once
// Test code: out of the scan's scope.
inline void PerteEssai(int (*AFonction)()) { (void)AFonction(); }
