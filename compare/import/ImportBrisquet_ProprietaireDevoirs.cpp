// The owner's assignments, their grades, their links to teaching services
// and the teaching services. An assignment is matched by its creation
// instant; one the teacher changed is recreated from his copy once what can
// be removed of the school's copy is gone (links and grades of closed
// periods stay, and with them the assignment).
#include <algorithm>

#include "business/assessment/VlqDevoir.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqService.h"
#include "business/assessment/VlqSousMatiere.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqPeriodeNotation.h"
#include "compare/import/ImportBrisquetProprietaire.h"
#include "compare/import/VlqResultatImportBrisquet.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "objectdb/ObjetsReseau.h"
#include "services/shared/LignesContratsQdr.h"

namespace compare::import {

namespace {

using namespace proprietaire;


bool Cloturee(Cardinal APeriode, Cardinal AService) {
  return APeriode != 0 && ba::NotationClotureePourLaPeriodeEtLeService(APeriode, AService);
}
bool ClotureePourLaClasse(Cardinal APeriode, Cardinal AClasse) {
  return APeriode != 0 && ba::NotationClotureePourLaPeriodeEtLaClasse(APeriode, AClasse);
}

// ---- assignments ----

const TDescriptionImport kDevoir = {.FNom = u"TImportBrisquetDevoir",
                                    .FClasse = &typeid(as::TXiDevoir),
                                    .FCle = {u"DateCreation", u"NumeroService"},
                                    .FEgaux = {u"DateCreation"}};

class TImportBrisquetDevoir : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  Cardinal ChercherParCreation(TContexteImport& C, const void* ASource) {
    return ChercherAvec<as::TypeDevoir>(C, ASource, [](as::TypeDevoir& d) { d.NumeroService = 0; });
  }

  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const auto& source = L<as::TypeDevoir>(A);
    const Cardinal T = Proprietaire(C.NetBaseSource);
    bool traduit = false;
    const Cardinal service = Traduit(C, typeid(as::TXiService), source.NumeroService, &traduit);
    if (!traduit) return {};
    const Cardinal trouve = ChercherParCreation(C, A);
    const bool autorise = service != 0 && Enseigne(*this, T, service);
    if (trouve != 0) {
      // The school's copy stays as it is unless the teacher changed his.
      // Then what is open of it goes; it is recreated from his copy only
      // when nothing of it stays (closed grades keep it, unpaired).
      if (!autorise || !source.ModificationClient || !SupprimerDevoirImport(C, trouve)) return {};
    } else if (!autorise) {
      return {};
    }
    as::TypeDevoir ligne = source;
    ligne.NumeroService = service;
    ligne.ModificationClient = true;
    Cardinal cree = 0;
    TRef<IResultat> r = S<mc::IServiceDevoir>(C).CreerSurModele(Contrat<mc::TypeDevoir>(ligne), cree);
    if ((!r || !r->GetEstUneErreur()) && cree != 0) C.Translateur.Ajouter(GetNomClasseXiDest(), ANumeroSource, cree);
    return r;
  }

  TRef<IResultat> Supprimer(TContexteImport& C, const void* A) override {
    const auto& copie = L<as::TypeDevoir>(A);
    const Cardinal T = Proprietaire(C.NetBaseSource);
    Cardinal N = 0;
    if (BaseSource(C.NetBaseSource).XiService()->Lire(copie.NumeroService)) {
      TRef<IComparateurTable> comparateur;
      if (!Comparateurs().GetComparateurTable(typeid(as::TXiService), comparateur) ||
          !comparateur->RechercheDepuisNumero(copie.NumeroService, N, false))
        N = 0;
    } else {
      const String m =
          Fmt(u"R\u00E9f\u00E9rence du service num\u00E9ro %d non trouv\u00E9e dans la base brisquet",
              {Int(copie.NumeroService)});
      TRef<IResultat> r;
      AjouterAErreur(TRef<IResultat>(core::NouvelleErreur(m)), r, m);
      return r;
    }
    if (N == 0)
      return Avertissement(Fmt(u"Service non trouv\u00E9 dans Velmare : [NumeroService dans brisquet = %d]",
                               {Int(copie.NumeroService)}));
    if (!Enseigne(*this, T, N))
      return Avertissement(
          Fmt(u"Le professeur Numero %d n'enseigne pas dans le service (Numero = %d)", {Int(T), Int(N)}));
    const Cardinal trouve = ChercherParCreation(C, A);
    if (trouve == 0) return Avertissement(u"Devoir \u00E0 supprimer non trouv\u00E9");
    SupprimerDevoirImport(C, trouve);
    return {};
  }

  static core::Int64 Int(Cardinal A) { return static_cast<core::Int64>(A); }

 private:
  // Removes what can be removed of assignment N, without reporting: its
  // grades and links whose periods are open, then N itself once no service
  // is left to it. The grades are judged before any link goes, since a
  // grade's period is read through its student's link.
  bool SupprimerDevoirImport(TContexteImport& C, Cardinal N) {
    TBaseXiVlq& b = BaseDest();
    std::vector<Cardinal> notes;
    for (const Cardinal n : b.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(N)) {
      const auto* note = b.XiNoteDEleve()->Lire(n);
      if (!note) continue;
      as::TypeRelationDevoirService relation;
      as::TypeService service;
      bool trouve = false;
      try {
        trouve = ba::TService::GetServiceDeLElevePourLeDevoir(note->NumeroEleve, N, relation, service);
      } catch (const std::exception&) {
        trouve = false;
      }
      if (trouve && !ClotureePourLaClasse(relation.NumeroPeriodeNotationPrincipale, service.NumeroClasse) &&
          !ClotureePourLaClasse(relation.NumeroPeriodeNotationSecondaire, service.NumeroClasse))
        notes.push_back(n);
    }
    auto& notesService = S<mc::IServiceNoteDEleve>(C);
    for (const Cardinal n : notes) core::IgnorerResultat(notesService.Supprimer(n, true), u"what stays is kept");
    auto& liens = S<mc::IServiceRelationDevoirService>(C);
    for (const Cardinal r : b.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(N)) {
      const auto* l = b.XiRelationDevoirService()->Lire(r);
      if (l && !Cloturee(l->NumeroPeriodeNotationPrincipale, l->NumeroService) &&
          !Cloturee(l->NumeroPeriodeNotationSecondaire, l->NumeroService))
        core::IgnorerResultat(liens.Supprimer(r), u"what stays is kept");
    }
    if (!b.XiRelationDevoirService()->NumerosServicesDeDevoirNumero(N).empty()) return false;
    core::IgnorerResultat(S<mc::IServiceDevoir>(C).Supprimer(N), u"an assignment without service goes");
    return true;
  }
};

// ---- grades ----

const TDescriptionImport kNoteDEleve = {.FNom = u"TImportBrisquetNoteDEleve",
                                        .FClasse = &typeid(as::TXiNoteDEleve)};

// Grades are never matched: the assignment they belong to was recreated.
class TImportBrisquetNoteDEleve : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const auto& source = L<as::TypeNoteDEleve>(A);
    const Cardinal T = Proprietaire(C.NetBaseSource);
    // The grades of an assignment left unpaired (unchanged in the teacher base) go first.
    const Cardinal D = Traduit(C, typeid(as::TXiDevoir), source.NumeroDevoir);
    if (D == 0) return {};
    const Cardinal E = Traduit(C, typeid(as::TXiEleve), source.NumeroEleve);
    const auto* devoir = BaseDest().XiDevoir()->Lire(D);
    const Cardinal service = devoir ? devoir->NumeroService : 0;
    if (D == 0 || E == 0 || service == 0 || !Enseigne(*this, T, service)) return {};
    as::TypeRelationDevoirService relation;
    as::TypeService serviceEleve;
    if (!ba::TService::GetServiceDeLElevePourLeDevoir(E, D, relation, serviceEleve)) return {};
    if (ClotureePourLaClasse(relation.NumeroPeriodeNotationPrincipale, serviceEleve.NumeroClasse) ||
        ClotureePourLaClasse(relation.NumeroPeriodeNotationSecondaire, serviceEleve.NumeroClasse) ||
        !ba::TDevoir::DevoirNumeroModifieDansBrisquet(D))
      return {};
    Cardinal cree = 0;
    TRef<IResultat> r;
    try {
      r = S<mc::IServiceNoteDEleve>(C).Creer(source.Note, E, D, false, cree);
    } catch (const std::exception&) {
      return Avertissement(Fmt(u"Echec de cr\u00E9ation de la note de l'\u00E9l\u00E8ve num\u00E9ro : %d. "
                               u"Cet \u00E9l\u00E8ve "
                               u"pourrait \u00EAtre en doublon sur la base brisquet",
                               {static_cast<core::Int64>(E)}));
    }
    if ((!r || !r->GetEstUneErreur()) && cree != 0) C.Translateur.Ajouter(GetNomClasseXiDest(), ANumeroSource, cree);
    return r;
  }
};

// ---- links of assignments to services ----

const TDescriptionImport kRelationDevoirService = {.FNom = u"TImportBrisquetRelationDevoirService",
                                                   .FClasse = &typeid(as::TXiRelationDevoirService),
                                                   .FCle = {u"NumeroDevoir", u"NumeroService"},
                                                   .FEgaux = {u"NumeroDevoir", u"NumeroService"}};

String NomGenreNotation(model::params::TypeGenreNotation AGenre) {
  return model::params::QuorvelDescriptionDe(static_cast<model::params::TypeGenreNotation*>(nullptr))
      .NomValeur(static_cast<core::Int64>(AGenre));
}

class TImportBrisquetRelationDevoirService : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    as::TypeRelationDevoirService ligne = L<as::TypeRelationDevoirService>(A);
    const Cardinal D = Traduit(C, typeid(as::TXiDevoir), ligne.NumeroDevoir);
    const Cardinal Sv = Traduit(C, typeid(as::TXiService), ligne.NumeroService);
    Cardinal P1 = Traduit(C, typeid(as::TXiPeriodeNotation), ligne.NumeroPeriodeNotationPrincipale);
    Cardinal P2 = Traduit(C, typeid(as::TXiPeriodeNotation), ligne.NumeroPeriodeNotationSecondaire);
    ligne.NumeroDevoir = D;
    ligne.NumeroService = Sv;
    ligne.NumeroPeriodeNotationPrincipale = P1;
    ligne.NumeroPeriodeNotationSecondaire = P2;
    const Cardinal R = Rechercher(C, &ligne);
    TRef<IResultat> resultat;
    if (R != 0) {
      if (D == 0 || Sv == 0 || P1 == 0 || !Enseigne(*this, T, Sv) || Cloturee(P1, Sv) || Cloturee(P2, Sv)) return {};
      AffecterPeriodes(ligne, P1, resultat, P2);
      if (!resultat) {
        AjouterAErreur(S<mc::IServiceRelationDevoirService>(C).Modifier(
                           R, Contrat<mc::TypeRelationDevoirService>(ligne)),
                       resultat, u"Modification de la RelationDevoirService");
      }
      if (!resultat || !resultat->GetEstUneErreur()) C.Translateur.Ajouter(GetNomClasseXiDest(), ANumeroSource, R);
      return resultat;
    }
    if (D == 0 || Sv == 0 || P1 == 0) return {};
    const Cardinal S2 = ServiceDeRattachementDevoir(C, Sv);
    AffecterPeriodes(ligne, P1, resultat, P2);
    Cardinal principale = ligne.NumeroPeriodeNotationPrincipale, secondaire = ligne.NumeroPeriodeNotationSecondaire;
    if (Cloturee(principale, S2)) {
      principale = secondaire != 0 && !Cloturee(secondaire, S2) ? secondaire : principale;
      secondaire = 0;
    } else if (Cloturee(secondaire, S2)) {
      secondaire = 0;
    }
    TBaseXiVlq& b = BaseDest();
    const auto* devoir = b.XiDevoir()->Lire(D);
    if (!devoir) return resultat;
    const Cardinal serviceDevoir = devoir->NumeroService;
    const bool clos = Cloturee(principale, serviceDevoir) || Cloturee(secondaire, serviceDevoir);
    auto& devoirs = S<mc::IServiceDevoir>(C);
    if (devoir->ModificationClient || serviceDevoir == 0 || clos) {
      if (clos) {
        const TRef<IResultat> r = devoirs.Supprimer(D);
        AjouterAErreur(r, resultat, u"Impossible de supprimer le devoir sur la p\u00E9riode clotur\u00E9e");
        if (!r || !r->GetEstUneErreur()) C.Translateur.Supprimer(b.XiDevoir()->ClassName(), SourceDevoir(A));
        return resultat;
      }
      Cardinal cree = 0;
      const TRef<IResultat> r =
          S<mc::IServiceRelationDevoirService>(C).AffecterDevoirAuService(D, S2, principale, secondaire, cree);
      AjouterAErreur(r, resultat,
                     Fmt(u"Cr\u00E9ation de la relation pour le devoir num\u00E9ro %d et le service num\u00E9ro %d",
                         {static_cast<core::Int64>(D), static_cast<core::Int64>(S2)}));
      const Cardinal serviceNouveau = b.XiService()->EstServicePartie(S2) ? b.XiService()->GetNumeroPere(S2) : S2;
      AjouterAErreur(devoirs.ModifierNumeroService(D, serviceNouveau), resultat,
                     u"Modification de la r\u00E9f\u00E9rence NumeroService du Devoir");
      if ((!r || !r->GetEstUneErreur()) && cree != 0 && (!resultat || !resultat->GetEstUneErreur()))
        C.Translateur.Ajouter(GetNomClasseXiDest(), ANumeroSource, cree);
      return resultat;
    }
    // The assignment came unchanged with the school's own link: it moves
    // to the service the teacher chose when it still may.
    if (ba::DevoirNumeroModifiable(D) && Enseigne(*this, T, serviceDevoir) &&
        ba::PeriodesDesLiensActivesPourLeService(D, S2)) {
      AjouterAErreur(devoirs.ModifierNumeroService(D, S2), resultat,
                     u"Modification de la r\u00E9f\u00E9rence NumeroService du Devoir");
      ReporterServiceSurRelationsDevoir(C, D);
    }
    return resultat;
  }

 private:
  static Cardinal SourceDevoir(const void* A) { return L<as::TypeRelationDevoirService>(A).NumeroDevoir; }

  // Each period becomes the row's; one that does not fit the grading kind
  // of the class of the row's service is kept too, with a warning (the
  // link then carries what the teacher chose).
  void AffecterPeriodes(as::TypeRelationDevoirService& ALigne, Cardinal AP1, TRef<IResultat>& AResultat,
                        Cardinal AP2) {
    const auto* service = BaseDest().XiService()->Lire(ALigne.NumeroService);
    const Cardinal classe = service ? service->NumeroClasse : 0;
    const model::params::TypeGenreNotation genre = bp::TClasse::LaClasseEstDeGenreNotation(classe);
    auto affecter = [&](Cardinal APeriode, Cardinal& AChamp) {
      AChamp = APeriode;
      if (bp::TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(genre, APeriode)) return;
      if (!AResultat) AResultat = TRef<IResultat>(core::CreerRef<TVlqResultatImportBrisquet>().Get());
      AResultat->Add(Avertissement(
          Fmt(u"Alerte : Incoh\u00E9rence des genres notations de la classe : GenreNotation %s, NumeroPeriode = %d",
              {NomGenreNotation(genre), static_cast<core::Int64>(APeriode)})));
    };
    affecter(AP1, ALigne.NumeroPeriodeNotationPrincipale);
    affecter(AP2, ALigne.NumeroPeriodeNotationSecondaire);
  }

  // A subject service that already has assignments takes the new link on a
  // sub-service of its subject's own label.
  Cardinal ServiceDeRattachementDevoir(TContexteImport& C, Cardinal AService) {
    TBaseXiVlq& b = BaseDest();
    const auto* s = b.XiService()->Lire(AService);
    if (!s || !s->GetEstService() || b.XiDevoir()->NumerosArticlesDeServiceNumero(AService).empty()) return AService;
    const as::TypeService service = *s;
    const auto* matiere = b.XiMatiere()->Lire(service.NumeroMatiere);
    const String libelle = matiere ? String(matiere->Libelle) : String();
    Cardinal sousMatiere = ba::TSousMatiere::GetArticleNumero(b.RangBase(), service.NumeroMatiere, libelle);
    if (sousMatiere == 0)
      LeverSiErreur(S<mc::IServiceSousMatiere>(C).Creer(service.NumeroMatiere, libelle, sousMatiere));
    Cardinal N = 0;
    auto& services = S<mc::IServiceService>(C);
    LeverSiErreur(services.CreerSousService(AService, sousMatiere, 256, false, false, service.NumeroProfesseur, N));
    if (N == 0 && !b.XiService()->TrouverNumeroSousService(AService, sousMatiere, service.NumeroClasse,
                                                           service.NumeroGroupe, service.NumeroProfesseur, N)) {
      // The service makes no sub-service for a service with assignments
      // it is not to move: the sub-service is made here, its assignments
      // left where they are.
      as::TypeService sous = service;
      sous.SetEstService(false);
      sous.IdentServicePere = service.Ident;
      sous.NumeroMatiere = sousMatiere;
      sous.EstEnCoEnseignement = false;
      LeverSiErreur(services.Creer(Contrat<mc::TypeService>(sous), {}, N));
    }
    if (const auto* n = b.XiService()->Lire(N); n && n->NumeroClasse != 0) return N;
    Cardinal trouve = 0;
    if (b.XiService()->TrouverNumeroSousService(AService, sousMatiere, service.NumeroClasse, service.NumeroGroupe,
                                                 service.NumeroProfesseur, trouve))
      return trouve;
    return N != 0 ? N : AService;
  }

  // Each link of the assignment follows the assignment's service.
  void ReporterServiceSurRelationsDevoir(TContexteImport& C, Cardinal ADevoir) {
    TBaseXiVlq& b = BaseDest();
    const auto* devoir = b.XiDevoir()->Lire(ADevoir);
    if (!devoir) return;
    auto& liens = S<mc::IServiceRelationDevoirService>(C);
    for (const Cardinal r : b.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(ADevoir)) {
      const auto* l = b.XiRelationDevoirService()->Lire(r);
      if (l && l->NumeroService != devoir->NumeroService && !b.XiService()->EstServicePartie(l->NumeroService))
        core::IgnorerResultat(liens.ModifierNumeroService(r, devoir->NumeroService),
                              u"a link that cannot follow keeps its service");
    }
  }

  static void LeverSiErreur(const TRef<IResultat>& R) { core::LeverSiErreur(R); }
};

// ---- teaching services ----

const TDescriptionImport kService = {
    .FNom = u"TImportBrisquetService",
    .FClasse = &typeid(as::TXiService),
    .FCle = {u"GenreService", u"NumeroMatiere", u"NumeroClasse", u"NumeroGroupe", u"NumeroProfesseur"},
    .FEgaux = {u"GenreService", u"NumeroMatiere", u"NumeroClasse", u"NumeroGroupe", u"NumeroProfesseur"},
    .FEResultatEnErreur = false};

class TImportBrisquetService : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    Cardinal Tb = 0, T = 0;
    Proprietaires(C.NetBaseSource, Tb, T);
    const auto& source = L<as::TypeService>(A);
    as::TypeService ligne = source;
    ligne.NumeroMatiere = Traduit(C, source.GetEstService() ? typeid(sh::TXiMatiere) : typeid(as::TXiSousMatiere),
                                  source.NumeroMatiere);
    ligne.NumeroClasse = Traduit(C, typeid(as::TXiClasse), source.NumeroClasse);
    ligne.NumeroGroupe = Traduit(C, typeid(as::TXiGroupe), source.NumeroGroupe);
    ligne.NumeroProfesseur = Traduit(C, typeid(sh::TXiProfesseur), source.NumeroProfesseur);
    ligne.NumeroSurMatiere = Traduit(C, typeid(sh::TXiSurMatiere), source.NumeroSurMatiere);
    ligne.NumeroRelationMatiereMEF = Traduit(C, typeid(as::TXiRelationMatiereMEF), source.NumeroRelationMatiereMEF);
    TBaseXiVlq& b = BaseDest();
    auto& services = S<mc::IServiceService>(C);
    TRef<IResultat> resultat;
    Cardinal N = Rechercher(C, &ligne);
    if (N != 0) {
      if (Enseigne(*this, T, N) && !source.GetEstService()) {
        const as::TypeService trouve = *b.XiService()->Lire(N);
        ligne.Ident = trouve.Ident;
        ligne.IdentServicePere = trouve.IdentServicePere;
        ligne.IdentServiceRattachement = trouve.IdentServiceRattachement;
        resultat = services.Modifier(N, Contrat<mc::TypeService>(ligne));
      }
    } else {
      const business::assessment::TBaseVlq vueSource = bp::VueBaseVlq(BaseSource(C.NetBaseSource));
      const bool enseigne = ba::LeProfesseurEnseigneDansLeServiceNumero(vueSource, Tb, ANumeroSource) ||
                            CoEnseigne(vueSource, Tb, ANumeroSource);
      if (!enseigne || (ligne.NumeroClasse != 0 && ligne.NumeroGroupe != 0)) return {};
      if (source.GetEstService()) {
        ligne.IdentServicePere = 0;
        ligne.IdentServiceRattachement = 0;
        ligne.NumeroSurMatiere = 0;
        ligne.NumeroRelationMatiereMEF = 0;
        resultat = services.Creer(Contrat<mc::TypeService>(ligne), {}, N);
        if (N != 0 && source.NumeroGroupe != 0 && source.IdentServiceRattachement != 0)
          if (const Cardinal rattachement = ServiceDestDeRattachement(C, source.IdentServiceRattachement))
            core::IgnorerResultat(services.AffecterRattachement(N, rattachement),
                                  u"the attachment follows when it can");
      } else {
        auto* sources = BaseSource(C.NetBaseSource).XiService();
        const Cardinal pereSource = sources->IdentEnNumero(source.IdentServicePere);
        const Cardinal pere = pereSource ? Traduit(C, typeid(as::TXiService), pereSource) : 0;
        resultat = services.CreerSousService(pere, ligne.NumeroMatiere, 256, true, true, ligne.NumeroProfesseur, N);
      }
    }
    if (N != 0 && (!resultat || !resultat->GetEstUneErreur()))
      C.Translateur.Ajouter(GetNomClasseXiDest(), ANumeroSource, N);
    return resultat;
  }

  TRef<IResultat> Supprimer(TContexteImport& C, const void* A) override {
    const auto& copie = L<as::TypeService>(A);
    TRef<IComparateurTable> comparateur;
    Cardinal N = 0;
    if (Comparateurs().GetComparateurTable(typeid(as::TXiService), comparateur) &&
        comparateur->RechercheDepuisArticle(A, N) && N != 0)
      return S<mc::IServiceService>(C).Supprimer(N);
    auto nombre = [](Cardinal v) { return static_cast<core::Int64>(v); };
    return Avertissement(Fmt(u"Article \u00E0 supprimer non trouv\u00E9. Table %s, article dans brisquet "
                             u"[EstService = %d, "
                             u"NumeroMatiere = %d, NumeroClasse = %d, NumeroGroupe = %d, NumeroProfesseur = %d]",
                             {NomImporteur(), static_cast<core::Int64>(copie.GetEstService() ? 1 : 0),
                              nombre(copie.NumeroMatiere), nombre(copie.NumeroClasse), nombre(copie.NumeroGroupe),
                              nombre(copie.NumeroProfesseur)}));
  }

 private:
  // The teacher is one of the co-teachers of a co-taught service of that base.
  static bool CoEnseigne(const business::assessment::TBaseVlq& ABase, Cardinal AProfesseur, Cardinal AService) {
    if (!ABase.Services || !ABase.Services->Lire(AService) || !ABase.Services->EstEnCoEnseignement(AService))
      return false;
    return ba::LeProfesseurEnseigneDansLesSousServicesDuServiceNumero(ABase, AProfesseur, AService);
  }

  // The school-base service the teacher-base service of that Ident stands for; 0 when none.
  Cardinal ServiceDestDeRattachement(TContexteImport& C, Cardinal AIdent) {
    auto* sources = BaseSource(C.NetBaseSource).XiService();
    const Cardinal n = sources->IdentEnNumero(AIdent);
    const void* ligne = n ? sources->Contenu(n) : nullptr;
    TRef<IComparateurTable> comparateur;
    Cardinal trouve = 0;
    if (!ligne || !Comparateurs().GetComparateurTable(typeid(as::TXiService), comparateur) ||
        !comparateur->RechercheDepuisArticle(ligne, trouve))
      return 0;
    return trouve;
  }
};

}  // namespace

void AjouterImportateursDevoirsEtServices(TImportateurs& AImportateurs, TComparateurBasesVLQ& AComparateurs) {
  TBaseXiVlq& dest = AComparateurs.BaseXiVlqDest();
  auto ajouter = [&]<class I, class X>(const TDescriptionImport& ADescription, bool ASuppressionEResultatEnErreur) {
    if (auto* t = dest.GetTable(typeid(X)))
      AImportateurs[typeid(X)] =
          std::make_unique<I>(ADescription, *t, AComparateurs, ASuppressionEResultatEnErreur);
  };
  // An EResultat of an assignment's deletion passes, as one of its import does.
  ajouter.template operator()<TImportBrisquetDevoir, as::TXiDevoir>(kDevoir, false);
  ajouter.template operator()<TImportBrisquetNoteDEleve, as::TXiNoteDEleve>(kNoteDEleve, true);
  ajouter.template operator()<TImportBrisquetRelationDevoirService, as::TXiRelationDevoirService>(
      kRelationDevoirService, true);
  ajouter.template operator()<TImportBrisquetService, as::TXiService>(kService, true);
}

}  // namespace compare::import
