#include "business/people/VlqPassageInfirmerie.h"

#include <cmath>

#include "business/assessment/VlqHeures.h"
#include "business/people/VlqActeMedical.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqPunition.h"
#include "business/people/VlqSymptomeMedical.h"
#include "core/Chaines.h"
#include "core/ChainesRessources.h"
#include "core/Heures.h"
#include "core/Traduction.h"
#include "model/queries/Requetes_Eleve.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

using model::queries::TypeModeNomEtPrenom;
using model::schoollife::TXiPassageInfirmerie;

const core::TRessourceChaine RS_Le =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61441, u"VlqPassageInfirmerie_RS_Le", u"Le"});
const core::TRessourceChaine RS_De =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61442, u"VlqPassageInfirmerie_RS_De", u"de"});
const core::TRessourceChaine RS_A =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61443, u"VlqPassageInfirmerie_RS_A", u"\u00E0"});

// The keys' texts when no language module gives one.
[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqPassageInfirmerieBreve", u"Br\u00E8ve");
  core::DeclarerTexteParDefaut(u"VlqPassageInfirmerieProlongee", u"Prolong\u00E9e");
  core::DeclarerTexteParDefaut(u"VlqPassageInfirmerieTemporaire", u"Temporaire");
  core::DeclarerTexteParDefaut(u"VlqPassageInfirmerieHospitalisation", u"Hospitalisation");
  core::DeclarerTexteParDefaut(u"VlqPassageInfirmerieRetourClasse", u"Retour en classe");
  core::DeclarerTexteParDefaut(u"VlqPassageInfirmerieRetourDomicile", u"Retour au domicile");
  return true;
}();

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

TXiPassageInfirmerie* Table(const char* AOperation) { return B(AOperation).XiPassageInfirmerie(); }

template <class F>
String ParNumero(const char* AOperation, Cardinal ANumero, F&& ATexte) {
  const TXiPassageInfirmerie* t = Table(AOperation);
  const TypePassageInfirmerie* p = t && ANumero ? t->Lire(ANumero) : nullptr;
  return p ? ATexte(*p) : String();
}

String DeuxChiffres(int AValeur) { return core::TCustomTime::FormaterNombre(AValeur, u"00"); }

// "dd/mm".
String JourEtMois(TDateTime ADate) {
  int a = 0, m = 0, j = 0;
  platform::DecoderDate(ADate, a, m, j);
  return DeuxChiffres(j) + u"/" + DeuxChiffres(m);
}

// "hhhmm", both on two digits.
String HeureEtMinutes(TDateTime ADate) {
  int h = 0, mn = 0, s = 0, ms = 0;
  platform::DecoderHeure(ADate, h, mn, s, ms);
  return DeuxChiffres(h) + u"h" + DeuxChiffres(mn);
}

// The student's visits from his first departure on or after ADepuis, in
// departure order, read in place for AVisiter(number, row); no cursor
// moves. Stops on the first true, which it returns.
template <class F>
bool VisiterPassagesDEleve(const TXiPassageInfirmerie* ATable, Cardinal ANumeroEleve, TDateTime ADepuis,
                           F&& AVisiter) {
  if (!ATable) return false;
  TypePassageInfirmerie cle;
  cle.NumeroEleve = ANumeroEleve;
  cle.HeureDepart = ADepuis;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(ATable->IndexParEleveEtHeureDepart(), &cle, 2);
  while (curseur.Next()) {
    const TypePassageInfirmerie& p = *ATable->Lire(curseur.FNumero);
    if (p.NumeroEleve != ANumeroEleve) break;
    if (AVisiter(curseur.FNumero, p)) return true;
  }
  return false;
}

// The visits in [ADateDebut, ADateFin] as the period lists read them: left
// on or before the end, back after the start (an open visit never is).
template <class F>
void VisiterPassagesSurLaPeriode(const char* AOperation, Cardinal ANumeroEleve, TDateTime ADateDebut,
                                 TDateTime ADateFin, F&& AVisiter) {
  VisiterPassagesDEleve(Table(AOperation), ANumeroEleve, 0, [&](Cardinal n, const TypePassageInfirmerie& p) {
    if (p.HeureDepart > ADateFin) return true;
    if (p.HeureRetour > ADateDebut) AVisiter(n);
    return false;
  });
}

}  // namespace

// --- TPassageInfirmerie.

Cardinal TPassageInfirmerie::GetArticleNumero(const TypePassageInfirmerie& APassageInfirmerie) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), APassageInfirmerie);
}

Cardinal TPassageInfirmerie::GetArticleNumero(Cardinal A_IBase, const TypePassageInfirmerie& APassageInfirmerie) {
  TXiPassageInfirmerie* t = BaseXiVlqDeRang(A_IBase, "TPassageInfirmerie.GetArticleNumero").XiPassageInfirmerie();
  return t ? t->NumeroArticleDEleveEtHeureDepart(APassageInfirmerie.NumeroEleve, APassageInfirmerie.HeureDepart) : 0;
}

TCardinalDynArray TPassageInfirmerie::ListePassagesInfirmerieDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                    TDateTime ADateFin) {
  TCardinalDynArray r;
  VisiterPassagesSurLaPeriode("TPassageInfirmerie.ListePassagesInfirmerieDEleve", ANumeroEleve, ADateDebut, ADateFin,
                              [&](Cardinal n) { r.push_back(n); });
  return r;
}

Cardinal TPassageInfirmerie::NombreDePassageInfirmerieDeLEleveSurLaPeriode(Cardinal ANumeroEleve,
                                                                         TDateTime ADateDebut, TDateTime ADateFin) {
  Cardinal r = 0;
  VisiterPassagesSurLaPeriode("TPassageInfirmerie.NombreDePassageInfirmerieDeLEleveSurLaPeriode", ANumeroEleve,
                              ADateDebut, ADateFin, [&](Cardinal) { ++r; });
  return r;
}

// --- TChainePassageInfirmerie.

String TChainePassageInfirmerie::StrEleve(Cardinal ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return ParNumero("TChainePassageInfirmerie.StrEleve", ANumero,
                   [&](const TypePassageInfirmerie& p) { return StrEleve(p, AModeNomEtPrenom); });
}

String TChainePassageInfirmerie::StrEleve(const TypePassageInfirmerie& APassage,
                                          TypeModeNomEtPrenom AModeNomEtPrenom) {
  return StrNomEtPrenomEleveSelonMode(APassage.NumeroEleve, AModeNomEtPrenom);
}

String TChainePassageInfirmerie::StrClasse(Cardinal ANumero) {
  return ParNumero("TChainePassageInfirmerie.StrClasse", ANumero,
                   [](const TypePassageInfirmerie& p) { return StrClasse(p); });
}

String TChainePassageInfirmerie::StrClasse(const TypePassageInfirmerie& APassage) {
  auto* requetes = B("TChainePassageInfirmerie.StrClasse").RequetesEleve();
  if (!requetes) return {};
  // Memberships run over whole days; an open visit is taken on its day.
  const TDateTime debut = std::floor(APassage.HeureDepart);
  const TDateTime fin = APassage.HeureRetour != 0 ? std::floor(APassage.HeureRetour) : debut;
  return TClasse::StrNom(requetes->NumeroDerniereClasseDeLEleveNumero(APassage.NumeroEleve, debut, fin));
}

String TChainePassageInfirmerie::StrDate(Cardinal ANumero) {
  return ParNumero("TChainePassageInfirmerie.StrDate", ANumero,
                   [](const TypePassageInfirmerie& p) { return StrDate(p); });
}

String TChainePassageInfirmerie::StrDate(const TypePassageInfirmerie& APassage) {
  String r = core::LoadResStringModifiee(RS_Le) + u" " + JourEtMois(APassage.HeureDepart) + u" ";
  const String a = core::LoadResStringModifiee(RS_A);
  if (APassage.HeureRetour == 0) return r + a + u" " + HeureEtMinutes(APassage.HeureDepart);
  return r + core::LoadResStringModifiee(RS_De) + u" " + HeureEtMinutes(APassage.HeureDepart) + u" " + a + u" " +
         HeureEtMinutes(APassage.HeureRetour);
}

String TChainePassageInfirmerie::StrDuree(Cardinal ANumero) {
  return ParNumero("TChainePassageInfirmerie.StrDuree", ANumero,
                   [](const TypePassageInfirmerie& p) { return StrDuree(p); });
}

String TChainePassageInfirmerie::StrDuree(const TypePassageInfirmerie& APassage) {
  if (APassage.HeureRetour == 0) return u"?";
  return business::assessment::StrDureeDeDateHeure(APassage.HeureRetour - APassage.HeureDepart);
}

String TChainePassageInfirmerie::StrSymptome(Cardinal ANumero) {
  return ParNumero("TChainePassageInfirmerie.StrSymptome", ANumero,
                   [](const TypePassageInfirmerie& p) { return StrSymptome(p); });
}

String TChainePassageInfirmerie::StrSymptome(const TypePassageInfirmerie& APassage) {
  return TSymptomeMedical::StrLibelle(APassage.NumeroSymptomeMedical);
}

String TChainePassageInfirmerie::StrActe(Cardinal ANumero) {
  return ParNumero("TChainePassageInfirmerie.StrActe", ANumero,
                   [](const TypePassageInfirmerie& p) { return StrActe(p); });
}

String TChainePassageInfirmerie::StrActe(const TypePassageInfirmerie& APassage) {
  return TActeMedical::StrLibelle(APassage.NumeroActeMedical);
}

String TChainePassageInfirmerie::StrType(Cardinal ANumero) {
  return ParNumero("TChainePassageInfirmerie.StrType", ANumero,
                   [](const TypePassageInfirmerie& p) { return StrType(p); });
}

String TChainePassageInfirmerie::StrType(const TypePassageInfirmerie& APassage) {
  return StrTypeInterventionInfirmerie(APassage.TypeIntervention);
}

String TChainePassageInfirmerie::StrIssue(Cardinal ANumero) {
  return ParNumero("TChainePassageInfirmerie.StrIssue", ANumero,
                   [](const TypePassageInfirmerie& p) { return StrIssue(p); });
}

String TChainePassageInfirmerie::StrIssue(const TypePassageInfirmerie& APassage) {
  return StrIssueInterventionInfirmerie(APassage.IssueIntervention);
}

String TChainePassageInfirmerie::StrAccompagnateur(Cardinal ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) {
  return ParNumero("TChainePassageInfirmerie.StrAccompagnateur", ANumero,
                   [&](const TypePassageInfirmerie& p) { return StrAccompagnateur(p, AModeNomEtPrenom); });
}

String TChainePassageInfirmerie::StrAccompagnateur(const TypePassageInfirmerie& APassage,
                                                   TypeModeNomEtPrenom AModeNomEtPrenom) {
  return StrNomEtPrenomEleveSelonMode(APassage.NumeroAccompagnateur, AModeNomEtPrenom);
}

String TChainePassageInfirmerie::StrCommentaire(Cardinal ANumero, bool AAvecRetourChariot) {
  return ParNumero("TChainePassageInfirmerie.StrCommentaire", ANumero,
                   [&](const TypePassageInfirmerie& p) { return StrCommentaire(p, AAvecRetourChariot); });
}

String TChainePassageInfirmerie::StrCommentaire(const TypePassageInfirmerie& APassage, bool AAvecRetourChariot) {
  String r = APassage.Commentaire;
  if (!AAvecRetourChariot) core::TMethodesChaine::RemplacerRetoursChariot(r, u" ");
  return r;
}

// --- Plain routines.

String StrTypeInterventionInfirmerie(TypeTypeInterventionInfirmerie AType) {
  using T = TypeTypeInterventionInfirmerie;
  switch (AType) {
    case T::TII_Breve: return core::Traduire(u"VlqPassageInfirmerieBreve");
    case T::TII_Prolongee: return core::Traduire(u"VlqPassageInfirmerieProlongee");
    case T::TII_Temporaire: return core::Traduire(u"VlqPassageInfirmerieTemporaire");
    default: return {};
  }
}

String StrIssueInterventionInfirmerie(TypeIssueInterventionInfirmerie AIssue) {
  using I = TypeIssueInterventionInfirmerie;
  switch (AIssue) {
    case I::III_Hospitalisation: return core::Traduire(u"VlqPassageInfirmerieHospitalisation");
    case I::III_RetourClasse: return core::Traduire(u"VlqPassageInfirmerieRetourClasse");
    case I::III_RetourDomicile: return core::Traduire(u"VlqPassageInfirmerieRetourDomicile");
    default: return {};
  }
}

bool ParcourirPassagesInfirmerieEleveDuJour(Cardinal ANumeroEleve, const TRappelParcours& ARappel, TDateTime ADate) {
  TXiPassageInfirmerie* t = Table("ParcourirPassagesInfirmerieEleveDuJour");
  if (!t) return false;
  TSauvegardeCurseur garde(t);
  const TDateTime jour = std::floor(ADate);
  TypePassageInfirmerie cle;
  cle.NumeroEleve = ANumeroEleve;
  cle.HeureDepart = jour;
  objectdb::TIndexXi* index = t->IndexParEleveEtHeureDepart();
  return business::assessment::detail::ParcourirRangs(
      *t, index, index->RangArticle(&cle, 0, 2),
      [&](const TypePassageInfirmerie& p) { return p.NumeroEleve == ANumeroEleve && p.HeureDepart < jour + 1; },
      [](const TypePassageInfirmerie&) { return true; },
      [&](Cardinal, Cardinal n, const TypePassageInfirmerie&) {
        t->AccederParNumero(n);
        return ARappel();
      });
}

bool ParcourirPassagesInfirmerieEleveCourantDuJour(const TRappelParcours& ARappel, TDateTime ADate) {
  const TBaseXiVlq& b = B("ParcourirPassagesInfirmerieEleveCourantDuJour");
  return ParcourirPassagesInfirmerieEleveDuJour(b.XiEleve() ? b.XiEleve()->NumArticleCourant : 0, ARappel, ADate);
}

}  // namespace business::people
