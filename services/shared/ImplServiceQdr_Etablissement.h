#pragma once
// The establishments' service. An establishment keeps its address and
// phones in a contact row of its own, written through the contact service
// and made on the first contact field given. Deleting an establishment runs,
// in one transaction, its contact row, its orientation, speciality, option
// and first-language links, the orientation wishes and students naming it
// and its history rows through their services: one refusal changes nothing.
// The contract registers only when the list holds none yet; the local-only
// interface always.
#include "model/contracts/Contrats.h"
#include "model/queries/Requetes_Etablissement.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

// The contact row of an establishment's contact data: the address, town,
// department and country as they stand, the secretariat's phone as fixed
// phone, the school-life one as mobile number without prefix, the fax as
// other phone; every other field as ATable initialises a row.
model::shared::TypeCoordonnees ConvertirCoordonneesEtablissement(
    const model::queries::TypeCoordonneesEtablissement& ACoordonnees, model::shared::TXiCoordonnees& ATable);

// Reached only in this process.
struct IServiceEtablissementLocal : virtual core::IInterface {
  static constexpr TGUID IID = mc::kGuidServiceEtablissementLocal;
  // The table lets the row go and no establishment of the base, orientation,
  // option or first-language link nor orientation wish names it.
  // AEstReference: a student or a history row names it.
  virtual bool PeutEtreSupprime(Cardinal ANumeroEtablissement, bool& AEstReference) = 0;
};

class TServiceEtablissement : public TServiceMarvixDe<mc::IServiceEtablissement>,
                              public virtual IServiceEtablissementLocal {
 public:
  using TServiceMarvixDe<mc::IServiceEtablissement>::TServiceDe;
  using TRes = TRef<core::IResultat>;

  // Created without contact row, whatever the record names.
  [[nodiscard]] TRes CreerSurModele(const mc::TypeEtablissement& AEtablissement, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const String& ANom, const String& ANumeroRNE, const mc::TypeUtilisationsEtablissement& AUtilisation,
                           Cardinal& ANumeroCree) override;
  // The stored Ident and contact row are kept.
  [[nodiscard]] TRes ModifierSurModele(Cardinal ANumeroEtablissement, const mc::TypeEtablissement& AEtablissement) override;
  [[nodiscard]] TRes ModifierNom(Cardinal ANumeroEtablissement, const String& ANom) override;
  [[nodiscard]] TRes ModifierAbreviation(Cardinal ANumeroEtablissement, const String& AAbreviation) override;
  [[nodiscard]] TRes ModifierSigle(Cardinal ANumeroEtablissement, const String& ASigle) override;
  [[nodiscard]] TRes ModifierGenreEtablissement(Cardinal ANumeroEtablissement, Cardinal ANumeroGenreEtablissement) override;
  [[nodiscard]] TRes ModifierAcademie(Cardinal ANumeroEtablissement, const String& AAcademie) override;
  [[nodiscard]] TRes ModifierZone(Cardinal ANumeroEtablissement, Cardinal ANumeroZone) override;
  [[nodiscard]] TRes ModifierStatut(Cardinal ANumeroEtablissement, mc::TypeStatutEtablissement AStatut) override;
  [[nodiscard]] TRes ModifierUtilisation(Cardinal ANumeroEtablissement, const mc::TypeUtilisationsEtablissement& AUtilisation) override;
  [[nodiscard]] TRes ModifierNumeroRNE(Cardinal ANumeroEtablissement, const String& ANumeroRNE) override;
  [[nodiscard]] TRes ModifierCoordonnees(Cardinal ANumeroEtablissement, const mc::TypeCoordonneesEtablissement& ACoordonnees) override;
  [[nodiscard]] TRes ModifierAdresse1(Cardinal ANumeroEtablissement, const String& AAdresse1) override;
  [[nodiscard]] TRes ModifierAdresse2(Cardinal ANumeroEtablissement, const String& AAdresse2) override;
  [[nodiscard]] TRes ModifierAdresse3(Cardinal ANumeroEtablissement, const String& AAdresse3) override;
  [[nodiscard]] TRes ModifierAdresse4(Cardinal ANumeroEtablissement, const String& AAdresse4) override;
  [[nodiscard]] TRes ModifierCodePostal(Cardinal ANumeroEtablissement, const String& ACodePostal) override;
  [[nodiscard]] TRes ModifierVille(Cardinal ANumeroEtablissement, Cardinal ANumeroVille) override;
  [[nodiscard]] TRes ModifierDepartement(Cardinal ANumeroEtablissement, Cardinal ANumeroDepartement) override;
  [[nodiscard]] TRes ModifierPays(Cardinal ANumeroEtablissement, Cardinal ANumeroPays) override;
  [[nodiscard]] TRes ModifierTelSecretariat(Cardinal ANumeroEtablissement, const String& ATelSecretariat) override;
  // The mobile number, with an empty prefix.
  [[nodiscard]] TRes ModifierTelScolarite(Cardinal ANumeroEtablissement, const String& ATelScolarite) override;
  [[nodiscard]] TRes ModifierFax(Cardinal ANumeroEtablissement, const String& AFax) override;
  [[nodiscard]] TRes ModifierEmail(Cardinal ANumeroEtablissement, const String& AEmail) override;
  [[nodiscard]] TRes ModifierSiteInternet(Cardinal ANumeroEtablissement, const String& ASiteInternet) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroEtablissement) override;
  bool PeutEtreSupprime(Cardinal ANumeroEtablissement, bool& AEstReference) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  // One contact field: AContact changes the existing row through the
  // contact service; without a row, AChamp sets the field on a new row,
  // which the establishment then names.
  template <class FContact, class FChamp>
  void ModifierContact(Cardinal ANumeroEtablissement, FContact&& AContact, FChamp&& AChamp);
};

}  // namespace services::shared
