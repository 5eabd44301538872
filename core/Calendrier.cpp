#include "core/Calendrier.h"

#include <cmath>
#include <string>

#include "core/ExceptionsRTL.h"
#include "core/Heures.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace core {
namespace {

Int64 Jour(TDateTime d) { return static_cast<Int64>(std::trunc(d)); }

int JourSemaine(TDateTime d) { return platform::JourDeLaSemaine(static_cast<double>(Jour(d))); }

// floor division
Int64 DivBas(Int64 a, Int64 b) {
  Int64 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

void AnMoisJour(TDateTime d, int& a, int& m, int& j) { platform::DecoderDate(static_cast<double>(Jour(d)), a, m, j); }

String Decimal(Int64 n) {
  const std::string s = std::to_string(n);
  return String(s.begin(), s.end());
}

String DeuxChiffres(int n) {
  String s = Decimal(n);
  if (s.size() < 2) s.insert(0, u"0");
  return s;
}

const char16_t* const kMoisLongs[12] = {u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
                                        u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
const char16_t* const kMoisCourts[12] = {u"janv.", u"févr.", u"mars", u"avr.", u"mai", u"juin",
                                         u"juil.", u"août", u"sept.", u"oct.", u"nov.", u"déc."};

// Calendar month of rank r counted from F's month (may roll into the next year).
void MoisDeRang(TDateTime F, Integer r, int& annee, int& mois) {
  int a, m, j;
  AnMoisJour(F, a, m, j);
  const int total = m + r - 1;
  annee = a + DivBas(total - 1, 12);
  mois = static_cast<int>(total - 1 - 12 * DivBas(total - 1, 12)) + 1;
}

}  // namespace

Byte TMethodesCalendrier::NombreJours(Word AAnnee, Byte AMois) {
  static const Byte jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (AMois < 1 || AMois > 12) return 0;
  const bool bissextile = (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0;
  return AMois == 2 && bissextile ? 29 : jours[AMois - 1];
}

Integer TMethodesCalendrier::SemaineIso(TDateTime ADate) {
  const Int64 j = Jour(ADate);
  const int joursDepuisLundi = (JourSemaine(static_cast<double>(j)) + 5) % 7;  // Monday 0
  const Int64 jeudi = j - joursDepuisLundi + 3;
  int a, m, d;
  platform::DecoderDate(static_cast<double>(jeudi), a, m, d);
  const Int64 premierJanvier = static_cast<Int64>(platform::EncoderDate(a, 1, 1));
  return static_cast<Integer>((jeudi - premierJanvier) / 7 + 1);
}

Integer TMethodesCalendrier::NombreSemainesIso(Integer AAnnee) {
  return SemaineIso(platform::EncoderDate(AAnnee, 12, 28));
}

TDateTime TMethodesCalendrier::LundiSemaineIso(Integer AAnnee, Integer ASemaine) {
  if (ASemaine < 1 || ASemaine > NombreSemainesIso(AAnnee)) return -1;
  const Int64 quatreJanvier = static_cast<Int64>(platform::EncoderDate(AAnnee, 1, 4));
  const int joursDepuisLundi = (JourSemaine(static_cast<double>(quatreJanvier)) + 5) % 7;
  return static_cast<double>(quatreJanvier - joursDepuisLundi + 7 * (ASemaine - 1));
}

String TMethodesCalendrier::StrJourEnFrancais(TDateTime ADate, bool AAvecJourLong) {
  static const char16_t* const kJoursLongs[7] = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                                                 u"jeudi",    u"vendredi", u"samedi"};
  static const char16_t* const kJoursCourts[7] = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};
  const int js = platform::JourDeLaSemaine(ADate) - 1;
  return AAvecJourLong ? kJoursLongs[js] : kJoursCourts[js];
}

String TMethodesCalendrier::DateAuFormat(TDateTime ADate, StringView AFormatDate) {
  const StringView f = AFormatDate.empty() ? StringView(u"dd/mm/yy") : AFormatDate;
  int an = 0, mois = 0, jour = 0;
  platform::DecoderDate(ADate, an, mois, jour);
  const auto nombre = [](long long AValeur, size_t ALargeur) {
    String r = Decimal(AValeur);
    if (r.size() < ALargeur) r.insert(0, ALargeur - r.size(), u'0');
    return r;
  };
  String r;
  size_t i = 0;
  while (i < f.size()) {
    const char16_t c = f[i];
    const char16_t bas = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if (c == u'"' || c == u'\'') {
      const size_t fin = f.find(c, i + 1);
      const size_t bout = fin == StringView::npos ? f.size() : fin;
      r.append(f.substr(i + 1, bout - i - 1));
      i = bout == f.size() ? bout : bout + 1;
      continue;
    }
    if (bas != u'd' && bas != u'm' && bas != u'y') {
      r += c;
      ++i;
      continue;
    }
    size_t n = 0;
    while (i + n < f.size() && (f[i + n] == c || f[i + n] == static_cast<char16_t>(bas - 32) || f[i + n] == bas)) ++n;
    i += n;
    if (bas == u'd') {
      if (n <= 2) r += nombre(jour, n == 2 ? 2 : 0);
      else r += StrJourEnFrancais(ADate, n > 3);
    } else if (bas == u'm') {
      if (n <= 2) r += nombre(mois, n);
      else r += StrNumeroMoisEnFrancais(mois, n >= 4, false);
    } else {
      r += n <= 2 ? nombre(an % 100, 2) : nombre(an, 4);
    }
  }
  return r;
}

String TMethodesCalendrier::DateCourte(TDateTime ADate) {
  int a, m, j;
  AnMoisJour(ADate, a, m, j);
  String an = Decimal(a);
  if (an.size() < 4) an.insert(0, 4 - an.size(), u'0');
  return DeuxChiffres(j) + u"/" + DeuxChiffres(m) + u"/" + an;
}

Integer TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire) {
  if (ACalendaire) return SemaineIso(ADate);
  return static_cast<Integer>(DivBas(Jour(ADate) - Jour(APremiereDate), 7) + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, Integer& ASemaine,
                                              Integer& AJour) {
  const Int64 ecart = Jour(ADate) - Jour(APremiereDate);
  ASemaine = static_cast<Integer>(DivBas(ecart, 7) + 1);
  AJour = static_cast<Integer>(ecart - 7 * DivBas(ecart, 7));
}

TDateTime TMethodesCalendrier::ChaineEnDate(StringView AChaine) {
  // d/m/y with "/", "-" or "." between; a two-digit year falls in 1950..2049.
  int parties[3] = {0, 0, 0};
  int chiffres[3] = {0, 0, 0};
  int k = 0;
  size_t i = 0, fin = AChaine.size();
  while (i < fin && AChaine[i] == u' ') ++i;
  while (fin > i && AChaine[fin - 1] == u' ') --fin;
  for (; i < fin; ++i) {
    const char16_t c = AChaine[i];
    if (c >= u'0' && c <= u'9') {
      if (++chiffres[k] > 4) return -1;
      parties[k] = parties[k] * 10 + (c - u'0');
    } else if ((c == u'/' || c == u'-' || c == u'.') && k < 2 && chiffres[k] > 0) {
      ++k;
    } else {
      return -1;
    }
  }
  if (k != 2 || chiffres[0] == 0 || chiffres[0] > 2 || chiffres[1] == 0 || chiffres[1] > 2 || chiffres[2] == 0)
    return -1;
  int annee = parties[2];
  if (chiffres[2] <= 2) annee += annee < 50 ? 2000 : 1900;
  const int mois = parties[1], jour = parties[0];
  if (annee < 1 || mois < 1 || mois > 12 || jour < 1 || jour > NombreJours(static_cast<Word>(annee), static_cast<Byte>(mois)))
    return -1;
  return platform::EncoderDate(annee, mois, jour);
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) { return PremierJourSemaineLePlusProche(2, ADate); }

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate) {
  const Int64 j = Jour(ADate);
  return static_cast<double>(j + (((APremierJourSemaine - JourSemaine(ADate) + 10) % 7 + 7) % 7) - 3);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate) {
  const Int64 j = Jour(ADate);
  return static_cast<double>(j + (((APremierJourSemaine - JourSemaine(ADate) + 9) % 7 + 7) % 7) - 3);
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  int a, m, j;
  AnMoisJour(ADate, a, m, j);
  Int64 d = static_cast<Int64>(platform::EncoderDate(m >= 8 ? a : a - 1, 9, 1));
  if (JourSemaine(static_cast<double>(d)) == 2) return static_cast<double>(d);
  int pas = 0;
  while (JourSemaine(static_cast<double>(d)) != 2) {
    --d;
    ++pas;
  }
  if (pas >= 3) d += 7;
  return static_cast<double>(d);
}

String TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
  int a, m, j;
  AnMoisJour(ADate, a, m, j);
  return Decimal(a) + u"-" + Decimal(a + 1);
}

String TMethodesCalendrier::NumeroSemaineEnChaine(Integer ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire) {
  if (ACalendaire) return Decimal(SemaineIso(Jour(APremiereDate) + 7.0 * (ANumeroSemaine - 1)));
  return Decimal(ANumeroSemaine);
}

String TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, Integer ANombreSemaines) {
  return DateCourte(ADate + 7.0 * ANombreSemaines);
}

Byte TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, Integer ARangMois) {
  int a, m, j;
  AnMoisJour(APremiereDate, a, m, j);
  int r = m + ARangMois - 1;
  if (r > 12) r -= 12;
  return static_cast<Byte>(r);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, Integer ARangMois, bool AChercherLundi) {
  int annee, mois;
  MoisDeRang(APremiereDate, ARangMois, annee, mois);
  Int64 d = static_cast<Int64>(platform::EncoderDate(annee, mois, 1));
  if (AChercherLundi)
    while (JourSemaine(static_cast<double>(d)) != 2) --d;
  return static_cast<double>(d);
}

TDateTime TMethodesCalendrier::Date(Integer ANumeroSemaine, Integer AJourSemaine, TDateTime APremiereDate) {
  const int jourF = JourSemaine(APremiereDate);
  double r = APremiereDate + 7.0 * (ANumeroSemaine - 1) + (AJourSemaine - jourF);
  if (AJourSemaine < jourF) r += 7;
  return r;
}

String TMethodesCalendrier::StrNumeroMoisEnFrancais(Integer ANumeroDuMois, bool AAvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  if (ANumeroDuMois < 1 || ANumeroDuMois > 12) return String();
  String r = AAvecMoisLong ? kMoisLongs[ANumeroDuMois - 1] : kMoisCourts[ANumeroDuMois - 1];
  if (APremiereLettreMajuscule && !r.empty() && r[0] >= u'a' && r[0] <= u'z') r[0] = static_cast<char16_t>(r[0] - 32);
  return r;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(String& AChaineDate, bool AAvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  const size_t blanc = AChaineDate.find(u' ');
  const size_t debut = blanc == String::npos ? 0 : blanc + 1;
  const Integer mois = ChaineEnEntier(AChaineDate.substr(std::min(debut, AChaineDate.size()), 2));
  if (mois < 1 || mois > 12) throw EConvertError("'" + std::to_string(mois) + "' n'est pas un mois correct");
  AChaineDate.replace(debut, 2, StrNumeroMoisEnFrancais(mois, AAvecMoisLong, APremiereLettreMajuscule));
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(Integer AMois, TDateTime APremiereDate, Integer& ADebut,
                                                       Integer& AFin, bool ACorrigerHorsAnnee) {
  int annee, mois;
  MoisDeRang(APremiereDate, AMois, annee, mois);
  const Int64 premier = static_cast<Int64>(platform::EncoderDate(annee, mois, 1));
  const Int64 dernier = premier + NombreJours(static_cast<Word>(annee), static_cast<Byte>(mois)) - 1;
  const Int64 f = Jour(APremiereDate);
  ADebut = static_cast<Integer>((premier - f) / 7 + 1);  // truncating, as the original
  if (ADebut < 1) ADebut = 1;
  AFin = static_cast<Integer>((dernier - f) / 7 + 1);
  if (ACorrigerHorsAnnee && AFin > 52) AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(Integer ANumeroSemaine, TDateTime APremiereDate,
                                                                    Integer& ADebut, Integer& AFin, Integer& AMois,
                                                                    Integer& ANumeroMois) {
  const Int64 s = Jour(APremiereDate) + 7LL * (ANumeroSemaine - 1);
  int aS, mS, jS, aE, mE, jE, aF, mF, jF;
  AnMoisJour(static_cast<double>(s), aS, mS, jS);
  AnMoisJour(static_cast<double>(s + 6), aE, mE, jE);
  AnMoisJour(APremiereDate, aF, mF, jF);
  int annee = aS, mois = mS;
  if (!(mE == mS || jE <= 3)) {
    annee = aE;
    mois = mE;
  }
  int index = mois;
  if (annee != aF || (ANumeroSemaine == 52 && mois == mF)) index += 12;
  const Integer r = index - mF + 1;
  CalculerSemainesDuMoisNumero(r, APremiereDate, ADebut, AFin, false);
  const Int64 premier = static_cast<Int64>(platform::EncoderDate(annee, mois, 1));
  const Int64 dernier = premier + NombreJours(static_cast<Word>(annee), static_cast<Byte>(mois)) - 1;
  const int jp = JourSemaine(static_cast<double>(premier));
  const int jd = JourSemaine(static_cast<double>(dernier));
  if (r > 1 && (jp == 6 || jp == 7 || jp == 1)) ++ADebut;
  if (r <= 12 && (jd == 2 || jd == 3 || jd == 4)) --AFin;
  if (AFin > 52) AFin = 52;
  AMois = mois;
  ANumeroMois = r;
}

void TMethodesCalendrier::AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Integer& AAnnee, Integer& AMois,
                                       Integer& APremierJour, Integer& ADernierJour) {
  int annee, mois;
  MoisDeRang(APremiereDate, AMoisRelatif, annee, mois);
  int aF, mF, jF;
  AnMoisJour(APremiereDate, aF, mF, jF);
  AAnnee = annee;
  AMois = mois;
  APremierJour = AMoisRelatif == 1 ? jF : 1;
  ADernierJour = AMoisRelatif == 13 ? jF - 1 : NombreJours(static_cast<Word>(annee), static_cast<Byte>(mois));
}

void TMethodesCalendrier::AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Integer& AAnnee,
                                       Integer& AMois) {
  Integer p, d;
  AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois, p, d);
}

Integer TMethodesCalendrier::GetNumeroMoisAbsolu(Integer AMoisRelatif, TDateTime APremiereDate) {
  Integer a, m;
  AnalyserMois(AMoisRelatif, APremiereDate, a, m);
  return m;
}

}  // namespace core
