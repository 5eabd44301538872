// The table's generic code, compiled once for every unit that uses it.
#include "model/schoollife/TableVlq_DocumentJoint.h"

#include <string>

#include "platform/Texte.h"

namespace model::schoollife {

String TXiDocumentJoint::GetRepertoireDocumentJointDuProfNumero(Cardinal ANumeroProfesseur) {
  return platform::U16(std::to_string(FTableProfesseur->Get(ANumeroProfesseur).Ident)) + u"\\";
}

}  // namespace model::schoollife

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeDocumentJoint);
