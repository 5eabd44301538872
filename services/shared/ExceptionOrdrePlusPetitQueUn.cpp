#include "services/shared/ExceptionOrdrePlusPetitQueUn.h"

namespace services::shared {

void DeclarerExceptionOrdrePlusPetitQueUn() {
  core::EExceptionSerialisable::DeclarerMetaInfoClasse(EOrdrePlusPetitQueUn::ClasseStatique());
}

namespace {
const bool kDeclaree = (DeclarerExceptionOrdrePlusPetitQueUn(), true);
}  // namespace

}  // namespace services::shared
