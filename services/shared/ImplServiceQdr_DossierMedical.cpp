#include "services/shared/ImplServiceQdr_DossierMedical.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeDossierMedical;
using TService = TServiceDossierMedical;

namespace {

model::shared::TXiDossierMedical& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiDossierMedical(); }

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypeDossierMedical& ADossierMedical, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeDossierMedical>(ADossierMedical));
  return {};
}

TService::TRes TService::Creer(const core::String& ANomMedecin, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeDossierMedical& d) { d.NomMedecin = ANomMedecin; });
  return {};
}

TService::TRes TService::ModifierNomMedecin(Cardinal ANumeroDossierMedical, const core::String& ANomMedecin) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroDossierMedical, [&](TypeDossierMedical& d) { d.NomMedecin = ANomMedecin; });
  return {};
}

TService::TRes TService::ModifierTelephoneMedecin(Cardinal ANumeroDossierMedical, const core::String& ATelephoneMedecin) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroDossierMedical,
                  [&](TypeDossierMedical& d) { d.TelephoneMedecin = ATelephoneMedecin; });
  return {};
}

TService::TRes TService::ModifierHospitalisationAutorise(Cardinal ANumeroDossierMedical, bool AHospitatlisationAutorise) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroDossierMedical,
                  [&](TypeDossierMedical& d) { d.HospitatlisationAutorise = AHospitatlisationAutorise; });
  return {};
}

TService::TRes TService::ModifierCommentaire(Cardinal ANumeroDossierMedical, const core::String& ACommentaire) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroDossierMedical, [&](TypeDossierMedical& d) { d.Commentaire = ACommentaire; });
  return {};
}

TService::TRes TService::ModifierCommentaireParent(Cardinal ANumeroDossierMedical, const core::String& ACommentaireParent) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroDossierMedical,
                  [&](TypeDossierMedical& d) { d.CommentaireParent = ACommentaireParent; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroDossierMedical) {
  auto& table = Table(FBaseXiQDR);
  table.Get(ANumeroDossierMedical);  // a missing file raises before anything opens
  EnTransaction(*this, [&] {
    Cascade<mc::IServiceRelationDossierInfoMedical>(
        *FListeProxies,
        BaseQdr(FBaseXiQDR).XiRelationDossierInfoMedical()->NumerosArticlesDeDossierMedicalNumero(ANumeroDossierMedical),
        kSupprimerTableau);
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      CascadeParArticle<mc::IServiceEleve>(*FListeProxies,
                                           vlq->XiEleve()->NumerosArticlesDeDossierMedicalNumero(ANumeroDossierMedical),
                                           [](mc::IServiceEleve& s, Cardinal n) {
                                             LeverSiErreur(s.ModifierDossierMedical(n, 0));
                                           });
    table.DetruireCS(ANumeroDossierMedical);
  });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauDossiersMedicals, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauDossiersMedicals, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
