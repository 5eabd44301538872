// The fixture only configures: nothing is compiled.
