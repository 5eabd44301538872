// The body of the service doubles' answer, used by this folder's tests too:
// compiled once into this binary as well.
#include "business/assessment/EssaiReponseService_test.cpp"
