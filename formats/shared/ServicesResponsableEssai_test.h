#pragma once
// Contact and login services for the readers of old guardians: each
// creation makes the row under a new ident through the table's checked
// local creation (CreerCS), as the local services do, and keeps the model
// it was given; a test may make either raise.
#include <stdexcept>
#include <vector>

#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Coordonnees.h"

namespace formats::shared::essai {

template <class Xi, class Row>
core::Cardinal CreerSousNouvelIdent(Xi* ATable, Row ARow) {
  ARow.Ident = ATable->CompteurIdent() + 1;
  ATable->SetCompteurIdent(ARow.Ident);
  return ATable->CreerCS(ARow);
}

class TServiceCoordonneesEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceCoordonnees {
  using TRes = core::TRef<core::IResultat>;
  using C = core::Cardinal;
  using S = core::String;
  using N = core::TCardinalDynArray;
  using O = objectdb::TypeOptionOperationTableau;

 public:
  explicit TServiceCoordonneesEssai(model::shared::TXiCoordonnees* ATable, bool AGarderModeles = true)
      : FTable(ATable), FGarderModeles(AGarderModeles) {}
  TRes CreerSurModele(const model::contracts::TypeCoordonnees& ACoordonnees, C& ANumeroCree) override {
    if (Lever) throw std::runtime_error("service des coordonnées indisponible");
    const auto& c = reinterpret_cast<const model::shared::TypeCoordonnees&>(ACoordonnees);
    if (FGarderModeles) Modeles.push_back(c);
    ANumeroCree = CreerSousNouvelIdent(FTable, c);
    return {};
  }
  TRes ModifierSurModele(C, const model::contracts::TypeCoordonnees&) override { return {}; }
  TRes ModifierAdresse1(C, const S&) override { return {}; }
  TRes ModifierAdresse2(C, const S&) override { return {}; }
  TRes ModifierAdresse3(C, const S&) override { return {}; }
  TRes ModifierAdresse4(C, const S&) override { return {}; }
  TRes ModifierCodePostal(C, const S&) override { return {}; }
  TRes ModifierNumeroVille(C, C) override { return {}; }
  TRes ModifierNumeroVilleTableau(const N&, C, O) override { return {}; }
  TRes ModifierNumeroDepartement(C, C) override { return {}; }
  TRes ModifierNumeroDepartementTableau(const N&, C, O) override { return {}; }
  TRes ModifierNumeroPays(C, C) override { return {}; }
  TRes ModifierNumeroPaysTableau(const N&, C, O) override { return {}; }
  TRes ModifierAdressePrivee(C, bool) override { return {}; }
  TRes ModifierTelephoneFixe(C, const S&) override { return {}; }
  TRes ModifierTelephonePortable(C, const model::contracts::TypeTelephonePortable&) override { return {}; }
  TRes MettreAJourIndicatifsTelephonique(const S&, const S&, O) override { return {}; }
  TRes ModifierSMSAutorise(C, bool) override { return {}; }
  TRes ModifierAutreTelephone(C, const S&) override { return {}; }
  TRes ModifierEMail(C, const S&) override { return {}; }
  TRes ModifierEMailAutorise(C, bool) override { return {}; }
  TRes ModifierCourrierPapierAutorise(C, bool) override { return {}; }
  TRes ModifierSiteInternet(C, const S&) override { return {}; }
  TRes Supprimer(C) override { return {}; }
  TRes SupprimerTableau(const N&, O) override { return {}; }
  TRes FaireSurChangement(C, C, bool) override { return {}; }

  std::vector<model::shared::TypeCoordonnees> Modeles;
  bool Lever = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceCoordonnees>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::shared::TXiCoordonnees* FTable;  // not owned
  bool FGarderModeles;
};

class TServiceAuthentifiantEssai : public core::TObjetInterfacable,
                                   public virtual model::contracts::IServiceAuthentifiant {
  using TRes = core::TRef<core::IResultat>;
  using C = core::Cardinal;

 public:
  explicit TServiceAuthentifiantEssai(model::shared::TXiAuthentifiant* ATable, bool AGarderModeles = true)
      : FTable(ATable), FGarderModeles(AGarderModeles) {}
  // The text of the exception quotes nothing of the login: a reader must
  // not report it either way.
  TRes Creer(const model::contracts::TypeAuthentifiant& AAuthentifiant, C& ANumeroCree) override {
    if (Lever) throw std::runtime_error("service des authentifiants indisponible");
    const auto& a = reinterpret_cast<const model::shared::TypeAuthentifiant&>(AAuthentifiant);
    if (FGarderModeles) Modeles.push_back(a);
    ANumeroCree = CreerSousNouvelIdent(FTable, a);
    return {};
  }
  TRes Modifier(C, const model::contracts::TypeAuthentifiant&, bool) override { return {}; }
  TRes ModifierLoginEnHexa(C, const core::String&) override { return {}; }
  TRes ModifierMotDePasseEnHexa(C, const core::String&) override { return {}; }
  TRes ModifierMasquerMotDePasse(C, bool) override { return {}; }
  void ModifierDateModifMDP(C, core::TDateTime) override {}
  TRes FaireSurChangement(C, C) override { return {}; }
  TRes Supprimer(C) override { return {}; }
  TRes SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { return {}; }

  std::vector<model::shared::TypeAuthentifiant> Modeles;
  bool Lever = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceAuthentifiant>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::shared::TXiAuthentifiant* FTable;  // not owned
  bool FGarderModeles;
};

}  // namespace formats::shared::essai
