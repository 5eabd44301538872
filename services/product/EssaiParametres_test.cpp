// The bodies of the parameter sets' test doubles, used by this folder's tests too:
// compiled once into this binary as well.
#include "model/params/EssaiParametres_test.cpp"
