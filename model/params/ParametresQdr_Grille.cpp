#include "model/params/ParametresQdr_Grille.h"

#include <cmath>

#include "model/params/ModificationParametres.h"
#include "objectdb/Publisher.h"

namespace model::params {

using core::TCustomParametres;
using core::TDictionnaireParametres;
using core::TypeDuree;

namespace {

String NomJourOuvre(int AJour) { return NomNumerote(u"JO", AJour); }

}  // namespace

template <class T, class E>
void TParametresGrille::Modifier(T& AChamp, const T& AValeur, Integer AIndex, E AEntrees, bool ARecalculer) {
  ModifierParametre(*this, AChamp, AValeur, AIndex, AEntrees, [&] {
    if (ARecalculer) MettreAJourLesChampsCalcules();
  });
}

// --- defaults and initialisers ---

void TParametresGrille::Initialiser() {
  TypeParametresGrilleNouvelleBase p;
  InitialiserParametresGrilleNouvelleBase(p);
  InitialiserParametresGrille(p);
}

void TParametresGrille::InitialiserParametresGrille(const TypeParametresGrilleNouvelleBase& AParametres) {
  FSequencesParJour = AParametres.SequencesParJour;
  FPlacesParSequence = AParametres.PlacesParSequence;
  FDureeSequence = AParametres.DureeSequence;
  FPremierJourSemaine = AParametres.PremierJourSemaine;
  FJoursOuvres = AParametres.JoursOuvres;
  MettreAJourLesChampsCalcules();
  for (size_t j = 0; j < FJoursConcernesDemiPension.size(); ++j) FJoursConcernesDemiPension[j] = j < FJoursParSemaine;
  FJourneeContinue = false;
  // After the recomputation: PlaceDemiJournee keeps its earlier value until the next one.
  InitialiserDemiPension();
  FInterClasse = TypeInterClasse{};
  FJoursLibres = ParametresSelonPays().JoursLibresDef;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeparZKT = false;
}

void TParametresGrille::InitialiserDemiPension() {
  TypeDemiPension& dp = FDemiPension;
  if (FJourneeContinue) {
    dp.FDebutDemiPension = dp.FFinDemiPension = FPlacesParJour;
  } else {
    // Places in four hours, rounded up; a place of no length never fits.
    const double places = FDureePlace.FValeur > 0 ? (4.0 / 24.0) / FDureePlace.FValeur : HUGE_VAL;
    const double arrondi = std::ceil(places - 1e-9);
    if (arrondi > FPlacesParJour)
      dp.FDebutDemiPension = FPlacesParJour >= 2 ? FPlacesParJour / 2 - 1 : 0;
    else
      dp.FDebutDemiPension = static_cast<Cardinal>(arrondi);
    dp.FFinDemiPension = dp.FDebutDemiPension + FPlacesParSequence;
    if (dp.FFinDemiPension > FPlacesParJour) dp.FFinDemiPension = FPlacesParJour > 0 ? FPlacesParJour - 1 : 0;
  }
  dp.FActivation = false;
  dp.FActivationRepartition = false;
  for (auto& s : dp.FServices) {
    s = TypeServiceDemiPension{};
    s.FDebutService = dp.FDebutDemiPension;
    s.FFinService = dp.FDebutDemiPension + 1;
  }
}

void TParametresGrille::InitialiserSequencesParJour(Cardinal AValeur) {
  FSequencesParJour = AValeur;
  MettreAJourLesChampsCalcules();
}
void TParametresGrille::InitialiserPlacesParSequence(Cardinal AValeur) {
  FPlacesParSequence = AValeur;
  MettreAJourLesChampsCalcules();
}
void TParametresGrille::InitialiserDureeSequence(const TypeDuree& AValeur) {
  FDureeSequence = AValeur;
  MettreAJourLesChampsCalcules();
}
void TParametresGrille::InitialiserJoursOuvres(const TypeJoursOuvres& AValeur) {
  FJoursOuvres = AValeur;
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::MettreAJourLesChampsCalcules() {
  FJoursParSemaine = 0;
  for (bool o : FJoursOuvres) FJoursParSemaine += o ? 1 : 0;
  if (FSequencesParJour == 0 || FPlacesParSequence == 0 || FJoursParSemaine == 0) return;
  FJoursParSemaineMoins1 = FJoursParSemaine - 1;
  FPlacesParJour = FSequencesParJour * FPlacesParSequence;
  FPlacesParJourMoins1 = FPlacesParJour - 1;
  FDureePlace = FDureeSequence / static_cast<double>(FPlacesParSequence);
  FPlacesParSemaine = FJoursParSemaine * FPlacesParJour;
  FPlacesParSemaineMoins1 = FPlacesParSemaine - 1;
  FBitsetsParSemaineMoins1 = FPlacesParSemaine / 32;
  FBitsetsParSemaine = FPlacesParSemaine / 32 + 1;
  FDureeSequenceEnMinutes = FDureeSequence.ProduitEntier(1440);
  FDureePlaceEnMinutes = FDureePlace.ProduitEntier(1440);
  FPlacesParSemaineComplete = FPlacesParJour * 7;
  FPlaceDemiJournee = FDemiPension.FFinDemiPension;
}

// --- setters ---

void TParametresGrille::SetPlacesParSequence(Cardinal APlacesParSequence) {
  Modifier(FPlacesParSequence, APlacesParSequence, cPlacesParSequence,
           [&] { return TCustomParametres{MakeCardinal(FPlacesParSequence)}; }, true);
}

void TParametresGrille::SetSequencesParJour(Cardinal ASequencesParJour) {
  Modifier(FSequencesParJour, ASequencesParJour, cSequencesParJour,
           [&] { return TCustomParametres{MakeCardinal(FSequencesParJour)}; }, true);
}

void TParametresGrille::SetDureeSequence(const TypeDuree& ADureeSequence) {
  Modifier(FDureeSequence, ADureeSequence, cDureeSequence,
           [&] { return TCustomParametres{MakeReel(u"", FDureeSequence.FValeur)}; }, true);
}

void TParametresGrille::SetPremierJourSemaine(Cardinal APremierJourSemaine) {
  Modifier(FPremierJourSemaine, APremierJourSemaine, cPremierJourSemaine,
           [&] { return TCustomParametres{MakeCardinal(FPremierJourSemaine)}; }, true);
}

void TParametresGrille::ModifierCelluleRemplissage(Cardinal AService, Cardinal ASemaine, Cardinal AJour,
                                                   Cardinal AValeur) {
  FDemiPension.FServices[AService].FRemplissage[ASemaine - 1][AJour] = AValeur;
  if (!GestionLocale())
    NetModifier(cDemiPensionServiceRemplissage,
                {MakeCardinal(AService, u"NS"), MakeCardinal(ASemaine, u"SE"), MakeCardinal(AJour, u"JO"),
                 MakeCardinal(AValeur, u"VA")},
                false);
}

void TParametresGrille::SetDemiPensionServiceRemplissage(Cardinal AService, Cardinal ASemaine, Cardinal AJour,
                                                         Cardinal AValeur) {
  if (AService >= kNombreServicesDP || ASemaine < 1 || ASemaine > kNombreSemainesRemplissage || AJour >= 7) return;
  if (FDemiPension.FServices[AService].FRemplissage[ASemaine - 1][AJour] == AValeur) return;
  VerifierInitTransaction();
  ModifierCelluleRemplissage(AService, ASemaine, AJour, AValeur);
}

void TParametresGrille::SetDemiPensionServiceRemplissage(Cardinal AService, const TypeRemplissage& AValeur) {
  if (AService >= kNombreServicesDP) return;
  TypeRemplissage& r = FDemiPension.FServices[AService].FRemplissage;
  if (r == AValeur) return;
  VerifierInitTransaction();
  if (GestionLocale()) {
    r = AValeur;
    return;
  }
  for (Cardinal s = 1; s <= kNombreSemainesRemplissage; ++s)
    for (Cardinal j = 0; j < 7; ++j)
      if (r[s - 1][j] != AValeur[s - 1][j]) ModifierCelluleRemplissage(AService, s, j, AValeur[s - 1][j]);
}

void TParametresGrille::SetDemiPensionServiceActif(Cardinal AService, bool AValeur) {
  if (AService >= kNombreServicesDP) return;
  Modifier(FDemiPension.FServices[AService].FServiceActif, AValeur, cDemiPensionServiceActif, [&] {
    return TCustomParametres{MakeCardinal(AService, u"NS"), MakeBoolean(AValeur, u"SA")};
  });
}

void TParametresGrille::SetDemiPensionServicesInactifFrom(Cardinal AService) {
  bool actif = false;
  for (Cardinal s = AService; s < kNombreServicesDP; ++s) actif = actif || FDemiPension.FServices[s].FServiceActif;
  if (!actif) return;
  VerifierInitTransaction();
  for (Cardinal s = AService; s < kNombreServicesDP; ++s) FDemiPension.FServices[s].FServiceActif = false;
  if (!GestionLocale()) NetModifier(cDemiPensionServicesInactifFrom, {MakeCardinal(AService, u"NF")}, false);
}

void TParametresGrille::SetDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur) {
  if (AService >= kNombreServicesDP) return;
  Modifier(FDemiPension.FServices[AService].FEffectifService, AValeur, cDemiPensionServiceEffectif, [&] {
    return TCustomParametres{MakeCardinal(AService, u"NS"), MakeCardinal(AValeur, u"EF")};
  });
}

void TParametresGrille::SetDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin) {
  if (AService >= kNombreServicesDP) return;
  TypeServiceDemiPension& s = FDemiPension.FServices[AService];
  if (s.FDebutService == ADebut && s.FFinService == AFin) return;
  VerifierInitTransaction();
  s.FDebutService = ADebut;
  s.FFinService = AFin;
  if (!GestionLocale())
    NetModifier(cDemiPensionServiceDebutFin,
                {MakeCardinal(AService, u"NS"), MakeCardinal(ADebut, u"DE"), MakeCardinal(AFin, u"FI")}, false);
}

void TParametresGrille::SetDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) {
  if (FDemiPension.FDebutDemiPension == ADebut && FDemiPension.FFinDemiPension == AFin) return;
  VerifierInitTransaction();
  FDemiPension.FDebutDemiPension = ADebut;
  FDemiPension.FFinDemiPension = AFin;
  MettreAJourLesChampsCalcules();
  if (!GestionLocale())
    NetModifier(cDemiPensionDebutFin, {MakeCardinal(ADebut, u"DB"), MakeCardinal(AFin, u"FN")}, false);
}

void TParametresGrille::SetDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
  if (FDemiPension.FActivation == AActivation && FDemiPension.FActivationRepartition == AActivationRepartition)
    return;
  VerifierInitTransaction();
  FDemiPension.FActivation = AActivation;
  FDemiPension.FActivationRepartition = AActivationRepartition;
  if (!GestionLocale())
    NetModifier(cDemiPensionActivations,
                {MakeBoolean(AActivation, u"AC"), MakeBoolean(AActivationRepartition, u"AR")}, false);
}

void TParametresGrille::SetJourneeContinue(bool AJourneeContinue) {
  if (FJourneeContinue == AJourneeContinue) return;
  VerifierInitTransaction();
  FJourneeContinue = AJourneeContinue;
  if (FJourneeContinue) InitialiserDemiPension();
  if (!GestionLocale()) NetModifier(cJourneeContinue, {MakeBoolean(FJourneeContinue)}, false);
}

void TParametresGrille::SetJoursConcernesDemiPension(Cardinal AJour, bool AValeur) {
  if (AJour >= 7) return;
  Modifier(FJoursConcernesDemiPension[AJour], AValeur, cJoursConcernesDemiPension,
           [&] { return TCustomParametres{MakeCardinal(AJour, u"JO"), MakeBoolean(AValeur, u"VA")}; });
}

void TParametresGrille::SetInterClasseActive(Cardinal AInterClasse, bool AValeur) {
  if (AInterClasse < 1 || AInterClasse > 2) return;
  Modifier(FInterClasse.FActive[AInterClasse - 1], AValeur, cInterClasseActive,
           [&] { return TCustomParametres{MakeCardinal(AInterClasse, u"IN"), MakeBoolean(AValeur, u"AC")}; });
}

void TParametresGrille::SetInterClassePlace(Cardinal AInterClasse, Byte AValeur) {
  if (AInterClasse < 1 || AInterClasse > 2) return;
  Modifier(FInterClasse.FPlace[AInterClasse - 1], AValeur, cInterClassePlace,
           [&] { return TCustomParametres{MakeCardinal(AInterClasse, u"IN"), MakeInteger(AValeur, u"PL")}; });
}

void TParametresGrille::SetJoursLibres(TypeDemiJournee ADemiJour, Cardinal AJour, bool AVAleur) {
  if (static_cast<int>(ADemiJour) >= kNombreDemiJournees || AJour >= 7) return;
  Modifier(FJoursLibres[static_cast<size_t>(ADemiJour)][AJour], AVAleur, cJoursLibres, [&] {
    return TCustomParametres{MakeCardinal(static_cast<Cardinal>(ADemiJour), u"ND"), MakeCardinal(AJour, u"NJ"),
                             MakeBoolean(AVAleur, u"VA")};
  });
}

void TParametresGrille::SetAvecHeuresPleinesApresMidi(bool AAvecHeuresPleinesApresMidi) {
  Modifier(FAvecHeuresPleinesApresMidi, AAvecHeuresPleinesApresMidi, cAvecHeuresPleinesApresMidi,
           [&] { return TCustomParametres{MakeBoolean(FAvecHeuresPleinesApresMidi)}; });
}

void TParametresGrille::SetGrilleImposeeparZKT(bool AGrilleImposeeparZKT) {
  Modifier(FGrilleImposeeparZKT, AGrilleImposeeparZKT, cGrilleImposeeparZKT,
           [&] { return TCustomParametres{MakeBoolean(FGrilleImposeeparZKT)}; });
}

void TParametresGrille::SetJoursOuvres(const TypeJoursOuvres& AJoursOuvres) {
  TCustomParametres entrees;
  Integer n = 0;
  for (int j = 0; j < 7; ++j)
    if (FJoursOuvres[static_cast<size_t>(j)] != AJoursOuvres[static_cast<size_t>(j)])
      AddParametre(entrees, n, MakeBoolean(AJoursOuvres[static_cast<size_t>(j)], NomJourOuvre(j)));
  if (n > 0) {
    VerifierInitTransaction();
    FJoursOuvres = AJoursOuvres;
    if (!GestionLocale()) NetModifier(cJoursOuvres, std::move(entrees), false);
    // Local or not: the pages that show the week follow the open days.
    NotifierApresModification(*this, &FJoursOuvres, u"JOURSOUVRES");
  }
  MettreAJourLesChampsCalcules();
}

void TParametresGrille::TraiterCommandeModification(Integer AIdentifiantMethode, TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cPlacesParSequence:
      return SetPlacesParSequence(p.GetCardinal(u""));
    case cSequencesParJour:
      return SetSequencesParJour(p.GetCardinal(u""));
    case cDureeSequence:
      return SetDureeSequence(TypeDuree{p.GetReal(u"")});
    case cPremierJourSemaine:
      return SetPremierJourSemaine(p.GetCardinal(u""));
    case cDemiPensionServiceRemplissage: {
      const Cardinal ns = p.GetCardinal(u"NS"), se = p.GetCardinal(u"SE"), jo = p.GetCardinal(u"JO");
      return SetDemiPensionServiceRemplissage(ns, se, jo, p.GetCardinal(u"VA"));
    }
    case cDemiPensionServiceActif: {
      const Cardinal ns = p.GetCardinal(u"NS");
      return SetDemiPensionServiceActif(ns, p.GetBoolean(u"SA"));
    }
    case cDemiPensionServicesInactifFrom:
      return SetDemiPensionServicesInactifFrom(p.GetCardinal(u"NF"));
    case cDemiPensionServiceEffectif: {
      const Cardinal ns = p.GetCardinal(u"NS");
      return SetDemiPensionServiceEffectif(ns, p.GetCardinal(u"EF"));
    }
    case cDemiPensionServiceDebutFin: {
      const Cardinal ns = p.GetCardinal(u"NS"), de = p.GetCardinal(u"DE");
      return SetDemiPensionServiceDebutFin(ns, de, p.GetCardinal(u"FI"));
    }
    case cDemiPensionDebutFin: {
      const Cardinal db = p.GetCardinal(u"DB");
      return SetDemiPensionDebutFin(db, p.GetCardinal(u"FN"));
    }
    case cDemiPensionActivations: {
      const bool ac = p.GetBoolean(u"AC");
      return SetDemiPensionActivations(ac, p.GetBoolean(u"AR"));
    }
    case cJourneeContinue:
      return SetJourneeContinue(p.GetBoolean(u""));
    case cJoursConcernesDemiPension: {
      const Cardinal jo = p.GetCardinal(u"JO");
      return SetJoursConcernesDemiPension(jo, p.GetBoolean(u"VA"));
    }
    case cInterClasseActive: {
      const Cardinal in = p.GetCardinal(u"IN");
      return SetInterClasseActive(in, p.GetBoolean(u"AC"));
    }
    case cInterClassePlace: {
      const Cardinal in = p.GetCardinal(u"IN");
      const Integer pl = p.GetInteger(u"PL");
      if (pl < 0 || pl > 255) return;  // a break place is one byte
      return SetInterClassePlace(in, static_cast<Byte>(pl));
    }
    case cJoursLibres: {
      const Cardinal nd = p.GetCardinal(u"ND"), nj = p.GetCardinal(u"NJ");
      const bool va = p.GetBoolean(u"VA");
      if (nd >= kNombreDemiJournees) return;
      return SetJoursLibres(static_cast<TypeDemiJournee>(nd), nj, va);
    }
    case cAvecHeuresPleinesApresMidi:
      return SetAvecHeuresPleinesApresMidi(p.GetBoolean(u""));
    case cGrilleImposeeparZKT:
      return SetGrilleImposeeparZKT(p.GetBoolean(u""));
    case cJoursOuvres: {
      TypeJoursOuvres jours = FJoursOuvres;
      for (int j = 0; j < 7; ++j) p.TryGetBoolean(NomJourOuvre(j), jours[static_cast<size_t>(j)]);
      return SetJoursOuvres(jours);
    }
    default:
      return;
  }
}

// --- queries ---

TypeInfoGrilleCalcul TParametresGrille::ExtractInfosBase() const {
  return {FJoursParSemaine,        FJoursParSemaineMoins1, FSequencesParJour,      FPlacesParSequence,
          FPlacesParJour,          FPlacesParJourMoins1,   FPlacesParSemaine,      FPlacesParSemaineMoins1,
          FBitsetsParSemaineMoins1, FBitsetsParSemaine};
}

Integer TParametresGrille::NombreSequencesMaxDansUnJour() const {
  const Integer n = TypeDuree{1.0}.NombreDeFois(FDureeSequence);
  return n > 24 ? 24 : n;
}

Integer TParametresGrille::NombreJoursOuvres(TDateTime ADebut, TDateTime AFin) const {
  const double debut = std::floor(ADebut), fin = std::floor(AFin);
  if (debut > fin) return 0;
  const Integer jours = static_cast<Integer>(fin - debut) + 1;
  Integer n = (jours / 7) * static_cast<Integer>(FJoursParSemaine);
  for (double d = debut + (jours / 7) * 7; d <= fin; d += 1) n += EstUnJourOuvre(d) ? 1 : 0;
  return n;
}

TDateTime TParametresGrille::DatePlusXJoursOuvres(TDateTime ADate, Cardinal ANbJours) const {
  if (FJoursParSemaine == 0) return ADate;
  TDateTime d = ADate;
  for (Cardinal i = 0; i < ANbJours; ++i) {
    d += 1;
    while (!EstUnJourOuvre(d)) d += 1;
  }
  return d;
}

TDateTime TParametresGrille::DateMoinsXJoursOuvres(TDateTime ADate, Cardinal ANbJours) const {
  if (FJoursParSemaine == 0) return ADate;
  TDateTime d = ADate;
  for (Cardinal i = 0; i < ANbJours; ++i) {
    d -= 1;
    while (!EstUnJourOuvre(d)) d -= 1;
  }
  return d;
}

Integer TParametresGrille::PremierJourSemaineNormalise() const {
  return static_cast<Integer>((static_cast<core::Int64>(FPremierJourSemaine) + 6) % 7) + 1;
}

TDateTime TParametresGrille::DateDebutSemaineDeLaDate(TDateTime ADate) const {
  const Integer p = PremierJourSemaineNormalise();
  const double d = std::floor(ADate);
  return d - ((JourSystemeDeLaDate(d) - p + 7) % 7);
}

TDateTime TParametresGrille::DateFinSemaineDeLaDate(TDateTime ADate) const {
  const Integer p = PremierJourSemaineNormalise();
  const Integer fin = p == 1 ? 7 : p - 1;
  const double d = std::floor(ADate);
  return d + ((fin - JourSystemeDeLaDate(d) + 7) % 7);
}

Integer TParametresGrille::DernierJourOuvreDeLaSemaineHebdo() const {
  for (Integer j = 6; j >= 0; --j)
    if (FJoursOuvres[static_cast<size_t>(j)]) return j;
  return -1;
}

Integer TParametresGrille::DernierJourOuvreDeLaSemaineSysteme() const {
  const Integer j = DernierJourOuvreDeLaSemaineHebdo();
  return j < 0 ? -1 : JourHebdoEnJourSysteme(j);
}

Integer TParametresGrille::JourHebdoEnJourSysteme(Integer AJourHebdo) const {
  const Integer j = AJourHebdo + static_cast<Integer>(FPremierJourSemaine);
  return j > 7 ? j - 7 : j;
}

Integer TParametresGrille::JourHebdoLundiEnJourHebdo(Integer AJourHebdoLundi) const {
  const Integer j = (AJourHebdoLundi - static_cast<Integer>(FPremierJourSemaine) + 9) % 7;
  return j < 0 ? j + 7 : j;
}

Integer TParametresGrille::JourHebdoEnJourZkT(Integer AJourHebdo, bool& ATrouve) const {
  ATrouve = EstOuvertHebdo(AJourHebdo);
  return ATrouve ? JourHebdoEnJourZkT(AJourHebdo) : -1;
}

Integer TParametresGrille::JourZKTEnJourHebdo(Integer AJourZKT) const {
  Integer rang = 0;
  for (Integer j = 0; j < 7; ++j)
    if (FJoursOuvres[static_cast<size_t>(j)] && rang++ == AJourZKT) return j;
  return AJourZKT;
}

bool TParametresGrille::LaPlaceEstDansDemiJNonTravaillee(Cardinal APlace) const {
  if (FPlacesParJour == 0) return false;
  const Cardinal d = APlace / FPlacesParJour, p = APlace % FPlacesParJour;
  const bool matin = EstLibre(TypeDemiJournee::Matin, d), apresMidi = EstLibre(TypeDemiJournee::ApresMidi, d);
  return (p < FDemiPension.FDebutDemiPension && matin) || (p >= FDemiPension.FFinDemiPension && apresMidi) ||
         (matin && apresMidi);
}

TypeJoursZKT TParametresGrille::JoursSemaine_DemiPension() const {
  TypeJoursZKT jours;
  for (Cardinal d = 0; d < FJoursParSemaine && d < 7; ++d)
    if (FJoursConcernesDemiPension[d]) jours.Inclure(static_cast<Byte>(d));
  return jours;
}

}  // namespace model::params
