// Dated texts of week domains ("du 5 au 9 septembre 2011").
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Calendrier.h"
#include "core/Domaine.h"
#include "platform/Horloge.h"

namespace core {
namespace {


String Decimal(Int64 n) {
  const std::string s = std::to_string(n);
  return String(s.begin(), s.end());
}

String Remplir(Int64 n, size_t largeur) {
  String s = Decimal(n);
  if (s.size() < largeur) s.insert(0, largeur - s.size(), u'0');
  return s;
}

// The date pattern of a format: letter counts of each part.
struct Motif {
  int jours = 0;     // weekday letters
  int d = 0;         // day of month
  int m = 0;         // month
  int y = 0;         // year letters
  bool fyy = false;  // the year only when needed
};

Motif LireMotif(StringView f) {
  Motif r;
  size_t i = 0;
  auto passer = [&] {
    while (i < f.size() && !(f[i] >= u'a' && f[i] <= u'z')) ++i;
  };
  auto compter = [&](char16_t c) {
    int n = 0;
    while (i < f.size() && f[i] == c) {
      ++n;
      ++i;
    }
    return n;
  };
  passer();
  r.jours = compter(u'j');
  passer();
  r.d = compter(u'd');
  passer();
  r.m = compter(u'm');
  passer();
  if (f.substr(i, 3) == u"fyy") {
    r.fyy = true;
  } else {
    r.y = compter(u'y');
  }
  return r;
}

// Writes a date as the pattern asks: weekday, blank, day, separator, month,
// separator, year; the separator is "/" for a two-letter month, else a blank.
String Ecrire(TDateTime date, int jours, int d, int m, int y) {
  int an, mois, jour;
  platform::DecoderDate(date, an, mois, jour);
  const String sep = m == 2 ? u"/" : u" ";
  String r;
  if (jours == 1)
    r += Decimal(jour);
  else if (jours == 2)
    r += Remplir(jour, 2);
  else if (jours == 3)
    r += TMethodesCalendrier::StrJourEnFrancais(date, false);
  else if (jours >= 4)
    r += TMethodesCalendrier::StrJourEnFrancais(date, true);
  r += u" ";
  if (d == 1)
    r += Decimal(jour);
  else if (d == 2)
    r += Remplir(jour, 2);
  else if (d == 3)
    r += TMethodesCalendrier::StrJourEnFrancais(date, false);
  else if (d >= 4)
    r += TMethodesCalendrier::StrJourEnFrancais(date, true);
  r += sep;
  if (m == 1)
    r += Decimal(mois);
  else if (m == 2)
    r += Remplir(mois, 2);
  else if (m >= 3)
    r += TMethodesCalendrier::StrNumeroMoisEnFrancais(mois, m >= 4, false);
  r += sep;
  if (y >= 1 && y <= 2)
    r += Remplir(an % 100, 2);
  else if (y >= 3)
    r += Remplir(an, 4);
  // Blanks at both ends, and a separator left dangling, go.
  for (;;) {
    const size_t avant = r.size();
    while (!r.empty() && (r.front() == u' ')) r.erase(0, 1);
    while (!r.empty() && (r.back() == u' ' || r.back() == u'/')) r.pop_back();
    if (r.size() == avant) break;
  }
  // Inner double blanks left by empty parts.
  for (size_t p; (p = r.find(u"  ")) != String::npos;) r.erase(p, 1);
  return r;
}

String Normaliser(StringView AFormat) {
  String f(AFormat);
  for (char16_t& c : f)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  while (!f.empty() && f.front() == u' ') f.erase(0, 1);
  while (!f.empty() && f.back() == u' ') f.pop_back();
  return f;
}

String Couper(const String& s) {
  size_t a = 0, b = s.size();
  while (a < b && s[a] == u' ') ++a;
  while (b > a && s[b - 1] == u' ') --b;
  return s.substr(a, b - a);
}

double JourDe(double d) { return std::trunc(d); }

String DeuxDates(TDateTime d1, TDateTime d2, bool seul, StringView AFormatDate) {
  String f = Normaliser(AFormatDate);
  String tete, milieu;
  bool tiret = false;
  if (f.find(u"au") != String::npos) {
    if (!seul) milieu = u"au";
    if (f.find(u"du") != String::npos) {
      tete = seul ? u"le" : u"du";
      f.erase(0, std::min<size_t>(4, f.size()));
    } else {
      f.erase(0, std::min<size_t>(2, f.size()));
    }
  } else if (f.find(u"entrele") != String::npos) {
    if (seul) {
      tete = u"le";
    } else {
      tete = u"entre le";
      milieu = u"et le";
    }
    f.erase(0, std::min<size_t>(7, f.size()));
  } else if (f.find(u"tiret") != String::npos) {
    tiret = true;
    if (!seul) milieu = u"-";
    f.erase(0, std::min<size_t>(5, f.size()));
  }
  const Motif mo = LireMotif(f);
  int a1, m1, j1, a2, m2, j2;
  platform::DecoderDate(d1, a1, m1, j1);
  platform::DecoderDate(d2, a2, m2, j2);
  if (seul) {
    const String t = Ecrire(d1, mo.jours, mo.d, mo.m, mo.fyy ? 0 : mo.y);
    return Couper(tete.empty() ? t : tete + u" " + t);
  }
  const int y2 = mo.fyy ? (a1 != a2 ? 2 : 0) : mo.y;
  const String fin = Ecrire(d2, mo.jours, mo.d, mo.m, y2);
  int y1 = y2, m1l = mo.m;
  if (!tiret && mo.m >= 3 && a1 == a2) {
    y1 = 0;
    if (m1 == m2) m1l = 0;
  }
  const String debut = Ecrire(d1, mo.jours, mo.d, m1l, y1);
  String r;
  if (!tete.empty()) r += tete + u" ";
  r += debut;
  if (!milieu.empty()) r += u" " + milieu + u" ";
  r += fin;
  return Couper(r);
}

}  // namespace

String TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                  TDateTime ADateMin, Integer AIndJourSemDeb, StringView AFormatDate) {
  if (ADomaine.EstVide()) return u"?";
  double d = JourDe(ADateDebutPremiereSemaine + 7.0 * (ChercherLaPremiereSemaine(ADomaine) - 1) + AIndJourSemDeb);
  if (d < ADateMin) d = ADateMin;
  String f = Normaliser(AFormatDate);
  String tete;
  if (f.find(u"le") != String::npos) {
    tete = u"le";
    f.erase(0, std::min<size_t>(2, f.size()));
  }
  const Motif mo = LireMotif(f);
  const String t = Ecrire(d, mo.jours, mo.d, mo.m, mo.fyy ? 0 : mo.y);
  return Couper(tete.empty() ? t : tete + u" " + t);
}

String TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                   TDateTime ADateMin, TDateTime ADateMax, Integer AIndJourSemDeb,
                                   Integer AIndJourSemFin, StringView AFormatDate) {
  if (ADomaine.EstVide()) return u"?";
  const Integer premiere = ChercherLaPremiereSemaine(ADomaine), derniere = ChercherLaDerniereSemaine(ADomaine);
  double d1 = JourDe(ADateDebutPremiereSemaine + 7.0 * (premiere - 1) + AIndJourSemDeb);
  if (d1 < ADateMin) d1 = ADateMin;
  double d2 = JourDe(ADateDebutPremiereSemaine + 7.0 * (derniere - 1) + AIndJourSemFin);
  if (d2 > ADateMax) d2 = ADateMax;
  const bool seul = premiere == derniere && AIndJourSemDeb == AIndJourSemFin;
  return DeuxDates(d1, d2, seul, AFormatDate);
}

String TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                  TDateTime ADateMin, TDateTime ADateMax, Integer AIndJourSemDeb,
                                                  Integer AIndJourSemFin, StringView AFormatDate,
                                                  StringView ASeparateur) {
  const String joint = ASeparateur.empty() ? String(u" ") : u" " + String(ASeparateur) + u" ";
  String r;
  TypeDomaine reste = ADomaine;
  bool premier = true;
  while (!reste.EstVide()) {
    Integer d, f;
    Decomposer(reste, d, f);
    TypeDomaine run;
    run.InclurePlage(d, f);
    if (!premier) r += joint;
    premier = false;
    r += ToStrDate(run, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb, AIndJourSemFin, AFormatDate);
    SupprimerLesSemaines(d, f, reste);
  }
  return r;
}

String TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                    TDateTime ADateMin, TDateTime ADateMax, Integer AIndJourSemDeb,
                                    Integer AIndJourSemFin, StringView AFormatDate) {
  return ToStrDatesAvecSeparateur(ADomaine, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                                  AIndJourSemFin, AFormatDate, u"");
}

}  // namespace core
