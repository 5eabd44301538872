#include "business/assessment/VlqRelationDevoirService.h"

#include <algorithm>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ServiceVlq_Devoir.h"
#include "business/assessment/ServiceVlq_RelationDevoirService.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqRequetesCourantes.h"
#include "business/assessment/VlqService.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/ChargementBase.h"

namespace business::assessment {

namespace {

using model::assessment::TypeDevoir;
using model::assessment::TypeGenreService;

const TBaseVlq& B() { return BaseVlq(); }

TTestsDevoirs& Tests() {
  static TTestsDevoirs tests;
  return tests;
}

bool& Redistribuer() {
  static bool actif = false;
  return actif;
}

// The assignments a walk has visited, shared by the walks nested in it: a
// sorted array searched by halves, one search per link.
class TContexteParcoursDevoirs {
 public:
  // False when already there.
  bool Ajouter(Cardinal ANumeroDevoir) {
    const auto it = std::lower_bound(FVisites.begin(), FVisites.end(), ANumeroDevoir);
    if (it != FVisites.end() && *it == ANumeroDevoir) return false;
    FVisites.insert(it, ANumeroDevoir);
    return true;
  }
  bool Ouvert() const { return FOuvert; }
  void Ouvrir() {
    FOuvert = true;
    FVisites.clear();
  }
  void Fermer() {
    FOuvert = false;
    FVisites.clear();
    FVisites.shrink_to_fit();
  }
  int Profondeur = 0;

 private:
  bool FOuvert = false;
  TCardinalDynArray FVisites;
};

TContexteParcoursDevoirs& Contexte() {
  static TContexteParcoursDevoirs contexte;
  return contexte;
}

struct TOptionsParcours {
  bool AvecSousServices;
  bool AvecServicesRattaches;
  bool Dedoublonner;
  bool SansPeriodeCloturee;
  bool DansLaPeriodeCalcul;
  TFiltreProfesseurs Professeurs;
};

bool DansLeFiltre(const TCardinalDynArray& AFiltre, Cardinal AProfesseur) {
  return std::find(AFiltre.begin(), AFiltre.end(), AProfesseur) != AFiltre.end();
}

// The current service passes the teachers filter; the service table stays on it.
bool ServiceCourantDansLeFiltre(const TCardinalDynArray& AFiltre) {
  auto* services = B().Services;
  const TypeService& s = services->ArticleCourant;
  if (DansLeFiltre(AFiltre, s.NumeroProfesseur)) return true;
  if (s.GetEstService()) return DansLeFiltre(AFiltre, NumeroCoEnseignantDuServiceCourant());
  TSauvegardeCurseur sauve(services);
  if (!AccederAuServicePereDuServiceCourant()) return false;
  return DansLeFiltre(AFiltre, services->ArticleCourant.NumeroProfesseur) ||
         DansLeFiltre(AFiltre, NumeroCoEnseignantDuServiceCourant());
}

bool PeriodeCloturee(const TypeRelationDevoirService& ALien, Cardinal AClasse) {
  return NotationClotureePourLaPeriodeEtLaClasse(ALien.NumeroPeriodeNotationPrincipale, AClasse) ||
         (ALien.NumeroPeriodeNotationSecondaire != 0 &&
          NotationClotureePourLaPeriodeEtLaClasse(ALien.NumeroPeriodeNotationSecondaire, AClasse));
}

bool ParcourirDevoirsDuServiceCourant(const TRappelParcours& ARappel, const TOptionsParcours& AOptions);

// The links of the current service, a service with a class.
bool ParcourirLiensDuServiceCourant(const TRappelParcours& ARappel, const TOptionsParcours& AOptions) {
  const TBaseVlq& b = B();
  auto* liens = b.RelationsDevoirService;
  auto* devoirs = b.Devoirs;
  const Cardinal service = b.Services->NumArticleCourant;
  const Cardinal classe = b.Services->ArticleCourant.NumeroClasse;
  auto* index = liens->IndexParServiceEtDevoir();
  TypeRelationDevoirService cle{};
  cle.NumeroService = service;
  TContexteParcoursDevoirs& contexte = Contexte();
  return detail::ParcourirRangs(
      *liens, index, index->RangArticle(&cle, 0, 1),
      [&](const TypeRelationDevoirService& r) { return r.NumeroService == service; },
      [](const TypeRelationDevoirService&) { return true; },
      [&](Cardinal rang, Cardinal, const TypeRelationDevoirService& r) {
        if (!devoirs->AccederParNumero(r.NumeroDevoir) || !liens->AccederParRang(index, rang)) return false;
        if (AOptions.DansLaPeriodeCalcul && Tests().DevoirCourantDansLaPeriodeCalcul &&
            !Tests().DevoirCourantDansLaPeriodeCalcul(classe))
          return false;
        if (AOptions.SansPeriodeCloturee && PeriodeCloturee(liens->ArticleCourant, classe)) return false;
        if (AOptions.Dedoublonner && !contexte.Ajouter(liens->ArticleCourant.NumeroDevoir)) return false;
        return ARappel();
      });
}

bool ParcourirDevoirsDuServiceCourant(const TRappelParcours& ARappel, const TOptionsParcours& AOptions) {
  const TBaseVlq& b = B();
  auto* services = b.Services;
  if (!services || !b.Devoirs || !b.RelationsDevoirService || services->NumArticleCourant == 0) return false;
  TContexteParcoursDevoirs& contexte = Contexte();
  ++contexte.Profondeur;
  struct TProfondeur {
    TContexteParcoursDevoirs& C;
    ~TProfondeur() { --C.Profondeur; }
  } profondeur{contexte};
  TSauvegardeCurseur sauveServices(services);
  TSauvegardeCurseur sauveLiens(b.RelationsDevoirService);
  TSauvegardeCurseur sauveDevoirs(b.Devoirs);
  const TypeService c = services->ArticleCourant;
  const Cardinal numero = services->NumArticleCourant;
  const auto imbrique = [&] { return ParcourirDevoirsDuServiceCourant(ARappel, AOptions); };
  if (c.NumeroClasse == 0) return ParcourirSousServicesDuServiceCourant(imbrique);
  const bool filtre = AOptions.Professeurs && !AOptions.Professeurs->empty();
  if ((!filtre || ServiceCourantDansLeFiltre(*AOptions.Professeurs)) && ParcourirLiensDuServiceCourant(ARappel, AOptions))
    return true;
  if (!c.GetEstService()) return false;
  if (AOptions.AvecSousServices && ParcourirServicesDeSousMatiereDuServiceCourant(imbrique)) return true;
  if (AOptions.AvecServicesRattaches)
    for (Cardinal n : services->NumerosServicesRattachesAuServiceNumero(numero))
      if (services->AccederParNumero(n) && imbrique()) return true;
  return false;
}

template <class F>
Cardinal Compter(bool AAvecSousServices, bool AAvecServicesRattaches, bool ASansPeriodeCloturee,
                 bool ADansLaPeriodeCalcul, TFiltreProfesseurs AProfesseurs, F&& ACompte) {
  Cardinal n = 0;
  ParcourirDevoirsDuService(
      [&] {
        if (ACompte()) ++n;
        return false;
      },
      AAvecSousServices, AAvecServicesRattaches, false, ASansPeriodeCloturee, ADansLaPeriodeCalcul, AProfesseurs);
  return n;
}

// The period of the kind holding the current assignment's date.
Cardinal PeriodeDeLaDateDuDevoirCourant(TypeGenreNotation AGenre) {
  const auto f = Tests().PeriodeNotationDeLaDate;
  return f ? f(AGenre, B().Devoirs->ArticleCourant.DateDevoir) : 0;
}

TypeGenreNotation GenreDeLaPeriode(Cardinal ANumero) {
  const auto* periodes = B().PeriodesNotation;
  const auto* p = periodes ? periodes->Lire(ANumero) : nullptr;
  return p ? p->InfosPeriodeNotation.GenreNotation : TypeGenreNotation::Aucun;
}

// The students graded in the assignment all belong, on its date, to the
// service's group (or class when it has none).
bool ElevesNotesDansLeService(const TypeDevoir& ADevoir, Cardinal ANumeroDevoir, const TypeService& AService) {
  TCardinalDynArray eleves;
  if (Tests().ElevesNotesDuDevoir) Tests().ElevesNotesDuDevoir(ANumeroDevoir, eleves);
  if (eleves.empty()) return true;
  detail::TRequetesCourantes requetes(B());
  return std::all_of(eleves.begin(), eleves.end(), [&](Cardinal e) {
    return AService.NumeroGroupe != 0
               ? requetes.Eleves.LEleveNumeroEstDansLeGroupeNumero(e, AService.NumeroGroupe, ADevoir.DateDevoir)
               : requetes.Eleves.LEleveNumeroEstDansLaClasseNumeroALaDate(e, AService.NumeroClasse,
                                                                          ADevoir.DateDevoir);
  });
}

void VerifierLienCourant() {
  const TBaseVlq& b = B();
  const TypeRelationDevoirService lien = b.RelationsDevoirService->ArticleCourant;
  if (lien.NumeroDevoir == 0 || lien.NumeroService == 0) {
    DetruireRelationDevoirServiceCourante();
    return;
  }
  const TypeService* service = b.Services->Lire(lien.NumeroService);
  const TypeDevoir* devoir = b.Devoirs->Lire(lien.NumeroDevoir);
  if (!service || !devoir) return;
  const TypeService s = *service;
  const TypeDevoir d = *devoir;
  Cardinal cible = lien.NumeroService;
  if (s.EstPartie()) cible = b.Services->NumeroServiceGroupeDeServicePartie(lien.NumeroService);
  if (cible == d.NumeroService) return;
  if (ElevesNotesDansLeService(d, lien.NumeroDevoir, s))
    ModifierNumeroServiceDevoir(lien.NumeroDevoir, cible);
  else
    DetruireRelationDevoirServiceCourante();
}

TypePeriodeNotationCalcul PeriodeCalculParDefaut(Cardinal APeriode) {
  TypePeriodeNotationCalcul p;
  p.ChoixNotation = TypeChoixNotation::NotationParDefaut;
  p.NumeroPeriodeNotation = APeriode;
  if (const auto* periodes = B().PeriodesNotation)
    if (const auto* r = periodes->Lire(APeriode)) {
      p.InfosPeriodeNotation = r->InfosPeriodeNotation;
      p.DateDebutNotation = r->DateDebut;
      p.DateFinNotation = r->DateFin;
    }
  return p;
}

// The links of the assignment, other than its first, go to the candidates
// (the parent's part services but the first) of their present service's class.
void RepartirLiensDuDevoir(Cardinal ANumeroDevoir) {
  const TBaseVlq& b = B();
  auto* services = b.Services;
  auto* liens = b.RelationsDevoirService;
  TCardinalDynArray candidats;
  ParcourirSousServicesDuServiceCourant([&] {
    candidats.push_back(services->NumArticleCourant);
    return false;
  });
  std::sort(candidats.begin(), candidats.end());
  candidats.erase(std::unique(candidats.begin(), candidats.end()), candidats.end());
  if (!candidats.empty()) candidats.erase(candidats.begin());
  TCardinalDynArray idents;
  for (Cardinal n : liens->NumerosArticlesDeDevoirNumero(ANumeroDevoir))
    if (services->Lire(liens->Lire(n)->NumeroService)) idents.push_back(liens->Lire(n)->Ident);
  std::sort(idents.begin(), idents.end());
  if (!idents.empty()) idents.erase(idents.begin());
  for (Cardinal ident : idents) {
    const Cardinal n = liens->IdentEnNumero(ident);
    const auto* lien = liens->Lire(n);
    if (!lien) continue;
    const Cardinal classe = services->GetNumeroClasse(lien->NumeroService);
    const auto it = std::find_if(candidats.begin(), candidats.end(),
                                 [&](Cardinal c) { return services->GetNumeroClasse(c) == classe; });
    if (it == candidats.end()) continue;
    ModifierNumeroServiceRelationDevoirService(n, *it);
    candidats.erase(it);
  }
}

}  // namespace

void InstallerTestsDevoirs(const TTestsDevoirs& ATests) { Tests() = ATests; }
const TTestsDevoirs& TestsDevoirs() { return Tests(); }

bool TRelationDevoirService::Existe(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  auto* liens = B().RelationsDevoirService;
  return liens && liens->NumeroArticleDeDevoirEtService(ANumeroDevoir, ANumeroService) != 0;
}

Cardinal TRelationDevoirService::GetArticleNumero(const TypeRelationDevoirService& AArticle) {
  auto* liens = B().RelationsDevoirService;
  return liens ? liens->NumeroArticleDeDevoirEtService(AArticle.NumeroDevoir, AArticle.NumeroService) : 0;
}

Cardinal TRelationDevoirService::GetArticleNumero(Cardinal ARangBase, const TypeRelationDevoirService& AArticle) {
  model::queries::TBaseXiVlq* base = model::queries::TContexteBaseCourante::BaseDeRang(ARangBase);
  auto* liens = base ? base->XiRelationDevoirService() : nullptr;
  return liens ? liens->NumeroArticleDeDevoirEtService(AArticle.NumeroDevoir, AArticle.NumeroService) : 0;
}

bool ChercherLienDevoirService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  auto* liens = B().RelationsDevoirService;
  if (!liens) return false;
  const Cardinal n = liens->NumeroArticleDeDevoirEtService(ANumeroDevoir, ANumeroService);
  return n != 0 && liens->AccederParNumero(n);
}

bool PositionnerServiceDuDevoirCourant() {
  const TBaseVlq& b = B();
  if (!b.Services || !b.Devoirs || !b.RelationsDevoirService || b.Devoirs->NumArticleCourant == 0) return false;
  for (Cardinal s : b.RelationsDevoirService->NumerosServicesDeDevoirNumero(b.Devoirs->NumArticleCourant))
    if (b.Services->AccederParNumero(s)) return true;
  return false;
}

void ModifierPeriodesDesLiensDuDevoir(Cardinal ANumeroDevoir, const TCardinalDynArray& AServices,
                                      const TCardinalDynArray& APeriodesPrincipales,
                                      const TCardinalDynArray& APeriodesSecondaires) {
  auto* liens = B().RelationsDevoirService;
  if (!liens) return;
  for (size_t i = 0; i < AServices.size(); ++i) {
    const Cardinal n = liens->NumeroArticleDeDevoirEtService(ANumeroDevoir, AServices[i]);
    if (n == 0) continue;
    if (i < APeriodesPrincipales.size()) ModifierPeriodePrincipaleRelationDevoirService(n, APeriodesPrincipales[i]);
    if (i < APeriodesSecondaires.size()) ModifierPeriodeSecondaireRelationDevoirService(n, APeriodesSecondaires[i]);
  }
}

bool ParcourirDevoirsDuService(const TRappelParcours& ARappel, bool AAvecSousServices, bool AAvecServicesRattaches,
                               bool ASansDedoublonnage, bool ASansPeriodeCloturee, bool ADansLaPeriodeCalcul,
                               TFiltreProfesseurs AProfesseurs) {
  TContexteParcoursDevoirs& contexte = Contexte();
  const bool ouvrir = !ASansDedoublonnage && !contexte.Ouvert();
  if (ouvrir) contexte.Ouvrir();
  struct TFermeture {
    TContexteParcoursDevoirs& C;
    bool F;
    ~TFermeture() {
      if (F) C.Fermer();
    }
  } fermeture{contexte, ouvrir};
  const TOptionsParcours options{AAvecSousServices,    AAvecServicesRattaches, !ASansDedoublonnage,
                                 ASansPeriodeCloturee, ADansLaPeriodeCalcul,   AProfesseurs};
  return ParcourirDevoirsDuServiceCourant(ARappel, options);
}

Cardinal NombreDevoirsDuService(bool AAvecSousServices, bool AAvecServicesRattaches, bool ASansPeriodeCloturee,
                                TFiltreProfesseurs AProfesseurs) {
  return Compter(AAvecSousServices, AAvecServicesRattaches, ASansPeriodeCloturee, false, AProfesseurs,
                 [] { return true; });
}

Cardinal NombreDevoirsDuServiceNumero(Cardinal ANumeroService, bool AAvecSousServices, bool AAvecServicesRattaches,
                                      bool ASansPeriodeCloturee, TFiltreProfesseurs AProfesseurs) {
  auto* services = B().Services;
  if (!services || !services->Lire(ANumeroService)) return 0;
  TSauvegardeCurseur sauve(services);
  services->AccederParNumero(ANumeroService);
  return NombreDevoirsDuService(AAvecSousServices, AAvecServicesRattaches, ASansPeriodeCloturee, AProfesseurs);
}

Cardinal NombreDevoirsDuServiceDansLaPeriodeCalcul(bool AAvecSousServices, bool AAvecServicesRattaches,
                                                   TFiltreProfesseurs AProfesseurs) {
  auto* services = B().Services;
  const Cardinal classe = services ? services->ArticleCourant.NumeroClasse : 0;
  return Compter(AAvecSousServices, AAvecServicesRattaches, false, true, AProfesseurs, [&] {
    const auto f = Tests().DevoirCourantDansLaPeriodeCalcul;
    return !f || f(classe);
  });
}

Cardinal NombreDevoirsDeLEleveCourantDuService(bool AAvecSousServices, bool AAvecServicesRattaches) {
  return NombreDevoirsDeLEleveCourantDuServicePourLaClasse(AAvecSousServices, AAvecServicesRattaches, nullptr, 0);
}

Cardinal NombreDevoirsDeLEleveCourantDuServicePourLaClasse(bool AAvecSousServices, bool AAvecServicesRattaches,
                                                           TFiltreProfesseurs AProfesseurs, Cardinal ANumeroClasse) {
  const auto f = Tests().DevoirCourantConcerneLEleveCourant;
  if (!f) return 0;
  return Compter(AAvecSousServices, AAvecServicesRattaches, false, false, AProfesseurs,
                 [&] { return f(ANumeroClasse); });
}

bool ParcourirLiensDevoirService(const TRappelParcours& ARappel) {
  return ParcourirTable(B().RelationsDevoirService, ARappel);
}

Cardinal EtatVerrouillageDevoir(Cardinal ANumeroDevoir) {
  const TBaseVlq& b = B();
  const TypeDevoir* devoir = b.Devoirs ? b.Devoirs->Lire(ANumeroDevoir) : nullptr;
  if (!devoir) return 0;
  TSauvegardeCurseur sauve(b.Devoirs);
  b.Devoirs->AccederParNumero(ANumeroDevoir);
  Cardinal etat = devoir->Verrouille ? kDevoirVerrouille : 0;
  if (!b.RelationsDevoirService || !b.Services) return etat;
  for (Cardinal n : b.RelationsDevoirService->NumerosArticlesDeDevoirNumero(ANumeroDevoir)) {
    const TypeRelationDevoirService r = *b.RelationsDevoirService->Lire(n);
    if (!b.Services->Lire(r.NumeroService)) continue;
    if (NotationClotureePourLaPeriodeEtLeService(r.NumeroPeriodeNotationPrincipale, r.NumeroService) ||
        (r.NumeroPeriodeNotationSecondaire != 0 &&
         NotationClotureePourLaPeriodeEtLeService(r.NumeroPeriodeNotationSecondaire, r.NumeroService)))
      return etat | kDevoirDansPeriodeCloturee;
  }
  return etat;
}

bool DevoirNumeroModifiable(Cardinal ANumeroDevoir) { return EtatVerrouillageDevoir(ANumeroDevoir) == 0; }

bool PeriodesDesLiensActivesPourLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  const TBaseVlq& b = B();
  if (!b.RelationsDevoirService) return false;
  const TCardinalDynArray liens = b.RelationsDevoirService->NumerosArticlesDeDevoirNumero(ANumeroDevoir);
  if (liens.empty()) return false;
  model::queries::TRequetesServiceNotation requetes(
      nullptr, b.Classes, b.Groupes, b.Devoirs, b.Services, b.PeriodesNotation, b.RelationsDevoirService, nullptr,
      detail::TRequetesCourantes::Annee(b), b.Matieres, b.RelationsClasseEleve, nullptr,
      b.RelationsPeriodeNotationService, b.MetaMatieres);
  const auto active = [&](Cardinal p) {
    return requetes.LaPeriodeNotationNumeroEstActivePourLeServiceNumero(p, ANumeroService);
  };
  return std::all_of(liens.begin(), liens.end(), [&](Cardinal n) {
    const TypeRelationDevoirService& r = *b.RelationsDevoirService->Lire(n);
    return active(r.NumeroPeriodeNotationPrincipale) &&
           (r.NumeroPeriodeNotationSecondaire == 0 || active(r.NumeroPeriodeNotationSecondaire));
  });
}

bool AffecterDevoirCourantAuServiceSelonGenre(TDonneesAffectationSelonGenre& ADonnees) {
  const TBaseVlq& b = B();
  if (!b.RelationsDevoirService || !b.Devoirs) return false;
  const TypeRelationDevoirService lien = b.RelationsDevoirService->ArticleCourant;
  const auto selonGenre = [&](Cardinal p) { return p > 6 ? p : PeriodeDeLaDateDuDevoirCourant(ADonnees.Genre); };
  const Cardinal principale = selonGenre(lien.NumeroPeriodeNotationPrincipale);
  Cardinal secondaire = selonGenre(lien.NumeroPeriodeNotationSecondaire);
  if (secondaire == principale) secondaire = 0;
  AffecterDevoirAuService(b.Devoirs->NumArticleCourant, ADonnees.NumeroService, principale, secondaire);
  return false;
}

bool RecalerPeriodePrincipaleLienCourant(Cardinal& ANumeroService) {
  const TBaseVlq& b = B();
  if (!b.RelationsDevoirService || !b.Devoirs || !b.Classes) return false;
  TypeRelationDevoirService lien = b.RelationsDevoirService->ArticleCourant;
  if (b.RelationsDevoirService->NumArticleCourant == 0 || lien.NumeroService != ANumeroService) return false;
  lien.NumeroPeriodeNotationPrincipale = PeriodeDeLaDateDuDevoirCourant(b.Classes->ArticleCourant.GenreNotation);
  lien.NumeroPeriodeNotationSecondaire = 0;
  ModifierRelationDevoirServiceCourante(lien);
  return false;
}

bool RecalerPeriodesLienCourantSelonGenre(TypeGenreNotation& AGenre) {
  const TBaseVlq& b = B();
  if (!b.RelationsDevoirService || !b.Devoirs || b.RelationsDevoirService->NumArticleCourant == 0) return false;
  const TypeRelationDevoirService lien = b.RelationsDevoirService->ArticleCourant;
  if (GenreDeLaPeriode(lien.NumeroPeriodeNotationPrincipale) != TypeGenreNotation::Aucun)
    ModifierPeriodePrincipaleRelationDevoirServiceCourante(PeriodeDeLaDateDuDevoirCourant(AGenre));
  if (lien.NumeroPeriodeNotationSecondaire != 0 &&
      GenreDeLaPeriode(lien.NumeroPeriodeNotationSecondaire) != TypeGenreNotation::Aucun)
    ModifierPeriodeSecondaireRelationDevoirServiceCourante(PeriodeDeLaDateDuDevoirCourant(AGenre));
  return false;
}

bool RattacherLienCourantAuService(Cardinal& ANumeroService) {
  const TBaseVlq& b = B();
  if (!b.RelationsDevoirService || !b.Services || b.RelationsDevoirService->NumArticleCourant == 0) return false;
  const auto f = Tests().DevoirCourantDansLaPeriodeCalcul;
  if (f && !f(0)) return false;
  if (b.Services->GetNumeroGroupe(ANumeroService) != 0) {
    const Cardinal classe = b.Services->GetNumeroClasse(b.RelationsDevoirService->ArticleCourant.NumeroService);
    const Cardinal partie = b.Services->GetNumeroServicePartie(ANumeroService, classe);
    if (partie != 0) ModifierNumeroServiceRelationDevoirServiceCourante(partie);
  } else {
    ModifierNumeroServiceRelationDevoirServiceCourante(ANumeroService);
  }
  return false;
}

void VerifierLiensDevoirService() {
  const TBaseVlq& b = B();
  if (!b.RelationsDevoirService || !b.Services || !b.Devoirs) return;
  ParcourirLiensDevoirService([] {
    VerifierLienCourant();
    return false;
  });
}

void RedistribuerLiensDevoirService() {
  const TBaseVlq& b = B();
  auto* services = b.Services;
  auto* liens = b.RelationsDevoirService;
  if (!liens || !services || !b.Devoirs) return;
  TSauvegardeCurseur sauveServices(services);
  TCardinalDynArray traites;
  ParcourirLiensDevoirService([&] {
    const TypeRelationDevoirService lien = liens->ArticleCourant;
    if (!services->AccederParNumero(lien.NumeroService)) return false;
    const TypeService s = services->ArticleCourant;
    if (s.GetEstService()) {
      const TypePeriodeNotationCalcul periode = PeriodeCalculParDefaut(lien.NumeroPeriodeNotationPrincipale);
      TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante = periode;
      if (NombreSousServices(true, periode) > 0) DetruireRelationDevoirServiceCourante();
      return false;
    }
    if (!s.EstPartie() || !AccederAuServicePereDuServiceCourant()) return false;
    const auto it = std::lower_bound(traites.begin(), traites.end(), lien.NumeroDevoir);
    if (it != traites.end() && *it == lien.NumeroDevoir) return false;
    traites.insert(it, lien.NumeroDevoir);
    RepartirLiensDuDevoir(lien.NumeroDevoir);
    return false;
  });
}

void ConvertirRelationsDevoirService(const objectdb::TChargementBase& AChargement) {
  VerifierLiensDevoirService();
  if (AChargement.EnConversion()) RedistribuerLiensDevoirService();
}

void VerifierRelationsDevoirServiceApresImport() {
  VerifierLiensDevoirService();
  if (Redistribuer()) RedistribuerLiensDevoirService();
}

bool RedistribuerLiensDevoirServiceActive() { return Redistribuer(); }
void SetRedistribuerLiensDevoirServiceActive(bool AActive) { Redistribuer() = AActive; }

}  // namespace business::assessment
