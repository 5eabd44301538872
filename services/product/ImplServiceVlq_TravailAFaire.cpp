#include "services/product/ImplServiceVlq_TravailAFaire.h"

#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using shared::Cascade;
using shared::kAnnulerSiErreur;
using shared::kSupprimerTableau;

namespace {
sl::TXiTravailAFaire& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiTravailAFaire(); }
}  // namespace

TDependancesTravailAFaire DependancesTravailAFaire(model::queries::TBaseXiVlq& ABase, Cardinal ANumeroTravailAFaire) {
  TDependancesTravailAFaire r;
  // Item 0 would name the links that go with an entry itself.
  if (ANumeroTravailAFaire == 0) return r;
  auto& liens = *ABase.XiRelationDocumentJointTAF();
  for (const Cardinal n : liens.NumerosArticlesDeTravailAFaireNumero(ANumeroTravailAFaire)) {
    const Cardinal document = liens.Get(n).NumeroDocumentJoint;
    // An attachment held by this link alone goes, its link with it; one that
    // other items or entries hold too loses this link only.
    if (liens.NumerosArticlesDeDocumentJointNumero(document).size() == 1)
      r.Documents.push_back(document);
    else
      r.LiensDocuments.push_back(n);
  }
  r.LiensEleves = ABase.XiRelationTravailAFaireEleve()->NumerosArticlesDeTravailAFaireNumero(ANumeroTravailAFaire);
  return r;
}

void SupprimerDependancesTravailAFaire(const objectdb::TListeProxiesServicesInvocables& AListe,
                                       const TDependancesTravailAFaire& ADependances, bool ASuppressionFichierExterne) {
  Cascade<mc::IServiceRelationDocumentJointTAF>(AListe, ADependances.LiensDocuments, kSupprimerTableau);
  Cascade<mc::IServiceDocumentJoint>(AListe, ADependances.Documents,
                                     [&](mc::IServiceDocumentJoint& s, const core::TCardinalDynArray& t) {
                                       core::LeverSiErreur(s.SupprimerTableau(t, ASuppressionFichierExterne, kAnnulerSiErreur));
                                     });
  Cascade<mc::IServiceRelationTravailAFaireEleve>(AListe, ADependances.LiensEleves, kSupprimerTableau);
}

TServiceTravailAFaire::TResultat TServiceTravailAFaire::CreerSurModele(const mc::TypeTravailAFaire& ATravailAFaire,
                                                                       Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeTravailAFaire>(ATravailAFaire));
  return {};
}

TServiceTravailAFaire::TResultat TServiceTravailAFaire::Creer(const core::String& ALibelle, core::TDateTime ADate,
                                                              mc::TypeGenreTravailAFaire AGenreTAF,
                                                              Cardinal ANumeroCahierDeTexte, Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiCahierDeTexte()->VerifierReference(ANumeroCahierDeTexte, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeTravailAFaire& t) {
    t.Libelle = ALibelle;
    t.Date = ADate;
    t.GenreTAF = shared::Enumere<sl::TypeGenreTravailAFaire>(AGenreTAF);
    t.NumeroCahierDeTexte = ANumeroCahierDeTexte;
  });
  return {};
}

TServiceTravailAFaire::TResultat TServiceTravailAFaire::Modifier(Cardinal ANumeroTravailAFaire,
                                                                 const mc::TypeTravailAFaire& ATravailAFaire) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroTravailAFaire,
                                 LigneDe<sl::TypeTravailAFaire>(ATravailAFaire));
  return {};
}

TServiceTravailAFaire::TResultat TServiceTravailAFaire::ModifierLibelle(Cardinal ANumeroTravailAFaire,
                                                                        const core::String& ALibelle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroTravailAFaire,
                          [&](sl::TypeTravailAFaire& t) { t.Libelle = ALibelle; });
  return {};
}

TServiceTravailAFaire::TResultat TServiceTravailAFaire::ModifierDate(Cardinal ANumeroTravailAFaire,
                                                                     core::TDateTime ADate) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroTravailAFaire, [&](sl::TypeTravailAFaire& t) { t.Date = ADate; });
  return {};
}

TServiceTravailAFaire::TResultat TServiceTravailAFaire::Supprimer(Cardinal ANumeroTravailAFaire,
                                                                  bool ASuppressionFichierExterne) {
  sl::TXiTravailAFaire& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroTravailAFaire, false);
  shared::SupprimerArticle(*this, t, ANumeroTravailAFaire, [&] {
    SupprimerDependancesTravailAFaire(
        *FListeProxies, DependancesTravailAFaire(BaseVlq(FBaseXiVlq), ANumeroTravailAFaire), ASuppressionFichierExterne);
  });
  return {};
}

TServiceTravailAFaire::TResultat TServiceTravailAFaire::SupprimerTableau(
    const core::TCardinalDynArray& ATableauTravailAFaire, bool ASuppressionFichierExterne, TOption AOption) {
  return shared::OperationTableau(shared::TypeResultatTableau::Suppression, &Table(FBaseXiVlq), ATableauTravailAFaire,
                                  AOption, [&](Cardinal n) { return Supprimer(n, ASuppressionFichierExterne); });
}

}  // namespace services::product
