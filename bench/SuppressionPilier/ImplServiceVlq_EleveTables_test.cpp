// The students' tables stored in the toy base, which this benchmark builds
// on: compiled into its program, as into the product services' tests.
#include "services/product/ImplServiceVlq_EleveTables_test.cpp"
