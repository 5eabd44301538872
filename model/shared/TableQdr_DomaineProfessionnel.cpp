// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_DomaineProfessionnel.h"

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeDomaineProfessionnel);
