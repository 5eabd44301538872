// The punishment sessions are all in their header.
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
