#pragma once
// An in-process link for tests and benchmarks: each synchronous order is
// written to bytes as the database-server link would send it, read back on
// a second side (its own interlocutor, so its own base copy and
// serialization context), run there, and its answer bytes read back here.
// What crossed is kept for inspection. The real link replaces it outside
// tests.
#include <string>
#include <vector>

#include "objectdb/Interlocuteurs.h"

namespace serverlink {

class TLienBouclage : public core::TObjetInterfacable, public virtual objectdb::ICommuniquantReseau {
 public:
  // ACoteServeur runs the orders (not owned). Only AOrdresAutorises are read there.
  TLienBouclage(objectdb::TInterlocuteur* ACoteServeur, std::vector<core::TClasse> AOrdresAutorises);

  bool GetActifUdp() override { return false; }
  bool GetActifTcp() override { return FOuvert; }
  bool GetModeExclusif() override { return false; }
  [[nodiscard]] core::TRef<core::IResultat> EnvoyerOrdreReseauSynchrone(objectdb::TypeDefinitionProtocole AProtocole,
                                                                         const objectdb::TypeInfosEchange& AInfosEchange,
                                                                         core::Integer AAutorisations,
                                                                         objectdb::TOrdreReseau* AOrdreReseau) override;
  // Not carried: the invocations are synchronous.
  void EnvoyerOrdreReseauAsynchrone(objectdb::TypeDefinitionProtocole, const objectdb::TypeInfosEchange&,
                                    core::Integer, objectdb::TOrdreReseau*) override {}

  void Fermer() { FOuvert = false; }

  // Each request's and answer's bytes (while FGarderRequetes) and each
  // request's authorizations, as the serving side saw them.
  bool FGarderRequetes = true;
  std::vector<std::string> FRequetes, FReponses;
  std::vector<core::Integer> FAutorisations;
  std::vector<std::string> FJournal;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  objectdb::TInterlocuteur* FCoteServeur;
  std::vector<core::TClasse> FOrdresAutorises;
  bool FOuvert = true;
};

}  // namespace serverlink
