// The fixture library's unit: the cases are in the headers, which the scan reads.
