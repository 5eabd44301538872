#include "services/shared/ImplServiceQdr_PeriodeCalendrier.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/ChainesRessources.h"
#include "core/KxGraphicType.h"
#include "core/Traduction.h"
#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/shared/Type_FiltrePeriodeCalendrier.h"
#include "objectdb/NetBaseTrans.h"
#include "services/shared/ResultatBase.h"
#include "services/shared/UtilitaireQdr_AnneeScolaire.h"

namespace services::shared {

namespace sh = model::shared;
using core::TCardinalDynArray;
using core::TypeDomaine;
using sh::TypeAlternance;
using sh::TypeModeleCalendrier;
using sh::TypePeriodeCalendrier;
using OA = sh::TypeOrigineCreationAlternance;
using OP = sh::TypeOrigineCreationPeriodeCalendrier;
using OR = sh::TypeOrigineCreationRAPCC;
using FP = sh::TypeFrequencePlace;

namespace {

constexpr core::Integer kCouleurFeriee = 255;
constexpr char16_t kLettresPourRenommage[] = u"UVWXYZABCDEFGIJKLMNOPR";

// The dictionary's texts of the built calendars: the labels and codes that
// a stored base's old layouts recognise, so a built calendar reads back with
// its origins.
struct TTexteParDefaut {
  const char16_t* Cle;
  const char16_t* Texte;
};
constexpr TTexteParDefaut kTextes[] = {
    {u"WinAlternanceT1", u"T1"},           {u"WinAlternanceT2", u"T2"},
    {u"WinAlternanceT3", u"T3"},           {u"WinAlternanceT12", u"T12"},
    {u"WinAlternanceT13", u"T13"},         {u"WinAlternanceT23", u"T23"},
    {u"WinAlternanceS1", u"S1"},           {u"WinAlternanceS2", u"S2"},
    {u"WinPeriodeTrimestre1", u"Trimestre 1"}, {u"WinPeriodeTrimestre2", u"Trimestre 2"},
    {u"WinPeriodeTrimestre3", u"Trimestre 3"}, {u"WinPeriodeSemestre1", u"Semestre 1"},
    {u"WinPeriodeSemestre2", u"Semestre 2"},   {u"WinPeriodeT1", u"T1"},
    {u"WinPeriodeT2", u"T2"},              {u"WinPeriodeT3", u"T3"},
    {u"WinPeriodeS1", u"S1"},              {u"WinPeriodeS2", u"S2"}};
[[maybe_unused]] const bool kTextesDeclares = [] {
  for (const auto& t : kTextes) core::DeclarerTexteParDefaut(t.Cle, t.Texte);
  return true;
}();

String EnDecimal(core::Integer AValeur) {
  const std::string t = std::to_string(AValeur);
  return String(t.begin(), t.end());
}

TypeDomaine Semaines1A52(const TypeDomaine& ADomaine) { return TypeDomaine::DepuisImage(ADomaine.ImageMasquee()); }

bool Egaux(const TypeDomaine& A, const TypeDomaine& B) { return !TypeDomaine::Different(A, B); }

bool Inclus(const TypeDomaine& A, const TypeDomaine& B) { return (A.ImageMasquee() & ~B.ImageMasquee()) == 0; }

core::Integer DerniereSemaine(const TypeDomaine& ADomaine) {
  return core::TMethodesDomaine::ChercherLaDerniereSemaine(ADomaine);
}

// What one week of the weekly calendar shows: a holiday week, or an
// ordinary one coloured by its fortnight.
struct TSemaineHebdo {
  String Libelle, Abreviation, Code;
  core::Integer Couleur = kCouleurFeriee;
  Cardinal Numerateur = 1;
};

TSemaineHebdo SemaineHebdo(const model::params::TParametresAnnee& AParametres, core::Integer ASemaine,
                           const core::TDomaineDynArray& ADomainesFrequences) {
  TSemaineHebdo s;
  const String n = EnDecimal(ASemaine);
  if (AParametres.SemainesCompletesFeriees().Contient(ASemaine)) {
    s.Libelle = u"Semaine fériée " + n;
    s.Abreviation = u"F";
    s.Code = u"F" + n;
    s.Numerateur = 0;
    return s;
  }
  s.Libelle = u"Semaine " + n;
  s.Abreviation = n;
  s.Code = n;
  const auto dans = [&](FP AFrequence) {
    const size_t i = static_cast<size_t>(AFrequence);
    return i < ADomainesFrequences.size() && ADomainesFrequences[i].Contient(ASemaine);
  };
  const auto& couleurs = AParametres.CouleursFrequences();
  if (dans(FP::QZ1)) s.Couleur = couleurs[0];
  else if (dans(FP::QZ2)) s.Couleur = couleurs[1];
  return s;
}

core::TDomaineDynArray DomainesFrequencesDe(const model::params::TParametresAnnee& AParametres) {
  const auto& d = AParametres.DomainesFrequences();
  return core::TDomaineDynArray(d.begin(), d.end());
}

mc::TypeOrigineCreationRAPCC Contrat(OR AValeur) { return Enumere<mc::TypeOrigineCreationRAPCC>(AValeur); }
mc::TypeOrigineCreationAlternance Contrat(OA AValeur) { return Enumere<mc::TypeOrigineCreationAlternance>(AValeur); }
mc::TypeOrigineCreationPeriodeCalendrier Contrat(OP AValeur) {
  return Enumere<mc::TypeOrigineCreationPeriodeCalendrier>(AValeur);
}

// The tables and services the operations use, fetched once per operation.
class TOutils {
 public:
  explicit TOutils(const TServicePeriodeCalendrier& AService)
      : B(BaseQdr(AService.BaseXiQDR())),
        Periodes(*B.XiPeriodeCalendrier()),
        Alternances(*B.XiAlternance()),
        Liens(*B.XiRelationAlternancePeriodeCalendrierCalendrier()),
        Calendriers(*B.XiCalendrier()),
        Annee(*B.ParametresAnnee()),
        FListe(*AService.ListeProxies()) {}

  mc::IServicePeriodeCalendrier& SP() { return Service(FSP); }
  mc::IServiceAlternance& SA() { return Service(FSA); }
  mc::IServiceRelationAlternancePeriodeCalendrierCalendrier& SR() { return Service(FSR); }
  mc::IServiceCalendrier& SC() { return Service(FSC); }

  Cardinal Vide() const { return Alternances.NumeroArticleVide(); }
  Cardinal Annuelle() const { return Periodes.NumeroAnneeComplete(); }
  Cardinal Hebdo() { return Calendriers.NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire); }
  // The calendars of the period, the links without calendar left out.
  TCardinalDynArray CalendriersDe(Cardinal APeriode) {
    TCardinalDynArray r = Liens.NumerosCalendriersDePeriodeCalendrier(APeriode);
    r.erase(std::remove(r.begin(), r.end(), 0u), r.end());
    return r;
  }
  Cardinal CreerLien(OR AOrigine, Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier) {
    Cardinal cree = 0;
    SR().Creer(Contrat(AOrigine), AAlternance, APeriode, ACalendrier, cree);
    return cree;
  }
  void SupprimerLiens(const TCardinalDynArray& ALiens) {
    if (!ALiens.empty()) LeverSiErreur(SR().SupprimerTableau(ALiens, kAnnulerSiErreur));
  }

  model::queries::TBaseXiQdr& B;
  sh::TXiPeriodeCalendrier& Periodes;
  sh::TXiAlternance& Alternances;
  sh::TXiRelationAlternancePeriodeCalendrierCalendrier& Liens;
  sh::TXiCalendrier& Calendriers;
  model::params::TParametresAnnee& Annee;

 private:
  template <class I>
  I& Service(TRef<I>& ACache) {
    if (!ACache) ACache = mc::Acceder<I>(FListe);
    return *ACache;
  }
  const objectdb::TListeProxiesServicesInvocables& FListe;
  TRef<mc::IServicePeriodeCalendrier> FSP;
  TRef<mc::IServiceAlternance> FSA;
  TRef<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier> FSR;
  TRef<mc::IServiceCalendrier> FSC;
};

// The transaction of an operation, opened before its first write: the reads
// before it need none. A single last write made inside the caller's
// transaction needs none of its own either: there is nothing before it to
// undo, and its command joins the caller's, where this one's would have gone
// at its commit. Rolled back on destruction unless committed, as EnTransaction.
class TTransactionAuBesoin {
 public:
  explicit TTransactionAuBesoin(const TServicePeriodeCalendrier& AService) : FService(AService) {}
  void Ouvrir() {
    if (!FGarde) FGarde.emplace(FService.CreerTransaction(false));
  }
  // Nothing written yet, and a transaction of the caller's to write into.
  bool SeulDernierEcritSuffit() const {
    if (FGarde) return false;
    auto* base = dynamic_cast<objectdb::TNetBaseTrans*>(FService.BaseXi()->BaseTrans());
    return base && base->EnTransaction() && !base->EnSimulation();
  }
  void Commit() {
    if (FGarde) FGarde->Commit();
  }

 private:
  const TServicePeriodeCalendrier& FService;
  std::optional<TGardeTransaction> FGarde;
};

// The frequencies a standard alternation (H, Q, Q1, Q2) left without weeks
// takes back; false for any other alternation, or one with weeks.
bool ChoixARetablir(TOutils& O, Cardinal AAlternance, sh::TypeChoixFrequencePlace& AChoix) {
  const TypeAlternance* a = O.Alternances.Existe(AAlternance) ? O.Alternances.Lire(AAlternance) : nullptr;
  if (!a || !a->DomaineAlternance.EstVide()) return false;
  const String code = a->Code.VersChaine();
  if (code == u"H") AChoix = {FP::H};
  else if (code == u"Q") AChoix = {FP::QZ1, FP::QZ2};
  else if (code == u"Q1") AChoix = {FP::QZ1};
  else if (code == u"Q2") AChoix = {FP::QZ2};
  else return false;
  return true;
}

// A standard alternation (H, Q, Q1, Q2) left without weeks takes the whole
// year back, with its links to the whole-year period everywhere.
void ReparerAlternanceStandard(TOutils& O, Cardinal AAlternance, const TServicePeriodeCalendrier& AService) {
  sh::TypeChoixFrequencePlace choix;
  if (!ChoixARetablir(O, AAlternance, choix)) return;
  EnTransaction(AService, [&] {
    O.SA().ModifierDomaineAlternance(AAlternance, TypeDomaine::Plein());
    O.SA().ModifierChoixFrequence(AAlternance, choix);
    TCardinalDynArray calendriers{0};
    for (const Cardinal c : CalendriersParRang(O.Calendriers)) calendriers.push_back(c);
    for (const Cardinal c : calendriers)
      if (!O.Liens.NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(AAlternance, c, O.Annuelle()))
        O.CreerLien(OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle, AAlternance, O.Annuelle(), c);
  });
}

// The alternation's code moved aside with the first letter giving a free code.
void RenommerCode(TOutils& O, Cardinal AAlternance) {
  const String code = O.Alternances.Get(AAlternance).Code.VersChaine();
  for (const char16_t* l = kLettresPourRenommage; *l; ++l) {
    const String nouveau = code.size() <= 2 ? code + *l : String(1, *l) + code.substr(1);
    if (O.Alternances.NumeroParCode(nouveau)) continue;
    O.SA().ModifierCode(AAlternance, nouveau);
    return;
  }
  LeverResultat<objectdb::TResultatBaseModificationImpossible>();
}

struct TAlternanceVoulue {
  OA Origine;
  String Code;
  TypeDomaine Domaine;
  sh::TypeChoixFrequencePlace Choix;
  Cardinal Numerateur;
};

Cardinal TrouverOuCreerAlternance(TOutils& O, const TAlternanceVoulue& AVoulue) {
  Cardinal n = 0;
  const auto rang = static_cast<int>(AVoulue.Origine);
  if (rang >= 1 && rang <= 13) {
    n = O.Alternances.NumeroParOrigineCreation(AVoulue.Origine);
    if (!n)
      if (const Cardinal autre = O.Alternances.NumeroParCode(AVoulue.Code)) RenommerCode(O, autre);
  } else {
    n = O.Alternances.NumeroParCode(AVoulue.Code);
  }
  if (!n) {
    O.SA().Creer(Contrat(AVoulue.Origine), AVoulue.Code, AVoulue.Numerateur, AVoulue.Choix, AVoulue.Domaine,
                 n);
    return n;
  }
  // Each field is written only where it changes, here and below: the rows
  // end the same, with fewer modification commands.
  if (!(O.Alternances.Get(n).ChoixFrequence == AVoulue.Choix)) O.SA().ModifierChoixFrequence(n, AVoulue.Choix);
  // The links go before the weeks are set: deleting a link recomputes them.
  TCardinalDynArray ecartes;
  for (const Cardinal l : O.Liens.NumerosArticlesDAlternanceNumero(n))
    if (!Egaux(O.Periodes.Get(O.Liens.Get(l).NumeroPeriodeCalendrier).DomainePeriode, AVoulue.Domaine))
      ecartes.push_back(l);
  O.SupprimerLiens(ecartes);
  if (!Egaux(O.Alternances.Get(n).DomaineAlternance, AVoulue.Domaine))
    O.SA().ModifierDomaineAlternance(n, AVoulue.Domaine);
  return n;
}

struct TPeriodeVoulue {
  OP Origine;
  String Libelle, LibelleRacine, Abreviation;
  core::Integer Couleur;
  TypeDomaine Domaine;
};

// ACreee tells whether the period was made here (with, in a calendar, its
// empty alternation's link).
Cardinal TrouverOuCreerPeriode(TOutils& O, const TPeriodeVoulue& AVoulue, Cardinal ACalendrier, bool& ACreee) {
  const auto origine = Contrat(AVoulue.Origine);
  Cardinal n = O.Periodes.NumeroDeDomaineEtLibelle(AVoulue.Domaine, AVoulue.Libelle);
  ACreee = !n;
  if (n) {
    if (O.Periodes.Get(n).OrigineCreation != AVoulue.Origine) O.SP().ModifierOrigineCreation(n, origine);
  } else {
    O.SP().Creer(origine, AVoulue.Libelle, AVoulue.Domaine, ACalendrier, n);
    if (O.Periodes.Get(n).EstCloturee) O.SP().ModifierEstCloturee(n, false);
  }
  const TypePeriodeCalendrier p = O.Periodes.Get(n);
  if (p.Abreviation.VersChaine() != sh::TypeChaineCourte2(AVoulue.Abreviation).VersChaine())
    O.SP().ModifierAbreviation(n, AVoulue.Abreviation);
  if (p.Couleur != AVoulue.Couleur) O.SP().ModifierCouleur(n, AVoulue.Couleur);
  if (p.LibelleRacine.VersChaine() != sh::TypeChaineCourte25(AVoulue.LibelleRacine).VersChaine())
    O.SP().ModifierLibelleRacine(n, AVoulue.LibelleRacine);
  return n;
}

// APeriodeCreee: the period was just made in the calendar, so its empty
// alternation's link is there and need not be looked for.
void Attacher(TOutils& O, OR AOrigine, Cardinal AAlternance, Cardinal ACalendrier, Cardinal APeriode,
              bool APeriodeCreee) {
  if (!(APeriodeCreee && ACalendrier) &&
      !O.Liens.NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(O.Vide(), ACalendrier, APeriode))
    O.CreerLien(AOrigine, O.Vide(), APeriode, ACalendrier);
  O.SP().ModifierAlternance(APeriode, AAlternance);
}

// The periods cut from the year, in order.
using TDecoupage = std::vector<TypeDomaine>;

// Weeks from ADebut until AVoulues worked weeks are held (or the year ends).
core::Integer FinPourSemainesTravaillees(const model::params::TParametresAnnee& AAnnee, core::Integer ADebut,
                                         core::Integer AFinInitiale, core::Integer AVoulues,
                                         core::Integer ANbSemaines) {
  core::Integer fin = AFinInitiale;
  while (AAnnee.NbSemainesTravaillees(Semaines(ADebut, fin)) < AVoulues && fin < ANbSemaines) ++fin;
  return fin;
}

TDecoupage Trimestres(const model::params::TParametresAnnee& AAnnee, core::Integer ANbSemaines) {
  const model::params::TypeParametresSelonPays pays = model::params::ParametresSelonPays();
  const auto t = DecouperEnTrimestres(AAnnee, ANbSemaines, pays.NbSemainesT1, pays.NbSemainesT2);
  return TDecoupage(t.begin(), t.end());
}

TDecoupage Semestres(const model::params::TParametresAnnee& AAnnee, core::Integer ANbSemaines) {
  const core::Integer travaillees = AAnnee.NbSemainesTravaillees(Semaines(1, ANbSemaines));
  core::Integer s = model::params::ParametresSelonPays().NbSemainesS1;
  if (s >= travaillees) s = travaillees / 2;
  const core::Integer fin1 = FinPourSemainesTravaillees(AAnnee, 1, s, s, ANbSemaines);
  return {Semaines(1, fin1), Semaines(fin1 + 1, ANbSemaines)};
}

// The week number of the last date counted from the first, at most 52.
core::Integer NombreSemainesEntre(core::TDateTime APremiere, core::TDateTime ADerniere) {
  if (ADerniere < APremiere) return 0;
  return std::min<core::Integer>(52, static_cast<core::Integer>(std::floor((std::floor(ADerniere) -
                                                                            std::floor(APremiere)) / 7.0)) + 1);
}

// One built period of a model with its alternation.
struct TPeriodeModele {
  const char16_t* CleAlternance;
  OA OrigineAlternance;
  const char16_t* CleLibelle;
  const char16_t* CleAbreviation;
  core::Integer Couleur;
};

void CreerPeriodesDuModele(TOutils& O, Cardinal ACalendrier, const TDecoupage& ADecoupage,
                           const std::vector<TPeriodeModele>& APeriodes, const std::vector<Cardinal>& ANumerateurs,
                           OP AOriginePeriode, OR AOrigineLien) {
  for (size_t i = 0; i < APeriodes.size(); ++i) {
    const TPeriodeModele& m = APeriodes[i];
    const Cardinal a = TrouverOuCreerAlternance(
        O, {m.OrigineAlternance, core::Traduire(m.CleAlternance), ADecoupage[i], {FP::H}, ANumerateurs[i]});
    O.Alternances._AffecterAlternanceStd(m.OrigineAlternance, a);
    const String libelle = core::Traduire(m.CleLibelle);
    const TPeriodeVoulue periode{AOriginePeriode, libelle,  libelle, core::Traduire(m.CleAbreviation),
                                 m.Couleur,       ADecoupage[i]};
    bool creee = false;
    const Cardinal p = TrouverOuCreerPeriode(O, periode, ACalendrier, creee);
    Attacher(O, AOrigineLien, a, ACalendrier, p, creee);
  }
}

void CreerTrimestriel(TOutils& O, Cardinal ACalendrier, core::Integer ANbSemaines) {
  const TDecoupage t = Trimestres(O.Annee, ANbSemaines);
  const Cardinal W = O.Annee.NombreSemaines();
  const std::vector<Cardinal> n{(W + 2) / 3, (W + 1) / 3, W / 3};
  const core::TJeuxCouleurs& jeu = core::kJeuxCouleursSouris;
  CreerPeriodesDuModele(O, ACalendrier, t,
                        {{u"WinAlternanceT1", OA::OCA_PreSiTrim_T1, u"WinPeriodeTrimestre1", u"WinPeriodeT1",
                          jeu.CouleurClaire},
                         {u"WinAlternanceT2", OA::OCA_PreSiTrim_T2, u"WinPeriodeTrimestre2", u"WinPeriodeT2",
                          jeu.CouleurMoyen1},
                         {u"WinAlternanceT3", OA::OCA_PreSiTrim_T3, u"WinPeriodeTrimestre3", u"WinPeriodeT3",
                          jeu.CouleurMoyen2}},
                        n, OP::OCPC_Expl_Trimestriel, OR::OCRAPCC_Expl_Trimestrielles);
  const struct {
    const char16_t* Cle;
    OA Origine;
    size_t I, J;
  } paires[] = {{u"WinAlternanceT12", OA::OCA_PreSiTrim_T12, 0, 1},
                {u"WinAlternanceT13", OA::OCA_PreSiTrim_T13, 0, 2},
                {u"WinAlternanceT23", OA::OCA_PreSiTrim_T23, 1, 2}};
  for (const auto& p : paires) {
    const Cardinal a = TrouverOuCreerAlternance(
        O, {p.Origine, core::Traduire(p.Cle), sh::UnionDomaines(t[p.I], t[p.J]), {FP::H}, n[p.I] + n[p.J]});
    O.Alternances._AffecterAlternanceStd(p.Origine, a);
  }
}

void CreerSemestriel(TOutils& O, Cardinal ACalendrier, core::Integer ANbSemaines) {
  const Cardinal W = O.Annee.NombreSemaines();
  const core::TJeuxCouleurs& jeu = core::kJeuxCouleursSouris;
  CreerPeriodesDuModele(O, ACalendrier, Semestres(O.Annee, ANbSemaines),
                        {{u"WinAlternanceS1", OA::OCA_PreSiSem_S1, u"WinPeriodeSemestre1", u"WinPeriodeS1",
                          jeu.CouleurLight},
                         {u"WinAlternanceS2", OA::OCA_PreSiSem_S2, u"WinPeriodeSemestre2", u"WinPeriodeS2",
                          jeu.CouleurLegere}},
                        {(W + 1) / 2, W / 2}, OP::OCPC_Expl_Semestriel, OR::OCRAPCC_Expl_Semestrielles);
}

void CreerHebdomadaire(TOutils& O, Cardinal ACalendrier, core::Integer ANbSemaines,
                       const core::TDomaineDynArray& ADomainesFrequences) {
  for (core::Integer N = 1; N <= ANbSemaines; ++N) {
    const TSemaineHebdo s = SemaineHebdo(O.Annee, N, ADomainesFrequences);
    const TypeDomaine semaine = Semaines(N, N);
    const Cardinal a = TrouverOuCreerAlternance(O, {OA::OCA_Expl_Hebdo, s.Code, semaine, {FP::H}, s.Numerateur});
    bool creee = false;
    const Cardinal p = TrouverOuCreerPeriode(
        O, {OP::OCPC_Expl_Hebdo, s.Libelle, s.Abreviation, s.Abreviation, s.Couleur, semaine}, ACalendrier, creee);
    Attacher(O, OR::OCRAPCC_Expl_Hebdo, a, ACalendrier, p, creee);
  }
}

// Whether a run's end keeps its alternation: the edge week is in neither
// set, or in both with its neighbour in both or in neither.
bool BordPasse(const TypeDomaine& AAncien, const TypeDomaine& ANouveau, core::Integer ASemaine,
               core::Integer AVoisine) {
  const bool a = AAncien.Contient(ASemaine), n = ANouveau.Contient(ASemaine);
  if (!a && !n) return true;
  if (!(a && n)) return false;
  return AAncien.Contient(AVoisine) == ANouveau.Contient(AVoisine);
}

bool BordsPassent(const TypeDomaine& AUnion, const TypeDomaine& AAncien, const TypeDomaine& ANouveau) {
  for (core::Integer a = 1; a <= 52; ++a) {
    if (!AUnion.Contient(a)) continue;
    core::Integer b = a;
    while (b < 52 && AUnion.Contient(b + 1)) ++b;
    if (!BordPasse(AAncien, ANouveau, a, a - 1) || !BordPasse(AAncien, ANouveau, b, b + 1)) return false;
    a = b;
  }
  return true;
}

Cardinal CalendrierApparie(sh::TXiCalendrier& ACalendriers, Cardinal ACalendrier) {
  const Cardinal rang = ACalendriers.RangDuCalendrierOuZero(ACalendrier);
  TCardinalDynArray parRang = CalendriersParRang(ACalendriers);
  const auto position = std::find(parRang.begin(), parRang.end(), ACalendrier);
  const Cardinal p = position == parRang.end() ? rang : static_cast<Cardinal>(position - parRang.begin()) + 1;
  const Cardinal apparie = (p & 1u) + 1;
  return apparie <= parRang.size() ? parRang[apparie - 1] : 0;
}

}  // namespace

std::array<TypeDomaine, 3> DecouperEnTrimestres(const model::params::TParametresAnnee& AAnnee,
                                                core::Integer ANbSemaines, core::Integer AT1, core::Integer AT2) {
  const core::Integer travaillees = AAnnee.NbSemainesTravaillees(Semaines(1, ANbSemaines));
  core::Integer e = AT1, f = AT2;
  if (e >= travaillees || e + f >= travaillees) e = f = travaillees / 3;
  const core::Integer fin1 = FinPourSemainesTravaillees(AAnnee, 1, e - 1, e, ANbSemaines);
  const core::Integer fin2 = FinPourSemainesTravaillees(AAnnee, fin1 + 1, fin1 + f - 1, f, ANbSemaines);
  return {Semaines(1, fin1), Semaines(fin1 + 1, fin2), Semaines(fin2 + 1, ANbSemaines)};
}

// ---- single fields ----

void TServicePeriodeCalendrier::CreerSurModele(const mc::TypePeriodeCalendrier& APeriodeCalendrier,
                                               Cardinal& ANumeroCree) {
  EnTransaction(*this, [&] {
    TypePeriodeCalendrier p = LigneQdrDe<TypePeriodeCalendrier>(APeriodeCalendrier);
    p.DomainePeriode = Semaines1A52(p.DomainePeriode);
    ANumeroCree = shared::CreerSurModele(Table(), p);
  });
}

void TServicePeriodeCalendrier::Creer(mc::TypeOrigineCreationPeriodeCalendrier AOrigineCreation,
                                      const String& ALibelle, const TypeDomaine& ADomainePeriodeCalendrier,
                                      Cardinal ANumeroCalendrier, Cardinal& ANumeroCree) {
  TOutils O(*this);
  O.Calendriers.VerifierReference(ANumeroCalendrier, true);
  TypePeriodeCalendrier p;
  Table().InitialiserArticle(p);
  p.OrigineCreation = Enumere<OP>(AOrigineCreation);
  p.Libelle = ALibelle;
  p.DomainePeriode = Semaines1A52(ADomainePeriodeCalendrier);
  Table().ExceptionSurReferencesInvalides_(&p);
  EnTransaction(*this, [&] {
    ANumeroCree = Table().CreerCS(p);
    if (ANumeroCalendrier) O.CreerLien(OR::OCRAPCC_Pre_AltVidePeriode, O.Vide(), ANumeroCree, ANumeroCalendrier);
  });
}

void TServicePeriodeCalendrier::ModifierOrigineCreation(Cardinal ANumeroPeriodeCalendrier,
                                                        mc::TypeOrigineCreationPeriodeCalendrier AOrigineCreation) {
  ModifierArticleModifiable(Table(), ANumeroPeriodeCalendrier,
                            [&](TypePeriodeCalendrier& p) { p.OrigineCreation = Enumere<OP>(AOrigineCreation); });
}

void TServicePeriodeCalendrier::ModifierLibelle(Cardinal ANumeroPeriodeCalendrier, const String& ALibelle) {
  ModifierArticleModifiable(Table(), ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Libelle = ALibelle; });
}

void TServicePeriodeCalendrier::ModifierDomaine(Cardinal ANumeroPeriodeCalendrier, const TypeDomaine& ADomaine) {
  ModifierArticleModifiable(Table(), ANumeroPeriodeCalendrier,
                            [&](TypePeriodeCalendrier& p) { p.DomainePeriode = Semaines1A52(ADomaine); });
}

void TServicePeriodeCalendrier::ModifierAbreviation(Cardinal ANumeroPeriodeCalendrier, const String& AAbreviation) {
  ModifierArticleModifiable(Table(), ANumeroPeriodeCalendrier,
                            [&](TypePeriodeCalendrier& p) { p.Abreviation = AAbreviation; });
}

void TServicePeriodeCalendrier::ModifierLibelleRacine(Cardinal ANumeroPeriodeCalendrier,
                                                      const String& ALibelleRacine) {
  ModifierArticleModifiable(Table(), ANumeroPeriodeCalendrier,
                            [&](TypePeriodeCalendrier& p) { p.LibelleRacine = ALibelleRacine; });
}

void TServicePeriodeCalendrier::ModifierCouleur(Cardinal ANumeroPeriodeCalendrier, core::Integer ACouleur) {
  ModifierArticleModifiable(Table(), ANumeroPeriodeCalendrier, [&](TypePeriodeCalendrier& p) { p.Couleur = ACouleur; });
}

void TServicePeriodeCalendrier::ModifierEstCloturee(Cardinal ANumeroPeriodeCalendrier, bool AEstCloturee) {
  ModifierArticleModifiable(Table(), ANumeroPeriodeCalendrier,
                            [&](TypePeriodeCalendrier& p) { p.EstCloturee = AEstCloturee; });
}

TRef<core::IResultat> TServicePeriodeCalendrier::ModifierEstClotureeTableau(const TCardinalDynArray& ATableau,
                                                                            bool AEstCloturee,
                                                                            TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { ModifierEstCloturee(n, AEstCloturee); });
}

void TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequence(Cardinal ANumeroPeriodeCalendrier,
                                                                                 const TypeDomaine& ADomaineFrequence,
                                                                                 core::Integer AAncienneCouleur,
                                                                                 core::Integer ANouvelleCouleur) {
  VerifierModifiable(Table(), ANumeroPeriodeCalendrier);
  const TypePeriodeCalendrier p = Table().Get(ANumeroPeriodeCalendrier);
  if (Inclus(p.DomainePeriode, ADomaineFrequence) && p.Couleur == AAncienneCouleur)
    ModifierCouleur(ANumeroPeriodeCalendrier, ANouvelleCouleur);
}

TRef<core::IResultat> TServicePeriodeCalendrier::ActualiserCouleurSurModificationCouleurFrequenceTableau(
    const TCardinalDynArray& ATableau, const TypeDomaine& ADomaineFrequence, core::Integer AAncienneCouleur,
    core::Integer ANouvelleCouleur, TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) {
    ActualiserCouleurSurModificationCouleurFrequence(n, ADomaineFrequence, AAncienneCouleur, ANouvelleCouleur);
  });
}

// ---- alternations of a period ----

void TServicePeriodeCalendrier::ModifierAlternance(Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroAlternance) {
  const Cardinal P = ANumeroPeriodeCalendrier, A = ANumeroAlternance;
  VerifierModifiable(Table(), P);
  TOutils O(*this);
  const TypeDomaine domaine = Table().Get(P).DomainePeriode;
  const bool reelle = A != O.Vide() && O.Alternances.Existe(A);
  TTransactionAuBesoin transaction(*this);
  // Nothing below but the link made at the end gives A a row: an
  // alternation without any (a new one, the usual case) has none to look
  // for in each calendar until then.
  bool sansLiens = reelle && !O.Liens.AlternanceAvecLien(A);
  const TCardinalDynArray calendriers = O.CalendriersDe(P);
  for (size_t i = 0; i < calendriers.size(); ++i) {
    const Cardinal C = calendriers[i];
    const Cardinal ancienne = O.Liens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(P, C);
    if (ancienne == A) continue;
    if (O.Alternances.Existe(ancienne)) {
      const Cardinal lien = O.Liens.NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(ancienne, C, P);
      if (lien && Egaux(O.Liens.DomaineDeLAlternance(ancienne), domaine)) {
        transaction.Ouvrir();
        O.SR().Supprimer(lien);
      }
      sh::TypeChoixFrequencePlace choix;
      if (ChoixARetablir(O, ancienne, choix)) {
        transaction.Ouvrir();
        ReparerAlternanceStandard(O, ancienne, *this);
      }
    }
    if (!reelle) continue;
    if (!sansLiens) {
      transaction.Ouvrir();
      if (TypeDomaine::Different(domaine, TypeDomaine::Plein()))
        O.SupprimerLiens(O.Liens.NumerosArticlesDAlternanceEtDeCalendrier(A, 0));
      for (const Cardinal K : CalendriersParRang(O.Calendriers)) {
        const TCardinalDynArray liens = O.Liens.NumerosArticlesDAlternanceEtDeCalendrier(A, K);
        if (!liens.empty() && !Egaux(O.Liens.DomaineDeLAlternanceDansCalendrier(A, K), domaine))
          O.SupprimerLiens(liens);
      }
    }
    if (!Egaux(O.Alternances.Get(A).DomaineAlternance, domaine)) {
      transaction.Ouvrir();
      O.SA().ModifierDomaineAlternance(A, domaine);
    }
    if (!(O.Alternances.Get(A).ChoixFrequence == sh::TypeChoixFrequencePlace{FP::H})) {
      transaction.Ouvrir();
      O.SA().ModifierChoixFrequence(A, {FP::H});
    }
    // The link may be there already (kept above): the table holds it once.
    if (sansLiens || !O.Liens.NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(A, C, P)) {
      if (i + 1 < calendriers.size() || !transaction.SeulDernierEcritSuffit()) transaction.Ouvrir();
      O.CreerLien(OR::OCRAPCC_Utilisateur, A, P, C);
    }
    sansLiens = false;
  }
  transaction.Commit();
}

void TServicePeriodeCalendrier::DetacherDesAutresCalendriers(Cardinal ANumeroPeriodeCalendrier,
                                                             Cardinal ANumeroCalendrierDeReference) {
  TOutils O(*this);
  const Cardinal P = ANumeroPeriodeCalendrier, R = ANumeroCalendrierDeReference;
  const TCardinalDynArray calendriers = O.CalendriersDe(P);
  if (std::find(calendriers.begin(), calendriers.end(), R) == calendriers.end() || calendriers.size() < 2) return;
  TypePeriodeCalendrier copie = Table().Get(P);
  sh::TypeChaineCourte25 libelle = copie.Libelle;
  for (core::Integer k = 1;; ++k) {
    libelle = libelle.VersChaine() + u"_" + EnDecimal(k);
    if (!Table().NumeroDeDomaineEtLibelle(copie.DomainePeriode, libelle)) break;
  }
  EnTransaction(*this, [&] {
    copie.Ident = 0;
    copie.Libelle = libelle;
    Cardinal nouvelle = 0;
    O.SP().CreerSurModele(ContratDe<mc::TypePeriodeCalendrier>(copie), nouvelle);
    for (const Cardinal C : calendriers) {
      if (C == R) continue;
      const TCardinalDynArray liens = O.Liens.NumerosArticlesDePeriodeCalendrierEtDeCalendrier(P, C);
      if (!liens.empty()) LeverSiErreur(O.SR().ModifierPeriodeCalendrierTableau(liens, nouvelle, kAnnulerSiErreur));
    }
  });
}

void TServicePeriodeCalendrier::MettreAJourHebdoSelonFrequence(Cardinal ANumeroPeriodeCalendrier) {
  TOutils O(*this);
  const Cardinal hebdo = O.Hebdo();
  if (!hebdo) LeverResultat<objectdb::TResultatBaseModificationImpossible>();
  const Cardinal P = ANumeroPeriodeCalendrier;
  EnTransaction(*this, [&] {
    if (!O.Liens.LaPeriodeCalendrierAppartientAucalendrier(P, hebdo)) return;
    const TypePeriodeCalendrier p = Table().Get(P);
    if (p.DomainePeriode.NombreSemaines() != 1) return;
    const core::Integer N = p.DomainePeriode.PremiereSemaine();
    const TSemaineHebdo s = SemaineHebdo(O.Annee, N, DomainesFrequencesDe(O.Annee));
    if (p.Libelle.VersChaine() != s.Libelle) O.SP().ModifierLibelle(P, s.Libelle);
    if (p.Abreviation.VersChaine() != s.Abreviation) O.SP().ModifierAbreviation(P, s.Abreviation);
    if (p.Couleur != s.Couleur) O.SP().ModifierCouleur(P, s.Couleur);
    const Cardinal X = O.Liens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(P, hebdo);
    if (!O.Alternances.Existe(X)) return;
    const TypeAlternance x = O.Alternances.Get(X);
    const String code = x.Code.VersChaine();
    const String n = EnDecimal(N);
    const bool ecart = (x.Numerateur == 1 && code != n) || (x.Numerateur == 0 && code != u"F" + n);
    if (!ecart) return;
    if (const Cardinal Y = O.Alternances.NumeroParCode(s.Code)) {
      const TCardinalDynArray liensY = O.Liens.NumerosArticlesDAlternanceNumero(Y);
      const bool libre = liensY.empty() || (O.Liens.NumerosArticlesDAlternanceEtDeCalendrier(Y, hebdo).empty() &&
                                             Egaux(O.Alternances.Get(Y).DomaineAlternance, p.DomainePeriode));
      if (libre) {
        O.SA().ModifierChoixFrequence(Y, {FP::H});
        O.SP().ModifierAlternance(P, Y);
      } else if (Y != X) {
        O.SP().ModifierAlternance(P, O.Vide());
      }
    } else if (x.Numerateur != s.Numerateur) {
      if (O.Liens.NumerosArticlesDAlternanceNumero(X).size() == 1) {
        O.SA().ModifierCode(X, s.Code);
        O.SA().ModifierNumerateur(X, s.Numerateur);
        O.SA().ModifierDomaineAlternance(X, p.DomainePeriode);
      } else {
        O.SP().ModifierAlternance(P, O.Vide());
      }
    }
  });
}

void TServicePeriodeCalendrier::ModifierDomaineAvecModificationAlternances(Cardinal ANumeroPeriodeCalendrier,
                                                                           const TypeDomaine& ADomaine) {
  TOutils O(*this);
  const Cardinal P = ANumeroPeriodeCalendrier;
  const TypeDomaine D = Semaines1A52(ADomaine);
  EnTransaction(*this, [&] {
    const TypeDomaine ancien = Table().Get(P).DomainePeriode;
    O.SP().ModifierDomaine(P, D);
    for (const Cardinal R : O.Liens.NumerosArticlesDePeriodeCalendrierNumero(P)) {
      if (!O.Liens.Existe(R)) continue;
      const auto lien = O.Liens.Get(R);
      const Cardinal A = lien.NumeroAlternance, C = lien.NumeroCalendrier;
      if (A == O.Vide() || !O.Alternances.Existe(A)) continue;
      const TypeDomaine U = O.Liens.DomaineDeLAlternanceDansCalendrier(A, C);
      if (Inclus(D, U) && BordsPassent(U, ancien, D)) continue;
      const Cardinal apparie = CalendrierApparie(O.Calendriers, C);
      if (!apparie || O.Liens.NumerosArticlesDAlternanceEtDeCalendrier(A, apparie).empty()) {
        const TypeDomaine domaine =
            sh::UnionDomaines(sh::DifferenceDomaines(O.Alternances.Get(A).DomaineAlternance, ancien), D);
        O.SA().ModifierDomaineAlternance(A, domaine);
      } else {
        O.SR().Supprimer(R);
      }
    }
  });
}

// ---- building ----

void TServicePeriodeCalendrier::CreerPourCalendrier(mc::TypeModeleCalendrier AModeleCalendrier,
                                                    Cardinal ANumeroCalendrier, core::TDateTime APremiereDate,
                                                    core::TDateTime ADerniereDate,
                                                    const core::TDomaineDynArray& ADomainesFrequences) {
  TOutils O(*this);
  const core::Integer semaines = NombreSemainesEntre(APremiereDate, ADerniereDate);
  EnTransaction(*this, [&] {
    switch (Enumere<TypeModeleCalendrier>(AModeleCalendrier)) {
      case TypeModeleCalendrier::Trimestriel:
        CreerTrimestriel(O, ANumeroCalendrier, semaines);
        break;
      case TypeModeleCalendrier::Semestriel:
        CreerSemestriel(O, ANumeroCalendrier, semaines);
        break;
      case TypeModeleCalendrier::Hebdomadaire:
        CreerHebdomadaire(O, ANumeroCalendrier, semaines, ADomainesFrequences);
        break;
      case TypeModeleCalendrier::Personnalise:
        break;
    }
  });
}

// ---- the year moves ----

namespace {

core::TDateTime DebutDeSemaine(const model::params::TParametresAnnee& AAnnee, core::TDateTime ADate) {
  const auto* grille = AAnnee.ParametresGrille();
  return grille ? grille->DateDebutSemaineDeLaDate(ADate) : std::floor(ADate);
}

core::TDateTime FinDeSemaine(const model::params::TParametresAnnee& AAnnee, core::TDateTime ADate) {
  const auto* grille = AAnnee.ParametresGrille();
  return grille ? grille->DateFinSemaineDeLaDate(ADate) : std::floor(ADate);
}

void ReconstruireHebdo(TOutils& O, core::TDateTime APremiere, core::TDateTime ADerniere,
                       const core::TDomaineDynArray& ADomainesFrequences) {
  if (!O.Hebdo()) return;
  O.SC().ReinitialiserDeModele(Enumere<mc::TypeModeleCalendrier>(TypeModeleCalendrier::Hebdomadaire),
                               DebutDeSemaine(O.Annee, APremiere), FinDeSemaine(O.Annee, ADerniere),
                               ADomainesFrequences);
}

// A period shared with the weekly calendar leaves the others and is not
// renumbered, nor is a period of the weekly calendar alone. True when the
// period is to be renumbered.
bool PeriodeARenumeroter(TOutils& O, Cardinal APeriode) {
  const TCardinalDynArray calendriers = O.CalendriersDe(APeriode);
  const Cardinal hebdo = O.Hebdo();
  if (!hebdo || std::find(calendriers.begin(), calendriers.end(), hebdo) == calendriers.end()) return true;
  if (calendriers.size() > 1) O.SP().DetacherDesAutresCalendriers(APeriode, hebdo);
  return false;
}

// The calendars (rank order) whose periods, the whole year counted, are
// fewer than 3 lose every period but the whole year.
void DetacherDesPetitsCalendriers(TOutils& O, bool ASaufHebdo) {
  const Cardinal hebdo = O.Hebdo();
  for (const Cardinal C : CalendriersParRang(O.Calendriers)) {
    if (ASaufHebdo && C == hebdo) continue;
    const TCardinalDynArray periodes =
        O.Liens.NumerosPeriodesCalendrierDeCalendrier(C, sh::TypeFiltrePeriodeCalendrier::tFPAvecAnneeComplete);
    if (periodes.size() >= 3) continue;
    for (const Cardinal p : periodes)
      if (p != O.Annuelle()) O.SR().DetacherPeriodeCalendrierDuCalendrier(p, C);
  }
}

}  // namespace

void TServicePeriodeCalendrier::MettreAJourSurModificationAnneeScolaireEnCours(
    core::Integer ASemaineDebutAnnee, core::Integer ASemaineFinAnnee, core::Integer AAncienneSemaineFinAnnee,
    core::TDateTime ANouvellePremiereDate, core::TDateTime ANouvelleDerniereDate,
    const core::TDomaineDynArray& ADomainesFrequences) {
  TOutils O(*this);
  const TUtilitaireAnneeScolaire decalage(true, AAncienneSemaineFinAnnee, ASemaineDebutAnnee - 1, ASemaineFinAnnee);
  EnTransaction(*this, [&] {
    ReconstruireHebdo(O, ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
    if (Table().NombreArticles() > 1) {
      for (const Cardinal p : Table().NumerosArticles()) {
        if (p == O.Annuelle() || !Table().Existe(p) || !PeriodeARenumeroter(O, p)) continue;
        TypeDomaine d = Table().Get(p).DomainePeriode;
        if (decalage.DecalerDomaineSiPossible(d, true, false)) O.SP().ModifierDomaine(p, d);
        else O.SP().Supprimer(p);
      }
      const Cardinal hebdo = O.Hebdo();
      for (const Cardinal a : O.Alternances.NumerosArticles()) {
        if (!O.Alternances.Existe(a)) continue;
        const TypeDomaine d = O.Alternances.Get(a).DomaineAlternance;
        if (d.EstVide() || Egaux(d, TypeDomaine::Plein())) continue;
        const bool dansHebdo = hebdo && !O.Liens.NumerosArticlesDAlternanceEtDeCalendrier(a, hebdo).empty();
        if (dansHebdo) {
          TCardinalDynArray autres;
          for (const Cardinal l : O.Liens.NumerosArticlesDAlternanceNumero(a))
            if (O.Liens.Get(l).NumeroCalendrier != hebdo) autres.push_back(l);
          O.SupprimerLiens(autres);
        } else {
          TypeDomaine nouveau = d;
          decalage.DecalerDomaineSiPossible(nouveau, true, false);
          O.SA().ModifierDomaineAlternance(a, nouveau);
        }
      }
    }
    DetacherDesPetitsCalendriers(O, false);
  });
}

void TServicePeriodeCalendrier::MettreAJourSurChangementAnneeScolaire(
    bool AConserverLesPeriodes, Cardinal ANombreSemaines, Cardinal AAncienNombreSemaines,
    core::TDateTime ANouvellePremiereDate, core::TDateTime ANouvelleDerniereDate,
    const core::TDomaineDynArray& ADomainesFrequences) {
  TOutils O(*this);
  const auto nombre = static_cast<core::Integer>(ANombreSemaines);
  const auto ancien = static_cast<core::Integer>(AAncienNombreSemaines);
  EnTransaction(*this, [&] {
    if (!AConserverLesPeriodes) {
      for (const Cardinal C : CalendriersParRang(O.Calendriers)) O.SC().Supprimer(C);
      return;
    }
    ReconstruireHebdo(O, ANouvellePremiereDate, ANouvelleDerniereDate, ADomainesFrequences);
    if (Table().NombreArticles() > 1) {
      for (const Cardinal p : Table().NumerosArticles()) {
        if (p == O.Annuelle() || !Table().Existe(p) || !PeriodeARenumeroter(O, p)) continue;
        const TypeDomaine d = Table().Get(p).DomainePeriode;
        const core::Integer f = d.PremiereSemaine(), l = DerniereSemaine(d);
        if (nombre < f) {
          O.SP().Supprimer(p);
          continue;
        }
        O.SP().ModifierEstCloturee(p, false);
        TypeDomaine nouveau = d;
        if (nombre < l) nouveau = sh::IntersectionDomaines(d, Semaines(f, nombre));
        if (l == ancien) nouveau.InclurePlage(l + 1, nombre);
        if (TypeDomaine::Different(nouveau, d)) O.SP().ModifierDomaineAvecModificationAlternances(p, nouveau);
      }
    }
    DetacherDesPetitsCalendriers(O, true);
  });
}

// ---- deletion ----

void TServicePeriodeCalendrier::Supprimer(Cardinal ANumeroPeriodeCalendrier) {
  const Cardinal P = ANumeroPeriodeCalendrier;
  Table().VerifierReference(P, false);
  VerifierSupprimable(Table(), P);
  TOutils O(*this);
  EnTransaction(*this, [&] {
    const TCardinalDynArray liens = O.Liens.NumerosArticlesDePeriodeCalendrierNumero(P);
    if (!liens.empty()) {
      TCardinalDynArray alternances;
      alternances.reserve(liens.size());
      for (const Cardinal l : liens) alternances.push_back(O.Liens.Get(l).NumeroAlternance);
      std::sort(alternances.begin(), alternances.end());
      alternances.erase(std::unique(alternances.begin(), alternances.end()), alternances.end());
      O.SupprimerLiens(liens);
      // Only a standard alternation left without weeks is repaired: the
      // others are left out of the array operation, which would do nothing
      // for them (a repair changes only its own alternation and links).
      sh::TypeChoixFrequencePlace choix;
      std::erase_if(alternances, [&](Cardinal a) { return !ChoixARetablir(O, a, choix); });
      if (!alternances.empty())
        LeverSiErreur(ModifierTableau(O.Alternances, alternances, kAnnulerSiErreur,
                                      [&](Cardinal a) { ReparerAlternanceStandard(O, a, *this); }));
    }
    Table().DetruireCS(P);
  });
}

TRef<core::IResultat> TServicePeriodeCalendrier::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                  TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared
