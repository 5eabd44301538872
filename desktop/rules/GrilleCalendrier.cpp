#include "desktop/rules/GrilleCalendrier.h"

#include <algorithm>

#include "core/Calendrier.h"
#include "platform/Horloge.h"

namespace desktop::rules {

namespace {

void AnMoisJour(TDateTime ADate, int& AAnnee, int& AMois, int& AJour) {
  platform::DecoderDate(ADate, AAnnee, AMois, AJour);
}

bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of a run of digits; -1 when it holds anything else, is empty
// or too long to be a date component.
int Valeur(core::StringView ATexte) {
  if (ATexte.empty() || ATexte.size() > 9) return -1;
  int v = 0;
  for (char16_t c : ATexte) {
    if (!EstChiffre(c)) return -1;
    v = v * 10 + (c - u'0');
  }
  return v;
}

enum class TComposant : uint8_t { Jour, Mois, Annee };

// Step 4 of the test: a typed component is valid.
bool ComposantValide(TComposant AGenre, core::StringView ATexte, const TModeleDate& AModele) {
  const int v = Valeur(ATexte);
  if (v < 0) return false;
  switch (AGenre) {
    case TComposant::Annee: return v >= 1 && v <= AModele.MaxAnnee;
    case TComposant::Mois: return ATexte.size() == 1 ? v <= 1 : v >= 1 && v <= AModele.MaxMois;
    default: return ATexte.size() == 1 ? v <= 3 : v >= 1 && v <= AModele.MaxJour;
  }
}

// A component still being typed (blanks where nothing is typed yet): a
// digit in its first place must be able to start a valid one; a first
// place still blank can take any digit that makes the rest valid.
bool ComposantPossible(TComposant AGenre, core::StringView AComposant, const TModeleDate& AModele) {
  for (char16_t c : AComposant)
    if (c != u' ' && !EstChiffre(c)) return false;
  if (AGenre == TComposant::Annee || AComposant.empty() || AComposant[0] == u' ') return true;
  return ComposantValide(AGenre, AComposant.substr(0, 1), AModele);
}

// The text's three components (split at the separator, the third keeping
// any further separator, missing ones empty).
std::array<core::StringView, 3> Composants(core::StringView ATexte, char16_t ASeparateur) {
  std::array<core::StringView, 3> r;
  for (size_t k = 0; k < 2; ++k) {
    const size_t p = ATexte.find(ASeparateur);
    if (p == core::StringView::npos) {
      r[k] = ATexte;
      return r;
    }
    r[k] = ATexte.substr(0, p);
    ATexte.remove_prefix(p + 1);
  }
  r[2] = ATexte;
  return r;
}

// The month of a month name of the fixed locale, long or short, or -1.
int MoisDuNom(core::StringView ANom) {
  for (int m = 1; m <= 12; ++m)
    for (bool longNom : {true, false})
      if (core::TMethodesCalendrier::StrNumeroMoisEnFrancais(m, longNom, false) == ANom) return m;
  return -1;
}

}  // namespace

int NombreJoursMois(int AAnnee, int AMois) {
  return core::TMethodesCalendrier::NombreJours(static_cast<core::Word>(AAnnee), static_cast<core::Byte>(AMois));
}

TDateTime Maintenant() { return platform::HorlogeCourante().Maintenant(); }

core::String NomLongMois(int AMois) { return core::TMethodesCalendrier::StrNumeroMoisEnFrancais(AMois, true, false); }

core::String NomCourtJour(int AJourSemaine) {
  // 2 January 2000 was a Sunday.
  return core::TMethodesCalendrier::StrJourEnFrancais(platform::EncoderDate(2000, 1, 2) + (AJourSemaine % 7), false);
}

int PremierJourGrille(TDateTime ADate, int APremierJourSemaine) {
  int a, m, j;
  AnMoisJour(ADate, a, m, j);
  const int w = platform::JourDeLaSemaine(platform::EncoderDate(a, m, 1));
  const int c = (w - APremierJourSemaine + 7) % 7;
  return c == 0 ? -5 : 2 - c;
}

TCelluleCalendrier DateDeCellule(TDateTime ADate, int N) {
  int a, m, j;
  AnMoisJour(ADate, a, m, j);
  return {platform::EncoderDate(a, m, 1) + N - 1, N >= 1 && N <= NombreJoursMois(a, m)};
}

TListeMois ListeMois(TDateTime ADate, TDateTime ADateMin, TDateTime ADateMax) {
  int a, m, j, aMin = 0, mMin = 0, aMax = 0, mMax = 0;
  AnMoisJour(ADate, a, m, j);
  if (ADateMin != 0) AnMoisJour(ADateMin, aMin, mMin, j);
  if (ADateMax != 0) AnMoisJour(ADateMax, aMax, mMax, j);
  TListeMois r{};
  size_t n = 0;
  for (int mois = 1; mois <= 12; ++mois) {
    if (ADateMin != 0 && a == aMin && mois < mMin) continue;
    if (ADateMax != 0 && a == aMax && mois > mMax) continue;
    r[n++] = mois;
  }
  return r;
}

int PositionMois(const TListeMois& AListe, int AMois) {
  int dernier = 0;
  for (int i = 0; i < 12 && AListe[static_cast<size_t>(i)] != 0; ++i) {
    if (AListe[static_cast<size_t>(i)] == AMois) return i;
    dernier = i;
  }
  return AListe[0] != 0 && AMois < AListe[0] ? 0 : dernier;
}

TDateTime DecalerMois(TDateTime ADate, int N) {
  int a, m, j;
  AnMoisJour(ADate, a, m, j);
  m += N;
  if (m > 12) m -= 12;
  if (m < 1) m += 12;
  return platform::EncoderDate(a, m, std::min(j, NombreJoursMois(a, m)));
}

std::optional<TDateTime> DecalerAnnee(TDateTime ADate, int N) {
  int a, m, j;
  AnMoisJour(ADate, a, m, j);
  a += N;
  if (a < kAnneeMinCalendrier || a > kAnneeMaxCalendrier) return std::nullopt;
  return platform::EncoderDate(a, m, std::min(j, NombreJoursMois(a, m)));
}

TDateTime BornerDate(TDateTime ADate, TDateTime ADateMin, TDateTime ADateMax) {
  if (ADateMin != 0 && ADate < ADateMin) return ADateMin;
  if (ADateMax != 0 && ADate > ADateMax) return ADateMax;
  return ADate;
}

// --- forbidden dates ---

void TDatesInterdites::SetDateInterdites(core::TArrayOfDateTime* AListe) {
  if (AListe == FListe) return;
  FPropre.reset();
  FListe = AListe;
}

core::TArrayOfDateTime& TDatesInterdites::Liste() {
  if (!FListe) {
    FPropre = core::Creer<core::TArrayOfDateTime>(0, 100);
    FPropre->SetDoublonsAutorises(false);
    FListe = FPropre.get();
  }
  return *FListe;
}

void TDatesInterdites::AjouterJourInterdit(TDateTime ADate) { Liste().AjouterElement(JourEntier(ADate)); }

void TDatesInterdites::AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin) {
  core::TArrayOfDateTime& l = Liste();
  for (TDateTime d = JourEntier(ADateDebut), fin = JourEntier(ADateFin); d <= fin; d += 1) l.AjouterElement(d);
}

void TDatesInterdites::AjouterJoursInterdits(const core::TArrayOfDateTime& AArrayJours) {
  core::TArrayOfDateTime& l = Liste();
  for (Integer i = 0; i < AArrayJours.NombreElements(); ++i) l.AjouterElement(AArrayJours.GetValeur(i));
}

bool TDatesInterdites::EstDateInterdite(TDateTime ADate) const {
  if (DateMin != 0 && ADate < DateMin) return true;
  if (DateMax != 0 && ADate > DateMax) return true;
  if (JoursInterdits.test(static_cast<size_t>(platform::JourDeLaSemaine(ADate) - 1))) return true;
  return FListe && FListe->ElementExiste(JourEntier(ADate));
}

// --- grid ---

std::optional<TDateTime> TGrilleCalendrier::DateSousPoint(Integer X, Integer Y) const {
  if (X < Gauche || X >= Droite || Y < Haut || Y >= Bas || CellW <= 0 || CellH <= 0) return std::nullopt;
  for (int ligne = 0; ligne < 6; ++ligne) {
    const Integer yb = BevelTop + CellH + 3 + ligne * CellH;
    if (Y < yb - CellH || Y >= yb) continue;
    for (int colonne = 0; colonne < 7; ++colonne) {
      const Integer x0 = Gauche + 1 + colonne * CellW;
      if (X >= x0 && X < x0 + CellW) return DateDeCellule(Date, PremierJour + colonne + 7 * ligne).Date;
    }
  }
  return std::nullopt;
}

// --- date text ---

TModeleDate::TModeleDate(core::StringView AModele, char16_t ASeparateur) : Separateur(ASeparateur) {
  Numerique = std::all_of(AModele.begin(), AModele.end(), [&](char16_t c) { return EstChiffre(c) || c == ASeparateur; });
  MoisEnLettres = false;
  bool jour = false, mois = false, annee = false;
  const auto c = Composants(AModele, ASeparateur);
  for (int k = 0; k < 3; ++k) {
    const int v = Valeur(c[static_cast<size_t>(k)]);
    if (v < 0) {
      MoisEnLettres = mois = true;
      PosMois = k;
    } else if (v == 12 && !mois) {
      mois = true, PosMois = k, MaxMois = v;
    } else if (v == 31 && !jour) {
      jour = true, PosJour = k, MaxJour = v;
    } else if ((v == 99 || v == 9999) && !annee) {
      annee = true, PosAnnee = k, MaxAnnee = v;
    }
  }
}

const TModeleDate& ModeleDateFrancais() {
  static const TModeleDate m;
  return m;
}

bool EstTexteDateValide(core::StringView ATexte, const TDatesInterdites& AInterdictions, const TModeleDate& AModele) {
  const char16_t sep = AModele.Separateur;
  bool blanc = false, numerique = true;
  for (char16_t c : ATexte) {
    if (c == u' ')
      blanc = true;
    else if (!EstChiffre(c) && c != sep)
      numerique = false;
  }
  if (numerique != AModele.Numerique) return false;

  const auto composants = Composants(ATexte, sep);
  const auto genre = [&](int k) {
    if (k == AModele.PosAnnee) return TComposant::Annee;
    return k == AModele.PosMois ? TComposant::Mois : TComposant::Jour;
  };
  if (blanc) {
    for (int k = 0; k < 3; ++k) {
      const core::StringView c = composants[static_cast<size_t>(k)];
      if (AModele.MoisEnLettres && k == AModele.PosMois) continue;
      const bool complet = c.find(u' ') == core::StringView::npos;
      if (complet ? !ComposantValide(genre(k), c, AModele) : !ComposantPossible(genre(k), c, AModele)) return false;
    }
    return true;
  }

  const core::StringView j = composants[static_cast<size_t>(AModele.PosJour)];
  const core::StringView m = composants[static_cast<size_t>(AModele.PosMois)];
  const core::StringView a = composants[static_cast<size_t>(AModele.PosAnnee)];
  if (!ComposantValide(TComposant::Jour, j, AModele) || !ComposantValide(TComposant::Annee, a, AModele)) return false;
  int mois;
  if (AModele.MoisEnLettres) {
    mois = MoisDuNom(m);
  } else {
    if (!ComposantValide(TComposant::Mois, m, AModele)) return false;
    mois = Valeur(m);
  }
  const int jour = Valeur(j), annee = Valeur(a);
  if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 || jour > NombreJoursMois(annee, mois))
    return false;
  return !AInterdictions.EstDateInterdite(platform::EncoderDate(annee, mois, jour));
}

core::String MasqueSaisieQt(core::StringView AMasque) {
  core::String r;
  bool echappe = false;
  for (char16_t c : AMasque.substr(0, AMasque.find(u';'))) {
    if (echappe) {
      r += u'\\';
      r += c;
      echappe = false;
    } else if (c == u'\\') {
      echappe = true;
    } else if (c == u'0') {
      r += u'9';
    } else if (c == u'9') {
      r += u'0';
    } else if (c != u'!') {
      r += c;
    }
  }
  return r;
}

core::String TexteDate(TDateTime ADate) { return core::TMethodesCalendrier::DateCourte(ADate); }

std::optional<TDateTime> LireTexteDate(core::StringView ATexte) {
  const auto c = Composants(ATexte, u'/');
  const int j = Valeur(c[0]), m = Valeur(c[1]), a = Valeur(c[2]);
  if (a < 1 || a > 9999 || m < 1 || m > 12 || j < 1 || j > NombreJoursMois(a, m)) return std::nullopt;
  return platform::EncoderDate(a, m, j);
}

}  // namespace desktop::rules
