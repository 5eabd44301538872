#include "model/queries/Requetes_Competence.h"

#include <algorithm>

#include "core/Listes.h"
#include "model/queries/ListeDistincte.h"

namespace model::queries {

namespace as = model::assessment;
using as::TypeGenreService;
using model::shared::TypeEvaluationCompetence;
using TEnsemble = core::EnsembleCardinal;

namespace {

bool Contient(const TCardinalDynArray& AValeurs, Cardinal AValeur) {
  return std::find(AValeurs.begin(), AValeurs.end(), AValeur) != AValeurs.end();
}

template <class F>
bool UnDe(const TCardinalDynArray& AValeurs, F&& ATest) {
  return std::any_of(AValeurs.begin(), AValeurs.end(), ATest);
}

}  // namespace

// ---- private helpers

bool TRequetesCompetence::AccesAuPilier(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier) {
  return ANumeroProfesseur == 0 || FRequetesAutorisation->LeProfesseurAAccesALaCompetencePilier(ANumeroProfesseur,
                                                                                              ANumeroPilier);
}

template <class F>
TCardinalDynArray TRequetesCompetence::RelationsDesClassesDuGroupe(Cardinal ANumeroGroupe, F&& ARelationsDeClasse) {
  TCardinalDynArray r;
  for (Cardinal classe : FRequetesGroupe->NumerosClassesDuGroupeNumero(ANumeroGroupe)) {
    const TCardinalDynArray relations = ARelationsDeClasse(classe);
    r.insert(r.end(), relations.begin(), relations.end());
  }
  return r;
}

template <class F>
TCardinalDynArray TRequetesCompetence::ElevesDeGroupeSelonDerniereClasse(Cardinal ANumeroGroupe, F&& AClasseRetenue) {
  TListeDistincte r;
  for (Cardinal eleve : FRequetesEleve->ListeDesElevesDuGroupeNumero(ANumeroGroupe))
    if (AClasseRetenue(FRequetesEleve->NumeroDerniereClasseDeLEleveNumero(eleve))) r.Ajouter(eleve);
  return r.Extraire();
}

template <class F>
TCardinalDynArray TRequetesCompetence::ServicesLVEDesEleves(const TCardinalDynArray& AEleves, F&& AServicesDEleve) {
  TListeDistincte r;
  for (Cardinal eleve : AEleves) r.AjouterValeurs(AServicesDEleve(eleve));
  return r.Extraire();
}

// ---- relations, pillars and levels

TCardinalDynArray TRequetesCompetence::NumerosRelationsPalierPilierParDefautDeNiveau(Cardinal ANumero) {
  TCardinalDynArray r;
  if (FXiNiveau->EstUnNiveauCollege(ANumero)) r = FXiRelationPalierPilierDeCompetence->NumerosArticlesParDefautDeNiveauCollege();
  if (FXiNiveau->EstUnNiveauLycee(ANumero)) {
    const TCardinalDynArray lycee = FXiRelationPalierPilierDeCompetence->NumerosArticlesParDefautDeNiveauLycee();
    r.insert(r.end(), lycee.begin(), lycee.end());
  }
  return r;
}

TCardinalDynArray TRequetesCompetence::NumerosRelationsPalierPilierDeClasse(Cardinal ANumero) {
  if (ANumero == 0) return {};
  TEnsemble r;
  for (Cardinal n : FXiRelationClassePilierDeCompetence->NumerosArticlesDeClasseNumero(ANumero)) {
    const as::TypeRelationClassePilierDeCompetence& c = *FXiRelationClassePilierDeCompetence->Lire(n);
    if (const Cardinal pp = FXiRelationPalierPilierDeCompetence->NumeroArticleDePalierEtPilierDeCompetence(
            c.NumeroPalier, c.NumeroPilierDeCompetence))
      r.Ajouter(pp);
  }
  return r.VersTableau();
}

TCardinalDynArray TRequetesCompetence::NumerosRelationsPalierPilierUtiliseesDeClasse(Cardinal ANumero) {
  TCardinalDynArray r;
  for (Cardinal pp : NumerosRelationsPalierPilierDeClasse(ANumero))
    if (LaRelationPalierPilierEstUtiliseeParClasse(pp, ANumero)) r.push_back(pp);
  return r;  // a subset of a set, still ascending
}

TCardinalDynArray TRequetesCompetence::NumerosRelationsPalierPilierDesClasses(const TCardinalDynArray& ANumeros) {
  TEnsemble r;
  for (Cardinal classe : ANumeros) r.AjouterValeurs(NumerosRelationsPalierPilierDeClasse(classe));
  return r.VersTableau();
}

TCardinalDynArray TRequetesCompetence::NumerosRelationsClassePilierDeGroupe(Cardinal ANumeroGroupe) {
  return RelationsDesClassesDuGroupe(ANumeroGroupe, [this](Cardinal AClasse) {
    return FXiRelationClassePilierDeCompetence->NumerosArticlesDeClasseNumero(AClasse);
  });
}

TCardinalDynArray TRequetesCompetence::NumerosRelationsClassePilierDeGroupeEtPilier(Cardinal ANumeroGroupe,
                                                                                   Cardinal ANumeroPilier) {
  return RelationsDesClassesDuGroupe(ANumeroGroupe, [this, ANumeroPilier](Cardinal AClasse) {
    return FXiRelationClassePilierDeCompetence->NumerosArticlesDeClasseEtPilier(AClasse, ANumeroPilier);
  });
}

TCardinalDynArray TRequetesCompetence::NumerosRelationsClassePilierDeGroupeEtPalier(Cardinal ANumeroGroupe,
                                                                                   Cardinal ANumeroPalier) {
  return RelationsDesClassesDuGroupe(ANumeroGroupe, [this, ANumeroPalier](Cardinal AClasse) {
    return FXiRelationClassePilierDeCompetence->NumerosArticlesDeClasseEtPalier(AClasse, ANumeroPalier);
  });
}

bool TRequetesCompetence::ExisteRelationsClassePilierDeGroupe(Cardinal ANumeroGroupe) {
  return UnDe(FRequetesGroupe->NumerosClassesDuGroupeNumero(ANumeroGroupe), [this](Cardinal AClasse) {
    return FXiRelationClassePilierDeCompetence->ExisteArticleDeClasse(AClasse);
  });
}

bool TRequetesCompetence::ExisteRelationsClassePilierDeGroupeEtPilier(Cardinal ANumeroGroupe, Cardinal ANumeroPilier) {
  return UnDe(FRequetesGroupe->NumerosClassesDuGroupeNumero(ANumeroGroupe), [this, ANumeroPilier](Cardinal AClasse) {
    return FXiRelationClassePilierDeCompetence->ExisteArticlesDeClasseEtPilier(AClasse, ANumeroPilier);
  });
}

bool TRequetesCompetence::ExisteRelationsClassePilierDeGroupeEtPalier(Cardinal ANumeroGroupe, Cardinal ANumeroPalier) {
  return UnDe(FRequetesGroupe->NumerosClassesDuGroupeNumero(ANumeroGroupe), [this, ANumeroPalier](Cardinal AClasse) {
    return FXiRelationClassePilierDeCompetence->ExisteArticlesDeClasseEtPalier(AClasse, ANumeroPalier);
  });
}

bool TRequetesCompetence::ExisteRelationsClassePilierDeGroupePilierEtPalier(Cardinal ANumeroGroupe,
                                                                            Cardinal ANumeroPilier,
                                                                            Cardinal ANumeroPalier) {
  return UnDe(FRequetesGroupe->NumerosClassesDuGroupeNumero(ANumeroGroupe),
              [this, ANumeroPilier, ANumeroPalier](Cardinal AClasse) {
                return FXiRelationClassePilierDeCompetence->NumeroArticleDeClassePilierDeCompetenceEtPalier(
                           AClasse, ANumeroPilier, ANumeroPalier) != 0;
              });
}

TCardinalDynArray TRequetesCompetence::NumerosPaliersDeGroupeEtPilier(Cardinal ANumeroGroupe, Cardinal ANumeroPilier) {
  TEnsemble r;
  for (Cardinal n : NumerosRelationsClassePilierDeGroupeEtPilier(ANumeroGroupe, ANumeroPilier))
    r.Ajouter(FXiRelationClassePilierDeCompetence->Lire(n)->NumeroPalier);
  return r.VersTableau();
}

TCardinalDynArray TRequetesCompetence::NumerosPiliersDeGroupe(Cardinal ANumeroGroupe) {
  TListeDistincte r;
  for (Cardinal classe : FRequetesGroupe->NumerosClassesDuGroupeNumero(ANumeroGroupe))
    r.AjouterValeurs(FXiRelationClassePilierDeCompetence->NumerosPiliersDeClasse(classe));
  return r.Extraire();
}

// ---- use of levels and pillars

bool TRequetesCompetence::LaRelationPalierPilierEstUtiliseeParClasse(Cardinal ANumeroRelationPP,
                                                                     Cardinal ANumeroClasse) {
  const model::shared::TypeRelationPalierPilierDeCompetence* pp =
      FXiRelationPalierPilierDeCompetence->Lire(ANumeroRelationPP);
  if (!pp) return false;
  const Cardinal palier = pp->NumeroPalier, pilier = pp->NumeroPilierDeCompetence;
  for (Cardinal eleve : FRequetesEleve->ListeDesElevesDeLaClasseNumero(ANumeroClasse))
    if (LePalierEtPilierSontUtilisesParEleve(palier, pilier, eleve)) return true;
  return LePalierPilierSontUtilisesParEvaluationDeClasse(palier, pilier, ANumeroClasse);
}

bool TRequetesCompetence::LePalierPilierSontUtilisesParEvaluationDeClasse(Cardinal ANumeroPalier,
                                                                          Cardinal ANumeroPilier,
                                                                          Cardinal ANumeroClasse) {
  const TCardinalDynArray evaluations = FXiEvaluation->NumerosArticlesDeClasse(ANumeroClasse);
  if (evaluations.empty()) return false;
  const TCardinalDynArray sousItems = FXiSousItem->NumerosArticlesDePilierEtPalier(ANumeroPilier, ANumeroPalier);
  for (Cardinal evaluation : evaluations)
    for (Cardinal sousItem : sousItems)
      if (FXiRelationEvaluationSousItem->NumeroArticleDEvaluationEtSousItem(evaluation, sousItem) != 0) return true;
  const TCardinalDynArray competences =
      FXiCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(ANumeroPilier, ANumeroPalier);
  for (Cardinal evaluation : evaluations)
    for (Cardinal competence : competences)
      if (FXiRelationEvaluationSousItem->NumeroArticleDEvaluationEtCompetence(evaluation, competence) != 0)
        return true;
  return false;
}

bool TRequetesCompetence::LePalierEtPilierSontUtilisesParEleve(Cardinal ANumeroPalier, Cardinal ANumeroPilier,
                                                               Cardinal ANumeroEleve) {
  const std::vector<const objectdb::TXiClientServeur_*> sauf{FInfosBrevetEleve};
  return UnDe(FXiRelationElevePilierDeCompetence->NumerosArticlesDElevePilierEtPalier(ANumeroEleve, ANumeroPilier,
                                                                                      ANumeroPalier),
              [this, &sauf](Cardinal ARelation) {
                return FXiRelationElevePilierDeCompetence->EstRenseignee(ARelation) ||
                       FXiRelationElevePilierDeCompetence->ArticleEstReferenceSaufPourTables(ARelation, sauf);
              });
}

TCardinalDynArray TRequetesCompetence::NumerosPiliersUtilisesParLEleveDeLaClasse(Cardinal ANumeroEleve,
                                                                                Cardinal ANumeroClasse) {
  TListeDistincte r;
  for (Cardinal n : FXiRelationElevePilierDeCompetence->NumerosArticlesDEleveNumero(ANumeroEleve)) {
    const as::TypeRelationElevePilierDeCompetence relation = FXiRelationElevePilierDeCompetence->Get(n);
    // A pillar already listed needs no second look.
    if (r.Contient(relation.NumeroPilierDeCompetence)) continue;
    if (!relation.Observation.empty() || relation.Evaluation != TypeEvaluationCompetence::TEC_NonRempli ||
        FXiRelationElevePilierDeCompetence->ArticleEstReference(n) ||
        LePalierPilierSontUtilisesParEvaluationDeClasse(relation.NumeroPalier, relation.NumeroPilierDeCompetence,
                                                        ANumeroClasse))
      r.Ajouter(relation.NumeroPilierDeCompetence);
  }
  return r.Extraire();
}

bool TRequetesCompetence::LePalierPilierSontUtilisesParEvaluation(Cardinal ANumeroPalier, Cardinal ANumeroPilier) {
  return UnDe(FXiRelationClassePilierDeCompetence->NumerosClasseDePilierEtPalier(ANumeroPilier, ANumeroPalier),
              [this, ANumeroPalier, ANumeroPilier](Cardinal AClasse) {
                return LePalierPilierSontUtilisesParEvaluationDeClasse(ANumeroPalier, ANumeroPilier, AClasse);
              });
}

bool TRequetesCompetence::ExisteRelationsEvaluationSousItemDEvaluationPiliersPersosEtPalier(Cardinal ANumeroEvaluation,
                                                                                            Cardinal ANumeroPalier) {
  return UnDe(FXiPilierDeCompetence->NumerosArticlesPiliersPersos(),
              [this, ANumeroEvaluation, ANumeroPalier](Cardinal APilier) {
                return FXiRelationEvaluationSousItem->ExisteArticlesDEvaluationPilierEtPalier(ANumeroEvaluation,
                                                                                              APilier, ANumeroPalier);
              });
}

// ---- teachers, services, evaluations and foreign languages

TCardinalDynArray TRequetesCompetence::NumerosPilierDeProfesseurServicePalier(Cardinal ANumeroProfesseur,
                                                                             Cardinal ANumeroService,
                                                                             Cardinal ANumeroPalier) {
  const as::TypeService* service = FXiService->Lire(ANumeroService);
  if (!service) return {};
  const Cardinal classe = service->NumeroClasse, groupe = service->NumeroGroupe;
  const Cardinal lve = FXiPilierDeCompetence->GetNumeroLVEA2();
  TCardinalDynArray r;
  for (Cardinal pilier : FXiRelationPalierPilierDeCompetence->NumerosPiliersParOrdreDePalier(ANumeroPalier)) {
    if (!AccesAuPilier(ANumeroProfesseur, pilier)) continue;
    const bool retenu =
        classe != 0 ? FXiRelationClassePilierDeCompetence->NumeroArticleDeClassePilierDeCompetenceEtPalier(
                          classe, pilier, ANumeroPalier) != 0
                    : ExisteRelationsClassePilierDeGroupePilierEtPalier(groupe, pilier, ANumeroPalier);
    if (retenu && (pilier != lve || FXiService->EstUnServiceLVE(ANumeroService))) r.push_back(pilier);
  }
  return r;
}

TCardinalDynArray TRequetesCompetence::NumerosEvaluationDeServicePalier(Cardinal ANumeroService,
                                                                       Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  for (Cardinal evaluation : FXiEvaluation->NumerosArticlesDeServiceNumero(ANumeroService))
    if (FXiRelationEvaluationSousItem->ExisteArticlesDEvaluationEtPalier(evaluation, ANumeroPalier))
      r.push_back(evaluation);
  return r;
}

TCardinalDynArray TRequetesCompetence::NumerosEvaluationsSansRelationANettoyer(
    const TCardinalDynArray& AParmiLaListeDEvaluation) {
  TCardinalDynArray r;
  as::TypeRelationEvaluationSousItem cle{};
  for (Cardinal evaluation : AParmiLaListeDEvaluation) {
    cle.NumeroEvaluation = evaluation;
    // The first row of the evaluation is enough to keep it.
    if (FXiRelationEvaluationSousItem->IndexParEvaluationSousItemEtCompetence()->TrouverNumero(cle, 1) == 0)
      r.push_back(evaluation);
  }
  return r;
}

TCardinalDynArray TRequetesCompetence::NumeroServicesLVEDeProfesseur(Cardinal ANumeroProfesseur) {
  TListeDistincte r;
  for (Cardinal n : FXiService->TXiService_Base::NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    const as::TypeService* service = FXiService->Lire(n);
    if (!service) continue;
    Cardinal s = n;
    if (service->GenreService != TypeGenreService::GS_Matiere) {
      s = FXiService->GetNumeroPere(*service);
      service = FXiService->Lire(s);
      if (!service || service->GenreService != TypeGenreService::GS_Matiere) continue;
    }
    if (FXiRelationElevePilierDeCompetence->NumerosArticlesDeServiceNumero(s).empty()) continue;
    if (service->EstPartie()) s = FXiService->GetNumeroPere(*service);
    r.Ajouter(s);
  }
  return r.Extraire();
}

TCardinalDynArray TRequetesCompetence::NumeroServicesLVEDeClasse(Cardinal ANumeroClasse) {
  return ServicesLVEDesEleves(FRequetesEleve->ListeDesElevesDontLaDerniereClasseEst(ANumeroClasse),
                              [this](Cardinal AEleve) {
                                return FXiRelationElevePilierDeCompetence->NumerosServicesLVEDEleve(AEleve);
                              });
}

TCardinalDynArray TRequetesCompetence::NumeroServicesLVEDeClasseEtPalier(Cardinal ANumeroClasse,
                                                                        Cardinal ANumeroPalier) {
  return ServicesLVEDesEleves(FRequetesEleve->ListeDesElevesDontLaDerniereClasseEst(ANumeroClasse),
                              [this, ANumeroPalier](Cardinal AEleve) {
                                return FXiRelationElevePilierDeCompetence->NumerosServicesLVEDEleveEtPalier(
                                    AEleve, ANumeroPalier);
                              });
}

TCardinalDynArray TRequetesCompetence::NumeroServicesLVEDeGroupe(Cardinal ANumeroGroupe) {
  return ServicesLVEDesEleves(NumerosElevesDeGroupePilier(ANumeroGroupe, FXiPilierDeCompetence->GetNumeroLVEA2()),
                              [this](Cardinal AEleve) {
                                return FXiRelationElevePilierDeCompetence->NumerosServicesLVEDEleve(AEleve);
                              });
}

TCardinalDynArray TRequetesCompetence::NumeroServicesLVEDeGroupeEtPalier(Cardinal ANumeroGroupe,
                                                                        Cardinal ANumeroPalier) {
  return ServicesLVEDesEleves(
      NumerosElevesDeGroupePilierEtPalier(ANumeroGroupe, FXiPilierDeCompetence->GetNumeroLVEA2(), ANumeroPalier),
      [this, ANumeroPalier](Cardinal AEleve) {
        return FXiRelationElevePilierDeCompetence->NumerosServicesLVEDEleveEtPalier(AEleve, ANumeroPalier);
      });
}

TCardinalDynArray TRequetesCompetence::NumerosElevesDeGroupePilier(Cardinal ANumeroGroupe, Cardinal ANumeroPilier) {
  return ElevesDeGroupeSelonDerniereClasse(ANumeroGroupe, [this, ANumeroPilier](Cardinal AClasse) {
    return FXiRelationClassePilierDeCompetence->ExisteArticlesDeClasseEtPilier(AClasse, ANumeroPilier);
  });
}

TCardinalDynArray TRequetesCompetence::NumerosElevesDeGroupePilierEtPalier(Cardinal ANumeroGroupe,
                                                                          Cardinal ANumeroPilier,
                                                                          Cardinal ANumeroPalier) {
  return ElevesDeGroupeSelonDerniereClasse(ANumeroGroupe, [this, ANumeroPilier, ANumeroPalier](Cardinal AClasse) {
    return FXiRelationClassePilierDeCompetence->NumeroArticleDeClassePilierDeCompetenceEtPalier(
               AClasse, ANumeroPilier, ANumeroPalier) != 0;
  });
}

Cardinal TRequetesCompetence::NumeroPilierAssocieParDefautAuService(Cardinal ANumeroService) {
  if (ANumeroService == 0 || !FXiService->Existe(ANumeroService)) return 0;
  return FXiMetaMatiere->NumeroPilierAssocie(FXiService->GetNumeroMetaMatiere(ANumeroService));
}

// ---- what a user may see

bool TRequetesCompetence::LaClasseADesCompetencesDefiniesPourLUtilisateur(Cardinal ANumeroClasse,
                                                                         Cardinal ANumeroProfesseur) {
  const TCardinalDynArray piliers = FXiRelationClassePilierDeCompetence->NumerosPiliersDeClasse(ANumeroClasse);
  if (ANumeroProfesseur == 0) return !piliers.empty();
  return UnDe(piliers, [this, ANumeroProfesseur](Cardinal APilier) { return AccesAuPilier(ANumeroProfesseur, APilier); });
}

bool TRequetesCompetence::AuMoinsUneDesClassesADesCompetencesDefiniesPourLUtilisateur(
    const TCardinalDynArray& ANumerosClasses, Cardinal ANumeroProfesseur) {
  return UnDe(ANumerosClasses, [this, ANumeroProfesseur](Cardinal AClasse) {
    return LaClasseADesCompetencesDefiniesPourLUtilisateur(AClasse, ANumeroProfesseur);
  });
}

bool TRequetesCompetence::AuMoinsUnDesGroupesADesCompetencesDefiniesPourLUtilisateur(
    const TCardinalDynArray& ANumerosGroupes, Cardinal ANumeroProfesseur) {
  return UnDe(ANumerosGroupes, [this, ANumeroProfesseur](Cardinal AGroupe) {
    return AuMoinsUneDesClassesADesCompetencesDefiniesPourLUtilisateur(
        FRequetesGroupe->NumerosClassesDuGroupeNumero(AGroupe), ANumeroProfesseur);
  });
}

bool TRequetesCompetence::LEleveADesCompetencesDefiniesPourLUtilisateur(Cardinal ANumeroEleve,
                                                                       Cardinal ANumeroProfesseur) {
  const TCardinalDynArray piliers = FXiRelationElevePilierDeCompetence->NumerosPiliersDeLEleve(ANumeroEleve);
  if (ANumeroProfesseur == 0) return !piliers.empty();
  return UnDe(piliers, [this, ANumeroProfesseur](Cardinal APilier) { return AccesAuPilier(ANumeroProfesseur, APilier); });
}

bool TRequetesCompetence::AuMoinsUnDesElevesADesCompetencesDefiniesPourLUtilisateur(
    const TCardinalDynArray& ANumerosEleves, Cardinal ANumeroProfesseur) {
  return UnDe(ANumerosEleves, [this, ANumeroProfesseur](Cardinal AEleve) {
    return LEleveADesCompetencesDefiniesPourLUtilisateur(AEleve, ANumeroProfesseur);
  });
}

bool TRequetesCompetence::AuMoinsUneDesClassesALeB2IDefiniePourLUtilisateur(const TCardinalDynArray& ANumerosClasses,
                                                                            Cardinal ANumeroProfesseur) {
  if (ANumeroProfesseur != 0 && !FRequetesAutorisation->LeProfesseurAAccesALaCompetenceB2I(ANumeroProfesseur))
    return false;
  if (ANumerosClasses.empty()) return true;
  const Cardinal b2i = FXiPilierDeCompetence->GetNumeroB2I();
  return UnDe(ANumerosClasses, [this, b2i](Cardinal AClasse) {
    return FXiRelationClassePilierDeCompetence->ExisteArticlesDeClasseEtPilier(AClasse, b2i);
  });
}

bool TRequetesCompetence::AuMoinsUnDesGroupesALeB2IDefiniePourLUtilisateur(const TCardinalDynArray& ANumerosGroupes,
                                                                           Cardinal ANumeroProfesseur) {
  if (ANumeroProfesseur != 0 && !FRequetesAutorisation->LeProfesseurAAccesALaCompetenceB2I(ANumeroProfesseur))
    return false;
  if (ANumerosGroupes.empty()) return true;
  const Cardinal b2i = FXiPilierDeCompetence->GetNumeroB2I();
  return UnDe(ANumerosGroupes,
              [this, b2i](Cardinal AGroupe) { return Contient(NumerosPiliersDeGroupe(AGroupe), b2i); });
}

bool TRequetesCompetence::AuMoinsUnDesElevesALeB2IDefiniePourLUtilisateur(const TCardinalDynArray& ANumerosEleves,
                                                                          Cardinal ANumeroProfesseur) {
  if (ANumeroProfesseur != 0 && !FRequetesAutorisation->LeProfesseurAAccesALaCompetenceB2I(ANumeroProfesseur))
    return false;
  if (ANumerosEleves.empty()) return true;
  const Cardinal b2i = FXiPilierDeCompetence->GetNumeroB2I();
  return UnDe(ANumerosEleves, [this, b2i](Cardinal AEleve) {
    return Contient(FXiRelationElevePilierDeCompetence->NumerosPiliersDeLEleve(AEleve), b2i);
  });
}

bool TRequetesCompetence::UnEleveDeLaClassePeutEtreVueParLUtilisateurPourLePilier(Cardinal ANumeroClasse,
                                                                                 Cardinal ANumeroProfesseur,
                                                                                 Cardinal ANumeroPilier) {
  if (ANumeroProfesseur == 0)
    return Contient(FXiRelationClassePilierDeCompetence->NumerosPiliersDeClasse(ANumeroClasse), ANumeroPilier);
  return FRequetesClasse->EstDansLEquipePedagogiqueDeLaClasse(ANumeroClasse, ANumeroProfesseur) &&
         AccesAuPilier(ANumeroProfesseur, ANumeroPilier);
}

bool TRequetesCompetence::UnEleveDuGroupePeutEtreVueParLUtilisateurPourLePilier(Cardinal ANumeroGroupe,
                                                                               Cardinal ANumeroProfesseur,
                                                                               Cardinal ANumeroPilier) {
  if (ANumeroProfesseur == 0) return Contient(NumerosPiliersDeGroupe(ANumeroGroupe), ANumeroPilier);
  return Contient(FRequetesGroupe->EquipePedagogiqueDuGroupe(ANumeroGroupe), ANumeroProfesseur) &&
         AccesAuPilier(ANumeroProfesseur, ANumeroPilier);
}

bool TRequetesCompetence::LElevePeutEtreVueParLUtilisateurPourLePilier(Cardinal ANumeroEleve,
                                                                      Cardinal ANumeroProfesseur,
                                                                      Cardinal ANumeroPilier) {
  return Contient(FXiRelationElevePilierDeCompetence->NumerosPiliersDeLEleve(ANumeroEleve), ANumeroPilier) &&
         AccesAuPilier(ANumeroProfesseur, ANumeroPilier);
}

bool TRequetesCompetence::LElevePeutEtreVueParLUtilisateurPourLesPiliersPersos(Cardinal ANumeroEleve,
                                                                              Cardinal ANumeroProfesseur) {
  return UnDe(FXiRelationElevePilierDeCompetence->NumerosPiliersDeLEleve(ANumeroEleve),
              [this](Cardinal APilier) { return FXiPilierDeCompetence->LePilierDeCompetenceEstUnPilierPerso(APilier); }) &&
         (ANumeroProfesseur == 0 || FRequetesAutorisation->LeProfesseurAAccesAuxCompetencesPiliersPersos(ANumeroProfesseur));
}

bool TRequetesCompetence::LV2A2DeLElevePeutEtreEvalueParLeProfesseur(Cardinal ANumeroEleve,
                                                                     Cardinal ANumeroProfesseur) {
  return UnDe(FXiRelationElevePilierDeCompetence->NumerosServicesLVEDEleve(ANumeroEleve),
              [this, ANumeroProfesseur](Cardinal AService) {
                return FRequetesService->EstServiceDeProfesseur(AService, ANumeroProfesseur);
              });
}

bool TRequetesCompetence::UnEleveDeLaClasseAChoisiUnServiceLVEDuProfesseur(Cardinal ANumeroClasse,
                                                                          Cardinal ANumeroProfesseur) {
  return UnDe(FRequetesEleve->ListeDesElevesDeLaClasseNumero(ANumeroClasse), [this, ANumeroProfesseur](Cardinal AEleve) {
    return LV2A2DeLElevePeutEtreEvalueParLeProfesseur(AEleve, ANumeroProfesseur);
  });
}

// ---- validation rights

bool TRequetesCompetence::LeProfesseurPeutValiderLesEvaluationsDuPilierEtDuService(Cardinal ANumeroProfesseur,
                                                                                  Cardinal ANumeroPilier,
                                                                                  Cardinal ANumeroService) {
  return ANumeroProfesseur != 0 && ANumeroPilier != 0 && ANumeroService != 0 &&
         FRequetesAutorisation->LeProfesseurAAccesALaCompetencePilier(ANumeroProfesseur, ANumeroPilier) &&
         FRequetesAutorisation->LeProfesseurPeutSaisirLesEvaluations(ANumeroProfesseur) &&
         FRequetesService->EstServiceDeProfesseur(ANumeroService, ANumeroProfesseur);
}

bool TRequetesCompetence::PeutValiderPourLaClasse(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier,
                                                  Cardinal ANumeroClasse,
                                                  bool (TRequetesAutorisation::*ADroit)(Cardinal)) {
  return ANumeroProfesseur != 0 && ANumeroPilier != 0 && ANumeroClasse != 0 &&
         FRequetesAutorisation->LeProfesseurAAccesALaCompetencePilier(ANumeroProfesseur, ANumeroPilier) &&
         (FXiClasse->EstProfPrincipalDeLaClasse(ANumeroClasse, ANumeroProfesseur) ||
          (FRequetesAutorisation->*ADroit)(ANumeroProfesseur));
}

bool TRequetesCompetence::LeProfesseurPeutValiderLesItemsDuPilierEtDeLaClasse(Cardinal ANumeroProfesseur,
                                                                             Cardinal ANumeroPilier,
                                                                             Cardinal ANumeroClasse) {
  return PeutValiderPourLaClasse(ANumeroProfesseur, ANumeroPilier, ANumeroClasse,
                                 &TRequetesAutorisation::LeProfesseurPeutValiderLesItems);
}

bool TRequetesCompetence::LeProfesseurPeutValiderLesCompetencesDuPilierEtDeLaClasse(Cardinal ANumeroProfesseur,
                                                                                   Cardinal ANumeroPilier,
                                                                                   Cardinal ANumeroClasse) {
  return PeutValiderPourLaClasse(ANumeroProfesseur, ANumeroPilier, ANumeroClasse,
                                 &TRequetesAutorisation::LeProfesseurPeutValiderLesCompetences);
}

bool TRequetesCompetence::LeProfesseurPeutValiderLesCompetencesDeLEleve(Cardinal ANumeroProfesseur,
                                                                       Cardinal ANumeroEleve) {
  return ANumeroProfesseur != 0 && ANumeroEleve != 0 &&
         (FRequetesService->LeProfesseurEnseigneALEleve(ANumeroProfesseur, ANumeroEleve) ||
          FXiClasse->EstProfPrincipalDeLaClasse(FRequetesEleve->NumeroDerniereClasseDeLEleveNumero(ANumeroEleve),
                                                ANumeroProfesseur));
}

}  // namespace model::queries
