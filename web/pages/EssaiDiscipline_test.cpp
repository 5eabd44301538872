// The bodies of the discipline services' doubles and fixture, used by this folder's tests too:
// compiled once into this binary as well.
#include "business/people/EssaiDiscipline_test.cpp"
