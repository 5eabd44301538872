#pragma once
// Teachers' rights profiles as pages and pick lists show them. Holds the
// table, owns nothing.
#include "model/queries/RequetesVisu_Individu.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"

namespace model::queries {

class TRequetesVisuProfils : public objectdb::TRequetesXi {
 public:
  explicit TRequetesVisuProfils(model::shared::TXiAutorisationProfesseur* ATableAutorisationProfesseur)
      : FTableAutorisationProfesseur(ATableAutorisationProfesseur) {}

  // Empty for a missing profile.
  String StrLibelleAutorisationProfesseur(Cardinal ANumero) const {
    const model::shared::TypeAutorisationProfesseur* p = FTableAutorisationProfesseur->Lire(ANumero);
    return p ? p->Libelle : String();
  }
  // Appends every profile by label.
  void RemplirListeLibelleAutorisationProfesseur(TListeTextesEtNumeros& AListe) const {
    auto it = FTableAutorisationProfesseur->IndexParLibelle()->FromStart();
    while (it.Next()) AListe.push_back({it.FArticle->FContenu.Libelle, it.FSearch.FNumero});
  }

 private:
  model::shared::TXiAutorisationProfesseur* FTableAutorisationProfesseur;  // not owned
};

}  // namespace model::queries
