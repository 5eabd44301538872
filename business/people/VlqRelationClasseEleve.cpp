#include "business/people/VlqRelationClasseEleve.h"

#include <algorithm>
#include <iterator>

#include "business/people/VlqNoteDEleve.h"
#include "core/Traduction.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/Requetes_Eleve.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

using model::assessment::TypeRelationClasseEleve;
using model::contracts::IServiceRelationClasseEleve;
using model::contracts::IServiceRelationGroupeEleve;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

// The student's memberships in end-date order, copied.
std::vector<std::pair<Cardinal, TypeRelationClasseEleve>> RelationsDeLEleve(TBaseXiVlq& ABase, Cardinal ANumeroEleve) {
  std::vector<std::pair<Cardinal, TypeRelationClasseEleve>> r;
  auto* t = ABase.XiRelationClasseEleve();
  if (!t || !ANumeroEleve) return r;
  TypeRelationClasseEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  for (Cardinal n : t->IndexParEleveDateFinEtClasse()->TrouverNumeros(cle, 1)) r.emplace_back(n, *t->Lire(n));
  return r;
}

TCardinalDynArray Trier(TCardinalDynArray A) {
  std::sort(A.begin(), A.end());
  A.erase(std::unique(A.begin(), A.end()), A.end());
  return A;
}

String DeuxChiffres(int AValeur) {
  String r;
  r += static_cast<char16_t>(u'0' + AValeur / 10 % 10);
  r += static_cast<char16_t>(u'0' + AValeur % 10);
  return r;
}

// The class of the student's membership ending last; 0 when none.
Cardinal DerniereClasse(TBaseXiVlq& ABase, Cardinal ANumeroEleve) {
  const auto r = RelationsDeLEleve(ABase, ANumeroEleve);
  return r.empty() ? 0 : r.back().second.NumeroClasse;
}

String TexteDate(TDateTime ADate, bool AAvecAnnee) {
  int a = 0, m = 0, j = 0;
  platform::DecoderDate(ADate, a, m, j);
  String r = DeuxChiffres(j) + u"/" + DeuxChiffres(m);
  if (AAvecAnnee) r += u"/" + DeuxChiffres(a);
  return r;
}

TSuiteAffectation& SuitePiliers() {
  static TSuiteAffectation s;
  return s;
}
TSuiteAffectation& SuiteGroupes() {
  static TSuiteAffectation s;
  return s;
}

}  // namespace

Cardinal TRelationClasseEleve::GetArticleNumero(Cardinal ANumeroClasse, Cardinal ANumeroEleve, TDateTime ADateFin) {
  auto* t = B("TRelationClasseEleve.GetArticleNumero").XiRelationClasseEleve();
  return t ? t->NumeroArticleDeClasseDateFinEtEleve(ANumeroClasse, ADateFin, ANumeroEleve) : 0;
}

Cardinal TRelationClasseEleve::GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroClasse, Cardinal ANumeroEleve,
                                                TDateTime ADateFin) {
  auto* t = BaseXiVlqDeRang(A_IBase, "TRelationClasseEleve.GetArticleNumero").XiRelationClasseEleve();
  return t ? t->NumeroArticleDeClasseDateFinEtEleve(ANumeroClasse, ADateFin, ANumeroEleve) : 0;
}

TListeCardinal TRelationClasseEleve::GetListeArticleDEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                 TDateTime ADateFin) {
  TListeCardinal r;
  for (const auto& e : RelationsDeLEleve(B("TRelationClasseEleve.GetListeArticleDEleveNumero"), ANumeroEleve))
    if (e.second.Chevauche(ADateDebut, ADateFin)) r.push_back(e.first);
  return r;
}

TListeCardinal TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(Cardinal ANumeroEleve,
                                                                              TDateTime ADateDebut,
                                                                              TDateTime ADateFin) {
  TListeCardinal r;
  for (const auto& e : RelationsDeLEleve(B("ListeDesClassesDeLEleveNumeroSansDoublon"), ANumeroEleve)) {
    if (!e.second.Chevauche(ADateDebut, ADateFin)) continue;
    r.erase(std::remove(r.begin(), r.end(), e.second.NumeroClasse), r.end());
    r.push_back(e.second.NumeroClasse);
  }
  return r;
}

String TRelationClasseEleve::StrClasse(Cardinal ANumero) {
  auto& b = B("TRelationClasseEleve.StrClasse");
  const TypeRelationClasseEleve r = b.XiRelationClasseEleve()->Get(ANumero);
  const auto* c = b.XiClasse()->Lire(r.NumeroClasse);
  return c ? c->Nom.TexteSansControle() : String();
}

String TRelationClasseEleve::StrPeriode(Cardinal ANumero, bool AAvecAnnee) {
  auto& b = B("TRelationClasseEleve.StrPeriode");
  const TypeRelationClasseEleve r = b.XiRelationClasseEleve()->Get(ANumero);
  const TDateTime debut = std::max(r.DateDebut, PremiereDateAnnee(b));
  const TDateTime fin = std::min(r.DateFin, DerniereDateAnnee(b));
  return core::Traduire(u"VlqConstDu") + u" " + TexteDate(debut, AAvecAnnee) + u" " + core::Traduire(u"VlqConstAu") +
         u" " + TexteDate(fin, AAvecAnnee);
}

String TRelationClasseEleve::StrClasseEtPeriode(Cardinal ANumero, bool AAvecAnnee) {
  return StrClasse(ANumero) + u" " + StrPeriode(ANumero, AAvecAnnee);
}

TListeCardinal TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(Cardinal ANumeroClasse,
                                                                           TDateTime ADateDebut, TDateTime ADateFin) {
  auto& b = B("ListeElevesDeLaClasseNumeroParNomEleve");
  TListeCardinal r;
  auto* requetes = b.RequetesEleve();
  auto* eleves = b.XiEleve();
  if (!requetes || !eleves) return r;
  std::vector<TListEleveEleve> liste;
  for (Cardinal n : requetes->ListeDesElevesDeLaClasseNumero(ANumeroClasse, ADateDebut, ADateFin)) {
    const auto* e = eleves->Lire(n);
    if (e)
      liste.push_back({n, model::queries::TRequetesVisuEleve::StrNomEtPrenomSelonMode(
                              *e, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom)});
  }
  std::sort(liste.begin(), liste.end(),
            [](const TListEleveEleve& x, const TListEleveEleve& y) { return x.NomEleve < y.NomEleve; });
  r.reserve(liste.size());
  for (const auto& e : liste) r.push_back(e.NumeroEleve);
  return r;
}

Cardinal TRelationClasseEleve::NombreDElevesDeLaClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                             TDateTime ADateFin) {
  auto* requetes = B("NombreDElevesDeLaClasseNumero").RequetesEleve();
  return requetes ? static_cast<Cardinal>(requetes->NombreDElevesDeLaClasseNumero(ANumeroClasse, ADateDebut, ADateFin))
                  : 0;
}

TCardinalDynArray ClassesDeLEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray r;
  for (const auto& e : RelationsDeLEleve(B("ClassesDeLEleveEntreLesDates"), ANumeroEleve))
    if (e.second.Chevauche(ADateDebut, ADateFin)) r.push_back(e.second.NumeroClasse);
  return Trier(std::move(r));
}

Cardinal ClasseDeLEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  Cardinal r = 0;
  for (const auto& e : RelationsDeLEleve(B("ClasseDeLEleveEntreLesDates"), ANumeroEleve))
    if (e.second.Chevauche(ADateDebut, ADateFin)) r = e.second.NumeroClasse;
  return r;
}

TCardinalDynArray ElevesDeLaClasseEntreLesDates(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray r;
  auto* t = B("ElevesDeLaClasseEntreLesDates").XiRelationClasseEleve();
  if (!t || !ANumeroClasse) return r;
  for (Cardinal n : t->NumerosArticlesDeClasseNumero(ANumeroClasse)) {
    const TypeRelationClasseEleve* x = t->Lire(n);
    if (x->Chevauche(ADateDebut, ADateFin)) r.push_back(x->NumeroEleve);
  }
  return Trier(std::move(r));
}

TCardinalDynArray ElevesDeLaClasseSurLAnnee(Cardinal ANumeroClasse) {
  auto& b = B("ElevesDeLaClasseSurLAnnee");
  return ElevesDeLaClasseEntreLesDates(ANumeroClasse, PremiereDateAnnee(b), DerniereDateAnnee(b));
}

bool ChangementDeClassePossible(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  auto& b = B("ChangementDeClassePossible");
  if (!ANumeroEleve || !b.XiEleve() || !b.XiEleve()->Lire(ANumeroEleve)) return false;
  if (NombreNotesEleveEntreLesDates(ANumeroEleve, ADateDebut, ADateFin) == 0) return true;
  return ClasseDeLEleveEntreLesDates(ANumeroEleve, PremiereDateAnnee(b), DerniereDateAnnee(b)) == 0;
}

void AffecterClasseEleve(Cardinal E, Cardinal K, TDateTime A, TDateTime Bf) {
  auto& b = B("AffecterClasseEleve");
  if (!ChangementDeClassePossible(E, A, Bf)) return;
  auto* t = b.XiRelationClasseEleve();
  if (!t) return;
  TSauvegardeCurseur garde(t);
  TypeSuiteAffectation suite;
  suite.NumeroEleve = E;
  suite.DateDebut = A;
  suite.DateFin = Bf;
  const TCardinalDynArray avant = ClassesDeLEleveEntreLesDates(E, A, Bf);
  suite.DerniereClasseAvant = DerniereClasse(b, E);

  // A row left unchanged by a refused call must not stall the walk: every
  // step moves c forward, or reaches a row it has not met yet.
  TDateTime c = A;
  Cardinal precedent = 0;
  TDateTime cPrecedent = -1;
  while (c <= Bf) {
    Cardinal n = 0;
    TypeRelationClasseEleve r;
    for (const auto& e : RelationsDeLEleve(b, E))
      if (e.second.DateFin >= c) {
        n = e.first;
        r = e.second;
        break;
      }
    if (!n) break;
    if (n == precedent && c == cPrecedent) break;  // refused: nothing changed
    precedent = n;
    cPrecedent = c;
    const TDateTime D = r.DateDebut, F = r.DateFin;
    const Cardinal C = r.NumeroClasse;
    if (D > Bf || F < c) {
      if (K) CreerRelationClasseEleve(K, E, c, Bf);
      c = Bf + 1;
    } else if (D >= c && F <= Bf) {
      if (!K) {
        SupprimerRelationClasseEleve(n);
      } else {
        // The contracts' membership row is not built yet, so the class
        // change is a deletion and a creation, which also covers [c, D - 1].
        if (C != K) {
          if (SupprimerRelationClasseEleve(n)) CreerRelationClasseEleve(K, E, c, F);
        } else if (D > c) {
          CreerRelationClasseEleve(K, E, c, D - 1);
        }
      }
      c = F + 1;
    } else if (D > c) {  // F > Bf
      if (!K) {
        c = D;
      } else if (C == K) {
        ModifierDateDebutRelationClasseEleve(n, c);
        c = F + 1;
      } else {
        CreerRelationClasseEleve(K, E, c, D - 1);
        c = D;
      }
    } else if (D < c) {
      // Ended first: the kept part after the period ends on the same day.
      if (ModifierDateFinRelationClasseEleve(n, c - 1) && F > Bf) CreerRelationClasseEleve(C, E, Bf + 1, F);
    } else {  // D == c, F > Bf
      ModifierDateDebutRelationClasseEleve(n, Bf + 1);
    }
  }
  if (c <= Bf && K) CreerRelationClasseEleve(K, E, c, Bf);
  FusionnerRelationsClasseEleve(E);

  suite.DerniereClasseApres = DerniereClasse(b, E);
  const TCardinalDynArray apres = ClassesDeLEleveEntreLesDates(E, A, Bf);
  std::set_difference(avant.begin(), avant.end(), apres.begin(), apres.end(), std::back_inserter(suite.ClassesQuittees));
  std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::back_inserter(suite.ClassesRejointes));
  if (suite.DerniereClasseApres != suite.DerniereClasseAvant && SuitePiliers()) SuitePiliers()(suite);
  if ((!suite.ClassesQuittees.empty() || !suite.ClassesRejointes.empty()) && SuiteGroupes()) SuiteGroupes()(suite);
}

void FusionnerRelationsClasseEleve(Cardinal ANumeroEleve) {
  auto& b = B("FusionnerRelationsClasseEleve");
  auto* t = b.XiRelationClasseEleve();
  if (!t) return;
  TSauvegardeCurseur garde(t);
  bool a = false;
  Cardinal np = 0;
  TypeRelationClasseEleve p;
  for (const auto& e : RelationsDeLEleve(b, ANumeroEleve)) {
    if (a && e.second.NumeroClasse == p.NumeroClasse && e.second.DateDebut == p.DateFin + 1 &&
        SupprimerRelationClasseEleve(np)) {
      ModifierDateDebutRelationClasseEleve(e.first, p.DateDebut);
      p.DateFin = e.second.DateFin;
      np = e.first;
      continue;
    }
    a = true;
    np = e.first;
    p = e.second;
  }
}

bool PositionnerDerniereRelationClasseEleveCourant() {
  auto& b = B("PositionnerDerniereRelationClasseEleveCourant");
  auto* t = b.XiRelationClasseEleve();
  if (!t || !b.XiEleve()) return false;
  Cardinal derniere = 0;
  for (const auto& e : RelationsDeLEleve(b, b.XiEleve()->NumArticleCourant))
    if (e.second.Chevauche(PremiereDateAnnee(b), DerniereDateAnnee(b))) derniere = e.first;
  return derniere && t->AccederParNumero(derniere);
}

void AppliquerDateSortieEleveCourant() {
  auto& b = B("AppliquerDateSortieEleveCourant");
  auto* t = b.XiRelationClasseEleve();
  auto* groupes = b.XiRelationGroupeEleve();
  if (!t || !b.XiEleve()) return;
  TSauvegardeCurseur garde(t);
  const Cardinal eleve = b.XiEleve()->NumArticleCourant;
  const auto* e = b.XiEleve()->Lire(eleve);
  if (!e || !PositionnerDerniereRelationClasseEleveCourant()) return;
  const TDateTime date = e->DateSortieEtablissement != 0 ? e->DateSortieEtablissement : DerniereDateAnnee(b);
  const TypeRelationClasseEleve r = t->ArticleCourant;
  if (groupes) {
    for (Cardinal n : groupes->NumerosArticlesDEleveNumero(eleve)) {
      const auto* g = groupes->Lire(n);
      if (g && EstDansLaPeriode(g->DateDebut, g->DateFin, r.DateDebut, r.DateFin)) ModifierDateFinRelationGroupeEleve(n, date);
    }
  }
  ModifierDateFinRelationClasseEleve(t->NumArticleCourant, date);
}

void AppliquerDateSortieEleve(Cardinal ANumeroEleve) {
  auto* t = B("AppliquerDateSortieEleve").XiEleve();
  if (!t || !ANumeroEleve) return;
  TSauvegardeCurseur garde(t);
  if (t->AccederParNumero(ANumeroEleve)) AppliquerDateSortieEleveCourant();
}

void InstallerSuitePiliersAffectation(TSuiteAffectation ASuite) { SuitePiliers() = std::move(ASuite); }
void InstallerSuiteGroupesAffectation(TSuiteAffectation ASuite) { SuiteGroupes() = std::move(ASuite); }

bool CreerRelationClasseEleve(Cardinal ANumeroClasse, Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  auto& b = B("CreerRelationClasseEleve");
  if (!b.XiRelationClasseEleve()) return false;
  return model::contracts::EnveloppeCreation<IServiceRelationClasseEleve>(
      b.ListeProxies(), *b.XiRelationClasseEleve(),
      [&](IServiceRelationClasseEleve& s, Cardinal& n) { return s.Creer(ANumeroClasse, ANumeroEleve, ADateDebut, ADateFin, n); });
}

bool ModifierRelationClasseEleve(Cardinal ANumero, const model::contracts::TypeRelationClasseEleve& ARelation) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationClasseEleve>(
      B("ModifierRelationClasseEleve").ListeProxies(),
      [&](IServiceRelationClasseEleve& s) { return s.Modifier(ANumero, ARelation); });
}

bool ModifierDateDebutRelationClasseEleve(Cardinal ANumero, TDateTime ADate) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationClasseEleve>(
      B("ModifierDateDebutRelationClasseEleve").ListeProxies(),
      [&](IServiceRelationClasseEleve& s) { return s.ModifierDateDebut(ANumero, ADate); });
}

bool ModifierDateDebutRelationClasseEleveCourante(TDateTime ADate) {
  auto* t = B("ModifierDateDebutRelationClasseEleveCourante").XiRelationClasseEleve();
  return t && ModifierDateDebutRelationClasseEleve(t->NumArticleCourant, ADate);
}

bool ModifierDateFinRelationClasseEleve(Cardinal ANumero, TDateTime ADate) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationClasseEleve>(
      B("ModifierDateFinRelationClasseEleve").ListeProxies(),
      [&](IServiceRelationClasseEleve& s) { return s.ModifierDateFin(ANumero, ADate); });
}

bool ModifierDateFinRelationClasseEleveCourante(TDateTime ADate) {
  auto* t = B("ModifierDateFinRelationClasseEleveCourante").XiRelationClasseEleve();
  return t && ModifierDateFinRelationClasseEleve(t->NumArticleCourant, ADate);
}

bool SupprimerRelationClasseEleve(Cardinal ANumero) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationClasseEleve>(
      B("SupprimerRelationClasseEleve").ListeProxies(),
      [&](IServiceRelationClasseEleve& s) { return s.Supprimer(ANumero); });
}

bool SupprimerRelationClasseEleveCourante() {
  auto* t = B("SupprimerRelationClasseEleveCourante").XiRelationClasseEleve();
  return t && SupprimerRelationClasseEleve(t->NumArticleCourant);
}

bool ModifierDateDebutRelationGroupeEleve(Cardinal ANumero, TDateTime ADate) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationGroupeEleve>(
      B("ModifierDateDebutRelationGroupeEleve").ListeProxies(),
      [&](IServiceRelationGroupeEleve& s) { return s.ModifierDateDebut(ANumero, ADate); });
}

bool ModifierDateDebutRelationGroupeEleveCourante(TDateTime ADate) {
  auto* t = B("ModifierDateDebutRelationGroupeEleveCourante").XiRelationGroupeEleve();
  return t && ModifierDateDebutRelationGroupeEleve(t->NumArticleCourant, ADate);
}

bool ModifierDateFinRelationGroupeEleve(Cardinal ANumero, TDateTime ADate) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationGroupeEleve>(
      B("ModifierDateFinRelationGroupeEleve").ListeProxies(),
      [&](IServiceRelationGroupeEleve& s) { return s.ModifierDateFin(ANumero, ADate); });
}

bool ModifierDateFinRelationGroupeEleveCourante(TDateTime ADate) {
  auto* t = B("ModifierDateFinRelationGroupeEleveCourante").XiRelationGroupeEleve();
  return t && ModifierDateFinRelationGroupeEleve(t->NumArticleCourant, ADate);
}

bool DetruireRelationGroupeEleve(Cardinal ANumero) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationGroupeEleve>(
      B("DetruireRelationGroupeEleve").ListeProxies(),
      [&](IServiceRelationGroupeEleve& s) { return s.Detruire(ANumero); });
}

bool DetruireRelationGroupeEleveCourante() {
  auto* t = B("DetruireRelationGroupeEleveCourante").XiRelationGroupeEleve();
  return t && DetruireRelationGroupeEleve(t->NumArticleCourant);
}

bool SupprimerRelationGroupeEleveSurPeriode(Cardinal ANumeroRelation, TDateTime ADateDebut, TDateTime ADateFin) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationGroupeEleve>(
      B("SupprimerRelationGroupeEleveSurPeriode").ListeProxies(),
      [&](IServiceRelationGroupeEleve& s) { return s.SupprimerRelationGroupeEleve(ANumeroRelation, ADateDebut, ADateFin); });
}

bool SupprimerEleveDuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationGroupeEleve>(
      B("SupprimerEleveDuGroupe").ListeProxies(),
      [&](IServiceRelationGroupeEleve& s) { return s.SupprimerEleveDuGroupe(ANumeroEleve, ANumeroGroupe, ADateDebut, ADateFin); });
}

}  // namespace business::people
