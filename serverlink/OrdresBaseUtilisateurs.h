#pragma once
// The order by which a client fetches the users base from the database
// server once logged in: the answer carries the whole base in its stored
// form (the blocks EcrireBase writes into a binary formatter, what
// LireBaseDepuisStream reads back).
//
// Wire form: the request adds nothing to the command's own part; the
// answer adds, after the result parameter, the stored base as one stream
// (a 32-bit byte count, then the bytes).
//
// Only the database server answers it: run anywhere else it answers an
// error and an empty stream.
#include "core/Flux.h"
#include "objectdb/OrdresReseau.h"

namespace serverlink {

class TCommandeRecupererBaseUtilisateurs : public objectdb::TCommandeReseau {
  QUORVEL_CLASSE(TCommandeRecupererBaseUtilisateurs, objectdb::TCommandeReseau)

 public:
  // A command that waits for its answer: the base is in it.
  TCommandeRecupererBaseUtilisateurs() : objectdb::TCommandeReseau(nullptr) { FAvecReponse = true; }
  explicit TCommandeRecupererBaseUtilisateurs(objectdb::TInterlocuteur* AInterlocuteur)
      : objectdb::TCommandeReseau(AInterlocuteur) {
    FAvecReponse = true;
  }
  // The bytes it held (the stored passwords among them) are wiped.
  ~TCommandeRecupererBaseUtilisateurs() override;

  [[nodiscard]] core::TRef<core::IResultat> TraiterOrdre() override;
  void SerialiserReponse(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  core::TMemoryStream FFlux;
};

// Declares the order to the serialisation registry; once.
void DeclarerOrdresBaseUtilisateurs();

}  // namespace serverlink
