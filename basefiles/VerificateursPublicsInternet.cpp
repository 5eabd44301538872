#include "basefiles/VerificateursPublicsInternet.h"

#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "objectdb/NetBase.h"

namespace basefiles {

namespace {

namespace sl = model::schoollife;
using model::shared::TypeGenreInternetPublic;
using objectdb::TVerificationArticle;
using TCheck = std::unique_ptr<TVerificationArticle, core::TLibereur>;

template <class T>
const T& Ligne(const void* AArticle) {
  return *static_cast<const T*>(AArticle);
}

bool ExisteDans(const objectdb::TXiClientServeur_* ATable, core::Cardinal ANumero) {
  return ATable && ATable->Existe(ANumero);
}

// The tables the base associates with the audience kinds, by kind.
const std::vector<objectdb::TXiClientServeur_*>* TablesDesPublics(objectdb::TBaseXi* ABaseXi) {
  return ABaseXi ? ABaseXi->InfoParGenre().TablesDeGenre(&core::DescriptionDe<TypeGenreInternetPublic>()) : nullptr;
}

bool PublicExiste(const std::vector<objectdb::TXiClientServeur_*>* ATables, TypeGenreInternetPublic AGenre,
                  core::Cardinal ANumero) {
  const auto genre = static_cast<size_t>(AGenre);
  return ATables && genre < ATables->size() && ExisteDans((*ATables)[genre], ANumero);
}

template <class C>
TCheck Nouveau(const TRef<objectdb::IIgnorerVerificationArticle>& AIgnorer) {
  return TCheck(core::Creer<C>(AIgnorer).release());
}

// Whether a load of that version needs the checks: older than 11.0.0.8, or
// converted.
bool AVerifier(const core::TypeVersion& AVersionLue, const objectdb::TNetBase& ABase) {
  return AVersionLue.InferieurA(core::TypeVersion(11, 0, 0, 8)) || ABase.EnConversion();
}

// The item pass, then the audience pass, over the whole table, with correction.
template <class CItem, class CPublic>
bool DeuxPassesAvecCorrection(objectdb::TBaseXi* ABaseXi, objectdb::TXiClientServeur_* ATable) {
  if (!ABaseXi || !ATable) return true;
  core::TOptionsVerification options(core::TypeOptionsVerification({core::TypeOptionVerification::OV_AvecCorrection}));
  const TRef<core::IErreur> items =
      objectdb::TVerificateurTable::VerifierUnitaire(ABaseXi, ATable, &options, Nouveau<CItem>({}));
  const TRef<core::IErreur> publics =
      objectdb::TVerificateurTable::VerifierUnitaire(ABaseXi, ATable, &options, Nouveau<CPublic>({}));
  return !items && !publics;
}

model::queries::TBaseXiVlq* BaseVlqDe(objectdb::TNetBase& ABase) {
  return dynamic_cast<model::queries::TBaseXiVlq*>(ABase.GetBaseXi());
}

}  // namespace

// ---- news items

void TVerificateurInternetRelationActualitePublic::Initialiser() {
  TVerificateurTable::Initialiser();
  AjouterVerificateurs({});
}

void TVerificateurInternetRelationActualitePublic::AjouterVerificateurs(
    const TRef<objectdb::IIgnorerVerificationArticle>& AIgnorer) {
  AjouterVerificationArticle(Nouveau<TVerificateurInternetActualiteDInternetRelationActualitePublic>(AIgnorer));
  AjouterVerificationArticle(Nouveau<TVerificateurPublicDInternetRelationActualitePublic>(AIgnorer));
}

bool TVerificateurInternetRelationActualitePublic::TraitementApresChargementBase(const core::TypeVersion& AVersionLue,
                                                                                 objectdb::TNetBase& ABase) {
  if (!AVerifier(AVersionLue, ABase)) return true;
  auto* xi = BaseVlqDe(ABase);
  return !xi || VerifierAvecCorrection(*xi);
}

bool TVerificateurInternetRelationActualitePublic::VerifierAvecCorrection(model::queries::TBaseXiVlq& ABase) {
  return DeuxPassesAvecCorrection<TVerificateurInternetActualiteDInternetRelationActualitePublic,
                                  TVerificateurPublicDInternetRelationActualitePublic>(
      &ABase, ABase.XiInternetRelationActualitePublic());
}

bool TVerificateurInternetActualiteDInternetRelationActualitePublic::TestReussi(const void* AArticle) {
  if (!FItems)
    if (auto* xi = dynamic_cast<model::queries::TBaseXiVlq*>(FBaseXi)) FItems = xi->XiInternetInfosDiverses();
  return ExisteDans(FItems, Ligne<sl::TypeInternetRelationActualitePublic>(AArticle).NumeroInternetActualite);
}

TRef<core::IErreur> TVerificateurInternetActualiteDInternetRelationActualitePublic::Tester(
    objectdb::TOptionsVerificationArticle&) {
  if (TestReussi(GetArticle())) return {};
  return GenerationErreurStandard(u"NumeroInternetActualite incorrect", 0);
}

bool TVerificateurPublicDInternetRelationActualitePublic::TestReussi(const void* AArticle) {
  if (!FTablesDesPublics) FTablesDesPublics = TablesDesPublics(FBaseXi);
  const auto& r = Ligne<sl::TypeInternetRelationActualitePublic>(AArticle);
  return PublicExiste(FTablesDesPublics, r.GenrePublic, r.NumeroPublic);
}

TRef<core::IErreur> TVerificateurPublicDInternetRelationActualitePublic::Tester(
    objectdb::TOptionsVerificationArticle&) {
  if (TestReussi(GetArticle())) return {};
  return GenerationErreurStandard(u"NumeroPublic incorrect", 0);
}

// ---- agenda events

void TVerificateurInternetRelationEvenementPublic::Initialiser() {
  TVerificateurTable::Initialiser();
  AjouterVerificateurs({});
}

void TVerificateurInternetRelationEvenementPublic::AjouterVerificateurs(
    const TRef<objectdb::IIgnorerVerificationArticle>& AIgnorer) {
  AjouterVerificationArticle(Nouveau<TVerificateurInternetEvenementDInternetRelationEvenementPublic>(AIgnorer));
  AjouterVerificationArticle(Nouveau<TVerificateurPublicDInternetRelationEvenementPublic>(AIgnorer));
}

bool TVerificateurInternetRelationEvenementPublic::TraitementApresChargementBase(const core::TypeVersion& AVersionLue,
                                                                                 objectdb::TNetBase& ABase) {
  if (!AVerifier(AVersionLue, ABase)) return true;
  auto* xi = BaseVlqDe(ABase);
  return !xi || VerifierAvecCorrection(*xi);
}

bool TVerificateurInternetRelationEvenementPublic::VerifierAvecCorrection(model::queries::TBaseXiVlq& ABase) {
  return DeuxPassesAvecCorrection<TVerificateurInternetEvenementDInternetRelationEvenementPublic,
                                  TVerificateurPublicDInternetRelationEvenementPublic>(
      &ABase, ABase.XiInternetRelationEvenementPublic());
}

bool TVerificateurInternetEvenementDInternetRelationEvenementPublic::TestReussi(const void* AArticle) {
  if (!FEvenements)
    if (auto* xi = dynamic_cast<model::queries::TBaseXiVlq*>(FBaseXi)) FEvenements = xi->XiInternetEvenement();
  return ExisteDans(FEvenements, Ligne<sl::TypeInternetRelationEvenementPublic>(AArticle).NumeroInternetEvenement);
}

TRef<core::IErreur> TVerificateurInternetEvenementDInternetRelationEvenementPublic::Tester(
    objectdb::TOptionsVerificationArticle&) {
  if (TestReussi(GetArticle())) return {};
  return GenerationErreurStandard(u"NumeroInternetEvenement incorrect", 0);
}

bool TVerificateurPublicDInternetRelationEvenementPublic::TestReussi(const void* AArticle) {
  const auto& r = Ligne<sl::TypeInternetRelationEvenementPublic>(AArticle);
  switch (r.GenrePublic) {
    case TypeGenreInternetPublic::InternetPublic_Classe:
    case TypeGenreInternetPublic::InternetPublic_Groupe:
    case TypeGenreInternetPublic::InternetPublic_Professeur:
    case TypeGenreInternetPublic::InternetPublic_Inspecteur:
    case TypeGenreInternetPublic::InternetPublic_Personnel:
      break;
    default:
      return true;
  }
  if (!FTablesDesPublics) FTablesDesPublics = TablesDesPublics(FBaseXi);
  return PublicExiste(FTablesDesPublics, r.GenrePublic, r.NumeroPublic);
}

TRef<core::IErreur> TVerificateurPublicDInternetRelationEvenementPublic::Tester(
    objectdb::TOptionsVerificationArticle&) {
  if (TestReussi(GetArticle())) return {};
  return GenerationErreurStandard(u"NumeroPublic incorrect", 0);
}

}  // namespace basefiles
