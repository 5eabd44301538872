#pragma once
// Staff members as pages, letters and messages name them, with their
// function. The Courant forms read the staff table's current row (its
// window) at the time of the call.
#include "model/queries/RequetesVisu_Individu.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_Personnel.h"

namespace model::queries {

class TRequetesVisuPersonnel
    : public TRequetesVisuIndividu<model::shared::TXiPersonnel, &model::shared::TypePersonnel::Prenom> {
 public:
  TRequetesVisuPersonnel(model::shared::TXiFonctionPersonnel* ATableFonctionPersonnel,
                         model::shared::TXiPersonnel* ATablePersonnel, TRequetesVisuCivilite* ARequetesVisuCivilite)
      : TRequetesVisuIndividu(ATablePersonnel, ARequetesVisuCivilite),
        FTableFonctionPersonnel(ATableFonctionPersonnel) {}

  // The name, then " (function)" when AAvecFonction and the member names a
  // function: a deleted function leaves " ()".
  String StrNomEtPrenomPersonnelNumero(Cardinal ANumero, TypeModeNomEtPrenom AMode, bool AAvecFonction);
  String StrNomPersonnelNumero(Cardinal ANumero) { return StrNomEtPrenom(ANumero, TypeModeNomEtPrenom::MNP_Nom); }
  String StrPrenomPersonnelNumero(Cardinal ANumero) {
    return StrNomEtPrenom(ANumero, TypeModeNomEtPrenom::MNP_Prenom);
  }
  String StrCivilitePersonnelNumero(Cardinal ANumero) { return StrCivilite(ANumero); }
  // The function's name; empty when the member or the function is missing.
  String StrFonctionPersonnelNumero(Cardinal ANumero) const;

  String StrNomEtPrenomPersonnelCourant(TypeModeNomEtPrenom AMode, bool AAvecFonction) const;
  String StrNomPersonnelCourant() const { return StrNomEtPrenom(Courant(), TypeModeNomEtPrenom::MNP_Nom); }
  String StrPrenomPersonnelCourant() const { return StrNomEtPrenom(Courant(), TypeModeNomEtPrenom::MNP_Prenom); }
  String StrCivilitePersonnelCourant() const { return StrCivilite(Courant()); }
  String StrFonctionPersonnelCourant() const { return FTableFonctionPersonnel->StrNom(Courant().NumeroFonction); }

 private:
  const model::shared::TypePersonnel& Courant() const { return FTable->ArticleCourant; }
  String AvecFonction(String ANom, const model::shared::TypePersonnel& APersonnel, bool AAvecFonction) const;

  model::shared::TXiFonctionPersonnel* FTableFonctionPersonnel;  // not owned
};

}  // namespace model::queries
