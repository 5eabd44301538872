#pragma once
// platform/ holds the process context itself: out of the check's scope.
inline int& ContextePermis() {
  static int permisePlateforme = 0;
  return permisePlateforme;
}
