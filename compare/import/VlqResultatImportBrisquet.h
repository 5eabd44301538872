#pragma once
// The import's non-error result that carries a message: the warnings of the
// importers and the message nodes of an import report without error. It
// answers False to the error and cancellation tests, as a plain result does.
//
// Stored form: the form of TResultat (temporary flag, count of
// sub-results, each sub-result), then the message (String). The class is
// declared to the meta-information registry at start-up, so a reader can
// make one by name.
#include "core/Resultat.h"

namespace compare::import {

using core::String;
using core::TRef;

class TVlqResultatImportBrisquet : public core::TResultat {
  QUORVEL_CLASSE(TVlqResultatImportBrisquet, core::TResultat)

 public:
  explicit TVlqResultatImportBrisquet(String AMessage = {});
  String GetMessage() override { return FMessage; }
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 private:
  String FMessage;
};

// A warning as a result reference.
TRef<core::IResultat> Avertissement(const String& AMessage);

}  // namespace compare::import
