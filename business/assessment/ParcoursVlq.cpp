#include "business/assessment/ParcoursVlq.h"

#include <algorithm>

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"

namespace business::assessment {

namespace {

using model::assessment::TypeGenreService;
using model::assessment::TypeRelationClasseEleve;
using model::assessment::TypeRelationGroupeEleve;
using model::assessment::TypeService;
using objectdb::TIndexComparaison;

const TBaseVlq& B() { return BaseVlq(); }
using detail::ParcourirAppartenances;
using detail::ParcourirRangs;

void Trier(TCardinalDynArray& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

// The rows of an index whose first field is AValeur.
template <class T, class Visiter>
bool ParcourirCle(const objectdb::TXiClientServeur<T>& ATable, TIndexComparaison<T>* AIndex, Cardinal T::*AChamp,
                  Cardinal AValeur, Visiter&& AVisiter) {
  T cle{};
  cle.*AChamp = AValeur;
  return ParcourirRangs(
      ATable, AIndex, AIndex->RangArticle(&cle, 0, 1), [&](const T& r) { return r.*AChamp == AValeur; },
      [](const T&) { return true; }, AVisiter);
}


// Makes each number current in the target table and calls back; a number
// that can no longer be made current is skipped.
template <class X>
bool VisiterNumeros(X& ACible, const TCardinalDynArray& ANumeros, const TRappelParcours& ARappel) {
  for (Cardinal n : ANumeros)
    if (ACible.AccederParNumero(n) && ARappel()) return true;
  return false;
}

// A membership walk in either mode: direct calls back per membership with
// the target current; collected gathers the targets and visits them in
// ascending number.
template <class R, class X>
bool ParcourirCibles(const objectdb::TXiClientServeur<R>& ARelations, TIndexComparaison<R>* AIndex, Cardinal R::*ACle,
                     Cardinal AValeur, Cardinal R::*ACible, X& ATableCible, bool ADirect, TDateTime ADateDebut,
                     TDateTime ADateFin, const TRappelParcours& ARappel) {
  TSauvegardeCurseur sauve(&ATableCible);
  if (ADirect)
    return ParcourirAppartenances(ARelations, AIndex, ACle, AValeur, ADateDebut, ADateFin, [&](const R& r) {
      return ATableCible.AccederParNumero(r.*ACible) && ARappel();
    });
  TCardinalDynArray cibles;
  ParcourirAppartenances(ARelations, AIndex, ACle, AValeur, ADateDebut, ADateFin, [&](const R& r) {
    cibles.push_back(r.*ACible);
    return false;
  });
  Trier(cibles);
  return VisiterNumeros(ATableCible, cibles, ARappel);
}

// Gathers the targets of a key's memberships over the window.
template <class R>
void AjouterCibles(const objectdb::TXiClientServeur<R>& ARelations, TIndexComparaison<R>* AIndex, Cardinal R::*ACle,
                   Cardinal AValeur, Cardinal R::*ACible, TDateTime ADateDebut, TDateTime ADateFin,
                   TCardinalDynArray& ACibles) {
  ParcourirAppartenances(ARelations, AIndex, ACle, AValeur, ADateDebut, ADateFin, [&](const R& r) {
    ACibles.push_back(r.*ACible);
    return false;
  });
}

void ElevesDuGroupe(Cardinal AGroupe, TDateTime ADateDebut, TDateTime ADateFin, TCardinalDynArray& AEleves) {
  auto* g = B().RelationsGroupeEleve;
  if (g)
    AjouterCibles(*g, g->IndexParGroupeDateFinEtEleve(), &TypeRelationGroupeEleve::NumeroGroupe, AGroupe,
                  &TypeRelationGroupeEleve::NumeroEleve, ADateDebut, ADateFin, AEleves);
}

void ClassesDeLEleve(Cardinal AEleve, TDateTime ADateDebut, TDateTime ADateFin, TCardinalDynArray& AClasses) {
  auto* c = B().RelationsClasseEleve;
  if (c)
    AjouterCibles(*c, c->IndexParEleveDateFinEtClasse(), &TypeRelationClasseEleve::NumeroEleve, AEleve,
                  &TypeRelationClasseEleve::NumeroClasse, ADateDebut, ADateFin, AClasses);
}

bool EleveDansLaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADateDebut, TDateTime ADateFin) {
  auto* c = B().RelationsClasseEleve;
  return c && ParcourirAppartenances(*c, c->IndexParEleveDateFinEtClasse(), &TypeRelationClasseEleve::NumeroEleve,
                                     AEleve, ADateDebut, ADateFin,
                                     [&](const TypeRelationClasseEleve& r) { return r.NumeroClasse == AClasse; });
}

bool EstUnServiceDHistoireDeLArt(Cardinal AService) {
  const TBaseVlq& b = B();
  return b.MetaMatieres && b.MetaMatieres->EstHistoireDesArts(b.Services->GetNumeroMetaMatiere(AService));
}

// The services of a student over the window, before any filter.
void ServicesDeLEleve(Cardinal AEleve, TDateTime ADateDebut, TDateTime ADateFin, TCardinalDynArray& AServices) {
  const TBaseVlq& b = B();
  auto* services = b.Services;
  auto* groupes = b.RelationsGroupeEleve;
  TCardinalDynArray groupesDeLEleve;
  ParcourirAppartenances(
      *b.RelationsClasseEleve, b.RelationsClasseEleve->IndexParEleveDateFinEtClasse(),
      &TypeRelationClasseEleve::NumeroEleve, AEleve, ADateDebut, ADateFin, [&](const TypeRelationClasseEleve& m) {
        const Cardinal classe = m.NumeroClasse;
        TypeService cle{};
        cle.NumeroClasse = classe;
        ParcourirRangs(
            *services, services->IndexParClasseEtGroupe(), services->IndexParClasseEtGroupe()->RangArticle(&cle, 0, 2),
            [&](const TypeService& s) { return s.NumeroClasse == classe && s.NumeroGroupe == 0; },
            [](const TypeService&) { return true; },
            [&](Cardinal, Cardinal n, const TypeService&) {
              AServices.push_back(n);
              return false;
            });
        if (!groupes) return false;
        groupesDeLEleve.clear();
        AjouterCibles(*groupes, groupes->IndexParEleveDateFinEtGroupe(), &TypeRelationGroupeEleve::NumeroEleve, AEleve,
                      &TypeRelationGroupeEleve::NumeroGroupe, std::max(ADateDebut, m.DateDebut),
                      std::min(ADateFin, m.DateFin), groupesDeLEleve);
        Trier(groupesDeLEleve);
        for (Cardinal groupe : groupesDeLEleve) {
          cle.NumeroGroupe = groupe;
          cle.NumeroClasse = classe;
          ParcourirRangs(
              *services, services->IndexParGroupeEtClasse(),
              services->IndexParGroupeEtClasse()->RangArticle(&cle, 0, 2),
              [&](const TypeService& s) { return s.NumeroGroupe == groupe && s.NumeroClasse == classe; },
              [](const TypeService&) { return true; },
              [&](Cardinal, Cardinal n, const TypeService&) {
                AServices.push_back(n);
                return false;
              });
        }
        return false;
      });
  Trier(AServices);
}

bool ServicesDeLEleve(const TRappelParcours& ARappel, Cardinal AEleve, bool ASansHistoireDesArts,
                      TDateTime ADateDebut, TDateTime ADateFin) {
  const TBaseVlq& b = B();
  if (!b.Services || !b.RelationsClasseEleve || !b.Classes) return false;
  // Only the service table moves: the memberships are read in place.
  TSauvegardeCurseur sauveService(b.Services);
  TCardinalDynArray services;
  ServicesDeLEleve(AEleve, ADateDebut, ADateFin, services);
  const bool filtrer = ASansHistoireDesArts && (b.Brevet ? b.Brevet->MasquerMatiereHistoireDesArts()
                                                         : b.MasquerMatiereHistoireDesArts);
  for (Cardinal s : services) {
    if (filtrer && EstUnServiceDHistoireDeLArt(s)) continue;
    if (b.Services->AccederParNumero(s) && ARappel()) return true;
  }
  return false;
}

bool EstRacine(const TypeService& AService) { return AService.IdentServicePere == AService.Ident; }

// The services whose parent has APere's ident, of the genre, roots excepted.
template <class Visiter>
bool ParcourirFils(Cardinal AIdentPere, TypeGenreService AGenre, Visiter&& AVisiter) {
  auto* services = B().Services;
  TypeService cle{};
  cle.IdentServicePere = AIdentPere;
  cle.GenreService = AGenre;
  auto* index = services->IndexParServicePereEtGenreService();
  return ParcourirRangs(
      *services, index, index->RangArticle(&cle, 0, 2),
      [&](const TypeService& s) { return s.IdentServicePere == AIdentPere && s.GenreService == AGenre; },
      [](const TypeService& s) { return !EstRacine(s); }, AVisiter);
}

bool SousMatieres(const TRappelParcours& ARappel) {
  auto* services = B().Services;
  const TypeService s = services->ArticleCourant;
  if (services->NumArticleCourant == 0 || !s.GetEstService()) return false;
  if (s.EstPartie()) {
    if (!AccederAuServicePereDuServiceCourant()) return false;
    const TypeService pere = services->ArticleCourant;
    return ParcourirFils(pere.Ident, TypeGenreService::GS_SousMatiere, [&](Cardinal, Cardinal, const TypeService& x) {
      return ParcourirFils(x.Ident, x.GenreService, [&](Cardinal, Cardinal n, const TypeService& partie) {
        return partie.NumeroClasse == s.NumeroClasse && services->AccederParNumero(n) && ARappel();
      });
    });
  }
  if (!EstRacine(s)) return false;
  return ParcourirFils(s.Ident, TypeGenreService::GS_SousMatiere, [&](Cardinal, Cardinal n, const TypeService&) {
    return services->AccederParNumero(n) && ARappel();
  });
}

}  // namespace

bool ParcourirEleves(const TRappelParcours& ARappel) {
  auto* eleves = B().Eleves;
  if (!eleves) return false;
  TSauvegardeCurseur sauve(eleves);
  auto* index = eleves->IndexCreation();
  return ParcourirRangs(
      *eleves, index, 1, [](const auto&) { return true; }, [](const auto&) { return true; },
      [&](Cardinal rang, Cardinal, const auto&) { return eleves->AccederParRang(index, rang) && ARappel(); });
}

bool ParcourirElevesDuGroupeEntreLesDates(const TRappelParcours& ARappel, bool ADirect, TDateTime ADateDebut,
                                          TDateTime ADateFin) {
  const TBaseVlq& b = B();
  if (!b.Groupes || !b.Eleves || !b.RelationsGroupeEleve || b.Groupes->NumArticleCourant == 0) return false;
  return ParcourirCibles(*b.RelationsGroupeEleve, b.RelationsGroupeEleve->IndexParGroupeDateFinEtEleve(),
                         &TypeRelationGroupeEleve::NumeroGroupe, b.Groupes->NumArticleCourant,
                         &TypeRelationGroupeEleve::NumeroEleve, *b.Eleves, ADirect, ADateDebut, ADateFin, ARappel);
}

bool ParcourirElevesDeLaClasseEntreLesDates(const TRappelParcours& ARappel, bool ADirect, TDateTime ADateDebut,
                                            TDateTime ADateFin) {
  const TBaseVlq& b = B();
  if (!b.Classes || !b.Eleves || !b.RelationsClasseEleve || b.Classes->NumArticleCourant == 0) return false;
  return ParcourirCibles(*b.RelationsClasseEleve, b.RelationsClasseEleve->IndexParClasseDateFinEtEleve(),
                         &TypeRelationClasseEleve::NumeroClasse, b.Classes->NumArticleCourant,
                         &TypeRelationClasseEleve::NumeroEleve, *b.Eleves, ADirect, ADateDebut, ADateFin, ARappel);
}

bool ParcourirGroupesDeLEleveEntreLesDates(const TRappelParcours& ARappel, Cardinal ANumeroEleve, bool ADirect,
                                           TDateTime ADateDebut, TDateTime ADateFin) {
  const TBaseVlq& b = B();
  if (!b.Groupes || !b.Eleves || !b.RelationsGroupeEleve || !b.Eleves->Lire(ANumeroEleve)) return false;
  return ParcourirCibles(*b.RelationsGroupeEleve, b.RelationsGroupeEleve->IndexParEleveDateFinEtGroupe(),
                         &TypeRelationGroupeEleve::NumeroEleve, ANumeroEleve, &TypeRelationGroupeEleve::NumeroGroupe,
                         *b.Groupes, ADirect, ADateDebut, ADateFin, ARappel);
}

bool ParcourirGroupesDeLEleveCourant(const TRappelParcours& ARappel, bool ADirect, TDateTime ADateDebut,
                                     TDateTime ADateFin) {
  const TBaseVlq& b = B();
  return b.Eleves &&
         ParcourirGroupesDeLEleveEntreLesDates(ARappel, b.Eleves->NumArticleCourant, ADirect, ADateDebut, ADateFin);
}

bool ParcourirClassesDeLEleveEntreLesDates(const TRappelParcours& ARappel, Cardinal ANumeroEleve, bool ADirect,
                                           TDateTime ADateDebut, TDateTime ADateFin) {
  const TBaseVlq& b = B();
  if (!b.Classes || !b.Eleves || !b.RelationsClasseEleve || !b.Eleves->Lire(ANumeroEleve)) return false;
  return ParcourirCibles(*b.RelationsClasseEleve, b.RelationsClasseEleve->IndexParEleveDateFinEtClasse(),
                         &TypeRelationClasseEleve::NumeroEleve, ANumeroEleve, &TypeRelationClasseEleve::NumeroClasse,
                         *b.Classes, ADirect, ADateDebut, ADateFin, ARappel);
}

bool ParcourirClassesDesElevesDuGroupe(const TRappelParcours& ARappel, TDateTime ADateDebut, TDateTime ADateFin) {
  const TBaseVlq& b = B();
  if (!b.Groupes || !b.Classes || !b.RelationsClasseEleve || b.Groupes->NumArticleCourant == 0) return false;
  TCardinalDynArray eleves;
  ElevesDuGroupe(b.Groupes->NumArticleCourant, ADateDebut, ADateFin, eleves);
  Trier(eleves);
  TCardinalDynArray classes;
  for (Cardinal e : eleves) ClassesDeLEleve(e, ADateDebut, ADateFin, classes);
  Trier(classes);
  TSauvegardeCurseur sauve(b.Classes);
  return VisiterNumeros(*b.Classes, classes, ARappel);
}

bool ParcourirClassesDesElevesDuGroupeNumero(const TRappelParcours& ARappel, Cardinal ANumeroGroupe,
                                             TDateTime ADateDebut, TDateTime ADateFin) {
  auto* groupes = B().Groupes;
  if (!groupes || !groupes->Lire(ANumeroGroupe)) return false;
  TSauvegardeCurseur sauve(groupes);
  groupes->AccederParNumero(ANumeroGroupe);
  return ParcourirClassesDesElevesDuGroupe(ARappel, ADateDebut, ADateFin);
}

bool ParcourirClassesDuNiveauCourant(const TRappelParcours& ARappel) {
  const TBaseVlq& b = B();
  if (!b.Classes || !b.Niveaux) return false;
  auto* classes = b.Classes;
  const Cardinal niveau = b.Niveaux->NumArticleCourant;
  TSauvegardeCurseur sauve(classes);
  return ParcourirRangs(
      *classes, classes->IndexParNom(), 1, [](const auto&) { return true; },
      [&](const model::assessment::TypeClasse& c) { return c.NumeroNiveau == niveau; },
      [&](Cardinal rang, Cardinal n, const auto&) {
        return !classes->EstLArticleVide(n) && classes->AccederParRang(classes->IndexParNom(), rang) && ARappel();
      });
}

bool ParcourirClassesDuProfesseurPrincipal(const TRappelParcours& ARappel, Cardinal ANumeroProfesseur) {
  auto* classes = B().Classes;
  if (!classes || ANumeroProfesseur == 0) return false;
  TSauvegardeCurseur sauve(classes);
  auto visiter = [&](objectdb::TIndexComparaison<model::assessment::TypeClasse>* AIndex) {
    return [&, AIndex](Cardinal rang, Cardinal, const auto&) {
      return classes->AccederParRang(AIndex, rang) && ARappel();
    };
  };
  return ParcourirCle(*classes, classes->IndexParProfPrincipal(), &model::assessment::TypeClasse::NumeroProfPrincipal,
                      ANumeroProfesseur, visiter(classes->IndexParProfPrincipal())) ||
         ParcourirCle(*classes, classes->IndexParProfPrincipal2(),
                      &model::assessment::TypeClasse::NumeroProfPrincipal2, ANumeroProfesseur,
                      visiter(classes->IndexParProfPrincipal2()));
}

bool ParcourirClassesDuProfesseurPrincipalCourant(const TRappelParcours& ARappel) {
  auto* professeurs = B().Professeurs;
  return professeurs && ParcourirClassesDuProfesseurPrincipal(ARappel, professeurs->NumArticleCourant);
}

bool ParcourirProfesseursDuCoursCourant(const TRappelParcours& ARappel) {
  const TBaseVlq& b = B();
  if (!b.Cours || !b.Professeurs || !b.RelationsCoursProfesseur || b.Cours->NumArticleCourant == 0) return false;
  TSauvegardeCurseur sauve(b.Professeurs);
  auto* liens = b.RelationsCoursProfesseur;
  return ParcourirCle(*liens, liens->IndexParCoursEtRessource(), &model::assessment::TypeRelationCoursRessource::NumeroCours,
                      b.Cours->NumArticleCourant, [&](Cardinal, Cardinal, const auto& r) {
                        return b.Professeurs->AccederParNumero(r.NumeroProfesseur) && ARappel();
                      });
}

bool ParcourirServicesDeLaClasseNumero(const TRappelParcours& ARappel, Cardinal ANumeroClasse,
                                       bool AAvecServicesDeGroupe) {
  const TBaseVlq& b = B();
  if (!b.Services || !b.Classes || !b.Classes->Lire(ANumeroClasse)) return false;
  auto* services = b.Services;
  auto* index = services->IndexParClasseEtGroupe();
  TSauvegardeCurseur sauve(services);
  TSauvegardeCurseur sauveClasse(b.Classes);
  return ParcourirCle(*services, index, &TypeService::NumeroClasse, ANumeroClasse,
                      [&](Cardinal rang, Cardinal, const TypeService& s) {
                        if (!AAvecServicesDeGroupe && s.NumeroGroupe != 0) return false;
                        if (!services->AccederParRang(index, rang)) return false;
                        TSauvegardeNumero classe(b.Classes);
                        return ARappel();
                      });
}

bool ParcourirServicesDeLaClasseCourante(const TRappelParcours& ARappel, bool AAvecServicesDeGroupe) {
  auto* classes = B().Classes;
  return classes && ParcourirServicesDeLaClasseNumero(ARappel, classes->NumArticleCourant, AAvecServicesDeGroupe);
}

bool ParcourirServicesDuGroupeCourant(const TRappelParcours& ARappel) {
  const TBaseVlq& b = B();
  if (!b.Services || !b.Groupes || b.Groupes->NumArticleCourant == 0) return false;
  auto* services = b.Services;
  auto* index = services->IndexParGroupeEtClasse();
  TSauvegardeCurseur sauve(services);
  TSauvegardeCurseur sauveGroupe(b.Groupes);
  return ParcourirCle(*services, index, &TypeService::NumeroGroupe, b.Groupes->NumArticleCourant,
                      [&](Cardinal rang, Cardinal, const TypeService&) {
                        if (!services->AccederParRang(index, rang)) return false;
                        TSauvegardeNumero groupe(b.Groupes);
                        return ARappel();
                      });
}

bool ParcourirServicesDeLEleveCourant(const TRappelParcours& ARappel, bool ASansHistoireDesArts,
                                      TDateTime ADateDebut, TDateTime ADateFin) {
  const TBaseVlq& b = B();
  if (!b.Eleves || b.Eleves->NumArticleCourant == 0) return false;
  return ServicesDeLEleve(ARappel, b.Eleves->NumArticleCourant, ASansHistoireDesArts, ADateDebut, ADateFin);
}

bool ParcourirServicesDeLEleveNumero(const TRappelParcours& ARappel, Cardinal ANumeroEleve, TDateTime ADateDebut,
                                     TDateTime ADateFin) {
  const TBaseVlq& b = B();
  if (!b.Eleves || !b.Eleves->Lire(ANumeroEleve)) return false;
  TSauvegardeCurseur sauve(b.Eleves);
  b.Eleves->AccederParNumero(ANumeroEleve);
  return ServicesDeLEleve(ARappel, ANumeroEleve, false, ADateDebut, ADateFin);
}

bool ParcourirServicesRattachesAuServiceCourant(const TRappelParcours& ARappel) {
  auto* services = B().Services;
  if (!services || services->NumArticleCourant == 0) return false;
  TSauvegardeCurseur sauve(services);
  return VisiterNumeros(*services, services->NumerosServicesRattachesAuServiceNumero(services->NumArticleCourant),
                        ARappel);
}

bool ParcourirSousServicesDuServiceCourant(const TRappelParcours& ARappel) {
  auto* services = B().Services;
  if (!services || services->NumArticleCourant == 0) return false;
  TSauvegardeCurseur sauve(services);
  const TypeService s = services->ArticleCourant;
  auto* index = services->IndexParServicePereEtGenreService();
  return ParcourirFils(s.Ident, s.GenreService, [&](Cardinal rang, Cardinal, const TypeService&) {
    return services->AccederParRang(index, rang) && ARappel();
  });
}

bool ParcourirServicesDeSousMatiereDuServiceCourant(const TRappelParcours& ARappel) {
  auto* services = B().Services;
  if (!services) return false;
  TSauvegardeCurseur sauve(services);
  return SousMatieres(ARappel);
}

bool ParcourirServicesDeLaMatiereCourante(const TRappelParcours& ARappel) {
  const TBaseVlq& b = B();
  if (!b.Services || !b.Matieres || b.Matieres->NumArticleCourant == 0) return false;
  auto* services = b.Services;
  const Cardinal matiere = b.Matieres->NumArticleCourant;
  TSauvegardeCurseur sauve(services);
  TSauvegardeCurseur sauveMatiere(b.Matieres);
  return ParcourirRangs(
      *services, services->IndexCreation(), 1, [](const TypeService&) { return true; },
      [](const TypeService&) { return true; },
      [&](Cardinal, Cardinal n, const TypeService&) {
        if (services->GetNumeroMatiereMere(n) != matiere || !services->AccederParNumero(n)) return false;
        TSauvegardeNumero sujet(b.Matieres);
        return ARappel();
      });
}

bool ParcourirElevesDuServiceCourant(const TRappelParcours& ARappel, TDateTime ADateDebut, TDateTime ADateFin) {
  const TBaseVlq& b = B();
  if (!b.Services || !b.Eleves || b.Services->NumArticleCourant == 0) return false;
  const TypeService s = b.Services->ArticleCourant;
  TCardinalDynArray eleves;
  if (s.NumeroGroupe != 0) {
    if (!b.Groupes || !b.Groupes->Lire(s.NumeroGroupe)) return false;
    TSauvegardeCurseur groupe(b.Groupes);
    b.Groupes->AccederParNumero(s.NumeroGroupe);
    ElevesDuGroupe(s.NumeroGroupe, ADateDebut, ADateFin, eleves);
    if (s.NumeroClasse != 0)
      std::erase_if(eleves, [&](Cardinal e) { return !EleveDansLaClasse(e, s.NumeroClasse, ADateDebut, ADateFin); });
  } else {
    if (!b.Classes || !b.RelationsClasseEleve || !b.Classes->Lire(s.NumeroClasse)) return false;
    TSauvegardeCurseur classe(b.Classes);
    b.Classes->AccederParNumero(s.NumeroClasse);
    AjouterCibles(*b.RelationsClasseEleve, b.RelationsClasseEleve->IndexParClasseDateFinEtEleve(),
                  &TypeRelationClasseEleve::NumeroClasse, s.NumeroClasse, &TypeRelationClasseEleve::NumeroEleve,
                  ADateDebut, ADateFin, eleves);
  }
  Trier(eleves);
  TSauvegardeCurseur sauve(b.Eleves);
  return VisiterNumeros(*b.Eleves, eleves, ARappel);
}

bool ParcourirServicesDuDevoirCourant(const TRappelParcours& ARappel) {
  const TBaseVlq& b = B();
  if (!b.Services || !b.Devoirs || !b.RelationsDevoirService || b.Devoirs->NumArticleCourant == 0) return false;
  TSauvegardeCurseur sauve(b.Services);
  auto* liens = b.RelationsDevoirService;
  return ParcourirCle(*liens, liens->IndexParDevoirEtService(), &model::assessment::TypeRelationDevoirService::NumeroDevoir,
                      b.Devoirs->NumArticleCourant, [&](Cardinal, Cardinal, const auto& r) {
                        return b.Services->AccederParNumero(r.NumeroService) && ARappel();
                      });
}

bool AccederAuServicePereDuServiceCourant() {
  auto* services = B().Services;
  if (!services) return false;
  const Cardinal pere = services->ArticleCourant.IdentServicePere;
  auto* index = services->FIndexParIdent;
  TypeService cle{};
  cle.Ident = pere;
  const Cardinal rang = index->RangArticle(&cle, 0, 1);
  const bool trouve = services->AccederParRang(index, rang);
  return trouve && pere != 0 && services->ArticleCourant.Ident == pere;
}

void NumerosServicesDeSousMatiereDuServiceNumero(Cardinal ANumeroService, TCardinalDynArray& ATableau) {
  ATableau.clear();
  auto* services = B().Services;
  const TypeService* s = services ? services->Lire(ANumeroService) : nullptr;
  if (!s || !s->GetEstService()) return;
  // A root service's sub-subject services are read in place, with no cursor
  // to move and put back; a part's are found from its parent's.
  if (!s->EstPartie()) {
    if (EstRacine(*s))
      ParcourirFils(s->Ident, TypeGenreService::GS_SousMatiere, [&](Cardinal, Cardinal n, const TypeService&) {
        ATableau.push_back(n);
        return false;
      });
    Trier(ATableau);
    return;
  }
  TSauvegardeCurseur sauve(services);
  services->AccederParNumero(ANumeroService);
  SousMatieres([&] {
    ATableau.push_back(services->NumArticleCourant);
    return false;
  });
  Trier(ATableau);
}

}  // namespace business::assessment
