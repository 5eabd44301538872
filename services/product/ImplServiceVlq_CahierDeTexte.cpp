#include "services/product/ImplServiceVlq_CahierDeTexte.h"

#include <algorithm>

#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using core::TMethodesDomaine;
using core::TypeDomaine;
using shared::Cascade;
using shared::kAnnulerSiErreur;
using shared::kSupprimerTableau;

namespace {

// A week set as the contracts carry it, stored with its filler byte cleared.
TypeDomaine Domaine(const mc::TypeDomaineHebdomadaire& ADomaine) {
  TypeDomaine d = LigneDe<TypeDomaine>(ADomaine);
  d.FEmpty = 0;
  return d;
}

// One entry per course and exact week set.
void VerifierUnique(sl::TXiCahierDeTexte& ATable, Cardinal ANumeroCours, const TypeDomaine& ADomaine) {
  if (ATable.NumeroArticleDuCoursDansLeDomaine(ANumeroCours, ADomaine) == 0) return;
  auto r = core::CreerRef<objectdb::TResultatBaseCreationImpossible>();
  r->FTableXi = &ATable;
  r->DeclencherException();
}

}  // namespace

TDocumentsDuCahierDeTexte DocumentsDuCahierDeTexte(model::queries::TBaseXiVlq& ABase, Cardinal ANumeroCahierDeTexte) {
  auto& liens = *ABase.XiRelationDocumentJointTAF();
  const core::TCardinalDynArray propres = liens.NumerosArticlesDeCahierDeTexteNumero(ANumeroCahierDeTexte);
  TDocumentsDuCahierDeTexte r;
  for (const Cardinal n : propres) {
    const Cardinal document = liens.Lire(n)->NumeroDocumentJoint;
    const core::TCardinalDynArray tous = liens.NumerosArticlesDeDocumentJointNumero(document);
    const bool partage = std::any_of(tous.begin(), tous.end(), [&](Cardinal l) {
      return liens.Lire(l)->NumeroCahierDeTexte != ANumeroCahierDeTexte;
    });
    if (partage)
      r.LiensPartages.push_back(n);
    else if (std::find(r.DocumentsPropres.begin(), r.DocumentsPropres.end(), document) == r.DocumentsPropres.end())
      r.DocumentsPropres.push_back(document);
  }
  return r;
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::CreerSurModele(const mc::TypeCahierDeTexte& ACahierDeTexte,
                                                                       Cardinal& ANumeroCree) {
  const sl::TypeCahierDeTexte& e = LigneDe<sl::TypeCahierDeTexte>(ACahierDeTexte);
  VerifierUnique(Table(), e.NumeroCours, e.Domaine);
  ANumeroCree = shared::CreerSurModele(Table(), e);
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::Creer(const core::String& ATitre, Cardinal ANumeroCours,
                                                              const THebdo& ADomaine, Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiCours()->VerifierReference(ANumeroCours, false);
  const TypeDomaine domaine = Domaine(ADomaine);
  VerifierUnique(Table(), ANumeroCours, domaine);
  ANumeroCree = shared::CreerArticle(Table(), [&](sl::TypeCahierDeTexte& e) {
    e.NumeroCours = ANumeroCours;
    e.Domaine = domaine;
    e.Titre = ATitre;
  });
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::Modifier(Cardinal ANumero,
                                                                 const mc::TypeCahierDeTexte& ACahierDeTexte) {
  shared::ModifierEnregistrement(Table(), ANumero, LigneDe<sl::TypeCahierDeTexte>(ACahierDeTexte));
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierTitre(Cardinal ANumero, const core::String& ATitre) {
  shared::ModifierArticle(Table(), ANumero, [&](sl::TypeCahierDeTexte& e) { e.Titre = ATitre; });
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierCategorie(Cardinal ANumero, Cardinal ANumeroCategorie) {
  BaseVlq(FBaseXiVlq).XiCategorieCahierDeTexte()->VerifierReference(ANumeroCategorie, true);
  shared::ModifierArticle(Table(), ANumero, [&](sl::TypeCahierDeTexte& e) { e.NumeroCategorie = ANumeroCategorie; });
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierCours(Cardinal ANumero, Cardinal ANumeroCours) {
  BaseVlq(FBaseXiVlq).XiCours()->VerifierReference(ANumeroCours, false);
  shared::ModifierArticle(Table(), ANumero, [&](sl::TypeCahierDeTexte& e) { e.NumeroCours = ANumeroCours; });
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierContenu(Cardinal ANumero, const core::String& AContenu) {
  shared::ModifierArticle(Table(), ANumero, [&](sl::TypeCahierDeTexte& e) { e.Contenu = AContenu; });
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierPublication(Cardinal ANumero, bool APublie) {
  shared::ModifierArticle(Table(), ANumero, [&](sl::TypeCahierDeTexte& e) { e.Publie = APublie; });
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierDateVisa(Cardinal ANumero, core::TDateTime ADateVisa) {
  shared::ModifierArticleModifiable(Table(), ANumero, [&](sl::TypeCahierDeTexte& e) { e.DateVisa = ADateVisa; });
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierDateVisaTableau(const core::TCardinalDynArray& ATableau,
                                                                                core::TDateTime ADateVisa, TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { return ModifierDateVisa(n, ADateVisa); });
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierPersonnel(Cardinal ANumero, Cardinal ANumeroPersonnel) {
  shared::ModifierArticleModifiable(Table(), ANumero,
                                    [&](sl::TypeCahierDeTexte& e) { e.NumeroPersonnel = ANumeroPersonnel; });
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierPersonnelTableau(const core::TCardinalDynArray& ATableau,
                                                                                 Cardinal ANumeroPersonnel,
                                                                                 TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierPersonnel(n, ANumeroPersonnel); });
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::ModifierDomaineSurModificationPremierLundi(
    Cardinal ANumero, core::Integer ADecalageDomaine, const THebdo& ADomaineAnnee) {
  sl::TypeCahierDeTexte e;
  if (!Table().TryGet(ANumero, e)) return {};
  const core::Integer derniere = TMethodesDomaine::ChercherLaDerniereSemaine(Domaine(ADomaineAnnee));
  const core::Integer semaine = TMethodesDomaine::ChercherLaPremiereSemaine(e.Domaine) + ADecalageDomaine;
  const bool reste = semaine > 0 && semaine <= derniere &&
                     BaseVlq(FBaseXiVlq).XiCours()->Get(e.NumeroCours).DomaineCours.Contient(semaine);
  if (!reste) return Supprimer(ANumero, true);
  e.Domaine = TypeDomaine::Vide();
  e.Domaine.Inclure(semaine);
  return Modifier(ANumero, shared::ContratDe<mc::TypeCahierDeTexte>(e));
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::VerifierTableauSurModificationDerniereDate(
    const core::TCardinalDynArray& ATableau, const THebdo& ADomaineAnnee, TOption AOption) {
  const TypeDomaine annee = Domaine(ADomaineAnnee);
  core::TCardinalDynArray sorties;
  for (const Cardinal n : ATableau) {
    const sl::TypeCahierDeTexte* e = Table().Lire(n);
    if (e && !TypeDomaine::SeRencontrent(e->Domaine, annee)) sorties.push_back(n);
  }
  return shared::OperationTableau(shared::TypeResultatTableau::Modification, nullptr, sorties, AOption,
                                  [&](Cardinal n) { return Supprimer(n, true); });
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::Supprimer(Cardinal ANumero, bool ASuppressionFichierExterne) {
  Table().VerifierReference(ANumero, false);
  auto& b = BaseVlq(FBaseXiVlq);
  const auto& l = *FListeProxies;
  shared::EnTransaction(*this, [&] {
    Cascade<mc::IServiceTravailAFaire>(l, b.XiTravailAFaire()->NumerosArticlesDeCahierDeTexteNumero(ANumero),
                                       [&](mc::IServiceTravailAFaire& s, const core::TCardinalDynArray& t) {
                                         core::LeverSiErreur(s.SupprimerTableau(t, ASuppressionFichierExterne, kAnnulerSiErreur));
                                       });
    // Read after the homework went: its links are gone with it.
    Cascade<mc::IServiceRelationDocumentJointTAF>(l, DocumentsDuCahierDeTexte(b, ANumero).LiensPartages,
                                                  kSupprimerTableau);
    Cascade<mc::IServiceDocumentJoint>(l, DocumentsDuCahierDeTexte(b, ANumero).DocumentsPropres,
                                       [&](mc::IServiceDocumentJoint& s, const core::TCardinalDynArray& t) {
                                         core::LeverSiErreur(s.SupprimerTableau(t, ASuppressionFichierExterne, kAnnulerSiErreur));
                                       });
    Table().DetruireCS(ANumero);
  });
  return {};
}

TServiceCahierDeTexte::TResultat TServiceCahierDeTexte::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                         bool ASuppressionFichierExterne, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableau, AOption,
                                  [&](Cardinal n) { return Supprimer(n, ASuppressionFichierExterne); });
}

}  // namespace services::product
