#include "webserver/HttpChaine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/FormatNombres.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Hexa.h"

namespace webserver {

using core::String;
using core::StringView;

namespace {

String Ascii(const char* s) {
  String r;
  while (*s) r.push_back(static_cast<char16_t>(*s++));
  return r;
}

char16_t* EcrireChiffresHorsLargeur(char16_t* ADestination, int AValeur, size_t ALargeur);

// AValeur as "%0*d" writes it, the width counting the sign; the end.
// In line where it is called: a date's fields, each of a constant width,
// then take a few instructions a digit.
[[gnu::always_inline]] inline char16_t* EcrireChiffres(char16_t* ADestination, int AValeur, size_t ALargeur) {
  // A day, month, hour or year within its width, as nearly every date has:
  // its digits from the right, the zeros included.
  constexpr int kBornes[] = {1, 10, 100, 1000, 10000};
  if (ALargeur >= 1 && ALargeur <= 4 && AValeur >= 0 && AValeur < kBornes[ALargeur]) {
    for (size_t k = ALargeur, v = static_cast<size_t>(AValeur); k > 0; --k, v /= 10)
      ADestination[k - 1] = static_cast<char16_t>(u'0' + v % 10);
    return ADestination + ALargeur;
  }
  return EcrireChiffresHorsLargeur(ADestination, AValeur, ALargeur);
}

// A negative value, or one wider than its field.
char16_t* EcrireChiffresHorsLargeur(char16_t* ADestination, int AValeur, size_t ALargeur) {
  char c[16];
  const size_t n = static_cast<size_t>(std::to_chars(c, c + sizeof c, AValeur).ptr - c);
  size_t i = 0;
  if (c[0] == '-') {
    *ADestination++ = u'-';
    i = 1;
  }
  for (size_t z = n; z < ALargeur; ++z) *ADestination++ = u'0';
  for (; i < n; ++i) *ADestination++ = static_cast<char16_t>(c[i]);
  return ADestination;
}

char16_t Minuscule(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool EgalSansCasse(StringView a, StringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Minuscule(a[i]) != Minuscule(b[i])) return false;
  return true;
}

// Reads decimal digits; false when the text is empty or holds anything else.
bool LireEntier(StringView t, int64_t& valeur) {
  size_t i = 0;
  bool negatif = false;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negatif = t[i++] == u'-';
  if (i == t.size()) return false;
  uint64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return false;
    v = v * 10 + static_cast<uint64_t>(t[i] - u'0');
    if (v > 0x7FFFFFFFFFFFFFFFull) return false;
  }
  valeur = negatif ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  return true;
}

int Hex(char16_t c) { return platform::ValeurChiffreHexa(c); }

bool DateValide(int a, int m, int j) {
  static const int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (a < 1 || a > 9999 || m < 1 || m > 12 || j < 1) return false;
  const bool bissextile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
  return j <= jours[m - 1] + ((m == 2 && bissextile) ? 1 : 0);
}

// Splits on any of the separators.
std::vector<StringView> Couper(StringView t, StringView separateurs) {
  std::vector<StringView> r;
  size_t debut = 0;
  for (size_t i = 0; i <= t.size(); ++i)
    if (i == t.size() || separateurs.find(t[i]) != StringView::npos) {
      r.push_back(t.substr(debut, i - debut));
      debut = i + 1;
    }
  return r;
}

}  // namespace

String _THttpChaine::BooleanToString(bool AValeur) { return AValeur ? u"true" : u"false"; }

bool _THttpChaine::StringToBoolean(StringView ATexte) { return ATexte == u"1" || EgalSansCasse(ATexte, u"true"); }

String _THttpChaine::CardinalToString(core::Cardinal AValeur, core::Integer ALargeur) {
  String r = Ascii(std::to_string(AValeur).c_str());
  if (ALargeur > 0 && r.size() < static_cast<size_t>(ALargeur)) r.insert(0, static_cast<size_t>(ALargeur) - r.size(), u'0');
  return r;
}

core::Cardinal _THttpChaine::StringToCardinal(StringView ATexte) {
  int64_t v = 0;
  if (!LireEntier(ATexte, v)) return 0;
  return static_cast<core::Cardinal>(static_cast<uint64_t>(v));
}

String _THttpChaine::TColorToString(TColor ACouleur) {
  char b[8];
  std::snprintf(b, sizeof b, "#%02X%02X%02X", ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
  return Ascii(b);
}

TColor _THttpChaine::StringToTColor(StringView ATexte) {
  if (!ATexte.empty() && ATexte[0] == u'#') ATexte.remove_prefix(1);
  if (ATexte.size() != 6) return 0;
  TColor c = 0;
  for (int k = 0; k < 3; ++k) {
    const int h = Hex(ATexte[2 * k]), l = Hex(ATexte[2 * k + 1]);
    if (h < 0 || l < 0) return 0;
    c |= static_cast<TColor>(h * 16 + l) << (8 * k);
  }
  return c;
}

String _THttpChaine::TDateTimeToString(bool AAvecHeure, core::TDateTime ADate) {
  TTexteDate b;
  return String(b, EcrireTDateTime(AAvecHeure, ADate, b));
}

char16_t* _THttpChaine::EcrireTDateTime(bool AAvecHeure, core::TDateTime ADate, TTexteDate& ATexte) {
  int a, m, j, h = 0, n = 0, s = 0, ms = 0;
  platform::DecoderDate(ADate, a, m, j);
  // The time only when it is written: most dates go without.
  if (AAvecHeure) platform::DecoderHeure(ADate, h, n, s, ms);
  // Written by hand: a page of dates spent more in the formatting library
  // than in building its document.
  char16_t* d = EcrireChiffres(ATexte, j, 2);
  *d++ = u'/';
  d = EcrireChiffres(d, m, 2);
  *d++ = u'/';
  d = EcrireChiffres(d, a, 4);
  if (h || n || s) {
    *d++ = u' ';
    d = EcrireChiffres(d, h, 2);
    *d++ = u':';
    d = EcrireChiffres(d, n, 2);
    *d++ = u':';
    d = EcrireChiffres(d, s, 2);
  }
  return d;
}

core::TDateTime _THttpChaine::StringToTDateTime(StringView ATexte, bool AAvecHeure) {
  const size_t blanc = ATexte.find(u' ');
  const auto partiesDate = Couper(ATexte.substr(0, blanc), u"/.");
  if (partiesDate.size() != 3) return 0;
  int64_t j, m, a;
  if (!LireEntier(partiesDate[0], j) || !LireEntier(partiesDate[1], m) || !LireEntier(partiesDate[2], a)) return 0;
  if (!DateValide(static_cast<int>(a), static_cast<int>(m), static_cast<int>(j))) return 0;
  double resultat = platform::EncoderDate(static_cast<int>(a), static_cast<int>(m), static_cast<int>(j));
  if (AAvecHeure && blanc != StringView::npos) {
    const auto partiesHeure = Couper(ATexte.substr(blanc + 1), u":");
    int64_t hms[3] = {0, 0, 0};
    static const int64_t maxi[3] = {23, 59, 59};
    for (size_t k = 0; k < partiesHeure.size(); ++k) {
      if (k >= 3 || !LireEntier(partiesHeure[k], hms[k]) || hms[k] < 0 || hms[k] > maxi[k]) return 0;
    }
    resultat += platform::EncoderHeure(static_cast<int>(hms[0]), static_cast<int>(hms[1]), static_cast<int>(hms[2]));
  }
  return resultat;
}

String _THttpChaine::TAlignmentToString(TAlignment A) {
  switch (A) {
    case TAlignment::taRightJustify: return u"taRightJustify";
    case TAlignment::taCenter: return u"taCenter";
    default: return u"taLeftJustify";
  }
}

TAlignment _THttpChaine::StringToTAlignment(StringView ATexte) {
  if (ATexte == u"taRightJustify") return TAlignment::taRightJustify;
  if (ATexte == u"taCenter") return TAlignment::taCenter;
  return TAlignment::taLeftJustify;
}

namespace {
const std::pair<TFontStyle, const char16_t*> KStyles[] = {{TFontStyle::fsBold, u"fsBold"},
                                                          {TFontStyle::fsItalic, u"fsItalic"},
                                                          {TFontStyle::fsUnderline, u"fsUnderline"},
                                                          {TFontStyle::fsStrikeOut, u"fsStrikeOut"}};
}

String _THttpChaine::TFontStylesToString(const TFontStyles& A) {
  String r;
  for (const auto& [style, nom] : KStyles)
    if (A.Contient(style)) r += nom;
  return r;
}

TFontStyles _THttpChaine::StringToTFontStyles(StringView ATexte) {
  TFontStyles r;
  for (const auto& [style, nom] : KStyles)
    if (ATexte.find(nom) != StringView::npos) r.Inclure(style);
  return r;
}

String _THttpChaine::TypeDomaineToString(const core::TypeDomaine& ADomaine) {
  String r;
  for (int semaine = 1; semaine <= 52; ++semaine) r.push_back(ADomaine.Contient(semaine) ? u'1' : u'0');
  return r;
}

core::TypeDomaine _THttpChaine::StringToTypeDomaine(StringView ATexte) {
  core::TypeDomaine r;
  for (size_t i = 0; i < ATexte.size() && i < 52; ++i)
    if (ATexte[i] == u'1') r.Inclure(static_cast<core::Integer>(i + 1));
  return r;
}

String _THttpChaine::TypeDomaineToStringCourte(const core::TypeDomaine& ADomaine) { return ADomaine.VersChaine(); }

core::TypeDomaine _THttpChaine::StringCourteToTypeDomaine(StringView ATexte) {
  core::TypeDomaine r;
  if (!r.DepuisChaine(ATexte)) return core::TypeDomaine::Vide();
  return r;
}

String _THttpChaine::TypeEnsembleToString(const TypeEnsemble& AEnsemble, core::Integer ACount) {
  String r;
  for (int i = 1; i <= ACount; ++i) r.push_back(AEnsemble.Contient(i) ? u'1' : u'0');
  return r;
}

TypeEnsemble _THttpChaine::StringToTypeEnsemble(StringView ATexte) {
  TypeEnsemble r;
  for (size_t i = 0; i < ATexte.size() && i + 1 <= 87; ++i)
    if (ATexte[i] == u'1') r.Inclure(static_cast<int>(i + 1));
  return r;
}

String _THttpChaine::TypeChampsDeBitsToString(const std::vector<bool>& AChamps) {
  String r;
  for (bool b : AChamps) r.push_back(b ? u'1' : u'0');
  return r;
}

String _THttpChaine::DoubleToString(double AValeur) {
  char b[64];
  std::snprintf(b, sizeof b, "%.15G", AValeur);
  String r = Ascii(b);
  for (auto& c : r)
    if (c == u'.') c = SeparateurDecimal();
  return r;
}

double _THttpChaine::StringToDouble(StringView ATexte) {
  std::string s;
  for (char16_t c : ATexte) {
    if (c == u',' || c == u'.' || c == SeparateurDecimal()) s.push_back('.');
    else if (c < 128) s.push_back(static_cast<char>(c));
    else return 0;
  }
  if (s.empty()) return 0;
  char* fin = nullptr;
  const double v = std::strtod(s.c_str(), &fin);
  if (fin != s.c_str() + s.size() || !std::isfinite(v)) return 0;
  return v;
}

String _THttpChaine::FormaterNombre(StringView AChaine) {
  String r(AChaine);
  for (auto& c : r)
    if (c == u'.' || c == u',') c = SeparateurDecimal();
  return r;
}

char16_t _THttpChaine::SeparateurDecimal() { return core::FormatNombres().SeparateurDecimal; }
void _THttpChaine::SetSeparateurDecimal(char16_t ASeparateur) { core::FormatNombres().SeparateurDecimal = ASeparateur; }

void _THttpChaine::DecodageInformation(String& ATexteADecoder, StringView ASeparateur, String& AInfo) {
  const size_t p = ASeparateur.empty() ? String::npos : ATexteADecoder.find(ASeparateur);
  if (p == String::npos) {
    AInfo = std::move(ATexteADecoder);
    ATexteADecoder.clear();
    return;
  }
  AInfo = ATexteADecoder.substr(0, p);
  ATexteADecoder.erase(0, p + ASeparateur.size());
}

String _THttpChaine::DecoderString(String& ATexte, StringView ASeparateur) {
  String info;
  DecodageInformation(ATexte, ASeparateur, info);
  return info;
}

core::Cardinal _THttpChaine::DecoderCardinal(String& ATexte, StringView ASeparateur) {
  return StringToCardinal(DecoderString(ATexte, ASeparateur));
}

}  // namespace webserver
