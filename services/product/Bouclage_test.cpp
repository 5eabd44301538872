// The bodies of the loopback between a fixture's two sides, used by this folder's tests too:
// compiled once into this binary as well.
#include "services/shared/Bouclage_test.cpp"
