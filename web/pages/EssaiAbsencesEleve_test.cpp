// The bodies of the absence service's double and fixture, used by this folder's tests too:
// compiled once into this binary as well.
#include "business/people/EssaiAbsencesEleve_test.cpp"
