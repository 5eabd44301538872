// The body of the product services' base side that this benchmark builds
// on: compiled into its program, as into the product services' tests.
#include "services/product/ServicesVlqEssai_test.cpp"
