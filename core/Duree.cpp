#include "core/Duree.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/Arithmetique.h"
#include "core/Heures.h"
#include "platform/Texte.h"

namespace core {
namespace {

char16_t Majuscule(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 32);
  return c;
}
char16_t Minuscule(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char16_t>(c + 32);
  return c;
}
String EnMajuscules(StringView s) {
  String r(s);
  for (char16_t& c : r) c = Majuscule(c);
  return r;
}
String EnMinuscules(StringView s) {
  String r(s);
  for (char16_t& c : r) c = Minuscule(c);
  return r;
}
bool EgauxSansCasse(StringView a, StringView b) { return EnMinuscules(a) == EnMinuscules(b); }

String Decimal(Int64 n) {
  const std::string s = std::to_string(n);
  return String(s.begin(), s.end());
}

bool Dans(StringView ensemble, char16_t c) { return ensemble.find(c) != StringView::npos; }

}  // namespace

TypeDuree TypeDuree::DepuisFraction(Integer ANumerateur, Integer ADenominateur) {
  return TypeDuree{static_cast<double>(ANumerateur) / static_cast<double>(ADenominateur)};
}

TypeDuree TypeDuree::DepuisQuotient(double ANumerateur, Integer ADenominateur) {
  return TypeDuree{ANumerateur / static_cast<double>(ADenominateur)};
}

TypeDuree TypeDuree::Indefinie() { return TypeDuree{std::numeric_limits<double>::quiet_NaN()}; }

Integer TypeDuree::ProduitEntier(Integer AN) const {
  return TMethodesMathematique::ReelEnEntier(AN * FValeur, TypeArrondi::ArrondiAuPlusProche);
}

Integer TypeDuree::NombreDeFois(const TypeDuree& ADuree) const {
  if (ADuree.FValeur == 0) return 2147483647;
  return TMethodesMathematique::PartieEntiere(FValeur / ADuree.FValeur);
}

bool TypeDuree::EstInfinie() const { return std::isinf(FValeur); }
bool TypeDuree::EstIndefinie() const { return std::isnan(FValeur); }

int ComparerReelsDuree(double A, double B) {
  if (A == B) return 0;  // infinities of the same sign too
  const double eps = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
  if (std::fabs(A - B) <= eps) return 0;
  return A < B ? -1 : 1;
}

bool operator==(const TypeDuree& a, const TypeDuree& b) { return ComparerReelsDuree(a.FValeur, b.FValeur) == 0; }
bool operator>(const TypeDuree& a, const TypeDuree& b) { return ComparerReelsDuree(a.FValeur, b.FValeur) > 0; }
bool operator==(const TypeDuree& a, double b) { return ComparerReelsDuree(a.FValeur, b) == 0; }
bool operator>(const TypeDuree& a, double b) { return ComparerReelsDuree(a.FValeur, b) > 0; }
bool operator<(const TypeDuree& a, double b) { return ComparerReelsDuree(a.FValeur, b) < 0; }

int ComparerDurees(const TypeDuree& A, const TypeDuree& B) {
  if (std::bit_cast<UInt64>(A.FValeur) == std::bit_cast<UInt64>(B.FValeur)) return 0;
  return ComparerReelsDuree(A.FValeur, B.FValeur);
}

int TComparerDuree::ComparerDurees(const void* A, const void* B) {
  return core::ComparerDurees(*static_cast<const TypeDuree*>(A), *static_cast<const TypeDuree*>(B));
}

const TDescriptionType& QuorvelDescriptionDe(TypeDuree*) {
  static const TDescriptionType d = [] {
    TDescriptionType r = description::Record("TypeDuree", sizeof(TypeDuree));
    r.Champs.push_back({u"FValeur", DescriptionSiConnue<double>(), 0});
    r.AttributComparateur = TComparerDuree::GetComparateur();
    return r;
  }();
  return d;
}

TErreurChaineEnDuree::TErreurChaineEnDuree(StringView AChaine, StringView AMessage)
    : TErreur(FormaterMessage(u"Impossible de convertir en durée la chaîne \"%s\".", {String(AChaine)}) +
              (AMessage.empty() ? String() : u" " + String(AMessage))) {}

TRef<TErreurChaineEnDuree> TErreurChaineEnDuree::Create(StringView AChaine, StringView AMessage) {
  return CreerRef<TErreurChaineEnDuree>(AChaine, AMessage);
}

TRef<TErreurChaineEnDuree> TErreurChaineEnDuree::CreateFmt(StringView AChaine, const String& AFormat,
                                                           std::initializer_list<TArgumentFormat> AArguments) {
  return Create(AChaine, FormaterMessage(AFormat, AArguments));
}

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(StringView AChaine, const TypeDuree& ADefaut) {
  TypeDuree d;
  if (TryChaineEnDuree(AChaine, d)) return ADefaut;
  return d;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(StringView AChaine) {
  TypeDuree d;
  if (TRef<TErreurChaineEnDuree> e = TryChaineEnDuree(AChaine, d)) throw EChaineEnDuree(platform::U8(e->StrMessage()));
  return d;
}

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(StringView AUniteHeures, StringView AUniteMinutes,
                                                                   StringView ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(EnMajuscules(AUniteHeures) + EnMinuscules(AUniteHeures) + EnMajuscules(AUniteMinutes) +
                    EnMinuscules(AUniteMinutes)),
      FMasqueSeparateurMilliers(EnMajuscules(ASeparateurMilliers) + EnMinuscules(ASeparateurMilliers)) {}

String TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(const TypeDuree& ADuree) {
  if (ADuree.EstIndefinie() || ADuree.EstInfinie()) return String();
  const Int64 m = std::llabs(static_cast<Int64>(ADuree.ProduitEntier(1440)));
  const String heures = Decimal(m / 60);
  String texte;
  for (size_t i = 0; i < heures.size(); ++i) {
    if (i > 0 && (heures.size() - i) % 3 == 0) texte += FSeparateurMilliers;
    texte.push_back(heures[i]);
  }
  const Int64 minutes = m % 60;
  texte += FUniteHeures + (minutes < 10 ? u"0" : u"") + Decimal(minutes) + FUniteMinutes;
  if (ADuree < 0.0) texte = FormaterMessage(u"- %s", {texte});
  return texte;
}

TRef<TErreurChaineEnDuree> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(StringView AChaine,
                                                                              TypeDuree& ADuree) {
  const StringView s = AChaine;
  size_t p = 0;
  auto suite = [&](StringView ensemble) {
    const size_t debut = p;
    while (p < s.size() && Dans(ensemble, s[p])) ++p;
    return s.substr(debut, p - debut);
  };
  suite(u" (");
  const StringView signe = suite(u"+-");
  suite(u" (");

  TRef<TErreurChaineEnDuree> erreur;
  bool heuresLues = false, minutesLues = false;
  Int64 heures = 0, minutes = 0;
  while (!erreur && p < s.size()) {
    size_t positionSeparateur = StringView::npos;
    Int64 n = 0;
    bool tropLong = false;
    while (p < s.size() && (Dans(u"0123456789", s[p]) || Dans(FMasqueSeparateurMilliers, s[p]))) {
      if (s[p] >= u'0' && s[p] <= u'9') {
        if (n > 100000000000000LL) tropLong = true;  // beyond any duration: refused below
        else n = n * 10 + (s[p] - u'0');
      } else if (positionSeparateur == StringView::npos) {
        positionSeparateur = p;
      }
      ++p;
    }
    suite(u" ");
    const StringView unite = suite(FMasqueUnites);
    size_t positionParenthese = StringView::npos;
    while (p < s.size() && (s[p] == u' ' || s[p] == u')')) {
      if (s[p] == u')' && positionParenthese == StringView::npos) positionParenthese = p;
      ++p;
    }
    if (positionParenthese != StringView::npos && p < s.size()) {
      erreur = TErreurChaineEnDuree::CreateFmt(s, u"Caractère inattendu \"%s\" après \"%s\".",
                                               {String(u")"), String(s.substr(0, positionParenthese))});
    } else if (tropLong) {
      erreur = TErreurChaineEnDuree::Create(s);
    } else if (EgauxSansCasse(unite, FUniteHeures)) {
      if (heuresLues)
        erreur = TErreurChaineEnDuree::Create(s);
      else {
        heures = n;
        heuresLues = true;
      }
    } else if (positionSeparateur != StringView::npos) {
      erreur = TErreurChaineEnDuree::CreateFmt(s, u"Caractère inattendu \"%s\" après \"%s\".",
                                               {String(1, s[positionSeparateur]), String(s.substr(0, positionSeparateur))});
    } else if (unite.empty() || EgauxSansCasse(unite, FUniteMinutes)) {
      if (minutesLues)
        erreur = TErreurChaineEnDuree::Create(s);
      else if (n >= 60)
        erreur = TErreurChaineEnDuree::CreateFmt(s, u"Nombre de minutes incorrect \"%d\".", {n});
      else {
        minutes = n;
        minutesLues = heuresLues = true;
      }
    } else if (!FUniteMinutes.empty()) {
      erreur = TErreurChaineEnDuree::CreateFmt(s, u"Unité inconnue \"%s\", les unités connues sont \"%s\" et \"%s\".",
                                               {String(unite), FUniteHeures, FUniteMinutes});
    } else {
      erreur = TErreurChaineEnDuree::CreateFmt(s, u"Séparateur horaire inconnu \"%s\" au lieu de \"%s\".",
                                               {String(unite), FUniteHeures});
    }
  }
  if (!erreur && !heuresLues && !minutesLues) erreur = TErreurChaineEnDuree::Create(s);
  if (erreur) {
    ADuree = TypeDuree::Indefinie();
    return erreur;
  }
  Int64 total = minutes + 60 * heures;
  if (signe == u"-") total = -total;
  ADuree = TypeDuree::DepuisQuotient(static_cast<double>(total), 1440);
  return nullptr;
}

String TFormateurDureePourDebogage::DureeEnChaine(const TypeDuree& ADuree) {
  const double v = ADuree.FValeur;
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v > 0 ? u"+ infini" : u"- infini";
  if (ADuree == 0.0) return u"0";
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15g", v);
  String texte = platform::U16(tampon) + u" soit";
  if (v < 0) texte += u" -";
  struct Unite {
    double facteur;
    const char16_t* singulier;
    const char16_t* pluriel;
  };
  static const Unite unites[] = {{1, u"jour", u"jours"},
                                 {24, u"heure", u"heures"},
                                 {60, u"minute", u"minutes"},
                                 {60, u"seconde", u"secondes"},
                                 {1000, u"milli-seconde", u"milli-secondes"}};
  double reste = std::fabs(v);
  for (const Unite& u : unites) {
    reste *= u.facteur;
    const double k = std::trunc(reste);
    reste -= k;
    if (k == 1)
      texte += String(u" 1 ") + u.singulier;
    else if (k >= 2) {
      std::snprintf(tampon, sizeof tampon, "%.0f", k);
      texte += u" " + platform::U16(tampon) + u" " + u.pluriel;
    }
  }
  return texte;
}

TRef<TErreurChaineEnDuree> TFormateurDureePourDebogage::TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) {
  if (AChaine == u"NAN") {
    ADuree = TypeDuree::Indefinie();
    return nullptr;
  }
  if (AChaine == u"+ infini" || AChaine == u"- infini") {
    ADuree.FValeur = (AChaine[0] == u'+' ? 1 : -1) * std::numeric_limits<double>::infinity();
    return nullptr;
  }
  const std::string nombre = platform::U8(AChaine.substr(0, AChaine.find(u' ')));
  const char* debut = nombre.c_str();
  char* fin = nullptr;
  const double v = nombre.empty() || nombre.find_first_of(",xXpP") != std::string::npos ? 0 : std::strtod(debut, &fin);
  if (nombre.empty() || fin == nullptr || *fin != '\0' || std::isnan(v)) {
    ADuree = TypeDuree::Indefinie();
    return TErreurChaineEnDuree::Create(AChaine);
  }
  ADuree.FValeur = v;
  return nullptr;
}

TFormateurDureeEnHeuresEtMinutes& FormateurDureeAffichage() {
  static TFormateurDureeEnHeuresEtMinutes f(TCustomTime::LettreHeure(), u"", u" ");
  return f;
}

}  // namespace core
