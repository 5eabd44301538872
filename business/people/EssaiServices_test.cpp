// The bodies of the teaching services' test base, used by this folder's tests too:
// compiled once into this binary as well.
#include "model/assessment/EssaiServices_test.cpp"
