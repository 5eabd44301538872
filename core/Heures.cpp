#include "core/Heures.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/ExceptionsRTL.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace core {
namespace {

String Decimal(Int64 n) {
  const std::string s = std::to_string(n);
  return String(s.begin(), s.end());
}

String DeuxChiffres(Int64 n) {
  String s = Decimal(n);
  if (s.size() < 2) s.insert(0, 2 - s.size(), u'0');
  return s;
}

// Groups of three digits from the right, joined by ASep.
String AvecMilliers(Int64 n, StringView ASep) {
  const String s = Decimal(n);
  String r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i > 0 && (s.size() - i) % 3 == 0) r.append(ASep);
    r.push_back(s[i]);
  }
  return r;
}

// The most negative value has no opposite: it counts as the largest one.
Int64 Abs(Int64 v) {
  if (v >= 0) return v;
  return v == std::numeric_limits<Int64>::min() ? std::numeric_limits<Int64>::max() : -v;
}

}  // namespace

Integer ChaineEnEntier(StringView AChaine) {
  size_t i = 0, fin = AChaine.size();
  while (i < fin && (AChaine[i] == u' ' || AChaine[i] == u'\t')) ++i;
  while (fin > i && (AChaine[fin - 1] == u' ' || AChaine[fin - 1] == u'\t')) --fin;
  bool negatif = false;
  if (i < fin && (AChaine[i] == u'-' || AChaine[i] == u'+')) negatif = AChaine[i++] == u'-';
  Int64 v = 0;
  bool chiffres = false;
  for (; i < fin; ++i) {
    const char16_t c = AChaine[i];
    if (c < u'0' || c > u'9' || v > 2147483648LL) {
      chiffres = false;
      break;
    }
    v = v * 10 + (c - u'0');
    chiffres = true;
  }
  if (negatif) v = -v;
  if (!chiffres || v > 2147483647LL || v < -2147483648LL)
    throw EConvertError("'" + platform::U8(AChaine) + "' n'est pas une valeur entière correcte");
  return static_cast<Integer>(v);
}

String TCustomTime::SeparateurHeureEtranger() { return LettreHeure() == u"h" ? u"." : u"h"; }

String TCustomTime::FormaterNombre(Int64 ANombre, StringView AImage) {
  UInt64 n = ANombre < 0 ? 0 : static_cast<UInt64>(ANombre);
  String r;  // built from the right
  const size_t premiereEtoile = AImage.find(u'*');
  long i = static_cast<long>(AImage.size()) - 1;
  while (i >= 0 || n != 0) {
    const char16_t c = i >= 0 ? AImage[static_cast<size_t>(i)] : u'*';
    switch (c) {
      case u'0':
        r.push_back(static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
        break;
      case u'#':
        r.push_back(n != 0 ? static_cast<char16_t>(u'0' + n % 10) : u' ');
        n /= 10;
        break;
      case u'*':
        if (n != 0) {
          r.push_back(static_cast<char16_t>(u'0' + n % 10));
          n /= 10;
        }
        if (n == 0 && i >= 0) i = static_cast<long>(premiereEtoile);
        break;
      case u']':
        if (n == 0) {
          int profondeur = 1;
          while (--i >= 0 && profondeur > 0) {
            if (AImage[static_cast<size_t>(i)] == u']') ++profondeur;
            if (AImage[static_cast<size_t>(i)] == u'[') --profondeur;
          }
          ++i;  // i is on the matching "["; the decrement below passes it
        }
        break;
      case u'[':
        break;
      default:
        r.push_back(c);
    }
    if (i >= 0) --i;
  }
  return String(r.rbegin(), r.rend());
}

String TCustomTime::FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat, StringView ASeparateur,
                                  StringView AStrFormatH, StringView AStrFormatM, StringView AStrFormatS) {
  const Int64 s = Abs(ASecondes);
  const Int64 h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
  const StringView fh = AStrFormatH.empty() ? StringView(u"0") : AStrFormatH;
  const StringView fm = AStrFormatM.empty() ? StringView(u"00") : AStrFormatM;
  const StringView fs = AStrFormatS.empty() ? StringView(u"00") : AStrFormatS;
  String r = FormaterNombre(h, fh);
  switch (AFormat) {
    case TypeFormatHeure::FH_HeuresMinutesSecondes:
      r += String(ASeparateur) + FormaterNombre(m, fm) + String(ASeparateur) + FormaterNombre(sec, fs);
      break;
    case TypeFormatHeure::FH_HeuresMinutes:
      r += String(ASeparateur) + FormaterNombre(m, fm);
      break;
    case TypeFormatHeure::FH_CentiemesHeures:
      r += String(ASeparateur.empty() ? StringView(u",") : ASeparateur) +
           FormaterNombre((m * 60 + sec) * 100 / 3600, fm);
      break;
  }
  if (ASecondes < 0) r.insert(r.begin(), u'-');
  return r;
}

String TCustomTime::TempsEnChaine(Int64 ASecondes, StringView ARemplissage, bool AEnCentiemes, bool AAvecMn,
                                  String& AChaine, StringView ACaracHeure, bool AAvecSepMilliers) {
  const Int64 s = Abs(ASecondes);
  Int64 minutes = s / 60;
  if (s % 60 > 30) ++minutes;
  const Int64 heures = minutes / 60;
  const String partMinutes = AEnCentiemes ? DeuxChiffres((minutes % 60) * 10 / 6) : DeuxChiffres(minutes % 60);
  const String partHeures = AAvecSepMilliers ? AvecMilliers(heures, u" ") : Decimal(heures);
  const String lettre = ACaracHeure.empty() ? LettreHeure() : String(ACaracHeure);
  String r;
  if (AEnCentiemes)
    r = partHeures + SeparateurDecimal() + partMinutes;
  else if (AAvecMn)
    r = partHeures + lettre + partMinutes + u"mn" + u"00" + u"s";
  else
    r = partHeures + lettre + partMinutes;
  // The leading group of the hours is below 10 only when the hours are.
  const Int64 groupeDeTete = AAvecSepMilliers ? [&] {
    Int64 g = heures;
    while (g >= 1000) g /= 1000;
    return g;
  }()
                                              : heures;
  if (groupeDeTete < 10) r.insert(0, ARemplissage);
  if (ASecondes < 0) r.insert(r.begin(), u'-');
  AChaine = r;
  return r;
}

String TCustomTime::HeureEnChaine(Integer AHeureCentieme, bool AEnCentiemes, bool AFormat, StringView ACarSepar) {
  String sep;
  if (AFormat) sep = AEnCentiemes ? SeparateurDecimal() : (ACarSepar.empty() ? LettreHeure() : String(ACarSepar));
  const Int64 x = Abs(AHeureCentieme);
  String r = Decimal(x / 100) + sep + (AEnCentiemes ? DeuxChiffres(x % 100) : DeuxChiffres(((x % 100) * 60 + 50) / 100));
  if (AHeureCentieme < 0 && r != u"00" && r != u"0h00") r.insert(r.begin(), u'-');
  return r;
}

String TCustomTime::DureePlaceEnChaine(bool AEnHeure, Integer APlacesHeure, Integer ANbPlaces) {
  if (APlacesHeure <= 0) return String();  // no grid: nothing to write (and no division by zero)
  const Int64 P = APlacesHeure, N = ANbPlaces;
  if (AEnHeure) {
    const Int64 facteur = 36 / P;
    const Int64 produit = N * facteur;
    const Int64 secondes = (produit > 2147483647LL || produit < -2147483648LL) ? facteur * (N / 10) : produit / 10;
    String c;
    return TempsEnChaine(secondes, u"0", false, false, c, LettreHeure(), false);
  }
  const Int64 a = Abs(N);
  Int64 heures = a / (P * 1000);
  const Int64 reste = a % (P * 1000);
  Int64 centiemes = reste / (P * 10);
  if (reste % (P * 10) > P * 5) ++centiemes;
  if (centiemes >= 100) {
    heures += centiemes / 100;
    centiemes %= 100;
  }
  String r = Decimal(heures) + SeparateurDecimal() + DeuxChiffres(centiemes);
  if (N < 0) r.insert(r.begin(), u'-');
  return r;
}

String TCustomTime::DureeEnChaineSelonFormat(Integer ADuree, bool ADureeEnCentieme, bool AFormatCentieme) {
  const Integer c = ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree);
  return HeureEnChaine(c, AFormatCentieme, true, u"");
}

Integer TCustomTime::StringToMinute(StringView AChaine) {
  bool negatif = false;
  const size_t tiret = AChaine.find(u'-');
  if (tiret != StringView::npos) {
    AChaine = AChaine.substr(tiret + 1);
    negatif = true;
  }
  size_t p = AChaine.find(LettreHeure());
  if (p == StringView::npos) p = AChaine.find(SeparateurHeureEtranger());
  Integer r;
  if (p == StringView::npos)
    r = ChaineEnEntier(AChaine);
  else if (p == 0)
    r = ChaineEnEntier(AChaine.substr(1));
  else
    r = ChaineEnEntier(AChaine.substr(0, p)) * 60 + ChaineEnEntier(AChaine.substr(p + 1));
  return negatif ? -r : r;
}

String TCustomTime::MinuteToString(Integer AMinutes) {
  const Int64 m = Abs(AMinutes);
  String r = Decimal(m / 60) + LettreHeure() + DeuxChiffres(m % 60);
  if (AMinutes < 0) r.insert(r.begin(), u'-');
  return r;
}

Integer TCustomTime::CentihourToMinute(Integer ACentihours) {
  const Int64 c = Abs(ACentihours);
  const Int64 r = (c / 100) * 60 + ((c % 100) * 60 + 50) / 100;
  return static_cast<Integer>(ACentihours < 0 ? -r : r);
}

Integer TCustomTime::MinuteToCentihour(Integer AMinutes) {
  const Int64 m = Abs(AMinutes);
  const Int64 r = (m / 60) * 100 + ((m % 60) * 100 + 30) / 60;
  return static_cast<Integer>(AMinutes < 0 ? -r : r);
}

double TCustomTime::MinuteToHour(Integer AMinutes) { return MinuteToCentihour(AMinutes) / 100.0; }

Integer TCustomTime::StringToCentihour(StringView AChaine) {
  bool negatif = false;
  const size_t tiret = AChaine.find(u'-');
  if (tiret != StringView::npos) {
    AChaine = AChaine.substr(tiret + 1);
    negatif = true;
  }
  const size_t p = AChaine.find(SeparateurDecimal());
  Integer r;
  if (p != StringView::npos && p >= 1)
    r = 100 * ChaineEnEntier(AChaine.substr(0, p)) + ChaineEnEntier(AChaine.substr(p + 1));
  else if (p == 0)
    r = ChaineEnEntier(AChaine.substr(1));
  else
    r = ChaineEnEntier(AChaine);
  return negatif ? -r : r;
}

String TCustomTime::CentihourToString(Integer ACentihours, bool AMinimiser) {
  const Int64 c = Abs(ACentihours);
  String r = Decimal(c / 100);
  String centiemes = DeuxChiffres(c % 100);
  if (AMinimiser) {
    if (centiemes == u"00")
      centiemes.clear();
    else if (centiemes.back() == u'0')
      centiemes.pop_back();
  }
  if (!centiemes.empty()) r += SeparateurDecimal() + centiemes;
  if (ACentihours < 0) r.insert(r.begin(), u'-');
  return r;
}

Integer TCustomTime::DifferenceDateTime(TDateTime D1, TDateTime D2) {
  const double d = std::fabs(D1 - D2);
  const auto jours = static_cast<Word>(static_cast<Int64>(std::trunc(d)) & 0xFFFF);
  int h, m, s, ms;
  platform::DecoderHeure(d, h, m, s, ms);
  return jours * 1440 + h * 60 + m;
}

Int64 TCustomTime::DifferenceDateTimeMS(TDateTime D1, TDateTime D2) {
  const double d = std::fabs(D1 - D2);
  const auto jours = static_cast<Word>(static_cast<Int64>(std::trunc(d)) & 0xFFFF);
  int h, m, s, ms;
  platform::DecoderHeure(d, h, m, s, ms);
  return static_cast<Int64>(jours) * 86400000 + h * 3600000LL + m * 60000LL + s * 1000LL + ms;
}

bool TCustomTime::ValideTime(String& AChaine, StringView AAbreviationHeure) {
  if (AChaine.size() != 5) return false;
  String& c = AChaine;
  const char16_t lettre = AAbreviationHeure.empty() ? u'h' : AAbreviationHeure[0];
  auto minuscule = [](char16_t x) { return (x >= u'A' && x <= u'Z') ? static_cast<char16_t>(x + 32) : x; };
  if (minuscule(c[2]) != minuscule(lettre)) return false;
  if (c[0] == u' ' && c[1] == u' ' && c[3] == u' ' && c[4] == u' ') return false;
  auto chiffre = [](char16_t x) { return x >= u'0' && x <= u'9'; };
  if (chiffre(c[0]) && c[1] == u' ') {
    c[1] = c[0];
    c[0] = u' ';
  }
  if (c[0] != u' ' && !(c[0] >= u'0' && c[0] <= u'2') && c[1] != u'0') return false;
  if (c[1] == u' ')
    c[1] = u'0';
  else if (!chiffre(c[1]) || (c[0] == u'2' && c[1] > u'3'))
    return false;
  if (c[3] == u' ')
    c[3] = u'0';
  else if (!(c[3] >= u'0' && c[3] <= u'5'))
    return false;
  if (c[4] == u' ') {
    c[4] = u'0';
    return true;
  }
  return chiffre(c[4]);
}

bool TCustomTime::ValideTime(String& AChaine) { return ValideTime(AChaine, LettreHeure()); }

bool TCustomTime::EmptyTime(String& AChaine) {
  auto blanc = [&](size_t i) { return i < AChaine.size() && AChaine[i] == u' '; };
  if (blanc(0) && blanc(1) && blanc(3) && blanc(4)) {
    AChaine.clear();
    return true;
  }
  return false;
}

TDateTime TCustomTime::EncoderHeures(Word AHeures, Word AMinutes) {
  if (AHeures > 23) return 1.0;
  if (AMinutes > 59) throw EConvertError("Argument d'heure incorrect");
  return platform::EncoderHeure(AHeures, AMinutes, 0, 0);
}

Integer TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
  int h, m, s, ms;
  platform::DecoderHeure(ADateTime, h, m, s, ms);
  return h * 60 + m;
}

TDateTime TCustomTime::MinutesEnDateTime(Integer AMinutes) {
  if (AMinutes < 0) throw EConvertError("Argument d'heure incorrect");
  return EncoderHeures(static_cast<Word>(std::min<Integer>(AMinutes / 60, 65535)), static_cast<Word>(AMinutes % 60));
}

}  // namespace core
