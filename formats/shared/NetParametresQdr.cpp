#include "formats/shared/NetParametresQdr.h"

#include <cmath>
#include <cstring>

#include "core/ChaineCourte.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "objectdb/NetBase.h"

namespace formats::shared {

using core::Cardinal;
using core::FormaterMessage;
using core::IFormatter;
using core::Integer;
using objectdb::TNetParametresBase;
using objectdb::VerifierLu;
namespace mp = model::params;

namespace {
// One value each; a short stream is the formatter's reading error.
template <class T>
T LireValeur(IFormatter* F, Integer (IFormatter::*ALecture)(T&)) {
  T v{};
  VerifierLu((F->*ALecture)(v));
  return v;
}
bool LireBool(IFormatter* F) { return LireValeur(F, &IFormatter::ReadBool); }
Cardinal LireCardinal(IFormatter* F) { return LireValeur(F, &IFormatter::ReadCardinal); }
Integer LireInteger(IFormatter* F) { return LireValeur(F, &IFormatter::ReadInteger); }
// Dates, durations and amounts alike: a value outside the date-time range
// (or not a number) can only be a misplaced read, and the sets' day
// arithmetic would not survive it.
constexpr double kLimiteReel = 2958466.0;  // 9999-12-31, days from 1899-12-30
double LireDouble(IFormatter* F) {
  const double v = LireValeur(F, &IFormatter::ReadDouble);
  if (!(v > -kLimiteReel && v < kLimiteReel))
    throw objectdb::EExceptionLectureFichier(u"Valeur réelle hors limites (décalage ?)");
  return v;
}
core::Int64 LireInt64(IFormatter* F) { return LireValeur(F, &IFormatter::ReadInt64); }
String LireChaine(IFormatter* F) { return LireValeur(F, &IFormatter::ReadString); }
void EcrireValeur(IFormatter* F, bool v) { VerifierLu(F->WriteBool(v)); }
void EcrireValeur(IFormatter* F, Cardinal v) { VerifierLu(F->WriteCardinal(v)); }
void EcrireValeur(IFormatter* F, Integer v) { VerifierLu(F->WriteInteger(v)); }
void EcrireValeur(IFormatter* F, double v) { VerifierLu(F->WriteDouble(v)); }
void EcrireValeur(IFormatter* F, core::Int64 v) { VerifierLu(F->WriteInt64(v)); }
void EcrireValeur(IFormatter* F, const String& v) { VerifierLu(F->WriteString(v)); }
}  // namespace

// ---- TNetParametresBaseMarvix ----

TNetParametresBaseMarvix::TNetParametresBaseMarvix(core::IInterface* ANetBase, const String& ANom,
                                                   objectdb::TParametresBase* AParametres)
    : TNetParametresBase(ANetBase, ANom, AParametres), FNetBaseObjet(dynamic_cast<objectdb::TNetBase*>(ANetBase)) {}

objectdb::TypeProduitQuorvel TNetParametresBaseMarvix::ProduitLu() const {
  return FNetBaseObjet ? FNetBaseObjet->GetProduitLu() : objectdb::TypeProduitQuorvel::Tzq_NONASSIGNE;
}

core::TypeVersion TNetParametresBaseMarvix::VersionBase() const {
  return FNetBaseObjet ? FNetBaseObjet->GetVersion() : core::TypeVersion();
}

bool TNetParametresBaseMarvix::EstBaseVelmareAvant12() const {
  return ProduitLu() == objectdb::TypeProduitQuorvel::Tzq_VELMARE && VersionBase().InferieurA(core::TypeVersion(12), 4);
}

void TNetParametresBaseMarvix::Lire(IFormatter* AFormatter) {
  String nom = LireChaine(AFormatter);
  if (nom == u"TPS" && EstBaseVelmareAvant12()) nom = u"ANNEE";
  if (!objectdb::NomParametresEgal(nom, FNom))
    throw objectdb::EExceptionLectureFichier(u"Nom de paramètres de base incorrect (décalage ?)");
}

// ---- GRL ----

TNetParametresGrille::TNetParametresGrille(core::IInterface* ANetBase, mp::TParametresGrille* AParametres)
    : TNetParametresBaseMarvix(ANetBase, u"GRL", AParametres), FParametresGrille(AParametres) {}

void TNetParametresGrille::Lire(IFormatter* F) {
  TNetParametresBaseMarvix::Lire(F);
  mp::TParametresGrille& g = *FParametresGrille;
  g.SetSequencesParJour(LireCardinal(F));
  g.SetPlacesParSequence(LireCardinal(F));
  g.SetDureeSequence(core::TypeDuree::DepuisReel(LireDouble(F)));
  g.SetPremierJourSemaine(LireCardinal(F));
  LireCanary(F);
  mp::TypeJoursOuvres ouvres{};
  for (size_t j = 0; j < 7; ++j) ouvres[j] = LireBool(F);
  g.SetJoursOuvres(ouvres);
  LireCanary(F);
  g.SetJourneeContinue(LireBool(F));
  LireCanary(F);
  const bool activation = LireBool(F);
  const bool repartition = LireBool(F);
  g.SetDemiPensionActivations(activation, repartition);
  const Cardinal debut = LireCardinal(F);
  g.SetDemiPensionDebutFin(debut, LireCardinal(F));
  for (Cardinal s = 0; s < mp::kNombreServicesDP; ++s) {
    const Cardinal debutService = LireCardinal(F);
    g.SetDemiPensionServiceDebutFin(s, debutService, LireCardinal(F));
    g.SetDemiPensionServiceEffectif(s, LireCardinal(F));
    mp::TypeRemplissage remplissage{};
    for (auto& semaine : remplissage)
      for (auto& jour : semaine) jour = LireCardinal(F);
    g.SetDemiPensionServiceRemplissage(s, remplissage);
    g.SetDemiPensionServiceActif(s, LireBool(F));
  }
  LireCanary(F);
  for (Cardinal j = 0; j < 7; ++j) g.SetJoursConcernesDemiPension(j, LireBool(F));
  LireCanary(F);
  for (Cardinal i = 1; i <= 2; ++i) {
    g.SetInterClasseActive(i, LireBool(F));
    g.SetInterClassePlace(i, static_cast<core::Byte>(LireCardinal(F) & 0xFF));
  }
  LireCanary(F);
  for (auto demi : {mp::TypeDemiJournee::Matin, mp::TypeDemiJournee::ApresMidi})
    for (Cardinal j = 0; j < 7; ++j) g.SetJoursLibres(demi, j, LireBool(F));
  LireCanary(F);
  g.SetAvecHeuresPleinesApresMidi(LireBool(F));
  LireCanary(F);
  g.SetGrilleImposeeparZKT(LireBool(F));
  g.MettreAJourLesChampsCalcules();
}

void TNetParametresGrille::Ecrire(IFormatter* F) {
  TNetParametresBase::Ecrire(F);
  const mp::TParametresGrille& g = *FParametresGrille;
  EcrireValeur(F, g.SequencesParJour());
  EcrireValeur(F, g.PlacesParSequence());
  EcrireValeur(F, g.DureeSequence().FValeur);
  EcrireValeur(F, g.PremierJourSemaine());
  EcrireCanary(F);
  for (bool b : g.JoursOuvres()) EcrireValeur(F, b);
  EcrireCanary(F);
  EcrireValeur(F, g.JourneeContinue());
  EcrireCanary(F);
  const mp::TypeDemiPension& dp = g.DemiPension();
  EcrireValeur(F, dp.FActivation);
  EcrireValeur(F, dp.FActivationRepartition);
  EcrireValeur(F, dp.FDebutDemiPension);
  EcrireValeur(F, dp.FFinDemiPension);
  for (const auto& s : dp.FServices) {
    EcrireValeur(F, s.FDebutService);
    EcrireValeur(F, s.FFinService);
    EcrireValeur(F, s.FEffectifService);
    for (const auto& semaine : s.FRemplissage)
      for (Cardinal jour : semaine) EcrireValeur(F, jour);
    EcrireValeur(F, s.FServiceActif);
  }
  EcrireCanary(F);
  for (bool b : g.JoursConcernesDemiPension()) EcrireValeur(F, b);
  EcrireCanary(F);
  for (size_t i = 0; i < 2; ++i) {
    EcrireValeur(F, g.InterClasse().FActive[i]);
    EcrireValeur(F, static_cast<Cardinal>(g.InterClasse().FPlace[i]));
  }
  EcrireCanary(F);
  for (const auto& demi : g.JoursLibres())
    for (bool b : demi) EcrireValeur(F, b);
  EcrireCanary(F);
  EcrireValeur(F, g.AvecHeuresPleinesApresMidi());
  EcrireCanary(F);
  EcrireValeur(F, g.GrilleImposeeparZKT());
}

// ---- ANNEE ----

TNetParametresAnnee::TNetParametresAnnee(core::IInterface* ANetBase, mp::TParametresAnnee* AParametres)
    : TNetParametresBaseMarvix(ANetBase, u"ANNEE", AParametres), FParametresAnnee(AParametres) {}

void TNetParametresAnnee::Lire(IFormatter* F) {
  TNetParametresBaseMarvix::Lire(F);
  if (EstBaseVelmareAvant12()) {
    LireAvant12(F);
    return;
  }
  mp::TParametresAnnee& a = *FParametresAnnee;
  const double premiere = LireDouble(F);
  a.SetPremiereEtDerniereDate(premiere, LireDouble(F), true);
  a.SetNombreSemaines(LireCardinal(F));
  LireCanary(F);
  for (Integer p = 0; p < mp::kNombreFrequencesPlace; ++p)
    a.SetDomainesFrequences(static_cast<mp::TypeFrequencePlace>(p), core::TypeDomaine::DepuisImage(
                                                                         static_cast<core::UInt64>(LireInt64(F))));
  LireCanary(F);
  for (Cardinal f = 1; f <= 4; ++f) a.SetCouleursFrequences(mp::kNumerateurQuinzaine, f, LireInteger(F));
  LireCanary(F);
  a.SetFrequencesActives(mp::kNumerateurQuinzaine, LireBool(F));
  LireCanary(F);
  mp::TArrayDemiJourOfTDateTime fermetures;
  for (auto demi : {mp::TypeDemiJournee::Matin, mp::TypeDemiJournee::ApresMidi}) {
    const Integer n = LireInteger(F);
    // Checked against what remains before a single date is read.
    if (n < 0 || static_cast<core::Int64>(n) * 8 > F->GetStream()->Restant()) throw core::EReadError();
    for (Integer i = 0; i < n; ++i) fermetures.ModifierJourFermeture(demi, true, LireDouble(F));
  }
  a.InitialiserJoursFermeture(fermetures);
  LireCanary(F);
  a.SetNbDemiJourneesOuvrees(LireInteger(F));
  LireCanary(F);
  LireCanary(F);
  for (Integer p = 0; p < mp::kNombrePeriodesNotationOfficielles; ++p)
    a.SetDateFinPeriodeNotationOfficielle(static_cast<mp::TypePeriodeNotationOfficielle>(p), LireDouble(F));
  LireCanary(F);
  LireCanary(F);
  a.SetDateNotationDebut(LireDouble(F));
  LireCanary(F);
  a.SetDateNotationFin(LireDouble(F));
  LireCanary(F);
  a.SetAnneeScolaire(LireChaine(F));
}

// ---- ANNEE of this product's bases before 12.0.0.0 ----

namespace {
bool AvantOnze(const core::TypeVersion& V) { return V.InferieurA(core::TypeVersion(11), 4); }
// N flags, raw bytes before 11.0.0.0, else guard, Booleans, guard.
template <size_t N>
std::array<bool, N> LireDrapeauxAvant12(IFormatter* F, const core::TypeVersion& V) {
  std::array<bool, N> r{};
  if (AvantOnze(V)) {
    core::Byte brut[N];
    VerifierLu(F->ReadBuffer(brut, static_cast<Integer>(N)));
    for (size_t i = 0; i < N; ++i) r[i] = brut[i] != 0;
    return r;
  }
  TNetParametresBase::LireCanary(F);
  for (auto&& b : r) b = LireBool(F);
  TNetParametresBase::LireCanary(F);
  return r;
}
}  // namespace

TypeDatesFinPeriodesAvant12 LireDatesFinPeriodeJQAvant12(IFormatter* F, const core::TypeVersion& V) {
  TypeDatesFinPeriodesAvant12 r{};
  if (AvantOnze(V)) {
    core::Byte brut[48];
    VerifierLu(F->ReadBuffer(brut, 48));
    for (size_t i = 0; i < r.size(); ++i) {
      std::memcpy(&r[i], brut + 8 * i, 8);
      if (!(r[i] > -kLimiteReel && r[i] < kLimiteReel))
        throw objectdb::EExceptionLectureFichier(u"Valeur réelle hors limites (décalage ?)");
    }
    return r;
  }
  TNetParametresBase::LireCanary(F);
  for (double& d : r) d = LireDouble(F);
  TNetParametresBase::LireCanary(F);
  return r;
}

String LireAnneeScolaireJQAvant12(IFormatter* F, const core::TypeVersion& V) {
  if (!V.InferieurA(core::TypeVersion(11), 3)) return LireChaine(F);
  char brut[13];
  VerifierLu(F->ReadBuffer(brut, 13));
  return core::ShortStringVersChaine(std::string_view(brut, 13));
}

TypeJoursLundiAvant12 LireJoursOuvresJQAvant12(IFormatter* F, const core::TypeVersion& V) {
  return LireDrapeauxAvant12<7>(F, V);
}

TypeDemiJourneesEtablissementAvant12 LireDemiJourneesEtablissementJQAvant12(IFormatter* F,
                                                                           const core::TypeVersion& V) {
  const auto plats = LireDrapeauxAvant12<14>(F, V);
  TypeDemiJourneesEtablissementAvant12 r{};
  for (size_t d = 0; d < 7; ++d) r[d] = {plats[2 * d], plats[2 * d + 1]};
  return r;
}

void AppliquerJoursOuvresJQAvant12(mp::TParametresGrille& AGrille, const TypeJoursLundiAvant12& AJours) {
  mp::TypeJoursOuvres ouvres{};
  for (Integer d = 0; d < 7; ++d)
    ouvres[static_cast<size_t>(AGrille.JourHebdoLundiEnJourHebdo(d))] = AJours[static_cast<size_t>(d)];
  AGrille.SetJoursOuvres(ouvres);
}

void TransfererAncienJournneesEtablissementEnJoursLibresJQAvant12(
    mp::TParametresGrille& AGrille, const TypeDemiJourneesEtablissementAvant12& ADemiJournees) {
  mp::TypeDemiJoursLibres libres{};
  for (Integer d = 0; d < 7; ++d) {
    const Integer a = AGrille.JourHebdoLundiEnJourHebdo(d);
    if (!AGrille.JoursOuvres()[static_cast<size_t>(a)]) continue;
    const auto j = static_cast<size_t>(AGrille.JourHebdoEnJourZkT(a));
    libres[0][j] = !ADemiJournees[static_cast<size_t>(d)][0];
    libres[1][j] = !ADemiJournees[static_cast<size_t>(d)][1];
  }
  for (auto demi : {mp::TypeDemiJournee::Matin, mp::TypeDemiJournee::ApresMidi})
    for (Cardinal j = 0; j < 7; ++j) AGrille.SetJoursLibres(demi, j, libres[static_cast<size_t>(demi)][j]);
}

void TNetParametresAnnee::LireAvant12(IFormatter* F) {
  const core::TypeVersion v = VersionBase();
  mp::TParametresAnnee& a = *FParametresAnnee;
  const double premiere = LireDouble(F);
  a.SetPremiereEtDerniereDate(premiere, LireDouble(F), true);
  const auto fins = LireDatesFinPeriodeJQAvant12(F, v);
  for (size_t p = 0; p < fins.size(); ++p)
    a.SetDateFinPeriodeNotationOfficielle(static_cast<mp::TypePeriodeNotationOfficielle>(p), fins[p]);
  a.SetDateNotationDebut(LireDouble(F));
  a.SetDateNotationFin(LireDouble(F));
  a.SetAnneeScolaire(LireAnneeScolaireJQAvant12(F, v));
  mp::TParametresGrille* grille = a.ParametresGrille();
  const auto jours = LireJoursOuvresJQAvant12(F, v);
  const auto demiJournees = LireDemiJourneesEtablissementJQAvant12(F, v);
  if (!grille) return;
  AppliquerJoursOuvresJQAvant12(*grille, jours);
  TransfererAncienJournneesEtablissementEnJoursLibresJQAvant12(*grille, demiJournees);
}

void TNetParametresAnnee::Ecrire(IFormatter* F) {
  TNetParametresBase::Ecrire(F);
  const mp::TParametresAnnee& a = *FParametresAnnee;
  // Whole days: the time of day is not stored.
  EcrireValeur(F, std::trunc(a.PremiereDate()));
  EcrireValeur(F, std::trunc(a.DerniereDate()));
  EcrireValeur(F, a.NombreSemaines());
  EcrireCanary(F);
  for (const auto& d : a.DomainesFrequences()) EcrireValeur(F, static_cast<core::Int64>(d.Image()));
  EcrireCanary(F);
  for (Integer c : a.CouleursFrequences()) EcrireValeur(F, c);
  EcrireCanary(F);
  EcrireValeur(F, a.FrequencesActives());
  EcrireCanary(F);
  for (auto demi : {mp::TypeDemiJournee::Matin, mp::TypeDemiJournee::ApresMidi}) {
    const auto& dates = a.TableauJoursFermeture().Dates(demi);
    EcrireValeur(F, static_cast<Integer>(dates.size()));
    for (double d : dates) EcrireValeur(F, d);
  }
  EcrireCanary(F);
  EcrireValeur(F, a.NbDemiJourneesOuvrees());
  EcrireCanary(F);
  EcrireCanary(F);
  for (Integer p = 0; p < mp::kNombrePeriodesNotationOfficielles; ++p)
    EcrireValeur(F, a.GetDateFinPeriodeNotationOfficielle(static_cast<mp::TypePeriodeNotationOfficielle>(p)));
  EcrireCanary(F);
  EcrireCanary(F);
  EcrireValeur(F, a.DateNotationDebut());
  EcrireCanary(F);
  EcrireValeur(F, a.DateNotationFin());
  EcrireCanary(F);
  EcrireValeur(F, a.AnneeScolaire());
}

// ---- PRV ----

TNetParametresPrevisionnel::TNetParametresPrevisionnel(core::IInterface* ANetBase,
                                                       mp::TParametresPrevisionnel* AParametres)
    : TNetParametresBaseMarvix(ANetBase, u"PRV", AParametres), FParametresPrevisionnel(AParametres) {}

namespace {
// The set's bits, ColServicePond in bit 0.
Cardinal ColonnesEnCardinal(const mp::TypeOptionsColService& AColonnes) {
  Cardinal r = 0;
  for (int i = 0; i <= 2; ++i)
    if (AColonnes.Contient(static_cast<mp::TypeOptionColService>(i))) r |= 1u << i;
  return r;
}
mp::TypeOptionsColService CardinalEnColonnes(Cardinal AValeur) {
  mp::TypeOptionsColService r;
  for (int i = 0; i <= 2; ++i)
    if (AValeur & (1u << i)) r.Inclure(static_cast<mp::TypeOptionColService>(i));
  return r;
}
}  // namespace

void TNetParametresPrevisionnel::Lire(IFormatter* F) {
  TNetParametresBaseMarvix::Lire(F);
  mp::TParametresPrevisionnel& p = *FParametresPrevisionnel;
  mp::TypePreferencesPrev preferences;
  preferences.CalculParClassePrev = LireBool(F);
  preferences.ColsMasquees = CardinalEnColonnes(LireCardinal(F));
  preferences.DateDerniereRecup = LireDouble(F);
  p.SetPreferencesPrev(preferences);
  p.SetAffecterServicesSansDiscipline(LireBool(F));
  p.SetTenirCompteIndisposRepartition(LireBool(F));
  p.SetTotalDGH(core::TypeDuree::DepuisReel(LireDouble(F)));
  p.SetTotalHS(core::TypeDuree::DepuisReel(LireDouble(F)));
  p.SetNombreElevesParClasseParDefaut(LireCardinal(F));
  p.SetNombreElevesParGroupeParDefaut(LireCardinal(F));
}

void TNetParametresPrevisionnel::Ecrire(IFormatter* F) {
  TNetParametresBase::Ecrire(F);
  const mp::TParametresPrevisionnel& p = *FParametresPrevisionnel;
  EcrireValeur(F, p.PreferencesPrev().CalculParClassePrev);
  EcrireValeur(F, ColonnesEnCardinal(p.PreferencesPrev().ColsMasquees));
  EcrireValeur(F, p.PreferencesPrev().DateDerniereRecup);
  EcrireValeur(F, p.AffecterServicesSansDiscipline());
  EcrireValeur(F, p.TenirCompteIndisposRepartition());
  EcrireValeur(F, p.TotalDGH().FValeur);
  EcrireValeur(F, p.TotalHS().FValeur);
  EcrireValeur(F, p.NombreElevesParClasseParDefaut());
  EcrireValeur(F, p.NombreElevesParGroupeParDefaut());
}

// ---- CTCT ----

TNetParametresContact::TNetParametresContact(core::IInterface* ANetBase, mp::TParametresContact* AParametres)
    : TNetParametresBaseMarvix(ANetBase, u"CTCT", AParametres), FParametresContact(AParametres) {}

void TNetParametresContact::Lire(IFormatter* F) {
  TNetParametresBaseMarvix::Lire(F);
  FParametresContact->SetIndicatifTelephonique(LireChaine(F));
}

void TNetParametresContact::Ecrire(IFormatter* F) {
  TNetParametresBase::Ecrire(F);
  EcrireValeur(F, FParametresContact->IndicatifTelephonique());
}

// ---- RESS ----

TNetParametresRessources::TNetParametresRessources(core::IInterface* ANetBase, mp::TParametresRessources* AParametres)
    : TNetParametresBaseMarvix(ANetBase, u"RESS", AParametres), FParametresRessources(AParametres) {}

namespace {
template <class F>
void ChaquePartie(mp::TypeNommagePartie& n, F&& f) {
  for (String* s : {&n.FPrefixeStd, &n.FPrefixeDedoublement, &n.FNomPartieFille, &n.FNomPartieGarcon,
                    &n.FNomPartie1Tiers, &n.FNomPartie2Tiers, &n.FPartitionDedoublement,
                    &n.FPartitionUnTiersDeuxTiers, &n.FPartitionGarconsFilles, &n.FPartitionArbitraire})
    f(*s);
}
}  // namespace

void TNetParametresRessources::Lire(IFormatter* F) {
  TNetParametresBaseMarvix::Lire(F);
  mp::TParametresRessources& r = *FParametresRessources;
  mp::TypeNommagePartie parties;
  parties.FPrefixerAvecClasse = LireBool(F);
  parties.FPrefixerAvecMatiere = LireBool(F);
  ChaquePartie(parties, [&](String& s) { s = LireChaine(F); });
  parties.FPrefixerPartiesDblAvecClasse = LireBool(F);
  parties.FSuffixePartiesDbl = LireChaine(F);
  r.SetNommagePartiesGenerees(parties);
  LireCanary(F);
  mp::TypeNommageGroupe groupes;
  core::Byte motif[4] = {};
  VerifierLu(F->ReadBuffer(motif, 4));
  for (size_t i = 0; i < 4; ++i)
    // A value past the last option would name none: it reads as empty.
    groupes.PatternNom[i] = motif[i] <= mp::kDerniereOptionNomGroupe ? static_cast<mp::TEnumOptionsNomGroupe>(motif[i])
                                                                      : mp::TEnumOptionsNomGroupe::eongVide;
  groupes.SuffixeNom = LireChaine(F);
  r.SetNommageGroupesGeneres(groupes);
  LireCanary(F);
  r.SetValeurQuotiteProfesseurParDefaut(core::TypeDuree::DepuisReel(LireDouble(F)));
}

void TNetParametresRessources::Ecrire(IFormatter* F) {
  TNetParametresBase::Ecrire(F);
  const mp::TParametresRessources& r = *FParametresRessources;
  mp::TypeNommagePartie parties = r.NommagePartiesGenerees();
  EcrireValeur(F, parties.FPrefixerAvecClasse);
  EcrireValeur(F, parties.FPrefixerAvecMatiere);
  ChaquePartie(parties, [&](String& s) { EcrireValeur(F, s); });
  EcrireValeur(F, parties.FPrefixerPartiesDblAvecClasse);
  EcrireValeur(F, parties.FSuffixePartiesDbl);
  EcrireCanary(F);
  core::Byte motif[4];
  for (size_t i = 0; i < 4; ++i) motif[i] = static_cast<core::Byte>(r.NommageGroupesGeneres().PatternNom[i]);
  VerifierLu(F->WriteBuffer(motif, 4));
  EcrireValeur(F, r.NommageGroupesGeneres().SuffixeNom);
  EcrireCanary(F);
  EcrireValeur(F, r.QuotiteProfesseurParDefaut().FValeur);
}

}  // namespace formats::shared
