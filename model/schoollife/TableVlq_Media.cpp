// The media are all in their header.
#include "model/schoollife/TableVlq_Media.h"
