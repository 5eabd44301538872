#include "business/assessment/VlqService.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "business/assessment/ArticlesCourantsBase.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"
#include "business/assessment/ServiceVlq_Devoir.h"
#include "business/assessment/ServiceVlq_RelationDevoirService.h"
#include "business/assessment/MemoiresCorrectionServices.h"
#include "business/assessment/ServiceVlq_RelationNiveauMetaMatiere.h"
#include "business/assessment/ServiceVlq_RelationProfMetaMatiere.h"
#include "business/assessment/ServiceVlq_Service.h"
#include "business/assessment/ServiceVlq_SousMatiere.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqRelationNiveauMetaMatiere.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRequetesCourantes.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "objectdb/NetBase.h"
#include "platform/Collation.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"

namespace business::assessment {

namespace {

using model::assessment::TypeGenreService;
using model::assessment::TypePeriodeCours;
using model::assessment::TypeRelationClasseEleve;

const TBaseVlq& B() { return BaseVlq(); }

const TypeService* Ligne(Cardinal ANumero) { return B().Services && ANumero ? B().Services->Lire(ANumero) : nullptr; }

// The current service's number, 0 when the table is on no row.
Cardinal Courant() {
  auto* services = B().Services;
  return services && services->Lire(services->NumArticleCourant) ? services->NumArticleCourant : 0;
}

// AFaire() with the service table on ANumero, its cursor put back after;
// ADefaut for a number naming no row.
template <class R, class F>
R SurLeService(Cardinal ANumero, R ADefaut, F&& AFaire) {
  auto* services = B().Services;
  if (!Ligne(ANumero)) return ADefaut;
  TSauvegardeCurseur sauve(services);
  services->AccederParNumero(ANumero);
  return AFaire();
}

TCardinalDynArray SousServices(Cardinal ANumeroService) {
  TCardinalDynArray r;
  NumerosServicesDeSousMatiereDuServiceNumero(ANumeroService, r);
  return r;
}

// Sons: rows of the service's genre whose parent it is.
TCardinalDynArray Fils(Cardinal ANumeroService) {
  return Ligne(ANumeroService) ? B().Services->NumerosServicesPartiesDuServiceNumero(ANumeroService)
                               : TCardinalDynArray{};
}

// The subject service a row belongs to: itself; the parent of a
// sub-service; the parent's parent (the group service) for a part sub-service.
Cardinal ServiceMatiereDe(Cardinal ANumero) {
  const TypeService* s = Ligne(ANumero);
  if (!s) return 0;
  if (s->GetEstService()) return ANumero;
  Cardinal pere = B().Services->GetNumeroPere(*s);
  if (s->EstPartie()) {
    const TypeService* p = Ligne(pere);
    pere = p ? B().Services->GetNumeroPere(*p) : 0;
  }
  return pere;
}

// The part service of a part sub-service: the group service's first son on
// the sub-service's class; 0 when there is none.
Cardinal ServicePartieDuSousService(Cardinal ANumero, const TypeService& ASousService) {
  for (Cardinal x : Fils(ServiceMatiereDe(ANumero)))
    if (Ligne(x)->NumeroClasse == ASousService.NumeroClasse) return x;
  return 0;
}

bool EstCoEnseigne(Cardinal ANumero) {
  const TypeService* s = Ligne(ANumero);
  if (!s) return false;
  if (s->GetEstService()) return s->EstEnCoEnseignement;
  const TypeService* pere = Ligne(B().Services->GetNumeroPere(*s));
  return pere && pere->EstEnCoEnseignement;
}

String Nom(const TypeService& AService) {
  const TBaseVlq& b = B();
  if (AService.GetEstService()) {
    const auto* m = b.Matieres ? b.Matieres->Lire(AService.NumeroMatiere) : nullptr;
    return m ? m->Libelle : String();
  }
  const auto* sm = b.SousMatieres ? b.SousMatieres->Lire(AService.NumeroMatiere) : nullptr;
  return sm ? String(sm->Libelle) : String();
}

// The teacher teaches the row, one of its sub-services, or, for a subject
// service without group, one of the services attached to it. Attachments
// form no cycle in a sound base; the depth bound keeps a damaged one from
// looping.
bool EnseigneOuRattaches(Cardinal ANumero, Cardinal AProfesseur, int AProfondeur) {
  const TypeService* s = Ligne(ANumero);
  if (!s || AProfondeur > 32) return false;
  if (s->NumeroProfesseur == AProfesseur) return true;
  if (!s->GetEstService()) return false;
  const bool sansGroupe = s->NumeroGroupe == 0;
  for (Cardinal x : SousServices(ANumero))
    if (EnseigneOuRattaches(x, AProfesseur, AProfondeur + 1)) return true;
  if (!sansGroupe) return false;
  for (Cardinal x : B().Services->NumerosServicesRattachesAuServiceNumero(ANumero))
    if (x != ANumero && EnseigneOuRattaches(x, AProfesseur, AProfondeur + 1)) return true;
  return false;
}

bool Enseigne(Cardinal ANumero, Cardinal AProfesseur) {
  const TypeService* s = Ligne(ANumero);
  if (!s) return false;
  if (s->NumeroProfesseur == AProfesseur) return true;
  const Cardinal matiere = ServiceMatiereDe(ANumero);
  const TypeService* m = Ligne(matiere);
  if (!m) return false;
  if (m->EstEnCoEnseignement) {
    for (Cardinal x : SousServices(matiere))
      if (EnseigneOuRattaches(x, AProfesseur, 0)) return true;
    return false;
  }
  return m->NumeroProfesseur == AProfesseur;
}

void Professeurs(Cardinal ANumero, TTableauIndices& AProfesseurs, bool AAvecResponsable) {
  const TypeService* s = Ligne(ANumero);
  if (!s) return;
  if (!s->GetEstService()) {
    AProfesseurs.AjouterUnIndice(s->NumeroProfesseur);
    return;
  }
  const Cardinal propre = s->NumeroProfesseur;
  if (AAvecResponsable) AProfesseurs.AjouterUnIndice(propre);
  if (!s->EstEnCoEnseignement) return;
  for (Cardinal x : SousServices(ANumero)) {
    const Cardinal p = Ligne(x)->NumeroProfesseur;
    if (!AAvecResponsable && propre != 0 && p == propre) continue;
    AProfesseurs.AjouterUnIndice(p);
  }
}

String NomsDesProfesseurs(Cardinal ANumero, bool AAvecResponsable, TypeModeNomEtPrenom AMode,
                          const String& ASeparateur) {
  auto* visu = B().VisuProfesseurs;
  if (!visu) return {};
  TTableauIndices ensemble;
  Professeurs(ANumero, ensemble, AAvecResponsable);
  TCardinalDynArray numeros = ensemble.Items();
  // A sub-service without teacher counts among the teachers but has no name.
  std::erase(numeros, 0u);
  return visu->StrNomsEtPrenoms(numeros, AMode, ASeparateur, false);
}

String Libelle(Cardinal ANumero) {
  const TBaseVlq& b = B();
  const TypeService s = b.Services->Get(ANumero);
  String r = Nom(s) + (s.GetEstService() ? u" (Matière)" : u" (Sous-Matière)");
  if (!NumeroProfesseurCourantEgalAUn()) r += u" > " + NomsDesProfesseurs(ANumero, true, TypeModeNomEtPrenom::MNP_Nom, u"/");
  if (s.NumeroClasse != 0) r += u" > " + b.Classes->Get(s.NumeroClasse).Nom.TexteSansControle();
  if (s.NumeroGroupe != 0) r += u" > " + b.Groupes->Get(s.NumeroGroupe).Nom.TexteSansControle();
  return r;
}

Cardinal MetaMatiere(Cardinal ANumero) { return Ligne(ANumero) ? B().Services->GetNumeroMetaMatiere(ANumero) : 0; }

Cardinal Niveau(Cardinal ANumero) {
  const TBaseVlq& b = B();
  const TypeService* s = Ligne(ANumero);
  if (!s || !b.Classes) return 0;
  if (s->NumeroClasse != 0) return b.Classes->Lire(s->NumeroClasse) ? b.Classes->Get(s->NumeroClasse).NumeroNiveau : 0;
  Cardinal niveau = 0;
  ParcourirClassesDesElevesDuGroupeNumero(
      [&] {
        niveau = b.Classes->ArticleCourant.NumeroNiveau;
        return true;
      },
      s->NumeroGroupe, detail::PremiereDateAnnee(b), detail::DerniereDateAnnee(b));
  return niveau;
}

bool RelationMetaMatiere(Cardinal AMeta, Cardinal AService, Cardinal AEleve) {
  auto* relations = B().RelationsMetaMatiereEleve;
  if (!relations || !Ligne(AService)) return false;
  const Cardinal mere = B().Services->GetNumeroMatiereMere(AService);
  return relations->NumeroArticleDeMetaMatiereParMatiereEtParEleve(AMeta, mere, AEleve) != 0;
}

// The student's first membership of the class; false when none.
bool Appartenance(Cardinal AEleve, Cardinal AClasse, TypeRelationClasseEleve& AAppartenance) {
  auto* relations = B().RelationsClasseEleve;
  if (!relations || AEleve == 0 || AClasse == 0) return false;
  TypeRelationClasseEleve cle{};
  cle.NumeroEleve = AEleve;
  cle.NumeroClasse = AClasse;
  const Cardinal n = relations->IndexParEleveClasseEtDateFin()->TrouverNumero(cle, 2);
  const TypeRelationClasseEleve* r = n ? relations->Lire(n) : nullptr;
  if (!r) return false;
  AAppartenance = *r;
  return true;
}

// Each subject service of the student over his membership of the class,
// with the student current, until AFaire answers true.
template <class F>
bool ServicesMatiereDeLAppartenance(Cardinal AEleve, Cardinal AClasse, F&& AFaire) {
  const TBaseVlq& b = B();
  TypeRelationClasseEleve appartenance;
  if (!b.Eleves || !b.Eleves->Lire(AEleve) || !Appartenance(AEleve, AClasse, appartenance)) return false;
  TSauvegardeCurseur sauve(b.Eleves);
  b.Eleves->AccederParNumero(AEleve);
  return ParcourirServicesDeLEleveCourant(
      [&] {
        const Cardinal n = b.Services->NumArticleCourant;
        return b.Services->ArticleCourant.GetEstService() && AFaire(n);
      },
      false, appartenance.DateDebut, appartenance.DateFin);
}

void Genres(Cardinal ANumero, model::queries::TypeEnsembleGenreNotation& AGenres, int AProfondeur) {
  const TBaseVlq& b = B();
  const TypeService* s = Ligne(ANumero);
  if (!s || AProfondeur > 32) return;
  if (s->NumeroClasse != 0 && b.Classes && b.Classes->Lire(s->NumeroClasse))
    AGenres.Inclure(b.Classes->Get(s->NumeroClasse).GenreNotation);
  if (s->GetEstService() && s->NumeroGroupe == 0)
    for (Cardinal x : b.Services->NumerosServicesRattachesAuServiceNumero(ANumero))
      if (x != ANumero) Genres(x, AGenres, AProfondeur + 1);
  if (s->NumeroClasse == 0)
    for (Cardinal x : Fils(ANumero)) Genres(x, AGenres, AProfondeur + 1);
}

// Makes another base current for its lifetime, and puts the previous one back.
class TBaseEmpruntee {
 public:
  explicit TBaseEmpruntee(const TBaseVlq& ABase) : FPrecedente(BaseVlq()) { InstallerBaseVlq(ABase); }
  ~TBaseEmpruntee() { InstallerBaseVlq(FPrecedente); }
  TBaseEmpruntee(const TBaseEmpruntee&) = delete;
  TBaseEmpruntee& operator=(const TBaseEmpruntee&) = delete;

 private:
  TBaseVlq FPrecedente;
};


// The calculation period in force, with the base's copy of its dates.
struct TPeriodeEnVigueur {
  TypePeriodeNotationCalcul Periode;
  TDateTime Debut, Fin;
};
TPeriodeEnVigueur PeriodeEnVigueur() {
  return {TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante, B().DateDebutPeriodeCalcul,
          B().DateFinPeriodeCalcul};
}
void MettreEnVigueur(const TPeriodeEnVigueur& APeriode) {
  TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante = APeriode.Periode;
  ModifierBaseVlq().DateDebutPeriodeCalcul = APeriode.Debut;
  ModifierBaseVlq().DateFinPeriodeCalcul = APeriode.Fin;
}

// Puts a period in force for its lifetime, and the previous one back.
class TPeriodeImposee {
 public:
  explicit TPeriodeImposee(const TypePeriodeNotationCalcul& APeriode) : FPrecedente(PeriodeEnVigueur()) {
    MettreEnVigueur({APeriode, APeriode.DateDebutNotation, APeriode.DateFinNotation});
  }
  ~TPeriodeImposee() { MettreEnVigueur(FPrecedente); }
  TPeriodeImposee(const TPeriodeImposee&) = delete;
  TPeriodeImposee& operator=(const TPeriodeImposee&) = delete;

 private:
  TPeriodeEnVigueur FPrecedente;
};

bool PeriodeActivePourLeService(Cardinal ANumero, const TypePeriodeNotationCalcul& APeriode) {
  const TBaseVlq& b = B();
  model::queries::TRequetesServiceNotation requetes(nullptr, b.Classes, b.Groupes, b.Devoirs, b.Services,
                                                    b.PeriodesNotation, b.RelationsDevoirService, nullptr,
                                                    detail::TRequetesCourantes::Annee(b), b.Matieres,
                                                    b.RelationsClasseEleve, nullptr, b.RelationsPeriodeNotationService,
                                                    b.MetaMatieres);
  return requetes.LaPeriodeNotationActiveEstActivePourLeServiceNumero(ANumero, APeriode);
}

// The sub-services of a subject service for which the period is active; of
// a part service, the sons with its class of its group service's ones.
TCardinalDynArray SousServicesSurPeriode(Cardinal ANumero, const TypePeriodeNotationCalcul& APeriode) {
  TCardinalDynArray r;
  const TypeService* s = Ligne(ANumero);
  if (!s || !s->GetEstService()) return r;
  if (s->EstPartie()) {
    for (Cardinal t : SousServicesSurPeriode(B().Services->GetNumeroPere(*s), APeriode))
      for (Cardinal x : Fils(t))
        if (Ligne(x)->NumeroClasse == s->NumeroClasse) r.push_back(x);
    return r;
  }
  for (Cardinal x : SousServices(ANumero))
    if (PeriodeActivePourLeService(x, APeriode)) r.push_back(x);
  return r;
}

// The attachment test of a row; AIdent as IdentServiceDeRattachementCourant.
bool Rattache(Cardinal ANumero, Cardinal* AIdent, int AProfondeur) {
  const TypeService* s = Ligne(ANumero);
  if (!s || AProfondeur > 32) return false;
  if (s->NumeroGroupe != 0 && s->NumeroClasse == 0) {
    for (Cardinal x : Fils(ANumero))
      if (Rattache(x, nullptr, AProfondeur + 1)) return true;
    return false;
  }
  // A sub-service is attached through its subject service.
  auto service = [](Cardinal n) -> Cardinal {
    const TypeService* r = Ligne(n);
    if (!r || r->GetEstService()) return r ? n : 0;
    return r->EstPartie() ? ServicePartieDuSousService(n, *r) : B().Services->GetNumeroPere(*r);
  };
  const Cardinal numero = service(ANumero);
  const TypeService* r = Ligne(numero);
  if (!r) return false;
  if (AIdent) *AIdent = r->IdentServiceRattachement;
  if (r->IdentServiceRattachement != 0) return true;
  for (Cardinal x : Fils(numero)) {
    const TypeService* f = Ligne(service(x));
    if (f && f->IdentServiceRattachement != 0) {
      if (AIdent) *AIdent = f->IdentServiceRattachement;
      return true;
    }
  }
  return false;
}

bool NonRattache(Cardinal ANumero) {
  const TypeService* s = Ligne(ANumero);
  if (!s || !s->GetEstService()) return false;
  return s->NumeroGroupe == 0 || !Rattache(ANumero, nullptr, 0);
}

bool ConcerneParLeGenre(Cardinal ANumero, model::params::TypeGenreNotation AGenre, int AProfondeur) {
  const TBaseVlq& b = B();
  const TypeService* s = Ligne(ANumero);
  if (!s || AProfondeur > 32) return false;
  const auto* c = s->NumeroClasse != 0 && b.Classes ? b.Classes->Lire(s->NumeroClasse) : nullptr;
  if (c && c->GenreNotation == AGenre) return true;
  if (s->GetEstService() && s->NumeroGroupe == 0)
    for (Cardinal x : b.Services->NumerosServicesRattachesAuServiceNumero(ANumero))
      if (x != ANumero && ConcerneParLeGenre(x, AGenre, AProfondeur + 1)) return true;
  if (s->NumeroClasse == 0)
    for (Cardinal x : Fils(ANumero))
      if (ConcerneParLeGenre(x, AGenre, AProfondeur + 1)) return true;
  return false;
}

TCardinalDynArray FilsEtSousServices(Cardinal ANumero, bool AAvecSousServices) {
  TCardinalDynArray r;
  for (Cardinal c : Fils(ANumero)) {
    r.push_back(c);
    // A part's sub-services are its group service's sub-services' sons
    // with its class.
    if (AAvecSousServices)
      for (Cardinal x : SousServices(c)) r.push_back(x);
  }
  return r;
}

// Calls the callback with the service table on each number, its cursor put
// back after; a number that is no longer a row is skipped.
bool VisiterServices(const TCardinalDynArray& ANumeros, const TRappelParcours& ARappel) {
  auto* services = B().Services;
  if (!services) return false;
  TSauvegardeCurseur sauve(services);
  for (Cardinal n : ANumeros)
    if (services->AccederParNumero(n) && ARappel()) return true;
  return false;
}

TCardinalDynArray ServicesDeLaClasseAuxMemesPeriodes() {
  const TBaseVlq& b = B();
  const Cardinal v = Courant();
  const TypeService* s = Ligne(v);
  TTableauIndices ensemble;
  if (!s || !s->GetEstService() || s->NumeroClasse == 0) return {};
  for (Cardinal c : b.Services->NumerosArticlesDeClasseNumero(s->NumeroClasse, false))
    if (Ligne(c)->GetEstService() && ServiceCompatibleAuxPeriodes(c, v)) ensemble.AjouterUnIndice(c);
  return ensemble.Items();
}

// The teacher filter of the callbacks: 0 lets everything pass.
bool FiltreProfesseur(Cardinal ANumero, Cardinal AProfesseur) {
  return AProfesseur == 0 || EnseigneOuRattaches(ANumero, AProfesseur, 0);
}

}  // namespace

String StrMatiereNumero(Cardinal ANumeroMatiere, bool AAvecCode) {
  const auto* matieres = B().Matieres;
  const auto* m = matieres ? matieres->Lire(ANumeroMatiere) : nullptr;
  if (!m) return {};
  if (AAvecCode && !m->Code.empty()) return m->Code + u" - " + m->Libelle;
  return m->Libelle;
}

bool TService::Existe(bool AEstService, Cardinal ANumeroMatiere, Cardinal ANumeroProfesseur, Cardinal ANumeroGroupe,
                      Cardinal ANumeroClasse) {
  TypeService cle;
  cle.GenreService = AEstService ? TypeGenreService::GS_Matiere : TypeGenreService::GS_SousMatiere;
  cle.NumeroMatiere = ANumeroMatiere;
  cle.NumeroProfesseur = ANumeroProfesseur;
  cle.NumeroGroupe = ANumeroGroupe;
  cle.NumeroClasse = ANumeroClasse;
  return RetrouverServiceIdentique(cle) != 0;
}

bool TService::GetServiceDeLElevePourLeDevoir(Cardinal ANumeroEleve, Cardinal ANumeroDevoir,
                                              TypeRelationDevoirService& ARelationDevoirService,
                                              TypeService& AArticle) {
  const TBaseVlq& b = B();
  const model::assessment::TypeDevoir devoir = b.Devoirs->Get(ANumeroDevoir);
  detail::TRequetesCourantes requetes(b);
  const Cardinal classe = requetes.Eleves.NumeroClasseDeLEleveNumeroALaDate(ANumeroEleve, devoir.DateDevoir);
  if (classe == 0) return false;
  ARelationDevoirService.NumeroDevoir = ANumeroDevoir;
  ARelationDevoirService.NumeroService = 0;
  if (!b.RelationsDevoirService) return false;
  for (Cardinal n : b.RelationsDevoirService->NumerosArticlesDeDevoirNumero(ANumeroDevoir)) {
    ARelationDevoirService = b.RelationsDevoirService->Get(n);
    AArticle = b.Services->Get(ARelationDevoirService.NumeroService);
    if (AArticle.NumeroClasse == classe) return true;
  }
  return false;
}

void TService::GetListeDesServicesDuProfesseur(Cardinal ANumeroProfesseur, TCardinalDynArray& AListe) {
  AListe.clear();
  ParcourirServicesDuProfesseurNumero(
      [&] {
        AListe.push_back(B().Services->NumArticleCourant);
        return false;
      },
      ANumeroProfesseur);
}

void TService::GetListeDesServicesDeLEleve(Cardinal ANumeroEleve, TCardinalDynArray& AListe) {
  AListe.clear();
  const TBaseVlq& b = B();
  ParcourirServicesDeLEleveNumero(
      [&] {
        AListe.push_back(b.Services->NumArticleCourant);
        return false;
      },
      ANumeroEleve, detail::PremiereDateAnnee(b), detail::DerniereDateAnnee(b));
}

bool TService::EstUnServiceDeLEleve(Cardinal ANumeroService, Cardinal ANumeroEleve) {
  if (!Ligne(ANumeroService)) return false;
  TCardinalDynArray liste;
  GetListeDesServicesDeLEleve(ANumeroEleve, liste);
  return std::find(liste.begin(), liste.end(), ANumeroService) != liste.end();
}

Cardinal TService::CalculVolumeHoraire(Cardinal ANumeroService) {
  const TypeService* s = Ligne(ANumeroService);
  if (!s) return 0;
  if (!s->GetEstService()) return s->VolumeHoraire;
  const TCardinalDynArray cours = s->NumeroClasse != 0 ? TCours::GetListeArticleDeServiceEnClasseNumero(ANumeroService)
                                                       : TCours::GetListeArticleDeServiceEnGroupeNumero(ANumeroService);
  TCardinalDynArray retenus;
  Cardinal total = 0;
  for (Cardinal c : cours) {
    if (!TCours::EstUnCoursNormal(c)) continue;
    if (std::any_of(retenus.begin(), retenus.end(), [c](Cardinal r) { return TCours::EstIdentiqueALaSallePres(r, c); }))
      continue;
    retenus.push_back(c);
    const TypeCours& x = *B().Cours->Lire(c);
    total += x.PeriodeNotation == TypePeriodeCours::SemaineAB ? x.Duree : x.Duree / 2;
  }
  return total;
}

String TService::StrLibelleMatiere(Cardinal ANumero) {
  if (ANumero == 0) return {};
  const TypeService s = B().Services->Get(ANumero);
  return s.GetEstService() ? StrMatiereNumero(s.NumeroMatiere, false) : Nom(s);
}

String TService::StrMatiere(Cardinal ANumero) {
  const TypeService* s = Ligne(ANumero);
  if (s && !s->GetEstService()) s = Ligne(B().Services->GetNumeroPere(*s));
  return s ? StrMatiereNumero(s->NumeroMatiere, false) : String();
}

String TService::StrSousMatiere(Cardinal ANumero) {
  const TypeService* s = Ligne(ANumero);
  return s && !s->GetEstService() ? Nom(*s) : String();
}

String TService::StrInfosProfesseurEtMatiere(Cardinal ANumero, const String& ASeparateur,
                                             TypeModeNomEtPrenom ATypeNomPrenom) {
  if (!Ligne(ANumero)) return {};
  String r = StrLibelleMatiere(ANumero);
  if (!NumeroProfesseurCourantEgalAUn()) r += ASeparateur + NomsDesProfesseurs(ANumero, true, ATypeNomPrenom, u"/");
  return r;
}

String TService::StrVolumeHoraire(Cardinal ANumero) {
  const TypeService s = B().Services->Get(ANumero);
  const TypeService* source = &s;
  if (s.GetEstService() && s.EstPartie()) source = Ligne(B().Services->GetNumeroPere(s));
  if (!source || source->VolumeHoraire == 0) return {};
  return StrDureeEnPlaces(static_cast<Integer>(source->VolumeHoraire));
}

void StrServiceCourant(String& AChaine) {
  const Cardinal n = Courant();
  AChaine = n ? Libelle(n) : String();
}

void StrServiceNumero(Cardinal ANumeroService, String& AChaine) {
  if (!Ligne(ANumeroService)) {
    const std::string chiffres = std::to_string(ANumeroService);
    AChaine = u"Le service numéro " + String(chiffres.begin(), chiffres.end()) + u" n'existe plus";
    return;
  }
  AChaine = Libelle(ANumeroService);
}

void StrProfesseursDuServiceCourant(bool AAvecResponsable, TypeModeNomEtPrenom ATypeNomPrenom,
                                    const String& ASeparateur, String& AChaine) {
  AChaine = NomsDesProfesseurs(Courant(), AAvecResponsable, ATypeNomPrenom, ASeparateur);
}

void StrProfesseursDuServiceNumero(Cardinal ANumeroService, bool AAvecResponsable,
                                   TypeModeNomEtPrenom ATypeNomPrenom, const String& ASeparateur, String& AChaine) {
  AChaine = NomsDesProfesseurs(ANumeroService, AAvecResponsable, ATypeNomPrenom, ASeparateur);
}

void StrLibelleMatiereDuServiceCourant(String& AChaine) {
  const Cardinal n = Courant();
  AChaine = n ? Nom(*Ligne(n)) : String();
}

void RemplirProfesseursDuServiceCourant(TTableauIndices& AProfesseurs, bool AAvecResponsable, bool AVider) {
  if (AVider) AProfesseurs.Vider();
  Professeurs(Courant(), AProfesseurs, AAvecResponsable);
}

void TableauProfesseursDuServiceNumero(Cardinal ANumeroService, bool AAvecResponsable, TCardinalDynArray& ATableau) {
  TTableauIndices ensemble;
  Professeurs(ANumeroService, ensemble, AAvecResponsable);
  ATableau = ensemble.Items();
}

Cardinal NombreProfesseursDuServiceCourant() {
  TTableauIndices ensemble;
  for (Cardinal x : SousServices(Courant())) ensemble.AjouterUnIndice(Ligne(x)->NumeroProfesseur);
  return static_cast<Cardinal>(ensemble.NombreElements());
}

Cardinal NombreSousServicesDuProfesseur(Cardinal ANumeroProfesseur) {
  const TypeService* s = Ligne(Courant());
  if (!s) return 0;
  const Cardinal matiere = s->GetEstService() ? Courant() : B().Services->GetNumeroPere(*s);
  const TCardinalDynArray sous = SousServices(matiere);
  return static_cast<Cardinal>(std::count_if(
      sous.begin(), sous.end(), [&](Cardinal x) { return Ligne(x)->NumeroProfesseur == ANumeroProfesseur; }));
}

bool LeProfesseurAAuPlusUnSousServiceDansLeServiceNumero(Cardinal ANumeroProfesseur, Cardinal ANumeroService) {
  return SurLeService(ANumeroService, false, [&] { return NombreSousServicesDuProfesseur(ANumeroProfesseur) < 2; });
}

bool LeProfesseurEnseigneDansLeServiceCourant(Cardinal ANumeroProfesseur) {
  return Enseigne(Courant(), ANumeroProfesseur);
}

bool LeProfesseurEnseigneDansLeServiceNumero(const TBaseVlq& ABase, Cardinal ANumeroProfesseur,
                                             Cardinal ANumeroService) {
  TBaseEmpruntee base(ABase);
  return SurLeService(ANumeroService, false, [&] { return LeProfesseurEnseigneDansLeServiceCourant(ANumeroProfesseur); });
}

bool LeProfesseurEnseigneDansLesSousServicesDuServiceNumero(const TBaseVlq& ABase, Cardinal ANumeroProfesseur,
                                                            Cardinal ANumeroService) {
  TBaseEmpruntee base(ABase);
  if (!Ligne(ANumeroService)) return false;
  const TCardinalDynArray sous = SousServices(ANumeroService);
  return std::any_of(sous.begin(), sous.end(), [&](Cardinal x) { return EnseigneOuRattaches(x, ANumeroProfesseur, 0); });
}

bool LeProfesseurEnseigneDansLeService(Cardinal ANumeroService, Cardinal ANumeroProfesseur) {
  const auto enseigne = [&] { return LeProfesseurEnseigneDansLeServiceCourant(ANumeroProfesseur); };
  auto* services = B().Services;
  if (!Ligne(ANumeroService)) return false;
  const TSauvegardeArticlesCourantsDeLaBase sauve;
  // A view installed over tables of no stored base of the current number
  // (a load's own view, a copy's) has its service table saved alone.
  if (!sauve.Couvre(services)) return SurLeService(ANumeroService, false, enseigne);
  services->AccederParNumero(ANumeroService);
  return enseigne();
}

bool LeProfesseurEnseigneDansLeServiceOuSesRattaches(Cardinal ANumeroProfesseur) {
  return EnseigneOuRattaches(Courant(), ANumeroProfesseur, 0);
}

bool EstEnCoEnseignementServiceCourant() { return EstCoEnseigne(Courant()); }
bool EstEnCoEnseignementServiceNumero(Cardinal ANumeroService) { return EstCoEnseigne(ANumeroService); }

Cardinal NumeroCoEnseignantDuServiceCourant() {
  const Cardinal n = Courant();
  if (!EstCoEnseigne(n)) return 0;
  const Cardinal propre = Ligne(n)->NumeroProfesseur;
  Cardinal r = 0;
  // A sub-service without teacher names no co-teacher.
  for (Cardinal x : SousServices(n)) {
    const Cardinal p = Ligne(x)->NumeroProfesseur;
    if (p != 0 && p != propre && (r == 0 || p < r)) r = p;
  }
  return r;
}

Cardinal NumeroMetaMatiereDuServiceCourant() { return MetaMatiere(Courant()); }
Cardinal NumeroMetaMatiereDuServiceNumero(Cardinal ANumeroService) { return MetaMatiere(ANumeroService); }
Cardinal NumeroNiveauDuServiceCourant() { return Niveau(Courant()); }
Cardinal NumeroNiveauDuServiceNumero(Cardinal ANumeroService) { return Niveau(ANumeroService); }

model::shared::TColor CouleurMetaMatiereDuServiceCourant() {
  const auto* metas = B().MetaMatieres;
  const auto* m = metas ? metas->Lire(MetaMatiere(Courant())) : nullptr;
  return m ? m->CouleurMeta : 0;
}

bool LaMatiereDuServiceEstDansLaMetaMatiereDeLEleve(Cardinal ANumeroMetaMatiere, Cardinal ANumeroService,
                                                    Cardinal ANumeroEleve) {
  return RelationMetaMatiere(ANumeroMetaMatiere, ANumeroService, ANumeroEleve);
}

bool LeProfesseurEnseigneUneMatiereDeLaMetaMatiereDansLaClasse(Cardinal ANumeroProfesseur,
                                                              Cardinal ANumeroMetaMatiere, Cardinal ANumeroClasse) {
  auto* services = B().Services;
  return ParcourirServicesDeLaClasseNumero(
      [&] {
        const Cardinal n = services->NumArticleCourant;
        return services->ArticleCourant.GetEstService() && MetaMatiere(n) == ANumeroMetaMatiere &&
               Enseigne(n, ANumeroProfesseur);
      },
      ANumeroClasse, true);
}

bool LeProfesseurEnseigneLaMetaMatiereALEleve(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere,
                                              Cardinal ANumeroEleve, Cardinal ANumeroClasse) {
  return ServicesMatiereDeLAppartenance(ANumeroEleve, ANumeroClasse, [&](Cardinal n) {
    return Enseigne(n, ANumeroProfesseur) && RelationMetaMatiere(ANumeroMetaMatiere, n, ANumeroEleve);
  });
}

bool LeProfesseurEnseigneLaMetaMatiereDansLaClasse(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere,
                                                   Cardinal ANumeroClasse) {
  detail::TRequetesCourantes requetes(B());
  for (Cardinal e : requetes.Eleves.ListeDesElevesDeLaClasseNumero(ANumeroClasse))
    if (LeProfesseurEnseigneLaMetaMatiereALEleve(ANumeroProfesseur, ANumeroMetaMatiere, e, ANumeroClasse)) return true;
  return false;
}

void RemplirServicesDeLaMetaMatiereDeLEleveCourant(TTableauIndices& AServices, Cardinal ANumeroMetaMatiere) {
  const TBaseVlq& b = B();
  if (!b.Eleves || !b.Classes || !b.Services) return;
  const Cardinal eleve = b.Eleves->NumArticleCourant;
  const Cardinal classe = b.Classes->NumArticleCourant;
  const auto* e = b.Eleves->Lire(eleve);
  if (!e) return;
  const bool parRelations = e->NumeroExamenScolaire != 0;
  ServicesMatiereDeLAppartenance(eleve, classe, [&](Cardinal n) {
    if (Ligne(n)->NumeroClasse != classe) return false;
    const bool garde = parRelations ? RelationMetaMatiere(ANumeroMetaMatiere, n, eleve)
                                    : MetaMatiere(n) == ANumeroMetaMatiere;
    if (garde) AServices.AjouterUnIndice(n);
    return false;
  });
}

Cardinal PremierServiceDeLaMetaMatiereDeLEleveCourant(Cardinal ANumeroMetaMatiere) {
  TTableauIndices services;
  RemplirServicesDeLaMetaMatiereDeLEleveCourant(services, ANumeroMetaMatiere);
  return services.GetIndice(1);
}

void GenresNotationDuServiceCourant(model::queries::TypeEnsembleGenreNotation& AGenres) {
  Genres(Courant(), AGenres, 0);
}

bool ParcourirServicesDuProfesseurNumero(const TRappelParcours& ARappel, Cardinal ANumeroProfesseur) {
  auto* professeurs = B().Professeurs;
  if (!professeurs || ANumeroProfesseur == 0 || !professeurs->Lire(ANumeroProfesseur)) return false;
  TSauvegardeCurseur sauve(professeurs);
  professeurs->AccederParNumero(ANumeroProfesseur);
  return ParcourirServicesDuProfesseurCourant(ARappel);
}

bool ParcourirServicesDuProfesseurCourant(const TRappelParcours& ARappel) {
  const TBaseVlq& b = B();
  if (!b.Services || !b.Professeurs) return false;
  const Cardinal professeur = b.Professeurs->NumArticleCourant;
  if (professeur == 0) return false;
  TTableauIndices ensemble;
  for (Cardinal n : b.Services->NumerosArticlesDeProfesseurNumero(professeur)) {
    ensemble.AjouterUnIndice(n);
    const TypeService& s = *Ligne(n);
    const Cardinal matiere = s.GetEstService() ? n
                             : s.EstPartie()    ? ServicePartieDuSousService(n, s)
                                                : b.Services->GetNumeroPere(s);
    if (!EstCoEnseigne(matiere)) continue;
    for (Cardinal x : Fils(matiere)) ensemble.AjouterUnIndice(x);
    for (Cardinal x : SousServices(matiere)) ensemble.AjouterUnIndice(x);
  }
  TSauvegardeCurseur sauve(b.Services);
  for (Cardinal n : ensemble.Items()) {
    if (!b.Services->AccederParNumero(n)) continue;
    TSauvegardeNumero professeurCourant(b.Professeurs);
    if (ARappel()) return true;
  }
  return false;
}

bool ServiceCourantConcerneParLaPeriode() {
  const TypePeriodeNotationCalcul& p = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
  if (p.ChoixNotation != TypeChoixNotation::NotationParDefaut) return true;
  return ConcerneParLeGenre(Courant(), p.InfosPeriodeNotation.GenreNotation, 0);
}

bool EstServiceNonRattache() { return NonRattache(Courant()); }

bool IdentServiceDeRattachementCourant(Cardinal* AIdent) { return Rattache(Courant(), AIdent, 0); }

Cardinal IdentDuServiceDeRattachement() {
  Cardinal ident = 0;
  return Rattache(Courant(), &ident, 0) ? ident : 0;
}

Cardinal NumeroServiceDeRattachement() {
  const Cardinal ident = IdentDuServiceDeRattachement();
  const Cardinal n = ident ? B().Services->IdentEnNumero(ident) : 0;
  return Ligne(n) ? n : 0;
}

bool AccederAuServiceDeRattachementEffectif() {
  const Cardinal n = NumeroServiceDeRattachement();
  return n != 0 && B().Services->AccederParNumero(n);
}

bool AccederAuServiceDeRattachement() {
  auto* services = B().Services;
  const Cardinal depart = Courant();
  const TypeService* s = Ligne(depart);
  if (!s || s->IdentServiceRattachement == 0) return true;
  const Cardinal n = services->IdentEnNumero(s->IdentServiceRattachement);
  if (Ligne(n) && services->AccederParNumero(n)) return true;
  services->AccederParNumero(depart);
  return false;
}

Cardinal NombreServicesRattaches() {
  const Cardinal n = Courant();
  if (n == 0) return 0;
  const TCardinalDynArray r = B().Services->NumerosServicesRattachesAuServiceNumero(n);
  return static_cast<Cardinal>(std::count_if(r.begin(), r.end(), [n](Cardinal x) { return x != n; }));
}

TNombresRattachements NombresRattachementsDuServiceCourant() {
  const Cardinal n = Courant();
  if (!Ligne(n)) return {};
  const TCardinalDynArray possibles = ServicesDeLaClasseAuxMemesPeriodes();
  return {NombreServicesRattaches(),
          static_cast<Cardinal>(std::count_if(possibles.begin(), possibles.end(), [n](Cardinal x) { return x != n; })),
          NumeroServiceDeRattachement() != 0 ? 1u : 0u};
}

Cardinal NombreServicesPartiesRattaches() {
  const Cardinal n = Courant();
  const TypeService* s = Ligne(n);
  if (!s || !s->GetEstService() || s->NumeroGroupe == 0 || s->NumeroClasse != 0) return 0;
  const TCardinalDynArray fils = Fils(n);
  return static_cast<Cardinal>(
      std::count_if(fils.begin(), fils.end(), [](Cardinal x) { return Rattache(x, nullptr, 0); }));
}

void AccederAuServicePartieDuSousServiceCourant() {
  const Cardinal n = Courant();
  const TypeService* s = Ligne(n);
  if (!s || s->GetEstService() || !s->EstPartie()) return;
  const Cardinal partie = ServicePartieDuSousService(n, *s);
  const Cardinal cible = partie ? partie : ServiceMatiereDe(n);
  if (Ligne(cible)) B().Services->AccederParNumero(cible);
}

void GetNumerosSousServicesDuServiceNumero(Cardinal ANumeroService, TCardinalDynArray& ATableau) {
  ATableau = Ligne(ANumeroService) ? SousServices(ANumeroService) : TCardinalDynArray{};
}

void GetNumerosServicesFilsDuServiceNumero(Cardinal ANumeroService, bool AAvecSousServices,
                                           TCardinalDynArray& ATableau) {
  ATableau = FilsEtSousServices(ANumeroService, AAvecSousServices);
}

Cardinal NombreSousServices(bool ASurPeriode, const TypePeriodeNotationCalcul& APeriode) {
  return NombreSousServicesDuServiceNumero(Courant(), ASurPeriode, APeriode);
}

Cardinal NombreSousServicesDuServiceNumero(Cardinal ANumeroService, bool ASurPeriode,
                                           const TypePeriodeNotationCalcul& APeriode) {
  if (!Ligne(ANumeroService)) return 0;
  return static_cast<Cardinal>(ASurPeriode ? SousServicesSurPeriode(ANumeroService, APeriode).size()
                                           : SousServices(ANumeroService).size());
}

Cardinal RetrouverServiceIdentique(const TypeService& AService) {
  auto* services = B().Services;
  if (!services) return 0;
  const Cardinal n = services->NumeroArticleDeGenreServiceMatiereClasseGroupeEtProfesseur(
      AService.GenreService, AService.NumeroMatiere, AService.NumeroClasse, AService.NumeroGroupe,
      AService.NumeroProfesseur);
  const TypeService* s = Ligne(n);
  return s && s->GenreService == AService.GenreService && s->NumeroMatiere == AService.NumeroMatiere &&
                 s->NumeroClasse == AService.NumeroClasse && s->NumeroGroupe == AService.NumeroGroupe &&
                 s->NumeroProfesseur == AService.NumeroProfesseur
             ? n
             : 0;
}

Cardinal VolumeHoraireDuServiceCourant() {
  const TypeService* s = Ligne(Courant());
  if (s && s->GetEstService() && s->EstPartie()) s = Ligne(B().Services->GetNumeroPere(*s));
  return s ? s->VolumeHoraire : 0;
}

bool ParcourirServices(const TRappelParcours& ARappel) { return ParcourirTable(B().Services, ARappel); }

bool ParcourirServicesFilsDuServiceCourant(const TRappelParcours& ARappel, bool AAvecSousServices) {
  return VisiterServices(FilsEtSousServices(Courant(), AAvecSousServices), ARappel);
}

bool ParcourirSousServicesSurPeriode(const TRappelParcours& ARappel, const TypePeriodeNotationCalcul& APeriode) {
  const Cardinal n = Courant();
  if (n == 0) return false;
  TPeriodeImposee periode(APeriode);
  return VisiterServices(SousServicesSurPeriode(n, APeriode), ARappel);
}

bool ParcourirServicesDeLaClasseAuxMemesPeriodes(const TRappelParcours& ARappel) {
  return VisiterServices(ServicesDeLaClasseAuxMemesPeriodes(), ARappel);
}

Cardinal NombreServicesDeLaClasseAuxMemesPeriodes() {
  return static_cast<Cardinal>(ServicesDeLaClasseAuxMemesPeriodes().size());
}

bool AjouterServiceCourantALaListe(void* ADonnees) {
  if (const Cardinal n = Courant()) static_cast<TCardinalDynArray*>(ADonnees)->push_back(n);
  return false;
}

bool EstLaClasseCourante(void* ADonnees) {
  const auto* classes = B().Classes;
  return classes && classes->NumArticleCourant != 0 && classes->NumArticleCourant == *static_cast<Cardinal*>(ADonnees);
}

bool AjouterServiceSansRattachementDeLaClasse(void* ADonnees) {
  auto& d = *static_cast<TDonneesAjoutService*>(ADonnees);
  const Cardinal n = Courant();
  if (NonRattache(n)) {
    const Cardinal classe = Ligne(n)->NumeroClasse;
    if (classe == 0 || classe == d.NumeroClasse) d.Services->AjouterUnIndice(n);
  }
  return false;
}

bool AjouterServiceDeLaMetaMatiere(void* ADonnees) {
  auto& d = *static_cast<TDonneesAjoutService*>(ADonnees);
  const Cardinal n = Courant();
  if (NonRattache(n) && MetaMatiere(n) == d.NumeroMetaMatiere && FiltreProfesseur(n, d.NumeroProfesseur))
    d.Services->AjouterUnIndice(n);
  return false;
}

bool AjouterServiceDeLaMetaMatiereDeLEleve(void* ADonnees) {
  auto& d = *static_cast<TDonneesAjoutService*>(ADonnees);
  const TBaseVlq& b = B();
  const Cardinal n = Courant();
  const Cardinal eleve = b.Eleves ? b.Eleves->NumArticleCourant : 0;
  const auto* e = eleve && b.Eleves ? b.Eleves->Lire(eleve) : nullptr;
  const bool meta = e && e->NumeroExamenScolaire != 0 ? RelationMetaMatiere(d.NumeroMetaMatiere, n, eleve)
                                                      : MetaMatiere(n) == d.NumeroMetaMatiere;
  if (NonRattache(n) && meta && FiltreProfesseur(n, d.NumeroProfesseur)) d.Services->AjouterUnIndice(n);
  return false;
}

bool AjouterServiceDesMetaMatieres(void* ADonnees) {
  auto& d = *static_cast<TDonneesAjoutService*>(ADonnees);
  const Cardinal n = Courant();
  if (NonRattache(n) && d.MetaMatieres && d.MetaMatieres->TrouverIndice(MetaMatiere(n)) &&
      FiltreProfesseur(n, d.NumeroProfesseur))
    d.Services->AjouterUnIndice(n);
  return false;
}

void EtatProfesseursDesSousServices(Cardinal ANumeroService, bool& AResponsableSansSousService,
                                    bool& APlusieursProfesseurs, std::set<Cardinal>& AProfesseurs) {
  AResponsableSansSousService = APlusieursProfesseurs = false;
  AProfesseurs.clear();
  auto* services = B().Services;
  const TypeService* s = services && ANumeroService ? services->Lire(ANumeroService) : nullptr;
  if (!s) return;
  TCardinalDynArray sous;
  GetNumerosSousServicesDuServiceNumero(ANumeroService, sous);
  for (Cardinal n : sous) AProfesseurs.insert(services->Lire(n)->NumeroProfesseur);
  APlusieursProfesseurs = sous.size() >= 2 && AProfesseurs.size() > 1;
  AResponsableSansSousService = !AProfesseurs.empty() && !AProfesseurs.count(s->NumeroProfesseur);
}

void ActiverMoyenneMatiereDesServices(Cardinal ANombre) {
  auto* services = B().Services;
  if (ANombre == 0 || !services) return;
  ParcourirServices([&] {
    const TypeService& s = services->ArticleCourant;
    if (!s.GetEstService() || s.AvecMoyenneMatiere) return false;
    TCardinalDynArray sous;
    GetNumerosSousServicesDuServiceNumero(services->NumArticleCourant, sous);
    if (!sous.empty()) return false;
    TypeService r = s;
    r.AvecMoyenneMatiere = true;
    ModifierServiceCourant(r);
    return false;
  });
}

namespace {

// The unattached subject services of the class, part services included, in
// walk order, appended with their subjects.
void ServicesLibresDeLaClasse(Cardinal AClasse, TCardinalDynArray& AServices, TCardinalDynArray& AMatieres) {
  auto* services = B().Services;
  ParcourirServicesDeLaClasseNumero(
      [&] {
        const TypeService& s = services->ArticleCourant;
        if (s.GetEstService() && s.IdentServiceRattachement == 0) {
          AServices.push_back(services->NumArticleCourant);
          AMatieres.push_back(s.NumeroMatiere);
        }
        return false;
      },
      AClasse, true);
}

}  // namespace

void AppliquerOrdreReleveDeLaClasse(Cardinal ANumeroClasse, const TCardinalDynArray& AClasses) {
  auto* services = B().Services;
  if (!services) return;
  TCardinalDynArray source, matieresSource, cibles, matieresCibles;
  ServicesLibresDeLaClasse(ANumeroClasse, source, matieresSource);
  if (source.empty()) return;
  for (Cardinal c : AClasses) ServicesLibresDeLaClasse(c, cibles, matieresCibles);
  for (size_t i = 0; i < cibles.size(); ++i) {
    const auto trouve = std::find(matieresSource.begin(), matieresSource.end(), matieresCibles[i]);
    Cardinal ordre = 4294967295u;
    bool visible = true;
    if (trouve != matieresSource.end()) {
      const TypeService& s = *services->Lire(source[static_cast<size_t>(trouve - matieresSource.begin())]);
      ordre = s.OrdreDansReleve;
      visible = s.VisibleDansReleve;
    }
    ModifierOrdreDansReleveService(cibles[i], ordre);
    ModifierVisibiliteDansReleveService(cibles[i], visible);
  }
}

bool DetacherServiceCourant() { return AffecterRattachementServiceCourant(0); }

bool RemettreAZeroVolumeHoraireServiceCourant() { return ModifierVolumeHoraireServiceCourant(0); }

bool AppliquerAffichageCoEnseignement(Cardinal ANumeroService, Cardinal ANumeroProfesseur, bool AEstEnCoEnseignement) {
  auto* services = B().Services;
  const TypeService* lu = services && ANumeroService ? services->Lire(ANumeroService) : nullptr;
  if (!lu) return false;
  TypeService r = *lu;
  if (r.GetEstService()) {
    r.NumeroProfesseur = ANumeroProfesseur;
    r.EstEnCoEnseignement = AEstEnCoEnseignement;
    r.AfficherSousMatiere = true;
    r.AfficherProfSousMatiere = AEstEnCoEnseignement;
    r.AfficherMoyenneSousMatiere = r.AfficherProfResponsable = r.AfficherMatiereSousService =
        r.AfficherMatiereProfSurMemeLigne = !AEstEnCoEnseignement;
  }
  return ModifierService(ANumeroService, r);
}

bool AppliquerAffichageCoEnseignementAvecFils(Cardinal ANumeroService, Cardinal ANumeroProfesseur,
                                              bool AEstEnCoEnseignement) {
  if (!AppliquerAffichageCoEnseignement(ANumeroService, ANumeroProfesseur, AEstEnCoEnseignement)) return false;
  const TypeService* s = B().Services->Lire(ANumeroService);
  if (s && s->NumeroClasse == 0) {
    TCardinalDynArray fils;
    GetNumerosServicesFilsDuServiceNumero(ANumeroService, false, fils);
    for (Cardinal f : fils) AppliquerAffichageCoEnseignement(f, ANumeroProfesseur, AEstEnCoEnseignement);
  }
  return true;
}


// --- creation, part services and the moves of assignments

namespace {

// The classes of the group's students over the school year, in walk order.
TCardinalDynArray ClassesDesElevesDuGroupe(Cardinal AGroupe, TMemoiresCorrectionServices* AMemoires) {
  return ClassesDesElevesDuGroupeSurLAnnee(AGroupe, AMemoires ? &AMemoires->ClassesDesGroupes : nullptr);
}

// A copy of the row for the class, its father the row. False when refused.
bool CreerPartie(const TypeService& ARow, Cardinal AClasse) {
  TypeService copie = ARow;
  copie.IdentServicePere = ARow.Ident;
  copie.NumeroClasse = AClasse;
  Cardinal cree = 0;
  return CreerService(copie, {}, cree);
}

// The part services a row without class lacks: one per class of the
// group's students for a subject service; for a sub-service, one per son of
// its father unless that son's class already has it. Refusals are ignored:
// the table refuses an existing part, so a row its unique key already names
// is not asked for.
void CreerPartiesManquantes(const TypeService& ARow, TMemoiresCorrectionServices* AMemoires) {
  if (ARow.NumeroClasse != 0 || ARow.NumeroGroupe == 0) return;
  if (ARow.GetEstService()) {
    auto* services = B().Services;
    for (Cardinal c : ClassesDesElevesDuGroupe(ARow.NumeroGroupe, AMemoires))
      if (services->NumeroArticleDeGenreServiceMatiereClasseGroupeEtProfesseur(ARow.GenreService, ARow.NumeroMatiere, c,
                                                                              ARow.NumeroGroupe,
                                                                              ARow.NumeroProfesseur) == 0)
        CreerPartie(ARow, c);
    return;
  }
  const Cardinal pere = B().Services->GetNumeroPere(ARow);
  if (pere == 0) return;
  TCardinalDynArray fils;
  GetNumerosServicesFilsDuServiceNumero(pere, false, fils);
  for (Cardinal f : fils) {
    const TypeService* s = Ligne(f);
    if (s && !TService::Existe(false, ARow.NumeroMatiere, ARow.NumeroProfesseur, ARow.NumeroGroupe, s->NumeroClasse))
      CreerPartie(ARow, s->NumeroClasse);
  }
}

// The levels the service is taught at: its class's, or those of the classes
// of its group's students, once each in walk order.
TCardinalDynArray NiveauxDuService(const TypeService& ARow, TMemoiresCorrectionServices* AMemoires) {
  const TBaseVlq& b = B();
  TCardinalDynArray niveaux;
  if (!b.Classes) return niveaux;
  const auto ajouter = [&](Cardinal n) {
    if (n != 0 && std::find(niveaux.begin(), niveaux.end(), n) == niveaux.end()) niveaux.push_back(n);
  };
  if (ARow.NumeroClasse != 0)
    ajouter(b.Classes->NumeroNiveauDeClasse(ARow.NumeroClasse));
  else
    for (Cardinal c : ClassesDesElevesDuGroupe(ARow.NumeroGroupe, AMemoires))
      ajouter(b.Classes->NumeroNiveauDeClasse(c));
  return niveaux;
}

void CreerRelationsProfMetaMatiereManquantes(Cardinal ANumeroService, const TypeService& ARow,
                                             TMemoiresCorrectionServices* AMemoires) {
  if (ARow.NumeroProfesseur == 0) return;
  const Cardinal meta = NumeroMetaMatiereDuServiceNumero(ANumeroService);
  for (Cardinal niveau : NiveauxDuService(ARow, AMemoires))
    if (!RelationProfMetaMatiereExiste(meta, niveau, ARow.NumeroProfesseur,
                                       AMemoires ? &AMemoires->RelationsProfMetaMatiere : nullptr))
      CreerRelationProfMetaMatiere(ARow.NumeroProfesseur, meta, niveau);
}

}  // namespace

void TraiterServiceApresCreation(Cardinal ANumeroService, const TCardinalDynArray& ACoEnseignants) {
  const TBaseVlq& b = B();
  const TypeService* lu = Ligne(ANumeroService);
  if (!lu) return;
  TypeService r = *lu;
  if (!r.GetEstService()) {
    ModifierVolumeHoraireService(ANumeroService, 0);
  } else if (!r.EstPartie()) {
    r.IdentServicePere = r.Ident;
    ModifierService(ANumeroService, r);
  }
  if (r.NumeroClasse == 0) CreerPartiesManquantes(r, nullptr);
  if (r.GetEstService() && r.EstEnCoEnseignement) {
    r.AfficherSousMatiere = r.AfficherProfSousMatiere = true;
    r.AfficherMoyenneSousMatiere = r.AfficherProfResponsable = r.AfficherMatiereSousService =
        r.AfficherMatiereProfSurMemeLigne = false;
    ModifierService(ANumeroService, r);
    CreerSousServicesDeCoEnseignement(ANumeroService, r.NumeroProfesseur, ACoEnseignants);
  }
  CreerRelationsProfMetaMatiereManquantes(ANumeroService, r, nullptr);
  if (r.NumeroClasse != 0 && b.Classes) {
    const Cardinal niveau = b.Classes->NumeroNiveauDeClasse(r.NumeroClasse);
    const Cardinal meta = NumeroMetaMatiereDuServiceNumero(ANumeroService);
    if (!TRelationNiveauMetaMatiere::Existe(niveau, meta)) AffecterNiveauALaMetaMatiere(niveau, meta);
  }
  CreerRelationsManquantesDuService(ANumeroService);
  if (r.GetEstService()) return;
  const Cardinal pere = b.Services->GetNumeroPere(r);
  if (pere == 0 || NombreSousServicesDuServiceNumero(pere, false, {}) != 1) return;
  SurLeService(pere, false, [] {
    return ParcourirRelationsDuServiceCourant([] {
      ModifierMoyenneParSousMatiereRelationCourante(true);
      return false;
    });
  });
}

bool CreerSousServicesDeCoEnseignement(Cardinal ANumeroService, Cardinal ANumeroProfesseur,
                                       const TCardinalDynArray& ACoEnseignants) {
  const TypeService* s = Ligne(ANumeroService);
  if (ACoEnseignants.empty() || !s) return true;
  const Cardinal sousMatiere = NumeroSousMatiereHomonymeDeLaMatiere(s->NumeroMatiere);
  Cardinal cree = 0;
  if (NombreSousServicesDuServiceNumero(ANumeroService, false, {}) == 0) {
    const bool deplacer = !SurLeService(ANumeroService, true, [] { return AucunDevoirDansLeServiceCourant(); });
    if (!CreerSousService(ANumeroService, sousMatiere, 256, deplacer, false, ANumeroProfesseur, cree)) return false;
  }
  bool ok = true;
  for (Cardinal p : ACoEnseignants)
    if (!CreerSousService(ANumeroService, sousMatiere, 256, false, false, p, cree)) ok = false;
  return ok;
}

Cardinal NumeroSousMatiereHomonymeDeLaMatiere(Cardinal ANumeroMatiere) {
  const TBaseVlq& b = B();
  const auto* matiere = ANumeroMatiere && b.Matieres ? b.Matieres->Lire(ANumeroMatiere) : nullptr;
  if (!matiere || !b.SousMatieres) return 0;
  const String libelle = matiere->Libelle;
  if (const Cardinal n = b.SousMatieres->TrouverNumeroDeMatiereMereEtLibelle(ANumeroMatiere, libelle, false)) return n;
  return CreerSousMatiere(ANumeroMatiere, libelle) ? b.SousMatieres->NumArticleCourant : 0;
}

bool AucunDevoirDansLeServiceCourant() {
  const bool avec = NombreSousServices(true, TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante) > 0;
  return NombreDevoirsDuService(avec, avec, false, nullptr) == 0;
}

void TraiterServiceDeGroupePourLaClasse(Cardinal ANumeroService, Cardinal ANumeroClasse) {
  const TBaseVlq& b = B();
  const TypeService* s = Ligne(ANumeroService);
  if (!s || s->NumeroGroupe == 0 || s->NumeroClasse != 0 || !b.Classes) return;
  const TypeService groupe = *s;
  if (!CreerPartie(groupe, ANumeroClasse)) return;
  TDonneesAffectationSelonGenre donnees;
  donnees.NumeroService = b.Services->NumArticleCourant;
  donnees.Genre = b.Classes->GetGenreNotation(ANumeroClasse);
  SurLeService(ANumeroService, false, [&] {
    return ParcourirDevoirsDuService([&] { return AffecterDevoirCourantAuServiceSelonGenre(donnees); }, false, false,
                                     false, false, false, nullptr);
  });
}

bool ChangerClasseDuServicePartieCourant(void* ADonnees) {
  const TBaseVlq& b = B();
  const auto& d = *static_cast<const TDonneesChangementClasse*>(ADonnees);
  const Cardinal n = b.Services->NumArticleCourant;
  TypeService r = b.Services->ArticleCourant;
  if (r.NumeroClasse != d.AncienneClasse) return false;
  r.NumeroClasse = d.NouvelleClasse;
  const bool modifie = ModifierServiceCourant(r);
  b.Services->AccederParNumero(n);
  if (modifie && d.NouvelleClasse != 0 && b.Classes && b.Classes->AccederParNumero(d.NouvelleClasse)) {
    Cardinal service = n;
    ParcourirDevoirsDuService([&] { return RecalerPeriodePrincipaleLienCourant(service); }, false, false, true, false,
                              false, nullptr);
  } else {
    SupprimerServiceCourant();
  }
  return false;
}

void DeplacerDevoirsDuService(Cardinal ANumeroService, Cardinal ANumeroServiceCible, bool ASansDedoublonnage,
                              bool ASansPeriodeCloturee) {
  const TBaseVlq& b = B();
  const TypeService* source = Ligne(ANumeroService);
  const TypeService* c = Ligne(ANumeroServiceCible);
  if (!source || !c || !b.Devoirs || !b.RelationsDevoirService) return;
  const TypeService cible = *c;
  Cardinal vers = ANumeroServiceCible;
  if (cible.NumeroClasse == 0 && cible.NumeroGroupe != 0)
    for (Cardinal f : b.Services->NumerosArticlesDeMatiereNumeroEtGenre(cible.NumeroMatiere, cible.GenreService)) {
      const TypeService& s = *Ligne(f);
      if (s.NumeroClasse == source->NumeroClasse && s.NumeroGroupe == cible.NumeroGroupe &&
          b.Services->GetNumeroPere(s) == ANumeroServiceCible) {
        vers = f;
        break;
      }
    }
  // Collected first: each move takes the link out of the walked service.
  std::vector<std::pair<Cardinal, Cardinal>> devoirsEtLiens;
  SurLeService(ANumeroService, false, [&] {
    return ParcourirDevoirsDuService(
        [&] {
          devoirsEtLiens.emplace_back(b.Devoirs->NumArticleCourant, b.RelationsDevoirService->NumArticleCourant);
          return false;
        },
        false, false, ASansDedoublonnage, ASansPeriodeCloturee, false, nullptr);
  });
  for (const auto& dl : devoirsEtLiens) {
    if (!cible.EstPartie()) ModifierNumeroServiceDevoir(dl.first, ANumeroServiceCible);
    ModifierNumeroServiceRelationDevoirService(dl.second, vers);
  }
}

// --- corrections after a load

namespace {

// The row of that genre, subject, class, group and teacher; 0 when none.
Cardinal ServiceDe(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                   Cardinal AProfesseur) {
  return B().Services->NumeroArticleDeGenreServiceMatiereClasseGroupeEtProfesseur(AGenre, AMatiere, AClasse, AGroupe,
                                                                                 AProfesseur);
}

Cardinal IdentDe(Cardinal ANumero) {
  const TypeService* s = Ligne(ANumero);
  return s ? s->Ident : 0;
}

Cardinal MatiereMere(Cardinal ASousMatiere) {
  const auto* t = B().SousMatieres;
  return t ? t->GetNumeroMatiereMere(ASousMatiere) : 0;
}

// The sub-subject of that label under the subject, created when missing; 0
// when it can be neither found nor created.
Cardinal SousMatiereDeLibelle(Cardinal AMatiere, const String& ALibelle, bool ACreerDAbord) {
  auto* t = B().SousMatieres;
  if (!t) return 0;
  if (!ACreerDAbord)
    if (const Cardinal n = t->TrouverNumeroDeMatiereMereEtLibelle(AMatiere, ALibelle, false)) return n;
  if (CreerSousMatiere(AMatiere, ALibelle)) return t->NumArticleCourant;
  return t->TrouverNumeroDeMatiereMereEtLibelle(AMatiere, ALibelle, false);
}

// A sub-service on another subject's sub-subject goes to "Correction<n>"
// under its father's subject, the first n whose write succeeds; after
// kMaxSousMatieresCorrection refusals the row stays as it was.
bool DeplacerVersSousMatiereCorrection(Cardinal ANumero, const TypeService& ARow, Cardinal AMatierePere) {
  for (Cardinal n = 1; n <= kMaxSousMatieresCorrection; ++n) {
    const std::string chiffres = std::to_string(n);
    const Cardinal sm =
        SousMatiereDeLibelle(AMatierePere, u"Correction" + String(chiffres.begin(), chiffres.end()), true);
    if (sm == 0) continue;
    TypeService r = ARow;
    r.NumeroMatiere = sm;
    if (ModifierService(ANumero, r)) return true;
  }
  return false;
}

void Supprimer(Cardinal ANumero, std::set<Cardinal>& AACompleter) {
  SupprimerService(ANumero);
  AACompleter.erase(ANumero);
}

// Rows of genre GS_Matiere of the subject, class and group: the teacher's,
// else the first in index order.
Cardinal ServiceMatiereDe(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur) {
  if (const Cardinal n = ServiceDe(TypeGenreService::GS_Matiere, AMatiere, AClasse, AGroupe, AProfesseur)) return n;
  for (Cardinal n : B().Services->NumerosArticlesDeMatiereNumeroEtGenre(AMatiere, TypeGenreService::GS_Matiere)) {
    const TypeService& s = *Ligne(n);
    if (s.NumeroClasse == AClasse && s.NumeroGroupe == AGroupe) return n;
  }
  return 0;
}

// Step 5 of the per-row correction, the father read again.
void CorrigerSelonLePere(Cardinal ANumero, TypeService& ARow, std::set<Cardinal>& AACompleter,
                         TResultatCorrectionServices& AResultat, TMemoiresCorrectionServices* AMemoires) {
  auto* services = B().Services;
  const Cardinal numeroPere = services->GetNumeroPere(ARow);
  const TypeService* lu = numeroPere ? Ligne(numeroPere) : nullptr;
  const TypeService pere = lu ? *lu : TypeService{};
  if (ARow.EstPartie() && lu) {
    if (ARow.NumeroMatiere == pere.NumeroMatiere && ARow.NumeroGroupe == pere.NumeroGroupe) {
      const TCardinalDynArray classes = ClassesDesElevesDuGroupe(ARow.NumeroGroupe, AMemoires);
      if (std::find(classes.begin(), classes.end(), ARow.NumeroClasse) == classes.end()) {
        Supprimer(ANumero, AACompleter);
        AACompleter.insert(numeroPere);
      }
      return;
    }
    const Cardinal autre =
        ServiceDe(ARow.GenreService, ARow.NumeroMatiere, 0, ARow.NumeroGroupe, ARow.NumeroProfesseur);
    if (autre == 0) {
      Supprimer(ANumero, AACompleter);
      AACompleter.insert(numeroPere);
      return;
    }
    ARow.IdentServicePere = IdentDe(autre);
    ModifierService(ANumero, ARow);
    return;
  }
  if (lu && ARow.NumeroClasse == pere.NumeroClasse && ARow.NumeroGroupe == pere.NumeroGroupe) {
    if (!ARow.GetEstService() && MatiereMere(ARow.NumeroMatiere) != pere.NumeroMatiere &&
        !DeplacerVersSousMatiereCorrection(ANumero, ARow, pere.NumeroMatiere))
      AResultat.NonCorriges.push_back(ANumero);
    return;
  }
  const Cardinal matiere = ARow.GetEstService() ? ARow.NumeroMatiere : MatiereMere(ARow.NumeroMatiere);
  Cardinal trouve = ServiceMatiereDe(matiere, ARow.NumeroClasse, ARow.NumeroGroupe, ARow.NumeroProfesseur);
  if (trouve == 0) {
    TypeService nouveau = ARow;
    nouveau.GenreService = TypeGenreService::GS_Matiere;
    nouveau.NumeroMatiere = matiere;
    nouveau.IdentServicePere = 0;
    if (!CreerService(nouveau, {}, trouve)) trouve = 0;
    if (trouve) trouve = services->NumArticleCourant;
  }
  ARow.IdentServicePere = IdentDe(trouve);
  if (trouve == 0 || ARow.IdentServicePere == 0 || !ModifierService(ANumero, ARow)) Supprimer(ANumero, AACompleter);
}

Cardinal CorrigerSousMatieresDesSousServices() {
  auto* services = B().Services;
  Cardinal modifies = 0;
  for (Cardinal n : services->NumerosArticles()) {
    const TypeService* lu = Ligne(n);
    if (!lu || lu->GetEstService() || lu->EstPartie()) continue;
    const TypeService* pere = Ligne(services->GetNumeroPere(*lu));
    const auto* sm = B().SousMatieres ? B().SousMatieres->Lire(lu->NumeroMatiere) : nullptr;
    if (!pere || !sm || sm->NumeroMatiereMere == pere->NumeroMatiere) continue;
    const Cardinal cible = SousMatiereDeLibelle(pere->NumeroMatiere, sm->Libelle, false);
    if (cible == 0) continue;
    TCardinalDynArray aModifier;
    GetNumerosServicesFilsDuServiceNumero(n, true, aModifier);
    aModifier.insert(aModifier.begin(), n);
    for (Cardinal x : aModifier) {
      const TypeService* l = Ligne(x);
      if (!l) continue;
      TypeService r = *l;
      r.NumeroMatiere = cible;
      if (ModifierService(x, r)) ++modifies;
    }
  }
  return modifies;
}

}  // namespace

void CorrigerServiceCourant(std::set<Cardinal>& AACompleter, TResultatCorrectionServices& AResultat,
                            std::set<Cardinal>* ACompletes, TMemoiresCorrectionServices* AMemoires) {
  auto* services = B().Services;
  const Cardinal n = services->NumArticleCourant;
  TypeService r = services->ArticleCourant;
  if (r.IdentServicePere != 0 && services->GetNumeroPere(r) == 0) {
    r.IdentServicePere = 0;
    ModifierService(n, r);
  }
  if (CompleterRelationsDuService(n, AMemoires ? &AMemoires->FilsDesServices : nullptr) && ACompletes)
    ACompletes->insert(r.Ident);
  if (!r.EstPartie()) {
    if (r.NumeroGroupe != 0) AACompleter.insert(n);
    if (r.IdentServicePere == 0) {
      r.IdentServicePere =
          r.GetEstService()
              ? r.Ident
              : IdentDe(ServiceDe(TypeGenreService::GS_Matiere, MatiereMere(r.NumeroMatiere), r.NumeroClasse,
                                  r.NumeroGroupe, r.NumeroProfesseur));
      if (r.IdentServicePere != 0) ModifierService(n, r);
    }
  } else if (r.IdentServicePere == 0) {
    r.IdentServicePere = IdentDe(ServiceDe(r.GenreService, r.NumeroMatiere, 0, r.NumeroGroupe, r.NumeroProfesseur));
    if (r.IdentServicePere != 0) ModifierService(n, r);
  }
  CorrigerSelonLePere(n, r, AACompleter, AResultat, AMemoires);
}

TResultatCorrectionServices CorrigerServicesApresChargement(const core::TypeVersion& AVersion,
                                                            bool AAvecBasesProfesseurs) {
  const TBaseVlq& b = B();
  TResultatCorrectionServices resultat;
  auto* services = b.Services;
  if (!services) return resultat;
  TSauvegardeCurseur sauve(services);
  const bool conversion = b.NetBase && b.NetBase->EnConversion();
  if (conversion) {
    TMemoiresCorrectionServices memoires;
    TMemoireRelationsPeriodeService paires;
    std::set<Cardinal> aCompleter;
    // The services whose period rows the first walk completed (by ident,
    // never reused): nothing in between removes such a row, so the last walk
    // has none to add for them.
    std::set<Cardinal> completes;
    for (Cardinal n : services->NumerosArticles())
      if (services->AccederParNumero(n)) CorrigerServiceCourant(aCompleter, resultat, &completes, &memoires);
    for (Cardinal n : aCompleter)
      if (const TypeService* s = Ligne(n)) CreerPartiesManquantes(TypeService(*s), &memoires);
    for (Cardinal n : services->NumerosArticles()) {
      const TypeService* s = Ligne(n);
      if (!s) continue;
      const bool complete = completes.count(s->Ident) != 0;
      CreerRelationsProfMetaMatiereManquantes(n, TypeService(*s), &memoires);
      if (!complete) CreerRelationsManquantesDuService(n, &memoires.FilsDesServices);
    }
  }
  if (AVersion.InferieurA(core::TypeVersion(8, 0, 0, 12)) && b.Matieres)
    for (Cardinal n : services->NumerosArticles()) {
      const TypeService* s = Ligne(n);
      if (!s || !s->GetEstService() || s->AfficherProfResponsable) continue;
      const auto* m = b.Matieres->Lire(s->NumeroMatiere);
      if (!m || platform::EnMajuscules(m->Libelle) != u"VIE SCOLAIRE") continue;
      services->AccederParNumero(n);
      if (NombreProfesseursDuServiceCourant() >= 2) continue;
      TypeService r = *s;
      r.AfficherProfResponsable = true;
      ModifierService(n, r);
    }
  if ((AVersion.InferieurA(core::TypeVersion(11, 0, 0, 9)) && AAvecBasesProfesseurs) || conversion)
    resultat.SousMatieresCorrigees = CorrigerSousMatieresDesSousServices();
  return resultat;
}

}  // namespace business::assessment
