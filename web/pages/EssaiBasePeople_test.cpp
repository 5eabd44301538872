// The bodies of the people layer's base fixture, used by this folder's tests too:
// compiled once into this binary as well.
#include "business/people/EssaiBasePeople_test.cpp"
