#include "services/product/ExceptionFichierExistant.h"

#include "objectdb/OrdresReseau.h"

namespace services::product {

void TExceptionFichierExistant::SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  core::EExceptionSerialisable::SerialiserTout(AFormatter, AFormat);
  objectdb::VerifierLu(AFormatter->WriteDouble(FDateFichier));
}

void TExceptionFichierExistant::DeserialiserTout(core::IFormatter* AFormatter,
                                                 core::TypeClasseFormatSerialisation AFormat) {
  core::EExceptionSerialisable::DeserialiserTout(AFormatter, AFormat);
  objectdb::VerifierLu(AFormatter->ReadDouble(FDateFichier));
}

}  // namespace services::product
