// The people's half of the product services' base side, which this
// benchmark builds on: compiled into its program, as into the tests.
#include "services/product/ServicesVlqEssaiPersonnes_test.cpp"
