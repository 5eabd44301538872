#pragma once
// Raised when a file to be produced already exists: carries the existing
// file's last write time and crosses between processes with it.
// Stored form: the exception's (its message), then Double FDateFichier.
#include "core/Resultat.h"

namespace services::product {

class TExceptionFichierExistant : public core::EExceptionSerialisable {
  QUORVEL_CLASSE(TExceptionFichierExistant, core::EExceptionSerialisable)

 public:
  explicit TExceptionFichierExistant(const core::String& AMessage = {}, core::TDateTime ADateFichier = 0)
      : core::EExceptionSerialisable(AMessage), FDateFichier(ADateFichier) {}
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  core::TDateTime FDateFichier = 0;
};

}  // namespace services::product
