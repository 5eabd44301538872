#include "print/graphs/ResultatsImpression.h"

#include <algorithm>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqService.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Collation.h"
#include "print/graphs/InfosImpression.h"

namespace print::graphs {

namespace {

namespace as = business::assessment;
namespace pe = business::people;
using as::TContextePeriodeNotation;
using as::TypeChoixNotation;
using as::TypeGenreNotation;
using model::queries::TBaseXiVlq;

constexpr TypeNote kUn = as::ConstruireNote(1, 0);
constexpr const char16_t* kOu = u"R\u00E9sultats des graphes";

template <class T>
int Comparer(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

// The record at that rank of the table's creation order; 0 for rank 0 or past the end.
template <class X>
Cardinal NumeroDeRang(X* ATable, Cardinal ARang) {
  return ATable && ARang ? ATable->IndexCreation()->NumeroDuRang(ARang) : 0;
}

// The rows a display row names, resolved once; Valide is false when one of
// them is gone (journalled).
struct TObjetsLigne {
  bool Valide = false;
  const model::assessment::TypeService* Service = nullptr;
  Cardinal Matiere = 0;
  Cardinal MetaMatiere = 0;
  Cardinal Classe = 0;
  Cardinal Groupe = 0;
  Cardinal Professeur = 0;
};

TObjetsLigne ResoudreLigne(TBaseXiVlq& B, const TypeAffichageService& L, bool AAvecProfesseur) {
  TObjetsLigne o;
  o.Service = B.XiService()->Lire(L.NumeroService);
  if (!o.Service) {
    JournaliserAbsent(u"Service", L.NumeroService, kOu);
    return o;
  }
  o.Matiere = NumeroDeRang(B.XiMatiere(), L.RangMatiere);
  const auto* matiere = B.XiMatiere()->Lire(o.Matiere);
  if (!matiere) {
    JournaliserAbsent(u"Mati\u00E8re de rang", L.RangMatiere, kOu);
    return o;
  }
  o.MetaMatiere = matiere->NumeroMetaMatiere;
  o.Classe = NumeroDeRang(B.XiClasse(), L.RangClasse);
  if (L.RangClasse != 0 && o.Classe == 0) {
    JournaliserAbsent(u"Classe de rang", L.RangClasse, kOu);
    return o;
  }
  o.Groupe = NumeroDeRang(B.XiGroupe(), L.RangGroupe);
  if (L.RangGroupe != 0 && o.Groupe == 0) {
    JournaliserAbsent(u"Groupe de rang", L.RangGroupe, kOu);
    return o;
  }
  if (AAvecProfesseur) {
    o.Professeur = NumeroDeRang(B.XiProfesseur(), L.RangProfesseur);
    if (L.RangProfesseur != 0 && o.Professeur == 0) {
      JournaliserAbsent(u"Professeur de rang", L.RangProfesseur, kOu);
      return o;
    }
  }
  o.Valide = true;
  return o;
}

// The parent service of a row's service: the service itself for a root,
// which may hold no parent ident at all (the demo school's roots do not).
Cardinal ServicePere(TBaseXiVlq& B, Cardinal AService) {
  const Cardinal pere = B.XiService()->GetNumeroPere(AService);
  return pere != 0 ? pere : AService;
}

TypeInfosMetaMatiere InfosMetaMatiere(TBaseXiVlq& B, Cardinal AMeta) {
  TypeInfosMetaMatiere r;
  r.NumeroMMatiere = AMeta;
  if (const auto* m = B.XiMetaMatiere()->Lire(AMeta)) {
    r.CouleurMMatiere = m->CouleurMeta;
    r.LibelleMMAtiere = m->Libelle.VersChaine();
  }
  return r;
}

// Level information from a service, only while the graphs run without a
// current teacher; zero otherwise or for a service without level.
TypeInfosNiveau InfosNiveauDuService(TBaseXiVlq& B, Cardinal AService, Cardinal AMeta) {
  TypeInfosNiveau r;
  if (!as::GetGrapheSansProfesseur()) return r;
  auto* services = B.XiService();
  as::TSauvegardeCurseur<model::assessment::TypeService> gardeService(services);
  if (!services->AccederParNumero(AService)) return r;
  const Cardinal niveau = as::NumeroNiveauDuServiceCourant();
  if (niveau == 0) return r;
  auto* niveaux = B.XiNiveau();
  as::TSauvegardeCurseur<model::shared::TypeNiveau> gardeNiveau(niveaux);
  if (!niveaux->AccederParNumero(niveau)) return r;
  r.NumeroNiveau = niveau;
  r.LibelleNiveau = niveaux->ArticleCourant.Libelle;
  r.MoyenneNiveau = pe::CalculerMoyennesNiveauDeLaMetaMatiere(AMeta, 0).Nette;
  return r;
}

// The display order of a meta-subject at the class's level; a pair missing
// from the relation table is not shown, at rank 0.
TypeInfosPointeur InfosPointeurDeClasse(TBaseXiVlq& B, Cardinal AClasse, Cardinal AMeta) {
  TypeInfosPointeur r;
  r.MoyenneNulle = true;
  auto* relations = B.XiRelationNiveauMetaMatiere();
  const Cardinal niveau = B.XiClasse()->Lire(AClasse) ? B.XiClasse()->NumeroNiveauDeClasse(AClasse) : 0;
  if (const auto* rel = relations->Lire(relations->NumeroArticleDeMetaMatiereEtNiveau(AMeta, niveau))) {
    r.RangAffichage = rel->Ordre;
    r.EstSelectionne = rel->EstAffiche;
  }
  return r;
}

// The current student's net average in the service, over the year or over
// the calculation period in force.
TypeNote MoyenneEleveService(Cardinal AService, Cardinal AClasse) {
  if (TContextePeriodeNotation::Courant().ChoixNotationCourant == TypeChoixNotation::AnneeComplete)
    return pe::CalculerMoyennesAnnuellesEleveDuService(AService, 0, AClasse).Nette;
  return pe::CalculerMoyennesEleveDuService(AService, 0, AClasse, true, true).Nette;
}

// A selected student's average in the row's service: with the service's
// class, else his class over the school year for the annual average; an
// optional service's average at or below the middle grade counts as none.
TypeNote MoyenneEleveDeLaLigne(TBaseXiVlq& B, const TypeAffichageService& L,
                               const model::assessment::TypeService& AService, Cardinal AEleve) {
  Cardinal classe = AService.NumeroClasse;
  if (classe == 0 && TContextePeriodeNotation::Courant().ChoixNotationCourant == TypeChoixNotation::AnneeComplete) {
    const auto& annee = *B.ParametresAnnee();
    classe = pe::ClasseDeLEleveEntreLesDates(AEleve, annee.PremiereDate(), annee.DerniereDate());
  }
  TypeNote m = MoyenneEleveService(L.NumeroService, classe);
  if (L.EstFacultatif && as::TCalculMoyenne::GetNoteMoyenne() >= m) m = as::NoteSansValeur;
  return m;
}

// The averages of the students of the row's class or group over the
// calculation period, as a distribution.
TypeInfosMoyenne CalculerRepartitionMoyennes(TBaseXiVlq& B, const TypeAffichageService& L, const TObjetsLigne& O,
                                             bool AAvecRegleFacultative) {
  as::TypeTableauDeNotes serie;
  as::InitialiserTableauDeNotes(serie);
  const TypeNote bareme = as::TCalculMoyenne::GetBaremeNotation();
  const auto& calcul = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
  const auto ajouter = [&] {
    as::AjouterNote(MoyenneEleveService(L.NumeroService, O.Classe), kUn, false, L.EstFacultatif, false, bareme, false,
                    serie);
    return false;
  };
  B.XiClasse()->AccederParNumero(O.Classe);
  if (L.RangGroupe != 0) {
    B.XiGroupe()->AccederParNumero(O.Groupe);
    as::ParcourirElevesDuGroupeEntreLesDates(ajouter, false, calcul.DateDebutNotation, calcul.DateFinNotation);
  } else {
    as::ParcourirElevesDeLaClasseEntreLesDates(ajouter, false, calcul.DateDebutNotation, calcul.DateFinNotation);
  }
  TypeInfosMoyenne r;
  CalculerRepartitionSerie(serie, AAvecRegleFacultative, r);
  return r;
}

// The subject text and code text of a row (a sub-subject names its shown
// subject when that one differs from the row's subject).
std::pair<String, String> TextesMatiere(TBaseXiVlq& B, const TypeAffichageService& L) {
  String libelle, code;
  if (const auto* affichee = B.XiMatiere()->Lire(NumeroDeRang(B.XiMatiere(), L.RangMatiereAffichage))) {
    libelle = affichee->Libelle;
    code = affichee->Code;
  }
  if (L.RangSousMatiere == 0) return {libelle, code};
  String texte;
  if (const auto* sous = B.XiSousMatiere()->Lire(NumeroDeRang(B.XiSousMatiere(), L.RangSousMatiere)))
    texte = sous->Libelle.VersChaine();
  if (L.RangMatiere != L.RangMatiereAffichage) texte += u" (" + libelle + u")";
  return {texte, texte};
}

// Finds the meta-subject's record into the window, or makes it with AInit.
template <class T, class FInit>
void ChercherOuCreer(objectdb::TXiClientServeur<T>& ATable, objectdb::TIndexComparaison<T>* AIndex, Cardinal AMeta,
                     FInit&& AInit) {
  T cle{};
  cle.InfosMetaMatiere.NumeroMMatiere = AMeta;
  if (const Cardinal n = AIndex->TrouverNumero(cle); n != 0 && ATable.AccederParNumero(n)) return;
  ATable.ArticleCourant = T{};
  AInit(ATable.ArticleCourant);
  ATable.CreerArticleCourant();
}

int ComparerPointeur(const TypeInfosPointeur& A, const TypeInfosPointeur& B, int ANiveau) {
  if (const int c = Comparer(!A.EstSelectionne, !B.EstSelectionne); c || ANiveau == 1) return c;
  if (const int c = Comparer(A.MoyenneNulle, B.MoyenneNulle); c || ANiveau == 2) return c;
  return Comparer(A.RangAffichage, B.RangAffichage);
}

template <class X>
std::unique_ptr<X> CreerAvecIndexMeta() {
  auto t = std::make_unique<X>();
  t->Index1 = t->CreerIndex(true, 1, [](const auto& a, const auto& b, int) {
    return Comparer(a.InfosMetaMatiere.NumeroMMatiere, b.InfosMetaMatiere.NumeroMMatiere);
  });
  return t;
}

}  // namespace

// --- Tables

std::unique_ptr<TXiResultatImpressionProfesseur> TXiResultatImpressionProfesseur::CreerTableIndexee() {
  auto t = CreerAvecIndexMeta<TXiResultatImpressionProfesseur>();
  t->Index2 = t->CreerIndex(false, 2, [](const TypeResultatProfesseur& a, const TypeResultatProfesseur& b, int) {
    return Comparer(a.MoyenneNulle, b.MoyenneNulle);
  });
  return t;
}

std::unique_ptr<TXiResultatImpressionClasse> TXiResultatImpressionClasse::CreerTableIndexee() {
  auto t = CreerAvecIndexMeta<TXiResultatImpressionClasse>();
  t->Index2 = t->CreerIndex(false, 2, [](const TypeResultatClasse& a, const TypeResultatClasse& b, int n) {
    return ComparerPointeur(a.InfosPointeur, b.InfosPointeur, n);
  });
  return t;
}

std::unique_ptr<TXiResultatImpressionEleve> TXiResultatImpressionEleve::CreerTableIndexee() {
  auto t = CreerAvecIndexMeta<TXiResultatImpressionEleve>();
  t->Index2 = t->CreerIndex(false, 2, [](const TypeResultatEleve& a, const TypeResultatEleve& b, int n) {
    return ComparerPointeur(a.InfosPointeur, b.InfosPointeur, n);
  });
  t->Index3 = t->CreerIndex(false, 3, [](const TypeResultatEleve& a, const TypeResultatEleve& b, int n) {
    if (const int c = Comparer(!a.InfosPointeur.EstSelectionne, !b.InfosPointeur.EstSelectionne); c || n == 1) return c;
    if (const int c = Comparer(a.InfosPointeur.MoyenneNulle, b.InfosPointeur.MoyenneNulle); c || n == 2) return c;
    return platform::ComparerSansCasse(a.InfosMetaMatiere.LibelleMMAtiere.VersChaine(),
                                       b.InfosMetaMatiere.LibelleMMAtiere.VersChaine());
  });
  return t;
}

TContexteResultatsImpression& ContexteResultatsImpression() {
  static TContexteResultatsImpression c;
  return c;
}

void ReinitialiserContexteResultatsImpression() {
  LibererTableResultatsProfesseurs();
  LibererTableResultatsClasses();
  LibererTableResultatsEleves();
}

// The count arrays are vectors of their records: freeing a table frees them.
TXiResultatImpressionProfesseur& RecreerTableResultatsProfesseurs() {
  auto& t = ContexteResultatsImpression().TableResultatsProfesseurs;
  t.reset();
  t = TXiResultatImpressionProfesseur::CreerTableIndexee();
  return *t;
}
TXiResultatImpressionClasse& RecreerTableResultatsClasses() {
  auto& t = ContexteResultatsImpression().TableResultatsClasses;
  t.reset();
  t = TXiResultatImpressionClasse::CreerTableIndexee();
  ++ContexteResultatsImpression().NombreRecreationsClasses;
  return *t;
}
TXiResultatImpressionEleve& RecreerTableResultatsEleves() {
  auto& t = ContexteResultatsImpression().TableResultatsEleves;
  t.reset();
  t = TXiResultatImpressionEleve::CreerTableIndexee();
  return *t;
}
void LibererTableResultatsProfesseurs() { ContexteResultatsImpression().TableResultatsProfesseurs.reset(); }
void LibererTableResultatsClasses() { ContexteResultatsImpression().TableResultatsClasses.reset(); }
void LibererTableResultatsEleves() { ContexteResultatsImpression().TableResultatsEleves.reset(); }

// --- Distribution

void CalculerRepartitionSerie(const as::TypeTableauDeNotes& ASerie, bool AAvecRegleFacultative,
                              TypeInfosMoyenne& AInfos) {
  const TypeNote moyenne = as::CalculerMoyenne(ASerie, false, kUn, kUn, as::TypeArrondi::PasDArrondi);
  if (AAvecRegleFacultative && moyenne < as::TCalculMoyenne::GetNoteMoyenne()) return;
  AInfos.MoyenneService = moyenne;
  const Word n = as::TCalculMoyenne::GetMaxValNote();
  AInfos.PtrMoyennesClassees.assign(n, 0);
  const TypeNote haute = as::NoteLaPlusHaute(ASerie), basse = as::NoteLaPlusBasse(ASerie);
  if (EstNoteResultat(haute))
    AInfos.MoyenneHaute = static_cast<Word>(as::PartieEntiereNote(haute) + (as::CentiemesNote(haute) ? 1 : 0));
  if (EstNoteResultat(basse)) AInfos.MoyenneBasse = as::PartieEntiereNote(basse);
  if (n == 0) return;
  for (Integer i = 1; i <= ASerie.NombreTotalNotes; ++i) {
    const TypeNote note = ASerie.GetNote(i);
    if (!EstNoteResultat(note)) continue;
    int classe = as::PartieEntiereNote(note);
    if (as::CentiemesNote(note) == 0 && note == haute) --classe;
    // A grade past the last whole grade (a scale with hundredths) counts in the last bin.
    classe = std::clamp(classe, 0, n - 1);
    const Word effectif = ++AInfos.PtrMoyennesClassees[static_cast<size_t>(classe)];
    AInfos.MaxMoyenneIdentique = std::max<Integer>(AInfos.MaxMoyenneIdentique, effectif);
  }
}

// --- Teacher table

void AjouterLigneResultatProfesseur(const TypeAffichageService& ALigne, TXiResultatImpressionProfesseur& ATable) {
  if (!ALigne.EstInfo) return;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return;
  const TObjetsLigne o = ResoudreLigne(*b, ALigne, true);
  if (!o.Valide) return;
  ChercherOuCreer(ATable, ATable.Index1, o.MetaMatiere, [&](TypeResultatProfesseur& r) {
    r.MoyenneNulle = true;
    r.InfosMetaMatiere = InfosMetaMatiere(*b, o.MetaMatiere);
  });
  TypeResultatProfesseur& r = ATable.ArticleCourant;

  const auto ajouterService = [&](TypeInfosProfesseur& AProf) {
    TypeInfosService s;
    s.NumeroDuService = ALigne.NumeroService;
    if (const auto* m = b->XiMatiere()->Lire(o.Service->NumeroMatiere)) s.NomMatiere = m->Libelle;
    s.InfosMoyenne = CalculerRepartitionMoyennes(*b, ALigne, o, false);
    if (EstNoteResultat(s.InfosMoyenne.MoyenneService)) AProf.InfosServices.push_back(std::move(s));
  };
  const auto ajouterProfesseur = [&](TypeInfosNiveauProf& ANiveau) {
    auto it = std::find_if(ANiveau.InfosProfesseurs.begin(), ANiveau.InfosProfesseurs.end(),
                           [&](const TypeInfosProfesseur& p) { return p.NumeroProfesseur == o.Professeur; });
    if (it != ANiveau.InfosProfesseurs.end()) return ajouterService(*it);
    TypeInfosProfesseur p;
    p.NumeroProfesseur = o.Professeur;
    p.CouleurProfesseur = kCouleurResultat;
    ajouterService(p);
    if (!p.InfosServices.empty()) ANiveau.InfosProfesseurs.push_back(std::move(p));
  };

  Cardinal niveau = 0;
  {
    as::TSauvegardeCurseur<model::assessment::TypeService> garde(b->XiService());
    if (b->XiService()->AccederParNumero(ALigne.NumeroService)) niveau = as::NumeroNiveauDuServiceCourant();
  }
  auto it = std::find_if(r.InfosNiveauxProfs.begin(), r.InfosNiveauxProfs.end(),
                         [&](const TypeInfosNiveauProf& n) { return n.InfosNiveau.NumeroNiveau == niveau; });
  if (it != r.InfosNiveauxProfs.end()) {
    ajouterProfesseur(*it);
  } else {
    TypeInfosNiveauProf n;
    n.InfosNiveau = InfosNiveauDuService(*b, ALigne.NumeroService, o.MetaMatiere);
    ajouterProfesseur(n);
    if (!n.InfosProfesseurs.empty()) r.InfosNiveauxProfs.push_back(std::move(n));
  }

  r.MoyenneNulle = std::none_of(r.InfosNiveauxProfs.begin(), r.InfosNiveauxProfs.end(), [](const auto& n) {
    return std::any_of(n.InfosProfesseurs.begin(), n.InfosProfesseurs.end(), [](const auto& p) {
      return std::any_of(p.InfosServices.begin(), p.InfosServices.end(),
                         [](const auto& s) { return EstNoteResultat(s.InfosMoyenne.MoyenneService); });
    });
  });
  ATable.ModifierArticleCourant();
}

// --- Class table

void AjouterLigneResultatClasse(const TypeAffichageService& ALigne, TXiResultatImpressionClasse& ATable,
                                const core::TypeTableauIndices& AEleves) {
  if (!ALigne.EstInfo) return;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return;
  const TObjetsLigne o = ResoudreLigne(*b, ALigne, false);
  if (!o.Valide) return;
  ChercherOuCreer(ATable, ATable.Index1, o.MetaMatiere, [&](TypeResultatClasse& r) {
    r.InfosMetaMatiere = InfosMetaMatiere(*b, o.MetaMatiere);
    r.InfosNiveau = InfosNiveauDuService(*b, ALigne.NumeroServicePere, o.MetaMatiere);
    r.InfosPointeur = InfosPointeurDeClasse(*b, o.Classe, o.MetaMatiere);
  });
  TypeResultatClasse& r = ATable.ArticleCourant;

  const auto ajouterService = [&](TypeInfosMatiere& AMatiere) {
    const Cardinal pere = ServicePere(*b, ALigne.NumeroService);
    if (std::any_of(AMatiere.InfosServicesClasses.begin(), AMatiere.InfosServicesClasses.end(),
                    [&](const TypeInfosServiceClasse& s) { return s.NumeroServiceCl == pere; }))
      return;
    TypeInfosServiceClasse s;
    s.NumeroService = ALigne.NumeroService;
    s.NumeroServiceCl = pere;
    s.InfosMoyenne = CalculerRepartitionMoyennes(*b, ALigne, o, ALigne.EstFacultatif);
    if (!EstNoteResultat(s.InfosMoyenne.MoyenneService)) return;
    const auto& calcul = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
    auto* eleves = b->XiEleve();
    for (Cardinal i = 0; i < AEleves.NombreElements && i < AEleves.Table.size(); ++i) {
      const Cardinal numero = AEleves.Table[i];
      const auto* eleve = eleves->Lire(numero);
      if (!eleve) {
        JournaliserAbsent(u"\u00C9l\u00E8ve", numero, kOu);
        continue;
      }
      if (!b->RequetesServiceNotation()->LEleveEstDansLeServiceEntreLesDates(numero, pere, 0, calcul.DateDebutNotation,
                                                                            calcul.DateFinNotation))
        continue;
      TypeInfosEleve e;
      e.NumeroEleve = numero;
      e.NomEleve = eleve->Nom;
      e.CouleurEleve = kCouleurResultat;
      eleves->AccederParNumero(numero);
      e.MoyenneEleve = MoyenneEleveDeLaLigne(*b, ALigne, *o.Service, numero);
      s.InfosEleves.push_back(e);
    }
    AMatiere.InfosServicesClasses.push_back(std::move(s));
  };
  const auto ajouterMatiere = [&](TypeInfosRessource& ARessource) {
    std::pair<String, String> textes = TextesMatiere(*b, ALigne);
    auto it = std::find_if(ARessource.InfosMatieres.begin(), ARessource.InfosMatieres.end(),
                           [&](const TypeInfosMatiere& m) { return m.NomMatiere == textes.first; });
    if (it != ARessource.InfosMatieres.end()) return ajouterService(*it);
    TypeInfosMatiere m;
    m.NomMatiere = std::move(textes.first);
    m.CodeMatiere = std::move(textes.second);
    ajouterService(m);
    if (!m.InfosServicesClasses.empty()) ARessource.InfosMatieres.push_back(std::move(m));
  };

  // A class row goes to its class's own entry, never to a group of that class.
  auto it = std::find_if(r.InfosRessources.begin(), r.InfosRessources.end(), [&](const TypeInfosRessource& x) {
    return ALigne.RangGroupe != 0 ? x.RangGroupe == ALigne.RangGroupe
                                  : x.RangGroupe == 0 && x.RangClasse == ALigne.RangClasse;
  });
  if (it != r.InfosRessources.end()) {
    ajouterMatiere(*it);
  } else {
    TypeInfosRessource x;
    x.RangClasse = ALigne.RangClasse;
    if (ALigne.RangGroupe != 0) {
      x.RangGroupe = ALigne.RangGroupe;
      x.CouleurRessource = kCouleurResultatGroupe;
      if (const auto* g = b->XiGroupe()->Lire(o.Groupe)) x.NomRessource = g->Nom.VersChaine();
    } else {
      x.CouleurRessource = kCouleurResultat;
      if (const auto* c = b->XiClasse()->Lire(o.Classe)) x.NomRessource = c->Nom.VersChaine();
    }
    ajouterMatiere(x);
    if (std::any_of(x.InfosMatieres.begin(), x.InfosMatieres.end(), [](const TypeInfosMatiere& m) {
          return !m.InfosServicesClasses.empty() && EstNoteResultat(m.InfosServicesClasses[0].InfosMoyenne.MoyenneService);
        }))
      r.InfosRessources.push_back(std::move(x));
  }

  const auto serviceNul = [](const TypeInfosServiceClasse& s) {
    return !EstNoteResultat(s.InfosMoyenne.MoyenneService) ||
           (!s.InfosEleves.empty() && std::none_of(s.InfosEleves.begin(), s.InfosEleves.end(), [](const auto& e) {
             return EstNoteResultat(e.MoyenneEleve);
           }));
  };
  r.InfosPointeur.MoyenneNulle = std::all_of(r.InfosRessources.begin(), r.InfosRessources.end(), [&](const auto& x) {
    return std::all_of(x.InfosMatieres.begin(), x.InfosMatieres.end(), [&](const auto& m) {
      return std::all_of(m.InfosServicesClasses.begin(), m.InfosServicesClasses.end(), serviceNul);
    });
  });
  ATable.ModifierArticleCourant();
}

// --- Student table

namespace {

// Selects one period of the kind in force for one average, and puts the
// period number, the calculation period and the selections back, whatever escapes.
class TPeriodeDeLEvolution {
 public:
  TPeriodeDeLEvolution(TypeGenreNotation AGenre, Cardinal AIndice)
      : FEtat(TContextePeriodeNotation::Courant()),
        FNumero(FEtat.NumeroPeriodeNotationCourante),
        FCalcul(FEtat.PeriodeNotationCalculCourante),
        FTrimestre(TContextePeriodeNotation::TrimestreCourant()),
        FSemestre(TContextePeriodeNotation::SemestreCourant()) {
    if (AGenre == TypeGenreNotation::Trimestrielle)
      TContextePeriodeNotation::TrimestreCourant() = AIndice + 1;
    else
      TContextePeriodeNotation::SemestreCourant() = AIndice + 4;
    FEtat.NumeroPeriodeNotationCourante = pe::NumeroPeriodeNotationCouranteDeGenre(AGenre);
    FEtat.PeriodeNotationCalculCourante = pe::PeriodeCalculCourante();
  }
  ~TPeriodeDeLEvolution() {
    FEtat.NumeroPeriodeNotationCourante = FNumero;
    FEtat.PeriodeNotationCalculCourante = FCalcul;
    TContextePeriodeNotation::TrimestreCourant() = FTrimestre;
    TContextePeriodeNotation::SemestreCourant() = FSemestre;
  }
  TPeriodeDeLEvolution(const TPeriodeDeLEvolution&) = delete;
  TPeriodeDeLEvolution& operator=(const TPeriodeDeLEvolution&) = delete;

 private:
  as::TEtatPeriodeNotation& FEtat;
  Cardinal FNumero;
  as::TypePeriodeNotationCalcul FCalcul;
  Cardinal FTrimestre, FSemestre;
};

String LibellePeriodeEvolution(TypeGenreNotation AGenreClasse, Cardinal AIndice) {
  switch (AGenreClasse) {
    case TypeGenreNotation::Trimestrielle: {
      static constexpr const char16_t* kCles[] = {u"VlqAffResultatClasseGraphiqueT1", u"VlqAffResultatClasseGraphiqueT2",
                                                  u"VlqAffResultatClasseGraphiqueT3"};
      return AIndice < 3 ? core::Traduire(kCles[AIndice]) : String();
    }
    case TypeGenreNotation::Semestrielle:
      return core::Traduire(AIndice == 0 ? u"VlqAffResultatClasseGraphiqueS1" : u"VlqAffResultatClasseGraphiqueS2");
    default: return {};
  }
}

}  // namespace

void AjouterLigneResultatEleve(const TypeAffichageService& ALigne, TXiResultatImpressionEleve& ATable) {
  if (!ALigne.EstInfo) return;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return;
  const TObjetsLigne o = ResoudreLigne(*b, ALigne, false);
  if (!o.Valide) return;
  ChercherOuCreer(ATable, ATable.Index1, o.MetaMatiere, [&](TypeResultatEleve& r) {
    r.InfosMetaMatiere = InfosMetaMatiere(*b, o.MetaMatiere);
    r.InfosPointeur = InfosPointeurDeClasse(*b, o.Classe, o.MetaMatiere);
  });
  TypeResultatEleve& r = ATable.ArticleCourant;

  TypeInfosServiceEleve s;
  s.NumeroServiceEl = ServicePere(*b, ALigne.NumeroService);
  if (const auto* pere = b->XiService()->Lire(s.NumeroServiceEl))
    if (const auto* m = b->XiMatiere()->Lire(pere->NumeroMatiere)) s.NomService = m->Libelle;
  const TypeGenreNotation genre = TContextePeriodeNotation::Courant().GenreNotationCourant;
  const Cardinal nombre = genre == TypeGenreNotation::Trimestrielle ? 3 : genre == TypeGenreNotation::Semestrielle ? 2 : 0;
  const auto* classe = b->XiClasse()->Lire(o.Classe);
  const TypeGenreNotation genreClasse = classe ? classe->GenreNotation : TypeGenreNotation::Aucun;
  const Cardinal eleve = b->XiEleve()->NumArticleCourant;
  for (Cardinal i = 0; i < nombre; ++i) {
    TypeInfosPeriodeNotation p;
    p.NomPeriode = LibellePeriodeEvolution(genreClasse, i);
    {
      const TPeriodeDeLEvolution periode(genre, i);
      p.MoyennePeriode = MoyenneEleveDeLaLigne(*b, ALigne, *o.Service, eleve);
    }
    s.InfosPeriodes.push_back(p);
  }
  r.InfosServicesEleves.push_back(std::move(s));

  r.InfosPointeur.MoyenneNulle = std::none_of(r.InfosServicesEleves.begin(), r.InfosServicesEleves.end(), [](const auto& x) {
    return std::any_of(x.InfosPeriodes.begin(), x.InfosPeriodes.end(),
                       [](const auto& p) { return EstNoteResultat(p.MoyennePeriode); });
  });
  ATable.ModifierArticleCourant();
}

}  // namespace print::graphs
