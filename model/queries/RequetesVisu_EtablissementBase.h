#pragma once
// The base's own establishments as pages show them. Holds the tables and
// objects it reads, owns none.
#include "model/queries/RequetesVisu_Etablissement.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/shared/TableQdr_EtablissementBase.h"

namespace model::queries {

class TRequetesVisuEtablissementBase : public objectdb::TRequetesXi {
 public:
  TRequetesVisuEtablissementBase(model::shared::TXiEtablissementBase* ATableEtablissementBase,
                                 model::shared::TXiEtablissement* ATableEtablissement,
                                 TRequetesEtablissement* ARequetesEtablissement,
                                 TRequetesEtablissementBase* ARequetesEtablissementBase,
                                 TRequetesVisuEtablissement* ARequetesVisuEtablissement)
      : FTableEtablissementBase(ATableEtablissementBase),
        FTableEtablissement(ATableEtablissement),
        FRequetesEtablissement(ARequetesEtablissement),
        FRequetesEtablissementBase(ARequetesEtablissementBase),
        FRequetesVisuEtablissement(ARequetesVisuEtablissement) {}

  // The name of the base row's establishment; empty when either row is missing.
  String StrNom(Cardinal ANumero) const {
    model::shared::TypeEtablissement e;
    return FRequetesEtablissementBase->TryGetEtablissement(ANumero, e) ? e.Nom : String();
  }
  String StrNumeroHebergement(Cardinal ANumero) const {
    const model::shared::TypeEtablissementBase* b = FTableEtablissementBase->Lire(ANumero);
    return b ? b->NumeroHebergement : String();
  }

 private:
  model::shared::TXiEtablissementBase* FTableEtablissementBase;  // not owned
  model::shared::TXiEtablissement* FTableEtablissement;          // not owned
  TRequetesEtablissement* FRequetesEtablissement;                // not owned
  TRequetesEtablissementBase* FRequetesEtablissementBase;        // not owned
  TRequetesVisuEtablissement* FRequetesVisuEtablissement;        // not owned
};

}  // namespace model::queries
