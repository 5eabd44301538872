#include "business/people/VlqRelationClasseEleve.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/ServiceVlq_Service.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqNoteDEleve.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_CompetenceEleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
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

// The student's last class as the student queries give it; 0 when none.
Cardinal DerniereClasse(TBaseXiVlq& ABase, Cardinal ANumeroEleve) {
  auto* requetes = ABase.RequetesEleve();
  return requetes ? requetes->NumeroDerniereClasseDeLEleveNumero(ANumeroEleve) : 0;
}

using model::assessment::TypeRelationGroupeEleve;

// The student's memberships of the group (0: of every group) in end-date order, copied.
std::vector<std::pair<Cardinal, TypeRelationGroupeEleve>> GroupesDeLEleve(TBaseXiVlq& ABase, Cardinal ANumeroEleve,
                                                                          Cardinal ANumeroGroupe) {
  std::vector<std::pair<Cardinal, TypeRelationGroupeEleve>> r;
  auto* t = ABase.XiRelationGroupeEleve();
  if (!t || !ANumeroEleve) return r;
  TypeRelationGroupeEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  for (Cardinal n : t->IndexParEleveDateFinEtGroupe()->TrouverNumeros(cle, 1)) {
    const TypeRelationGroupeEleve* x = t->Lire(n);
    if (!ANumeroGroupe || x->NumeroGroupe == ANumeroGroupe) r.emplace_back(n, *x);
  }
  return r;
}

// One walk of consecutive rows: a row of the same key starting the day
// after the previous one ends takes the previous one's start, and the
// previous one goes. A refused deletion keeps both as they were.
template <class R, class FSupprimer, class FDebut>
void Fusionner(const std::vector<std::pair<Cardinal, R>>& ARelations, Cardinal R::*ACle, FSupprimer&& ASupprimer,
               FDebut&& AModifierDebut) {
  bool a = false;
  Cardinal np = 0;
  R p{};
  for (const auto& e : ARelations) {
    if (a && e.second.*ACle == p.*ACle && e.second.DateDebut == p.DateFin + 1 && ASupprimer(np)) {
      AModifierDebut(e.first, p.DateDebut);
      p.DateFin = e.second.DateFin;
      np = e.first;
      continue;
    }
    a = true;
    np = e.first;
    p = e.second;
  }
}

// A walk's callback for counting (passed by reference): never stops the walk.
struct TCompteur {
  Cardinal N = 0;
  bool operator()() {
    ++N;
    return false;
  }
};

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

// The services of the current group, numbers taken before any of them
// changes, since a change or a deletion moves the group's index.
TCardinalDynArray ServicesDuGroupeCourant(TBaseXiVlq& ABase) {
  TCardinalDynArray r;
  business::assessment::ParcourirServicesDuGroupeCourant([&] {
    r.push_back(ABase.XiService()->NumArticleCourant);
    return false;
  });
  return r;
}

// A group of the student after his classes changed: a class he left that
// has no student of the group left hands its part services to a class he
// joined that has some, in order; one left without partner loses them; one
// joined beyond gets its part of every group service.
void AdapterGroupeAuxClassesDeLEleve(TBaseXiVlq& ABase, Cardinal AGroupe, const TCardinalDynArray& AQuittees,
                                     const TCardinalDynArray& ARejointes) {
  auto* requetes = ABase.RequetesEleve();
  auto* services = ABase.XiService();
  if (!requetes || !services || !ABase.XiGroupe()->AccederParNumero(AGroupe)) return;
  TCardinalDynArray quittees, rejointes;
  for (Cardinal c : AQuittees)
    if (requetes->NombreDElevesDeLaClasseNumeroEtLeGroupeNumero(c, AGroupe) == 0) quittees.push_back(c);
  for (Cardinal c : ARejointes)
    if (requetes->NombreDElevesDeLaClasseNumeroEtLeGroupeNumero(c, AGroupe) > 0) rejointes.push_back(c);
  for (size_t i = 0; i < quittees.size(); ++i) {
    for (Cardinal s : ServicesDuGroupeCourant(ABase)) {
      if (!services->AccederParNumero(s)) continue;
      if (i < rejointes.size()) {
        business::assessment::TDonneesChangementClasse d{quittees[i], rejointes[i]};
        business::assessment::ChangerClasseDuServicePartieCourant(&d);
      } else if (services->ArticleCourant.NumeroClasse == quittees[i]) {
        business::assessment::SupprimerServiceCourant();
      }
    }
  }
  for (size_t j = quittees.size(); j < rejointes.size(); ++j)
    for (Cardinal s : ServicesDuGroupeCourant(ABase)) business::assessment::TraiterServiceDeGroupePourLaClasse(s, rejointes[j]);
}

void AdapterGroupesAuxClassesDeLEleve(const TypeSuiteAffectation& ASuite) {
  auto& b = B("AdapterGroupesAuxClassesDeLEleve");
  if (!b.XiGroupe() || !b.XiService()) return;
  TSauvegardeCurseur gardeGroupes(b.XiGroupe());
  TSauvegardeCurseur gardeServices(b.XiService());
  std::set<Cardinal> groupes;
  for (Cardinal n : RelationsGroupeEleveEntreLesDates(ASuite.NumeroEleve, ASuite.DateDebut, ASuite.DateFin))
    groupes.insert(b.XiRelationGroupeEleve()->Get(n).NumeroGroupe);
  for (Cardinal g : groupes) AdapterGroupeAuxClassesDeLEleve(b, g, ASuite.ClassesQuittees, ASuite.ClassesRejointes);
}

TSuiteAffectation& SuiteGroupes() {
  static TSuiteAffectation s = &AdapterGroupesAuxClassesDeLEleve;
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

bool TRelationClasseEleve::LEleveNumeroEstDansLaClasseEntreLesDates(Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                                                   TDateTime ADateDebut, TDateTime ADateFin) {
  auto* requetes = B("LEleveNumeroEstDansLaClasseEntreLesDates").RequetesEleve();
  if (!requetes) return false;
  const TCardinalDynArray classes = requetes->ListeDesClassesDeLEleveNumero(ANumeroEleve, ADateDebut, ADateFin);
  return std::find(classes.begin(), classes.end(), ANumeroClasse) != classes.end();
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
  Fusionner(RelationsDeLEleve(b, ANumeroEleve), &TypeRelationClasseEleve::NumeroClasse, SupprimerRelationClasseEleve,
            ModifierDateDebutRelationClasseEleve);
}

void FusionnerRelationsGroupeEleve(Cardinal ANumeroEleve, Cardinal ANumeroGroupe) {
  auto& b = B("FusionnerRelationsGroupeEleve");
  auto* t = b.XiRelationGroupeEleve();
  if (!t || !ANumeroGroupe) return;
  TSauvegardeCurseur garde(t);
  Fusionner(GroupesDeLEleve(b, ANumeroEleve, ANumeroGroupe), &TypeRelationGroupeEleve::NumeroGroupe,
            DetruireRelationGroupeEleve, ModifierDateDebutRelationGroupeEleve);
}

TCardinalDynArray RelationsGroupeEleveDepuis(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate) {
  TCardinalDynArray r;
  if (!ANumeroGroupe) return r;
  for (const auto& e : GroupesDeLEleve(B("RelationsGroupeEleveDepuis"), ANumeroEleve, ANumeroGroupe))
    if (e.second.DateFin >= ADate) r.push_back(e.first);
  return r;
}

TCardinalDynArray RelationsGroupeEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray r;
  for (const auto& e : GroupesDeLEleve(B("RelationsGroupeEleveEntreLesDates"), ANumeroEleve, 0))
    if (EstDansLaPeriode(e.second.DateDebut, e.second.DateFin, ADateDebut, ADateFin)) r.push_back(e.first);
  return r;
}

bool ParcourirRelationsDuGroupeCourantDeLEleveCourant(const TRappelParcours& ARappel) {
  auto& b = B("ParcourirRelationsDuGroupeCourantDeLEleveCourant");
  auto* t = b.XiRelationGroupeEleve();
  if (!t || !b.XiGroupe() || !b.XiEleve() || !b.XiGroupe()->NumArticleCourant) return false;
  TypeRelationGroupeEleve cle;
  cle.NumeroEleve = b.XiEleve()->NumArticleCourant;
  cle.NumeroGroupe = b.XiGroupe()->NumArticleCourant;
  return cle.NumeroEleve && ParcourirParCle(t, t->IndexParEleveGroupeEtDateFin(), cle, 2, ARappel);
}

void SupprimerServicesDeGroupeSansEleveDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroEleve) {
  auto& b = B("SupprimerServicesDeGroupeSansEleveDeLaClasse");
  auto* requetes = b.RequetesEleve();
  auto* services = b.XiService();
  if (!ANumeroClasse || !ANumeroEleve || !requetes || !services) return;
  TSauvegardeCurseur garde(services);
  for (Cardinal g : requetes->ListeDesGroupesDeLEleveNumero(ANumeroEleve, PremiereDateAnnee(b), DerniereDateAnnee(b),
                                                            false)) {
    if (requetes->NombreDElevesDeLaClasseNumeroEtLeGroupeNumero(ANumeroClasse, g) != 0) continue;
    model::assessment::TypeService cle{};
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroGroupe = g;
    for (Cardinal s : services->IndexParClasseEtGroupe()->TrouverNumeros(cle, 2))
      if (services->AccederParNumero(s)) business::assessment::SupprimerServiceCourant();
  }
}

bool NumeroRelationClasseEleveCourante() {
  auto& b = B("NumeroRelationClasseEleveCourante");
  auto* t = b.XiRelationClasseEleve();
  if (!t || !b.XiEleve() || !b.XiClasse() || !b.XiClasse()->NumArticleCourant) return false;
  Cardinal derniere = 0;
  for (const auto& e : RelationsDeLEleve(b, b.XiEleve()->NumArticleCourant))
    if (e.second.NumeroClasse == b.XiClasse()->NumArticleCourant && e.second.DateFin >= PremiereDateAnnee(b))
      derniere = e.first;
  return derniere && t->AccederParNumero(derniere);
}

bool ParcourirRelationsClasseEleveCourantDansClasseCourante(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                                            TDateTime ADateFin) {
  auto& b = B("ParcourirRelationsClasseEleveCourantDansClasseCourante");
  auto* t = b.XiRelationClasseEleve();
  if (!t || !b.XiEleve() || !b.XiClasse() || !b.XiClasse()->NumArticleCourant) return false;
  TSauvegardeCurseur garde(t);
  for (const auto& e : RelationsDeLEleve(b, b.XiEleve()->NumArticleCourant))
    if (e.second.NumeroClasse == b.XiClasse()->NumArticleCourant && e.second.Chevauche(ADateDebut, ADateFin) &&
        t->AccederParNumero(e.first) && ARappel())
      return true;
  return false;
}

bool EleveCourantEstDansClasseCouranteSurLAnnee() {
  auto& b = B("EleveCourantEstDansClasseCouranteSurLAnnee");
  if (!b.XiEleve() || !b.XiClasse() || !b.XiClasse()->NumArticleCourant) return false;
  return ClasseDeLEleveEntreLesDates(b.XiEleve()->NumArticleCourant, PremiereDateAnnee(b), DerniereDateAnnee(b)) ==
         b.XiClasse()->NumArticleCourant;
}

bool ParcourirRelationsClasseEleve(const TRappelParcours& ARappel) {
  return ParcourirTable(B("ParcourirRelationsClasseEleve").XiRelationClasseEleve(), ARappel);
}

bool ParcourirRelationsGroupeEleve(const TRappelParcours& ARappel) {
  return ParcourirTable(B("ParcourirRelationsGroupeEleve").XiRelationGroupeEleve(), ARappel);
}

void CorrigerRelationsClasseEleveAuChargement() {
  auto& b = B("CorrigerRelationsClasseEleveAuChargement");
  auto* t = b.XiRelationClasseEleve();
  auto* classes = b.XiClasse();
  auto* eleves = b.XiEleve();
  if (!t || !classes || !eleves || !BaseCouranteEnConversion()) return;
  const TDateTime premiere = PremiereDateAnnee(b), derniere = DerniereDateAnnee(b);
  ParcourirTable(t, [&] {
    const auto& r = t->ArticleCourant;
    const auto* eleve = r.NumeroEleve ? eleves->Lire(r.NumeroEleve) : nullptr;
    if (r.NumeroClasse == 0 || !classes->Lire(r.NumeroClasse) || !eleve)
      SupprimerRelationClasseEleveCourante();
    else if (eleve->Historique) {
      if (NombreNotesEleveEntreLesDates(r.NumeroEleve, premiere, derniere) != 0)
        ModifierAttributHistoriqueEleve(r.NumeroEleve, false);
      else
        SupprimerRelationClasseEleveCourante();
    }
    return false;
  });
}

void CorrigerRelationsGroupeEleveAuChargement() {
  auto& b = B("CorrigerRelationsGroupeEleveAuChargement");
  auto* t = b.XiRelationGroupeEleve();
  auto* groupes = b.XiGroupe();
  auto* eleves = b.XiEleve();
  if (!t || !groupes || !eleves || !BaseCouranteEnConversion()) return;
  ParcourirTable(t, [&] {
    const auto& r = t->ArticleCourant;
    if (r.NumeroGroupe == 0 || r.NumeroGroupe == groupes->NumeroArticleVide() || !groupes->Lire(r.NumeroGroupe) ||
        r.NumeroEleve == 0 || !eleves->Lire(r.NumeroEleve))
      DetruireRelationGroupeEleveCourante();
    return false;
  });
  const TDateTime premiere = PremiereDateAnnee(b), derniere = DerniereDateAnnee(b);
  ParcourirTable(t, [&] {
    TDateTime debut = t->ArticleCourant.DateDebut, fin = t->ArticleCourant.DateFin;
    if (debut < premiere && ModifierDateDebutRelationGroupeEleveCourante(premiere)) debut = premiere;
    if (fin > derniere && ModifierDateFinRelationGroupeEleveCourante(derniere)) fin = derniere;
    if (debut > fin) DetruireRelationGroupeEleveCourante();
    return false;
  });
}

Cardinal NombreElevesClasseCouranteEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) {
  B("NombreElevesClasseCouranteEntreLesDates");
  TCompteur c;
  business::assessment::ParcourirElevesDeLaClasseEntreLesDates(c, false, ADateDebut, ADateFin);
  return c.N;
}

Cardinal NombreElevesClasseEntreLesDates(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin) {
  auto* classes = B("NombreElevesClasseEntreLesDates").XiClasse();
  if (!classes || !ANumeroClasse || !classes->Lire(ANumeroClasse)) return 0;
  TSauvegardeCurseur garde(classes);
  classes->AccederParNumero(ANumeroClasse);
  return NombreElevesClasseCouranteEntreLesDates(ADateDebut, ADateFin);
}

Cardinal NombreElevesGroupeCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) {
  B("NombreElevesGroupeCourantEntreLesDates");
  TCompteur c;
  business::assessment::ParcourirElevesDuGroupeEntreLesDates(c, false, ADateDebut, ADateFin);
  return c.N;
}

Cardinal NombreClassesEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) {
  auto* eleves = B("NombreClassesEleveCourantEntreLesDates").XiEleve();
  if (!eleves) return 0;
  TCompteur c;
  business::assessment::ParcourirClassesDeLEleveEntreLesDates(c, eleves->NumArticleCourant, false,
                                                              ADateDebut, ADateFin);
  return c.N;
}

void AjouterClassesEleveCourantEntreLesDates(core::TTableauIndices* AClasses, TDateTime ADateDebut, TDateTime ADateFin) {
  auto* eleves = B("AjouterClassesEleveCourantEntreLesDates").XiEleve();
  if (!AClasses || !eleves) return;
  for (Cardinal c : ClassesDeLEleveEntreLesDates(eleves->NumArticleCourant, ADateDebut, ADateFin))
    AClasses->AjouterUnIndice(c);
}

void AjouterElevesGroupeCourantEntreLesDates(std::unique_ptr<core::TTableauIndices>& AEleves, TDateTime ADateDebut,
                                             TDateTime ADateFin) {
  auto& b = B("AjouterElevesGroupeCourantEntreLesDates");
  if (!AEleves) AEleves = std::make_unique<core::TTableauIndices>();
  auto* eleves = b.XiEleve();
  if (!eleves) return;
  business::assessment::ParcourirElevesDuGroupeEntreLesDates(
      [&] {
        AEleves->AjouterUnIndice(eleves->NumArticleCourant);
        return false;
      },
      false, ADateDebut, ADateFin);
}

Cardinal DerniereRelationClasseEleveDeLAnnee(Cardinal ANumeroEleve) {
  auto& b = B("DerniereRelationClasseEleveDeLAnnee");
  auto* t = b.XiRelationClasseEleve();
  if (!t || !ANumeroEleve) return 0;
  const TDateTime premiere = PremiereDateAnnee(b), derniere = DerniereDateAnnee(b);
  // In end-date order: the last one meeting the year.
  TypeRelationClasseEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  Cardinal r = 0;
  for (Cardinal n : t->IndexParEleveDateFinEtClasse()->TrouverNumeros(cle, 1))
    if (t->Lire(n)->Chevauche(premiere, derniere)) r = n;
  return r;
}

bool PositionnerDerniereRelationClasseEleveCourant() {
  auto& b = B("PositionnerDerniereRelationClasseEleveCourant");
  auto* t = b.XiRelationClasseEleve();
  if (!t || !b.XiEleve()) return false;
  const Cardinal derniere = DerniereRelationClasseEleveDeLAnnee(b.XiEleve()->NumArticleCourant);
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
bool SuitePiliersAffectationInstallee() { return static_cast<bool>(SuitePiliers()); }
void InstallerSuiteGroupesAffectation(TSuiteAffectation ASuite) {
  SuiteGroupes() = ASuite ? std::move(ASuite) : TSuiteAffectation(&AdapterGroupesAuxClassesDeLEleve);
}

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

bool CreerRelationClassePilierDeCompetence(Cardinal ANumeroClasse, Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  using model::contracts::IServiceRelationClassePilierDeCompetence;
  auto& b = B("CreerRelationClassePilierDeCompetence");
  if (!b.XiRelationClassePilierDeCompetence()) return false;
  return model::contracts::EnveloppeCreation<IServiceRelationClassePilierDeCompetence>(
      b.ListeProxies(), *b.XiRelationClassePilierDeCompetence(),
      [&](IServiceRelationClassePilierDeCompetence& s, Cardinal& n) {
        return s.Creer(ANumeroClasse, ANumeroPilier, ANumeroPalier, n);
      });
}

bool CreerRelationElevePilierDeCompetence(Cardinal ANumeroEleve, Cardinal ANumeroPilier, Cardinal ANumeroPalier,
                                          Cardinal ANumeroService) {
  using model::contracts::IServiceRelationElevePilierDeCompetence;
  auto& b = B("CreerRelationElevePilierDeCompetence");
  if (!b.XiRelationElevePilierDeCompetence()) return false;
  return model::contracts::EnveloppeCreation<IServiceRelationElevePilierDeCompetence>(
      b.ListeProxies(), *b.XiRelationElevePilierDeCompetence(),
      [&](IServiceRelationElevePilierDeCompetence& s, Cardinal& n) {
        return s.Creer(ANumeroEleve, ANumeroPilier, ANumeroPalier, ANumeroService, n);
      });
}

bool ModifierEvaluationRelationElevePilierDeCompetence(Cardinal ANumero,
                                                       model::contracts::TypeEvaluationCompetence AEvaluation) {
  using model::contracts::IServiceRelationElevePilierDeCompetence;
  return model::contracts::EnveloppeBooleenne<IServiceRelationElevePilierDeCompetence>(
      B("ModifierEvaluationRelationElevePilierDeCompetence").ListeProxies(),
      [&](IServiceRelationElevePilierDeCompetence& s) { return s.ModifierEvaluation(ANumero, AEvaluation); });
}

bool SupprimerTableauRelationsElevePilierDeCompetence(const TCardinalDynArray& ATableau) {
  using model::contracts::IServiceRelationElevePilierDeCompetence;
  return model::contracts::EnveloppeTableau<IServiceRelationElevePilierDeCompetence>(
      B("SupprimerTableauRelationsElevePilierDeCompetence").ListeProxies(), ATableau,
      [&](IServiceRelationElevePilierDeCompetence& s, const TCardinalDynArray& t,
          objectdb::TypeOptionOperationTableau o) { return s.SupprimerTableau(t, o); });
}

}  // namespace business::people

namespace business::people {

namespace {

// E gets, for each default language service of the pillar, his row at the
// palier when he has none.
void CreerRelationsElevePilier(TBaseXiVlq& b, Cardinal E, Cardinal APilier, Cardinal APalier) {
  auto& eleves = *b.XiRelationElevePilierDeCompetence();
  for (const Cardinal s : b.RequetesCompetenceEleve()->NumerosServicesDeLangueParDefautDEleve(APilier, E))
    if (eleves.NumeroArticleDElevePilierPalierEtService(E, APilier, APalier, s) == 0)
      CreerRelationElevePilierDeCompetence(E, APilier, APalier, s);
}

bool Contient(const TCardinalDynArray& AEnsemble, Cardinal A) {
  return std::binary_search(AEnsemble.begin(), AEnsemble.end(), A);
}

}  // namespace

void AdapterRelationsPilierAuChangementDeClasse(Cardinal ANumeroEleve, Cardinal ANouvelleClasse,
                                                Cardinal AAncienneClasse) {
  auto& b = B("AdapterRelationsPilierAuChangementDeClasse");
  const Cardinal E = ANumeroEleve, N = ANouvelleClasse, O = AAncienneClasse;
  auto& paires = *b.XiRelationPalierPilierDeCompetence();
  auto& classes = *b.XiRelationClassePilierDeCompetence();
  auto& eleves = *b.XiRelationElevePilierDeCompetence();
  // Both sets are read before the new class takes the old one's pairs.
  TCardinalDynArray deO = b.RequetesCompetence()->NumerosRelationsPalierPilierDeClasse(O);
  TCardinalDynArray deN = b.RequetesCompetence()->NumerosRelationsPalierPilierDeClasse(N);
  std::sort(deO.begin(), deO.end());
  std::sort(deN.begin(), deN.end());
  const TCardinalDynArray languesO = classes.NumerosArticlesLVEDeClasse(O);
  std::vector<std::pair<Cardinal, Cardinal>> languesDeO;  // (pillar, palier)
  for (const Cardinal r : languesO) {
    const auto& l = classes.Get(r);
    languesDeO.emplace_back(l.NumeroPilierDeCompetence, l.NumeroPalier);
  }
  for (const Cardinal p : deO)
    if (!Contient(deN, p)) {
      const auto& r = paires.Get(p);
      CreerRelationClassePilierDeCompetence(N, r.NumeroPilierDeCompetence, r.NumeroPalier);
    }
  for (const Cardinal p : deN)
    if (!Contient(deO, p)) {
      const auto r = paires.Get(p);
      CreerRelationsElevePilier(b, E, r.NumeroPilierDeCompetence, r.NumeroPalier);
    }
  for (const auto& [pilier, palier] : languesDeO) CreerRelationsElevePilier(b, E, pilier, palier);
  if (languesO.empty()) return;
  TCardinalDynArray services =
      b.RequetesServiceNotation()->NumerosServicesDEleve(E, PremiereDateAnnee(b), DerniereDateAnnee(b), false);
  std::sort(services.begin(), services.end());
  TCardinalDynArray aSupprimer;
  for (const Cardinal r : eleves.NumerosArticlesLVEDEleve(E)) {
    const Cardinal s = eleves.Get(r).NumeroService;
    if (s != 0 && !Contient(services, s)) aSupprimer.push_back(r);
  }
  if (!aSupprimer.empty()) SupprimerTableauRelationsElevePilierDeCompetence(aSupprimer);
}

void MettreAJourRelationsPilierDeLEleve(Cardinal ANumeroEleve, Cardinal ANouvelleClasse, Cardinal AAncienneClasse) {
  auto& b = B("MettreAJourRelationsPilierDeLEleve");
  if (!b.XiRelationElevePilierDeCompetence() || !b.XiRelationClassePilierDeCompetence() || !b.RequetesCompetence() ||
      !b.RequetesCompetenceEleve() || !b.RequetesServiceNotation())
    return;
  const Cardinal E = ANumeroEleve;
  if (ANouvelleClasse == 0) {
    const TCardinalDynArray tout = b.XiRelationElevePilierDeCompetence()->NumerosArticlesDEleveNumero(E);
    if (!tout.empty()) SupprimerTableauRelationsElevePilierDeCompetence(tout);
    return;
  }
  if (AAncienneClasse == 0) {
    auto& classes = *b.XiRelationClassePilierDeCompetence();
    for (const Cardinal r : classes.NumerosArticlesDeClasseNumero(ANouvelleClasse)) {
      const auto l = classes.Get(r);
      CreerRelationsElevePilier(b, E, l.NumeroPilierDeCompetence, l.NumeroPalier);
    }
    return;
  }
  AdapterRelationsPilierAuChangementDeClasse(E, ANouvelleClasse, AAncienneClasse);
}

}  // namespace business::people
