// The bodies of the tables' test base, used by this folder's tests too:
// compiled once into this binary as well.
#include "model/shared/EssaiTables_test.cpp"
