// The bodies of the shared tables' test base that these helpers build on,
// used by this folder's tests: compiled once into this binary as well.
#include "model/shared/EssaiTables_test.cpp"
