// The internship follow-ups are all in their header.
#include "model/schoollife/TableVlq_SuiviStage.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeSuiviStage);
