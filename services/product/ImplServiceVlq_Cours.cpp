#include "services/product/ImplServiceVlq_Cours.h"

#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;
using core::TypeDomaine;
using shared::Cascade;
using shared::kAnnulerSiErreur;
using shared::kSupprimerTableau;

namespace {

model::queries::TBaseXiVlq& B(objectdb::TBaseXi* ABase) { return BaseVlq(ABase); }

// A week set as the contracts carry it, stored with its filler byte cleared.
TypeDomaine Domaine(const mc::TypeDomaineHebdomadaire& ADomaine) {
  TypeDomaine d = LigneDe<TypeDomaine>(ADomaine);
  d.FEmpty = 0;
  return d;
}

// The row checked (0 refused), then deleted: the single deletion of the
// four tables hanging on a lesson.
void Detruire(objectdb::TXiClientServeur_& ATable, Cardinal ANumero) {
  ATable.VerifierReference(ANumero, false);
  ATable.DetruireCS(ANumero);
}

}  // namespace

// --- lessons

TServiceCours::TResultat TServiceCours::CreerSurModele(const mc::TypeCours& ACours, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*B(FBaseXiVlq).XiCours(), LigneDe<as::TypeCours>(ACours));
  return {};
}

TServiceCours::TResultat TServiceCours::ModifierDomaine(Cardinal ANumeroCours,
                                                        const mc::TypeDomaineHebdomadaire& ADomaineCours) {
  shared::ModifierArticle(*B(FBaseXiVlq).XiCours(), ANumeroCours,
                          [&](as::TypeCours& c) { c.DomaineCours = Domaine(ADomaineCours); });
  return {};
}

TServiceCours::TResultat TServiceCours::ModifierDomaineAppel(Cardinal ANumeroCours,
                                                             const mc::TypeDomaineHebdomadaire& ADomaineAppel) {
  shared::ModifierArticle(*B(FBaseXiVlq).XiCours(), ANumeroCours,
                          [&](as::TypeCours& c) { c.DomaineAppel = Domaine(ADomaineAppel); });
  return {};
}

TServiceCours::TResultat TServiceCours::ModifierPlaceEtDuree(Cardinal ANumeroCours, Cardinal APlace, Cardinal ADuree) {
  shared::ModifierArticle(*B(FBaseXiVlq).XiCours(), ANumeroCours, [&](as::TypeCours& c) {
    c.Place = APlace;
    c.Duree = ADuree;
  });
  return {};
}

TServiceCours::TResultat TServiceCours::ModifierSemaineDansDomaineAppel(Cardinal ANumeroCours, Cardinal ASemaine,
                                                                        bool ASaisieProfesseur) {
  // Outside 1 to 52 the week would land on bits that hold no week.
  if (ASemaine < 1 || ASemaine > 52) throw core::EResultat(u"Semaine hors de 1 à 52");
  const auto semaine = static_cast<core::Integer>(ASemaine);
  shared::ModifierArticle(*B(FBaseXiVlq).XiCours(), ANumeroCours, [&](as::TypeCours& c) {
    if (c.DomaineAppel.Contient(semaine)) {
      c.DomaineAppel.Exclure(semaine);
      c.DomaineAppelSaisieProf.Exclure(semaine);
    } else {
      c.DomaineAppel.Inclure(semaine);
      if (ASaisieProfesseur) c.DomaineAppelSaisieProf.Inclure(semaine);
    }
  });
  return {};
}

TServiceCours::TResultat TServiceCours::ModifierMatiere(Cardinal ANumeroCours, Cardinal ANumeroMatiere) {
  B(FBaseXiVlq).XiMatiere()->VerifierReference(ANumeroMatiere, false);
  shared::ModifierArticle(*B(FBaseXiVlq).XiCours(), ANumeroCours,
                          [&](as::TypeCours& c) { c.NumeroMatiere = ANumeroMatiere; });
  return {};
}

TServiceCours::TResultat TServiceCours::ModifierDomaineEtAppel(Cardinal ANumeroCours,
                                                               const mc::TypeDomaineHebdomadaire& ADomaineCours,
                                                               const mc::TypeDomaineHebdomadaire& ADomaineAppel) {
  shared::ModifierArticle(*B(FBaseXiVlq).XiCours(), ANumeroCours, [&](as::TypeCours& c) {
    c.DomaineCours = Domaine(ADomaineCours);
    c.DomaineAppel = Domaine(ADomaineAppel);
  });
  return {};
}

TServiceCours::TResultat TServiceCours::Supprimer(Cardinal ANumeroCours) {
  model::queries::TBaseXiVlq& b = B(FBaseXiVlq);
  b.XiCours()->VerifierReference(ANumeroCours, false);
  const auto& L = *FListeProxies;
  shared::EnTransaction(*this, [&] {
    Cascade<mc::IServiceAnnulationCours>(L, b.XiAnnulationCours()->NumerosArticlesDeCoursNumero(ANumeroCours),
                                         kSupprimerTableau);
    // The entries' homework, documents and stored files go with them.
    Cascade<mc::IServiceCahierDeTexte>(L, b.XiCahierDeTexte()->NumerosArticlesDeCoursNumero(ANumeroCours),
                                       [](mc::IServiceCahierDeTexte& s, const core::TCardinalDynArray& t) {
                                         core::LeverSiErreur(s.SupprimerTableau(t, true, kAnnulerSiErreur));
                                       });
    Cascade<mc::IServiceRelationCoursRessource>(
        L, b.XiRelationCoursRessource()->NumerosArticlesDeCoursNumero(ANumeroCours), kSupprimerTableau);
    Cascade<mc::IServiceRelationCoursSubstitut>(
        L, b.XiRelationCoursSubstitut()->NumerosArticlesDeCoursNormalNumero(ANumeroCours), kSupprimerTableau);
    Cascade<mc::IServiceRelationCoursSubstitut>(
        L, b.XiRelationCoursSubstitut()->NumerosArticlesDeCoursSubstitutNumero(ANumeroCours), kSupprimerTableau);
    Cascade<mc::IServiceRelationCoursEtiquette>(
        L, b.XiRelationCoursEtiquette()->NumerosArticlesDeCoursNumero(ANumeroCours), kSupprimerTableau);
    b.XiCours()->DetruireCS(ANumeroCours);
  });
  return {};
}

TServiceCours::TResultat TServiceCours::SupprimerTableau(const core::TCardinalDynArray& ATableauCours,
                                                         TOption AOption) {
  return shared::SupprimerTableau(*B(FBaseXiVlq).XiCours(), ATableauCours, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- cancellations

TServiceAnnulationCours::TResultat TServiceAnnulationCours::Creer(Cardinal ANumeroCours,
                                                                  core::Integer ACauseAnnulation,
                                                                  const mc::TypeDomaineHebdomadaire& ADomaine,
                                                                  Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*B(FBaseXiVlq).XiAnnulationCours(), [&](as::TypeAnnulationCours& a) {
    a.NumeroCours = ANumeroCours;
    a.CauseAnnulation = ACauseAnnulation;
    a.Domaine = Domaine(ADomaine);
  });
  return {};
}

TServiceAnnulationCours::TResultat TServiceAnnulationCours::ModifierDomaine(
    Cardinal ANumeroAnnulationCours, const mc::TypeDomaineHebdomadaire& ADomaine) {
  shared::ModifierArticle(*B(FBaseXiVlq).XiAnnulationCours(), ANumeroAnnulationCours,
                          [&](as::TypeAnnulationCours& a) { a.Domaine = Domaine(ADomaine); });
  return {};
}

TServiceAnnulationCours::TResultat TServiceAnnulationCours::Supprimer(Cardinal ANumeroAnnulationCours) {
  Detruire(*B(FBaseXiVlq).XiAnnulationCours(), ANumeroAnnulationCours);
  return {};
}

TServiceAnnulationCours::TResultat TServiceAnnulationCours::SupprimerTableau(
    const core::TCardinalDynArray& ATableauAnnulationsCours, TOption AOption) {
  return shared::SupprimerTableau(*B(FBaseXiVlq).XiAnnulationCours(), ATableauAnnulationsCours, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- labels of one week

TServiceRelationCoursEtiquette::TResultat TServiceRelationCoursEtiquette::CreerSurModele(
    const mc::TypeRelationCoursEtiquette& ARelationCoursEtiquette, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*B(FBaseXiVlq).XiRelationCoursEtiquette(),
                                       LigneDe<as::TypeRelationCoursEtiquette>(ARelationCoursEtiquette));
  return {};
}

TServiceRelationCoursEtiquette::TResultat TServiceRelationCoursEtiquette::Creer(Cardinal ANumeroCours,
                                                                                Cardinal ANumeroEtiquette,
                                                                                Cardinal ASemaine,
                                                                                Cardinal& ANumeroCree) {
  model::queries::TBaseXiVlq& b = B(FBaseXiVlq);
  b.XiCours()->VerifierReference(ANumeroCours, false);
  b.XiEtiquetteCours()->VerifierReference(ANumeroEtiquette, false);
  ANumeroCree = shared::CreerArticle(*b.XiRelationCoursEtiquette(), [&](as::TypeRelationCoursEtiquette& r) {
    r.NumeroCours = ANumeroCours;
    r.NumeroEtiquetteCours = ANumeroEtiquette;
    r.Semaine = ASemaine;
  });
  return {};
}

TServiceRelationCoursEtiquette::TResultat TServiceRelationCoursEtiquette::Supprimer(
    Cardinal ANumeroRelationCoursEtiquette) {
  Detruire(*B(FBaseXiVlq).XiRelationCoursEtiquette(), ANumeroRelationCoursEtiquette);
  return {};
}

TServiceRelationCoursEtiquette::TResultat TServiceRelationCoursEtiquette::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelationsCoursEtiquette, TOption AOption) {
  return shared::SupprimerTableau(*B(FBaseXiVlq).XiRelationCoursEtiquette(), ATableauRelationsCoursEtiquette, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- teachers

TServiceRelationCoursRessource::TResultat TServiceRelationCoursRessource::Creer(Cardinal ANumeroCours,
                                                                                Cardinal ANumeroProfesseur,
                                                                                Cardinal& ANumeroCree) {
  model::queries::TBaseXiVlq& b = B(FBaseXiVlq);
  b.XiCours()->VerifierReference(ANumeroCours, false);
  b.XiProfesseur()->VerifierReference(ANumeroProfesseur, false);
  ANumeroCree = shared::CreerArticle(*b.XiRelationCoursRessource(), [&](as::TypeRelationCoursRessource& r) {
    r.NumeroCours = ANumeroCours;
    r.NumeroProfesseur = ANumeroProfesseur;
  });
  return {};
}

TServiceRelationCoursRessource::TResultat TServiceRelationCoursRessource::CreerTableauProfesseurs(
    Cardinal ANumeroCours, const core::TCardinalDynArray& ATableauProfesseurs, TOption AOption) {
  model::queries::TBaseXiVlq& b = B(FBaseXiVlq);
  b.XiCours()->VerifierReference(ANumeroCours, false);
  return shared::OperationTableau(shared::TypeResultatTableau::Creation, b.XiProfesseur(), ATableauProfesseurs,
                                  AOption, [&](Cardinal p) {
                                    Cardinal cree = 0;
                                    return Creer(ANumeroCours, p, cree);
                                  });
}

TServiceRelationCoursRessource::TResultat TServiceRelationCoursRessource::ModifierProfesseur(
    Cardinal ANumeroRelationCoursRessource, Cardinal ANumeroProfesseur) {
  model::queries::TBaseXiVlq& b = B(FBaseXiVlq);
  b.XiProfesseur()->VerifierReference(ANumeroProfesseur, false);
  shared::ModifierArticle(*b.XiRelationCoursRessource(), ANumeroRelationCoursRessource,
                          [&](as::TypeRelationCoursRessource& r) { r.NumeroProfesseur = ANumeroProfesseur; });
  return {};
}

TServiceRelationCoursRessource::TResultat TServiceRelationCoursRessource::Supprimer(
    Cardinal ANumeroRelationCoursRessource) {
  Detruire(*B(FBaseXiVlq).XiRelationCoursRessource(), ANumeroRelationCoursRessource);
  return {};
}

TServiceRelationCoursRessource::TResultat TServiceRelationCoursRessource::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelations, TOption AOption) {
  return shared::SupprimerTableau(*B(FBaseXiVlq).XiRelationCoursRessource(), ATableauRelations, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- substitutes

TServiceRelationCoursSubstitut::TResultat TServiceRelationCoursSubstitut::Creer(
    Cardinal ANumeroCoursNormal, Cardinal ANumeroCoursSubstitut, const mc::TypeDomaineHebdomadaire& ADomaine,
    Cardinal& ANumeroCree) {
  model::queries::TBaseXiVlq& b = B(FBaseXiVlq);
  b.XiCours()->VerifierReference(ANumeroCoursNormal, false);
  b.XiCours()->VerifierReference(ANumeroCoursSubstitut, false);
  ANumeroCree = shared::CreerArticle(*b.XiRelationCoursSubstitut(), [&](as::TypeRelationCoursSubstitut& r) {
    r.NumeroCoursNormal = ANumeroCoursNormal;
    r.NumeroCoursSubstitut = ANumeroCoursSubstitut;
    r.Domaine = Domaine(ADomaine);
  });
  return {};
}

TServiceRelationCoursSubstitut::TResultat TServiceRelationCoursSubstitut::ModifierDomaine(
    Cardinal ANumeroRelationCoursSubstitut, const mc::TypeDomaineHebdomadaire& ADomaine) {
  shared::ModifierArticle(*B(FBaseXiVlq).XiRelationCoursSubstitut(), ANumeroRelationCoursSubstitut,
                          [&](as::TypeRelationCoursSubstitut& r) { r.Domaine = Domaine(ADomaine); });
  return {};
}

TServiceRelationCoursSubstitut::TResultat TServiceRelationCoursSubstitut::Supprimer(
    Cardinal ANumeroRelationCoursSubstitut) {
  Detruire(*B(FBaseXiVlq).XiRelationCoursSubstitut(), ANumeroRelationCoursSubstitut);
  return {};
}

TServiceRelationCoursSubstitut::TResultat TServiceRelationCoursSubstitut::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelationsCoursSubstitut, TOption AOption) {
  return shared::SupprimerTableau(*B(FBaseXiVlq).XiRelationCoursSubstitut(), ATableauRelationsCoursSubstitut, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
