#include "formats/shared/NetParametresQdr.h"

#include <cmath>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/ChaineCourte.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "objectdb/NetBase.h"

namespace formats::shared {

using core::Cardinal;
using core::IFormatter;
using core::Integer;
using objectdb::TNetParametresBase;
using objectdb::VerifierLu;
namespace mp = model::params;

namespace {
// Dates, durations and amounts alike: a value outside the date-time range
// (or not a number) can only be a misplaced read, and the sets' day
// arithmetic would not survive it.
constexpr double kLimiteReel = 2958466.0;  // 9999-12-31, days from 1899-12-30
void VerifierReel(double v) {
  if (!(v > -kLimiteReel && v < kLimiteReel))
    throw objectdb::EExceptionLectureFichier(u"Valeur réelle hors limites (décalage ?)");
}

// A block's values in their stored order, one list for both directions:
// s(appliquer, valeurs...) writes the values, or reads values of their
// types in that order and gives them to appliquer (the set's setters);
// s.Groupe(valeur, appliquer, champs) passes the fields of the set's value,
// or of a fresh one then applied; s.Garde() is the guard word. A short
// stream is the formatter's reading error.
struct TLectureBloc {
  IFormatter* F;
  void Champ(bool& v) const { VerifierLu(F->ReadBool(v)); }
  void Champ(Cardinal& v) const { VerifierLu(F->ReadCardinal(v)); }
  void Champ(Integer& v) const { VerifierLu(F->ReadInteger(v)); }
  void Champ(core::Int64& v) const { VerifierLu(F->ReadInt64(v)); }
  void Champ(String& v) const { VerifierLu(F->ReadString(v)); }
  void Champ(double& v) const {
    VerifierLu(F->ReadDouble(v));
    VerifierReel(v);
  }
  template <size_t N>
  void Champ(std::array<core::Byte, N>& v) const {
    VerifierLu(F->ReadBuffer(v.data(), static_cast<Integer>(N)));
  }
  template <class T, size_t N>
  void Champ(std::array<T, N>& v) const {
    for (T& e : v) Champ(e);
  }
  // A count, checked against what remains before a single value is read.
  void Champ(std::vector<double>& v) const {
    Integer n = 0;
    Champ(n);
    if (n < 0 || static_cast<core::Int64>(n) * 8 > F->GetStream()->Restant()) throw core::EReadError();
    v.resize(static_cast<size_t>(n));
    for (double& d : v) Champ(d);
  }
  void Garde() const { TNetParametresBase::LireCanary(F); }
  template <class A, class... T>
  void operator()(A&& AAppliquer, const T&...) const {
    std::tuple<T...> v;
    std::apply([&](auto&... e) { (Champ(e), ...); }, v);
    std::apply(AAppliquer, v);
  }
  template <class T, class A, class C>
  void Groupe(const T&, A&& AAppliquer, C&& AChamps) const {
    T v{};
    AChamps(v);
    AAppliquer(v);
  }
};

struct TEcritureBloc {
  IFormatter* F;
  void Champ(bool v) const { VerifierLu(F->WriteBool(v)); }
  void Champ(Cardinal v) const { VerifierLu(F->WriteCardinal(v)); }
  void Champ(Integer v) const { VerifierLu(F->WriteInteger(v)); }
  void Champ(core::Int64 v) const { VerifierLu(F->WriteInt64(v)); }
  void Champ(const String& v) const { VerifierLu(F->WriteString(v)); }
  void Champ(double v) const { VerifierLu(F->WriteDouble(v)); }
  template <size_t N>
  void Champ(const std::array<core::Byte, N>& v) const {
    VerifierLu(F->WriteBuffer(v.data(), static_cast<Integer>(N)));
  }
  template <class T, size_t N>
  void Champ(const std::array<T, N>& v) const {
    for (const T& e : v) Champ(e);
  }
  void Champ(const std::vector<double>& v) const {
    Champ(static_cast<Integer>(v.size()));
    for (double d : v) Champ(d);
  }
  void Garde() const { TNetParametresBase::EcrireCanary(F); }
  template <class A, class... T>
  void operator()(A&&, const T&... AValeurs) const {
    (Champ(AValeurs), ...);
  }
  template <class T, class A, class C>
  void Groupe(const T& AValeur, A&&, C&& AChamps) const {
    AChamps(AValeur);
  }
};

template <class T>
T Lu(IFormatter* F) {
  T v{};
  TLectureBloc{F}.Champ(v);
  return v;
}

// ---- GRL ----

template <class Sens>
void Champs(const Sens& s, mp::TParametresGrille& g) {
  s([&](auto v) { g.SetSequencesParJour(v); }, g.SequencesParJour());
  s([&](auto v) { g.SetPlacesParSequence(v); }, g.PlacesParSequence());
  s([&](auto v) { g.SetDureeSequence(core::TypeDuree::DepuisReel(v)); }, g.DureeSequence().FValeur);
  s([&](auto v) { g.SetPremierJourSemaine(v); }, g.PremierJourSemaine());
  s.Garde();
  s([&](const auto& v) { g.SetJoursOuvres(v); }, g.JoursOuvres());
  s.Garde();
  s([&](auto v) { g.SetJourneeContinue(v); }, g.JourneeContinue());
  s.Garde();
  const mp::TypeDemiPension& dp = g.DemiPension();
  s([&](auto a, auto r) { g.SetDemiPensionActivations(a, r); }, dp.FActivation, dp.FActivationRepartition);
  s([&](auto d, auto f) { g.SetDemiPensionDebutFin(d, f); }, dp.FDebutDemiPension, dp.FFinDemiPension);
  for (Cardinal k = 0; k < mp::kNombreServicesDP; ++k) {
    const auto& service = dp.FServices[k];
    s([&](auto d, auto f) { g.SetDemiPensionServiceDebutFin(k, d, f); }, service.FDebutService, service.FFinService);
    s([&](auto e) { g.SetDemiPensionServiceEffectif(k, e); }, service.FEffectifService);
    s([&](const auto& r) { g.SetDemiPensionServiceRemplissage(k, r); }, service.FRemplissage);
    s([&](auto a) { g.SetDemiPensionServiceActif(k, a); }, service.FServiceActif);
  }
  s.Garde();
  for (Cardinal j = 0; j < 7; ++j)
    s([&](auto v) { g.SetJoursConcernesDemiPension(j, v); }, g.JoursConcernesDemiPension()[j]);
  s.Garde();
  for (Cardinal i = 1; i <= 2; ++i) {
    s([&](auto v) { g.SetInterClasseActive(i, v); }, g.InterClasse().FActive[i - 1]);
    s([&](auto v) { g.SetInterClassePlace(i, static_cast<core::Byte>(v & 0xFF)); },
      static_cast<Cardinal>(g.InterClasse().FPlace[i - 1]));
  }
  s.Garde();
  for (auto demi : {mp::TypeDemiJournee::Matin, mp::TypeDemiJournee::ApresMidi})
    for (Cardinal j = 0; j < 7; ++j)
      s([&](auto v) { g.SetJoursLibres(demi, j, v); }, g.JoursLibres()[static_cast<size_t>(demi)][j]);
  s.Garde();
  s([&](auto v) { g.SetAvecHeuresPleinesApresMidi(v); }, g.AvecHeuresPleinesApresMidi());
  s.Garde();
  s([&](auto v) { g.SetGrilleImposeeparZKT(v); }, g.GrilleImposeeparZKT());
}

// ---- ANNEE ----

template <class Sens>
void Champs(const Sens& s, mp::TParametresAnnee& a) {
  // Whole days: the time of day is not stored.
  s([&](auto p, auto d) { a.SetPremiereEtDerniereDate(p, d, true); }, std::trunc(a.PremiereDate()),
    std::trunc(a.DerniereDate()));
  s([&](auto v) { a.SetNombreSemaines(v); }, a.NombreSemaines());
  s.Garde();
  for (Integer p = 0; p < mp::kNombreFrequencesPlace; ++p)
    s(
        [&](auto v) {
          a.SetDomainesFrequences(static_cast<mp::TypeFrequencePlace>(p),
                                  core::TypeDomaine::DepuisImage(static_cast<core::UInt64>(v)));
        },
        static_cast<core::Int64>(a.DomainesFrequences()[static_cast<size_t>(p)].Image()));
  s.Garde();
  for (Cardinal f = 1; f <= 4; ++f)
    s([&](auto v) { a.SetCouleursFrequences(mp::kNumerateurQuinzaine, f, v); }, a.CouleursFrequences()[f - 1]);
  s.Garde();
  s([&](auto v) { a.SetFrequencesActives(mp::kNumerateurQuinzaine, v); }, a.FrequencesActives());
  s.Garde();
  s.Groupe(
      a.TableauJoursFermeture(), [&](const auto& v) { a.InitialiserJoursFermeture(v); },
      [&](auto& fermetures) {
        for (auto demi : {mp::TypeDemiJournee::Matin, mp::TypeDemiJournee::ApresMidi})
          s(
              [&](const auto& dates) {
                for (auto d : dates) fermetures.ModifierJourFermeture(demi, true, d);
              },
              fermetures.Dates(demi));
      });
  s.Garde();
  s([&](auto v) { a.SetNbDemiJourneesOuvrees(v); }, a.NbDemiJourneesOuvrees());
  s.Garde();
  s.Garde();
  for (Integer p = 0; p < mp::kNombrePeriodesNotationOfficielles; ++p) {
    const auto periode = static_cast<mp::TypePeriodeNotationOfficielle>(p);
    s([&](auto v) { a.SetDateFinPeriodeNotationOfficielle(periode, v); },
      a.GetDateFinPeriodeNotationOfficielle(periode));
  }
  s.Garde();
  s.Garde();
  s([&](auto v) { a.SetDateNotationDebut(v); }, a.DateNotationDebut());
  s.Garde();
  s([&](auto v) { a.SetDateNotationFin(v); }, a.DateNotationFin());
  s.Garde();
  s([&](const auto& v) { a.SetAnneeScolaire(v); }, a.AnneeScolaire());
}

// ---- ANNEE of this product's bases before 12.0.0.0 ----

bool AvantOnze(const core::TypeVersion& V) { return V.InferieurA(core::TypeVersion(11), 4); }
// N values (flags or dates), raw bytes before 11.0.0.0, else guard, values,
// guard.
template <class T, size_t N>
std::array<T, N> LireGroupeAvant12(IFormatter* F, const core::TypeVersion& V) {
  std::array<T, N> r{};
  if (AvantOnze(V)) {
    core::Byte brut[N * sizeof(T)];
    VerifierLu(F->ReadBuffer(brut, static_cast<Integer>(sizeof brut)));
    for (size_t i = 0; i < N; ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        r[i] = brut[i] != 0;
      } else {
        std::memcpy(&r[i], brut + sizeof(T) * i, sizeof(T));
        VerifierReel(r[i]);
      }
    }
    return r;
  }
  const TLectureBloc lecture{F};
  lecture.Garde();
  lecture.Champ(r);
  lecture.Garde();
  return r;
}

// The label: a 13-byte ANSI short string before 11.0.0, a string from it.
String LireAnneeScolaireAvant12(IFormatter* F, const core::TypeVersion& V) {
  if (!V.InferieurA(core::TypeVersion(11), 3)) return Lu<String>(F);
  char brut[13];
  VerifierLu(F->ReadBuffer(brut, 13));
  return core::ShortStringVersChaine(std::string_view(brut, 13));
}

// The open days (Monday first) to the grid in its week order, then as its
// free half-days those the school was not open: a closed day has both
// flags false.
void AppliquerJoursAvant12(mp::TParametresGrille& AGrille, const std::array<bool, 7>& AJours,
                           const TypeDemiJourneesEtablissementAvant12& ADemiJournees) {
  mp::TypeJoursOuvres ouvres{};
  for (Integer d = 0; d < 7; ++d)
    ouvres[static_cast<size_t>(AGrille.JourHebdoLundiEnJourHebdo(d))] = AJours[static_cast<size_t>(d)];
  AGrille.SetJoursOuvres(ouvres);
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

void LireAnneeAvant12(IFormatter* F, const core::TypeVersion& v, mp::TParametresAnnee& a) {
  const double premiere = Lu<double>(F);
  a.SetPremiereEtDerniereDate(premiere, Lu<double>(F), true);
  const auto fins = LireDatesFinPeriodeJQAvant12(F, v);
  for (size_t p = 0; p < fins.size(); ++p)
    a.SetDateFinPeriodeNotationOfficielle(static_cast<mp::TypePeriodeNotationOfficielle>(p), fins[p]);
  a.SetDateNotationDebut(Lu<double>(F));
  a.SetDateNotationFin(Lu<double>(F));
  a.SetAnneeScolaire(LireAnneeScolaireAvant12(F, v));
  const auto jours = LireGroupeAvant12<bool, 7>(F, v);
  const auto demiJournees = LireDemiJourneesEtablissementJQAvant12(F, v);
  if (mp::TParametresGrille* grille = a.ParametresGrille()) AppliquerJoursAvant12(*grille, jours, demiJournees);
}

// ---- PRV ----

template <class Sens>
void Champs(const Sens& s, mp::TParametresPrevisionnel& p) {
  s.Groupe(
      p.PreferencesPrev(), [&](const auto& v) { p.SetPreferencesPrev(v); },
      [&](auto& preferences) {
        s.Champ(preferences.CalculParClassePrev);
        // The set's image, ColServicePond in bit 0.
        core::Byte image = 0;
        preferences.ColsMasquees.VersOctets(&image);
        s(
            [&](auto v) {
              // Written, the block's values are read only: this setter is then never called.
              if constexpr (!std::is_const_v<std::remove_reference_t<decltype(preferences)>>) {
                const auto octet = static_cast<core::Byte>(v);
                preferences.ColsMasquees = mp::TypeOptionsColService::DepuisOctets(&octet);
              }
            },
            Cardinal{image});
        s.Champ(preferences.DateDerniereRecup);
      });
  s([&](auto v) { p.SetAffecterServicesSansDiscipline(v); }, p.AffecterServicesSansDiscipline());
  s([&](auto v) { p.SetTenirCompteIndisposRepartition(v); }, p.TenirCompteIndisposRepartition());
  s([&](auto v) { p.SetTotalDGH(core::TypeDuree::DepuisReel(v)); }, p.TotalDGH().FValeur);
  s([&](auto v) { p.SetTotalHS(core::TypeDuree::DepuisReel(v)); }, p.TotalHS().FValeur);
  s([&](auto v) { p.SetNombreElevesParClasseParDefaut(v); }, p.NombreElevesParClasseParDefaut());
  s([&](auto v) { p.SetNombreElevesParGroupeParDefaut(v); }, p.NombreElevesParGroupeParDefaut());
}

// ---- CTCT ----

template <class Sens>
void Champs(const Sens& s, mp::TParametresContact& c) {
  s([&](const auto& v) { c.SetIndicatifTelephonique(v); }, c.IndicatifTelephonique());
}

// ---- RESS ----

template <class Sens>
void Champs(const Sens& s, mp::TParametresRessources& r) {
  s.Groupe(
      r.NommagePartiesGenerees(), [&](const auto& v) { r.SetNommagePartiesGenerees(v); },
      [&](auto& n) {
        for (auto* b : {&n.FPrefixerAvecClasse, &n.FPrefixerAvecMatiere}) s.Champ(*b);
        for (auto* t : {&n.FPrefixeStd, &n.FPrefixeDedoublement, &n.FNomPartieFille, &n.FNomPartieGarcon,
                        &n.FNomPartie1Tiers, &n.FNomPartie2Tiers, &n.FPartitionDedoublement,
                        &n.FPartitionUnTiersDeuxTiers, &n.FPartitionGarconsFilles, &n.FPartitionArbitraire})
          s.Champ(*t);
        s.Champ(n.FPrefixerPartiesDblAvecClasse);
        s.Champ(n.FSuffixePartiesDbl);
      });
  s.Garde();
  s.Groupe(
      r.NommageGroupesGeneres(), [&](const auto& v) { r.SetNommageGroupesGeneres(v); },
      [&](auto& n) {
        std::array<core::Byte, 4> motif{};
        for (size_t i = 0; i < 4; ++i) motif[i] = static_cast<core::Byte>(n.PatternNom[i]);
        s(
            [&](const auto& lu) {
              for (size_t i = 0; i < 4; ++i)
                // A value past the last option would name none: it reads as empty.
                n.PatternNom[i] = lu[i] <= mp::kDerniereOptionNomGroupe ? static_cast<mp::TEnumOptionsNomGroupe>(lu[i])
                                                                        : mp::TEnumOptionsNomGroupe::eongVide;
            },
            motif);
        s.Champ(n.SuffixeNom);
      });
  s.Garde();
  s([&](auto v) { r.SetValeurQuotiteProfesseurParDefaut(core::TypeDuree::DepuisReel(v)); },
    r.QuotiteProfesseurParDefaut().FValeur);
}

// ---- the blocks' stored names ----

const char16_t* NomBloc(const mp::TParametresGrille*) { return u"GRL"; }
const char16_t* NomBloc(const mp::TParametresAnnee*) { return u"ANNEE"; }
const char16_t* NomBloc(const mp::TParametresPrevisionnel*) { return u"PRV"; }
const char16_t* NomBloc(const mp::TParametresContact*) { return u"CTCT"; }
const char16_t* NomBloc(const mp::TParametresRessources*) { return u"RESS"; }
}  // namespace

// ---- TNetParametresBaseMarvix ----

TNetParametresBaseMarvix::TNetParametresBaseMarvix(core::IInterface* ANetBase, const String& ANom,
                                                   objectdb::TParametresBase* AParametres)
    : TNetParametresBase(ANetBase, ANom, AParametres), FNetBaseObjet(dynamic_cast<objectdb::TNetBase*>(ANetBase)) {}

core::TypeVersion TNetParametresBaseMarvix::VersionBase() const {
  return FNetBaseObjet ? FNetBaseObjet->GetVersion() : core::TypeVersion();
}

bool TNetParametresBaseMarvix::EstBaseVelmareAvant12() const {
  return FNetBaseObjet && FNetBaseObjet->GetProduitLu() == objectdb::TypeProduitQuorvel::Tzq_VELMARE &&
         VersionBase().InferieurA(core::TypeVersion(12), 4);
}

void TNetParametresBaseMarvix::Lire(IFormatter* AFormatter) {
  String nom = Lu<String>(AFormatter);
  if (nom == u"TPS" && EstBaseVelmareAvant12()) nom = u"ANNEE";
  if (!objectdb::NomParametresEgal(nom, FNom))
    throw objectdb::EExceptionLectureFichier(u"Nom de paramètres de base incorrect (décalage ?)");
}

// The older year's groups, which the control block's oldest layout also reads.
TypeDatesFinPeriodesAvant12 LireDatesFinPeriodeJQAvant12(IFormatter* F, const core::TypeVersion& V) {
  return LireGroupeAvant12<double, 6>(F, V);
}

TypeDemiJourneesEtablissementAvant12 LireDemiJourneesEtablissementJQAvant12(IFormatter* F, const core::TypeVersion& V) {
  const auto plats = LireGroupeAvant12<bool, 14>(F, V);
  TypeDemiJourneesEtablissementAvant12 r{};
  for (size_t d = 0; d < 7; ++d) r[d] = {plats[2 * d], plats[2 * d + 1]};
  return r;
}

// ---- the blocks ----

template <class Set>
TNetParametresChampsMarvix<Set>::TNetParametresChampsMarvix(core::IInterface* ANetBase, Set* AParametres)
    : TNetParametresBaseMarvix(ANetBase, NomBloc(AParametres), AParametres), FParametres(AParametres) {}

template <class Set>
void TNetParametresChampsMarvix<Set>::Lire(IFormatter* F) {
  TNetParametresBaseMarvix::Lire(F);
  if constexpr (std::is_same_v<Set, mp::TParametresAnnee>)
    if (EstBaseVelmareAvant12()) return LireAnneeAvant12(F, VersionBase(), *FParametres);
  Champs(TLectureBloc{F}, *FParametres);
  if constexpr (std::is_same_v<Set, mp::TParametresGrille>) FParametres->MettreAJourLesChampsCalcules();
}

template <class Set>
void TNetParametresChampsMarvix<Set>::Ecrire(IFormatter* F) {
  TNetParametresBase::Ecrire(F);
  Champs(TEcritureBloc{F}, *FParametres);
}

template class TNetParametresChampsMarvix<mp::TParametresGrille>;
template class TNetParametresChampsMarvix<mp::TParametresAnnee>;
template class TNetParametresChampsMarvix<mp::TParametresPrevisionnel>;
template class TNetParametresChampsMarvix<mp::TParametresContact>;
template class TNetParametresChampsMarvix<mp::TParametresRessources>;

}  // namespace formats::shared
